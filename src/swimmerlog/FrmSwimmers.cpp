#include "swimmerlog/FrmSwimmers.h"

#include <QLabel>
#include <QPushButton>

#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "swimmerlog/SwimmerDetailsView.h"
#include "ui_FrmSwimmers.h"

namespace {

const QString kNoSwimmers =
    QStringLiteral("There are no amendable swimmers on file. Please create.");

}  // namespace

FrmSwimmers::FrmSwimmers(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmSwimmers>()) {
    m_ui->setupUi(this);
    setHelpContext(400);
    // The picture keeps its place while a swimmer without one is shown.
    QSizePolicy keepPlace = m_ui->Imageswimmer->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_ui->Imageswimmer->setSizePolicy(keepPlace);
    m_ui->Imageswimmer->hide();
    m_status = add_status_bar(this, QStringLiteral("StatusBarswimmers"));

    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdNextswimmer, &QPushButton::clicked, [this] { CmdNextswimmer_Click(); });
    on(m_ui->CmdQuitSwimmers, &QPushButton::clicked, [this] { reject(); });
}

FrmSwimmers::~FrmSwimmers() = default;

bool FrmSwimmers::load() {
    m_status->setText(QStringLiteral("Show Next to scroll."));
    try {
        m_swimmers = all_swimmers(db());
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("FrmSwimmers.Form_Load"));
        return false;
    }
    if (m_swimmers.isEmpty()) {
        showNoSwimmers();
        return true;
    }
    m_current = 0;
    setdetails();
    // The details are read-only: stepping through the swimmers is the work.
    m_ui->CmdNextswimmer->setFocus();
    return true;
}

void FrmSwimmers::showNoSwimmers() {
    services().messages->ok(kNoSwimmers);
}

void FrmSwimmers::setdetails() {
    if (m_current < 0 || m_current >= m_swimmers.size()) return;
    const SwimmerRecord& swimmer = m_swimmers.at(m_current);
    // The tick shows, and only shows, whether this is the main swimmer of the
    // settings; a click on it changes nothing and the next swimmer resets it.
    show_swimmer_details(*m_ui, &swimmer, is_main_swimmer(db(), swimmer.fullname));
}

void FrmSwimmers::CmdNextswimmer_Click() {
    if (m_swimmers.isEmpty()) {
        showNoSwimmers();
        return;
    }
    const NextSwimmer next = next_swimmer(m_current, int(m_swimmers.size()));
    // The screen moves on only once the next swimmer's details are read.
    move_to_swimmer(m_current, next.index, [this] { setdetails(); });
    m_status->setText(next.status);
}
