/*
 * Lists a swimmer's sessions between two dates in a grid. The constructor sets up the grid's four
 * columns and connects the controls so that any change marks Get Data as the next step.
 * Cmdgetdata_Click checks the range, shows the totals of the month and year taken in load, and
 * fills the grid through get_distances. The day count label follows both dates, and the To date is
 * held at today or earlier.
 */
#include "trainingdiary/FrmAllswims.h"

#include "common/Dates.h"
#include "screenkit/AppServices.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/DiaryRecords.h"
#include "trainingdiary/SessionList.h"
#include "trainingdiary/SessionViews.h"
#include "ui_FrmAllswims.h"

namespace {

// The same columns shape the grid in the constructor and fill it in get_distances.
SessionColumns gridColumns() {
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        {QStringLiteral("Date"), 1400, centred,
         [](const StoredSession& s) { return short_date(s.date); }},
        {QStringLiteral("Distance"), 1200, centred,
         [](const StoredSession& s) { return QString::number(s.distance); }},
        {QStringLiteral("Week No"), 1200, centred,
         [](const StoredSession& s) { return QString::number(s.weeknum); }},
        {QStringLiteral("Coaching Note"), 11000, Qt::AlignLeft | Qt::AlignVCenter,
         [](const StoredSession& s) { return broken_note(s.note); }},
    };
}

}  // namespace

FrmAllswims::FrmAllswims(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmAllswims>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(510);
    m_status = add_status_bar(this, QStringLiteral("Statusbarshowall"));

    m_model = new RecordTableModel(this);
    show_session_list(m_ui->MSHFlexGrid1, m_model, gridColumns());

    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] { Cmdgetdata_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    const auto getIsDue = [this] { set_next_step(m_ui->Cmdgetdata, true); };
    on(m_ui->CmbSwimmer, &QComboBox::activated, getIsDue);
    on(m_ui->Chknotes, &QCheckBox::toggled, getIsDue);
    // A From change only refreshes the day count; unlike To it is held to no bound here.
    on(m_ui->DTfrom, &QDateEdit::dateChanged, [this, getIsDue] {
        showDays();
        getIsDue();
    });
    on(m_ui->DTto, &QDateEdit::dateChanged, [this] { DTto_Change(); });
}

FrmAllswims::~FrmAllswims() = default;

bool FrmAllswims::load() {
    const QDate today = services().clock->today();
    // The totals follow the month in which the screen was loaded, not the picked dates.
    m_statsYear = today.year();
    m_statsMonth = today.month();
    m_status->setText(QStringLiteral("Use this screen to show your basic session records."));
    {
        // Both pickers are blocked so setting the dates runs neither DTto_Change nor the From
        // handler; showDays then runs once for the pair.
        const QSignalBlocker blockFrom(m_ui->DTfrom);
        const QSignalBlocker blockTo(m_ui->DTto);
        // The range opens 14 days back: loaded on the 15th, it starts on the 1st of that month.
        m_ui->DTfrom->setDate(today.addDays(-14));
        m_ui->DTto->setDate(today);
    }
    showDays();
    m_ui->Chknotes->setChecked(false);
    set_next_step(m_ui->Cmdgetdata, true);
    pop_swim_combo(app(), m_ui->CmbSwimmer);
    refresh_sounds_off(app());
    return true;
}

void FrmAllswims::showDays() {
    m_ui->Lbldays->setText(days_text(m_ui->DTfrom->date(), m_ui->DTto->date()));
}

void FrmAllswims::DTto_Change() {
    const QDate today = services().clock->today();
    if (m_ui->DTto->date() > today) {
        // Setting it back runs this again, for the date now shown.
        m_ui->DTto->setDate(today);
        return;
    }
    showDays();
    set_next_step(m_ui->Cmdgetdata, true);
}

void FrmAllswims::Cmdgetdata_Click() {
    const QDate from = m_ui->DTfrom->date();
    const QDate to = m_ui->DTto->date();
    if (!range_accepted(from, to, services().clock->today())) {
        services().messages->ok(QStringLiteral("To Date cannot be less than From Date."));
        m_ui->DTto->setFocus();
        return;
    }
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    // With no swimmer the totals panel is left as it was, but the grid is still cleared and read.
    if (!swimmer.isEmpty()) {
        m_ui->Frame2->showTotals(get_training_totals(db(), swimmer, m_statsYear, m_statsMonth,
                                                     services().clock->today()),
                                 false);
    }
    m_model->clear();
    // get_distances sets wok to 1 when the grid has at least one row, else 0.
    int wok = 0;
    get_distances(wok);
    // Get Data stops being the next step once a read has run, whether or not it found rows.
    set_next_step(m_ui->Cmdgetdata, false);
    if (wok == 1) {
        m_ui->lblhead->setText(QStringLiteral("Training sessions from ") + short_date(from) +
                               QStringLiteral(" to ") + short_date(to));
        m_status->setText(QStringLiteral("Distances swum by ") + swimmer);
        focus_list(m_ui->MSHFlexGrid1, m_ui->CmbSwimmer);
    } else {
        services().messages->ok(QStringLiteral("No Training sessions were found for ") + swimmer);
    }
}

void FrmAllswims::get_distances(int& wok) {
    // The notes box is passed as the last argument of sessions_newest_first, and the grid is
    // refitted after it is filled.
    set_sessions(m_model, gridColumns(),
                 sessions_newest_first(db(), m_ui->CmbSwimmer->currentText(), m_ui->DTfrom->date(),
                                       m_ui->DTto->date(), m_ui->Chknotes->isChecked()));
    fit_session_list(m_ui->MSHFlexGrid1);
    wok = m_model->rowCount() > 0 ? 1 : 0;
}
