/*
 * Checks and opens web addresses. web_address_ok applies the settings rule, and web_site_address
 * and web_site_page build the site's addresses. is_browser_address guards both openers, and
 * open_favourite reports a rejected address before it hands over to open_in_browser.
 */
#include "shell/WebSite.h"

#include <QUrl>

#include "platform/Services.h"

bool web_address_ok(const QString& address) {
    return address.isEmpty() || address.startsWith(kWebAddressStart, Qt::CaseSensitive);
}

QString web_site_address(SettingsService& settings) {
    const QString address = settings.value(kWebSiteAddressKey).trimmed();
    return address.isEmpty() ? kDefaultWebSiteAddress : address;
}

bool is_browser_address(const QString& address) {
    if (address.isEmpty() || address != address.trimmed()) return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QString web_site_page(const QString& site, const QString& page) {
    QString base = site;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + page;
}

void open_in_browser(DesktopService& desktop, MessageService& messages, const QString& address) {
    if (!is_browser_address(address)) return;
    // The message service outlives the desktop's openers; the screen that
    // asked may not.
    desktop.openAddress(address, [&messages, address] {
        messages.ok(kNoBrowserText + QStringLiteral("\n\n") + address);
    });
}

void open_favourite(DesktopService& desktop, MessageService& messages, const QString& address) {
    if (!is_browser_address(address)) {
        messages.ok(kUnopenableFavouriteText + QStringLiteral("\n\n") + address);
        return;
    }
    open_in_browser(desktop, messages, address);
}
