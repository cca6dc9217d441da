#include "shell/WebSite.h"

#include "platform/Services.h"

bool web_address_ok(const QString& address) {
    return address.isEmpty() || address.startsWith(kWebAddressStart, Qt::CaseSensitive);
}

QString web_site_address(SettingsService& settings) {
    const QString address = settings.value(kWebSiteAddressKey).trimmed();
    return address.isEmpty() ? kDefaultWebSiteAddress : address;
}
