/*
 * A fixed-size screen of release notes with one action button, which opens the web-site address
 * from the settings in the browser.
 */
#include "shell/Frmnew.h"

#include <QPushButton>

#include "screenkit/Widgets.h"
#include "shell/WebSite.h"
#include "ui_Frmnew.h"

Frmnew::Frmnew(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmnew>()) {
    m_ui->setupUi(this);
    setHelpContext(620);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    m_status = add_status_bar(this, QStringLiteral("StatusBarexport"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The address is read from the settings on each click, so a changed setting takes effect
    // without reopening the screen.
    on(m_ui->cmdgeneral, &QPushButton::clicked, [this] {
        open_in_browser(*services().desktop, *services().messages,
                        web_site_address(*services().settings));
    });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmnew::~Frmnew() = default;

bool Frmnew::load() {
    m_status->setText(kWebStatusText);
    m_ui->cmdgeneral->setFocus();
    return true;
}
