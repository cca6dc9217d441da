#pragma once

#include <QString>

class SettingsService;

// Every favourite web address the user keeps must begin with this.
inline const QString kWebAddressStart = QStringLiteral("http://www.");

// The web-address rule of the settings: an empty address, or one whose first
// eleven characters are exactly "http://www.".
bool web_address_ok(const QString& address);

// The address of the program's own web site, kept in the per-user settings
// under this key so that it can be pointed elsewhere without a new build.
inline const QString kWebSiteAddressKey = QStringLiteral("Options/web_site_address");
inline const QString kDefaultWebSiteAddress = QStringLiteral("http://www.kestrova.example/");

// The program's web site: the setting, or the default when it is not set.
QString web_site_address(SettingsService& settings);
