#pragma once

#include <QString>

class DesktopService;
class MessageService;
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

// The status line of the screens that open the site.
inline const QString kWebStatusText =
    QStringLiteral("Select the area of the Kestrova web site you want to visit.");

// The program's web site: the setting, or the default when it is not set.
QString web_site_address(SettingsService& settings);

// Whether an address may go to the user's browser: a well-formed http or https
// address of a web server, exactly as given (no blanks around it). A local
// file, a program or any other kind of address is not.
bool is_browser_address(const QString& address);

// A page of the program's web site: the site's address and the page's path
// below it ("/index_files/Targets.htm").
QString web_site_page(const QString& site, const QString& page);

// What the user is told when no web browser could be started: the address to
// open by hand follows it.
inline const QString kNoBrowserText = QStringLiteral(
    "No web browser could be started. To visit the page, open this address in "
    "a web browser:");

// What the user is told when a favourite web site's address is not one a
// browser can open: the address follows it.
inline const QString kUnopenableFavouriteText = QStringLiteral(
    "This favourite web site cannot be opened: its address is not a web address "
    "a browser can open. Correct it with Maintain the Control Settings on the "
    "Control menu:");

// Opens `address` in the user's browser when it is a browser address (above);
// anything else opens nothing. When no browser could be started, which may be
// known only a while later, a message says so and gives the address; it
// stands over whatever window is in front by then.
void open_in_browser(DesktopService& desktop, MessageService& messages, const QString& address);

// Opens one of the user's favourite web sites: as open_in_browser(), but an
// address that is not a browser address is not passed over in silence: a
// message says it cannot be opened, and gives it.
void open_favourite(DesktopService& desktop, MessageService& messages, const QString& address);
