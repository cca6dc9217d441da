/*
 * Shows one tip drawn at random from the tips file and draws another each time Next is pressed; a
 * checkbox reflects and writes the start-up setting. load fills the checkbox first and then reads
 * the tips file. When that file is missing, it shows a message naming the program folder instead.
 */
#include "shell/Frmtips.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>

#include "screenkit/Widgets.h"
#include "shell/Tips.h"
#include "ui_Frmtips.h"

Frmtips::Frmtips(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmtips>()) {
    m_ui->setupUi(this);
    setHelpContext(710);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    m_status = add_status_bar(this, QStringLiteral("StatusBarexport"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The tip is plain text, never markup, wrapped at the box's width (within
    // a word where one is wider than the box); a long tip scrolls in its box,
    // so the screen keeps its size whatever the tip.
    m_ui->lblTipText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    // Bound to clicked, which a user click emits but setChecked in load does not, so loading never
    // writes the setting back. A click stores "1" or "0" at once.
    on(m_ui->chkLoadTipsAtStartup, &QCheckBox::clicked, [this](bool ticked) {
        services().settings->setValue(kShowTipsSetting,
                                      ticked ? QStringLiteral("1") : QStringLiteral("0"));
    });
    on(m_ui->CmdNextTip, &QPushButton::clicked, [this] { CmdNextTip_Click(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmtips::~Frmtips() = default;

bool Frmtips::load() {
    m_ui->chkLoadTipsAtStartup->setChecked(show_tips_at_startup(*services().settings));
    m_status->setText(QStringLiteral("Tips for getting the best out of your swimming."));
    if (!LoadTips(find_tips_file(app().program_folder))) {
        m_ui->lblTipText->setPlainText(
            missing_tips_text(QDir::toNativeSeparators(app().program_folder)));
    }
    m_ui->CmdNextTip->setFocus();
    return true;
}

bool Frmtips::LoadTips(const QString& sFile) {
    const std::optional<QStringList> tips = read_tips(sFile);
    if (!tips) return false;
    // The list is replaced only when the file was read, so a failed read keeps the previous tips.
    tip_lines = *tips;
    showDrawnTip();
    return true;
}

void Frmtips::CmdNextTip_Click() {
    showDrawnTip();
}

void Frmtips::showDrawnTip() {
    tip_index = draw_tip(int(tip_lines.size()), QRandomGenerator::global()->generateDouble());
    // value() returns an empty string for an index outside the list, so an empty tips file shows a
    // blank tip instead of failing.
    m_ui->lblTipText->setPlainText(tip_lines.value(tip_index));
}
