/*
 * A fixed-size screen whose buttons open the program's web site, or one of two of its pages, in
 * the browser. The address is read from the settings on each click.
 */
#include "shell/Frmweb.h"

#include <QPushButton>

#include "screenkit/Widgets.h"
#include "shell/WebSite.h"
#include "ui_Frmweb.h"

Frmweb::Frmweb(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmweb>()) {
    m_ui->setupUi(this);
    setHelpContext(600);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    m_status = add_status_bar(this, QStringLiteral("StatusBarexport"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    on(m_ui->cmdgeneral, &QPushButton::clicked, [this] { openPage({}); });
    on(m_ui->Cmdtargets, &QPushButton::clicked,
       [this] { openPage(QStringLiteral("/index_files/Targets.htm")); });
    on(m_ui->Cmdbesttimes, &QPushButton::clicked,
       [this] { openPage(QStringLiteral("/index_files/timefiles.htm")); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmweb::~Frmweb() = default;

bool Frmweb::load() {
    m_status->setText(kWebStatusText);
    return true;
}

void Frmweb::openPage(const QString& page) {
    const QString site = web_site_address(*services().settings);
    // An empty page, which the general button passes, opens the site itself. Otherwise
    // web_site_page joins the site and the page, such as "/index_files/Targets.htm".
    const QString address = page.isEmpty() ? site : web_site_page(site, page);
    open_in_browser(*services().desktop, *services().messages, address);
}
