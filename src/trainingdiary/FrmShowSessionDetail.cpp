/*
 * Shows one stored training session of a swimmer in full and steps through that swimmer's sessions
 * in date order. Cmdgetdata_Click checks the date and shows the totals for the month and year
 * captured at load. get_distances then hands all the swimmer's sessions, oldest first, to
 * m_stepper, which is placed by the picked date. set_details renders whatever m_stepper holds as
 * current, and Previous and Next move it and redraw. Picking another swimmer clears the stepper
 * and the details until Get is pressed again.
 */
#include "trainingdiary/FrmShowSessionDetail.h"

#include <QStyle>

#include "common/Dates.h"
#include "common/Formats.h"
#include "screenkit/AppServices.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/DiaryRecords.h"
#include "ui_FrmShowSessionDetail.h"

FrmShowSessionDetail::FrmShowSessionDetail(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmShowSessionDetail>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(510);
    m_status = add_status_bar(this, QStringLiteral("Statusbarshowall"));
    m_ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(48, 48));

    // Each average stands at the end of its own line of the cumulative data.
    m_ui->Frame3->appendToLine(0, {m_ui->cumAverageMonth, m_ui->Lblavmonth});
    m_ui->Frame3->appendToLine(1, {m_ui->cumAverageYear, m_ui->Lblavyear});
    // The separate averages area stays hidden; each average is shown on its cumulative line
    // instead.
    m_ui->averages->hide();

    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] { Cmdgetdata_Click(); });
    on(m_ui->Cmdprevious, &QPushButton::clicked, [this] { Cmdprevious_Click(); });
    on(m_ui->Cmdnext, &QPushButton::clicked, [this] { Cmdnext_Click(); });
    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
}

FrmShowSessionDetail::~FrmShowSessionDetail() = default;

bool FrmShowSessionDetail::load() {
    const QDate today = services().clock->today();
    m_statsYear = today.year();
    m_statsMonth = today.month();
    m_status->setText(
        QStringLiteral("Use this screen to show all details of a single training session."));
    state().row_counter = 0;
    // Opens on yesterday's date, with both step buttons off until a Get finds a session.
    m_ui->dtdate->setDate(today.addDays(-1));
    pop_swim_combo(app(), m_ui->CmbSwimmer);
    refresh_sounds_off(app());
    setStep(m_ui->Cmdprevious, false);
    setStep(m_ui->Cmdnext, false);
    set_next_step(m_ui->Cmdgetdata, true);
    return true;
}

void FrmShowSessionDetail::setStep(QPushButton* button, bool enabled) {
    button->setEnabled(enabled);
    set_next_step(button, enabled);
}

void FrmShowSessionDetail::Cmdgetdata_Click() {
    const QDate today = services().clock->today();
    // A future date is refused and replaced by today, so a second Get goes on with today.
    if (m_ui->dtdate->date() > today) {
        services().messages->ok(QStringLiteral("The Selected Date cannot be greater than today."));
        m_ui->dtdate->setDate(today);
        m_ui->dtdate->setFocus();
        return;
    }
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    // The totals are skipped for an empty swimmer name, but the session search below still runs.
    if (!swimmer.isEmpty()) showStatistics(swimmer);
    int wok = 0;
    get_distances(wok);
    set_next_step(m_ui->Cmdgetdata, false);
    if (wok == 1) {
        set_details();
        // Focus goes to the first of Previous and Next that get_distances left enabled.
        focus_first_able({m_ui->Cmdprevious, m_ui->Cmdnext});
    } else {
        services().messages->ok(QStringLiteral("No Training Sessions were found for ") + swimmer);
    }
}

void FrmShowSessionDetail::showStatistics(const QString& swimmer) {
    const TrainingTotals totals =
        get_training_totals(db(), swimmer, m_statsYear, m_statsMonth, services().clock->today());
    m_ui->Frame3->showTotals(totals);
    // Each average is given its own period's distance and session count, so it covers the same
    // period as the totals beside it.
    m_ui->Lblavmonth->setText(average_distance_text(totals.month_distance, totals.month_sessions));
    m_ui->Lblavyear->setText(average_distance_text(totals.year_distance, totals.year_sessions));
}

void FrmShowSessionDetail::get_distances(int& wok) {
    wok = 0;
    // start reports one of three outcomes: it found a session on the date, it fell back to the
    // newest, or it found none.
    const SessionStepper::Found found = m_stepper.start(
        sessions_oldest_first(db(), m_ui->CmbSwimmer->currentText()), m_ui->dtdate->date());
    switch (found) {
        case SessionStepper::Found::None:
            setStep(m_ui->Cmdprevious, false);
            setStep(m_ui->Cmdnext, false);
            return;
        case SessionStepper::Found::OnDate:
            // A session found on the date may have others on both sides, so both steps are
            // enabled, and a step that fails reports the end.
            setStep(m_ui->Cmdprevious, true);
            setStep(m_ui->Cmdnext, true);
            wok = 1;
            return;
        case SessionStepper::Found::NewestOne:
            services().messages->ok(QStringLiteral(
                "Specific session for this date not found. Showing the last session recorded."));
            wok = 1;
            // The newest session has nothing after it, so only Previous is enabled.
            setStep(m_ui->Cmdnext, false);
            setStep(m_ui->Cmdprevious, true);
            return;
    }
}

void FrmShowSessionDetail::clearDetails() {
    m_ui->RTB1->clear();
    for (QLabel* label :
         {m_ui->Lbldate, m_ui->Lbltime, m_ui->Lbldistance, m_ui->Lblmonth, m_ui->Lblweek,
          m_ui->Lblduration, m_ui->Lblcoach, m_ui->Lblpool, m_ui->Lblcourse, m_ui->Lblnote}) {
        label->clear();
    }
}

void FrmShowSessionDetail::set_details() {
    clearDetails();
    // With no current session, the details stay blank after the clear.
    if (!m_stepper.hasCurrent()) return;
    const StoredSession& session = m_stepper.current();
    // An empty long note shows a placeholder line rather than a blank box.
    m_ui->RTB1->setPlainText(session.bignote.isEmpty()
                                 ? QStringLiteral("No Session Details recorded.")
                                 : session.bignote);
    m_ui->Txtdate->setText(short_date(session.date));
    m_ui->Lbldate->setText(short_date(session.date));
    m_ui->Lbltime->setText(start_time_text(session.start_time));
    m_ui->Lblweek->setText(QString::number(session.weeknum));
    m_ui->Lblmonth->setText(QString::number(session.month));
    m_ui->Lbldistance->setText(QString::number(session.distance));
    m_ui->Lblduration->setText(QString::number(session.duration));
    m_ui->Lblcoach->setText(session.coach);
    m_ui->Lblnote->setText(session.note);
    m_ui->Lblpool->setText(session.pool);
    m_ui->Lblcourse->setText(session.course);
}

void FrmShowSessionDetail::Cmdprevious_Click() {
    // A failed step means the stepper is already at the first session. Previous is turned off, and
    // Next is enabled and focused as the only way to move.
    if (!m_stepper.previous()) {
        services().messages->ok(QStringLiteral("Already on first Training Session."));
        setStep(m_ui->Cmdnext, true);
        m_ui->Cmdnext->setFocus(Qt::OtherFocusReason);
        setStep(m_ui->Cmdprevious, false);
        return;
    }
    // After a successful step both directions are enabled again, even at either end, and the next
    // press that fails reports the end.
    setStep(m_ui->Cmdprevious, true);
    setStep(m_ui->Cmdnext, true);
    set_details();
}

void FrmShowSessionDetail::Cmdnext_Click() {
    if (!m_stepper.next()) {
        services().messages->ok(QStringLiteral("Already on last Training Session."));
        setStep(m_ui->Cmdprevious, true);
        m_ui->Cmdprevious->setFocus(Qt::OtherFocusReason);
        setStep(m_ui->Cmdnext, false);
        return;
    }
    setStep(m_ui->Cmdprevious, true);
    setStep(m_ui->Cmdnext, true);
    set_details();
}

void FrmShowSessionDetail::CmbSwimmer_Click() {
    // A new swimmer makes the shown session stale, so the steps are disabled, the stepper and
    // details are cleared, and Get is marked as next.
    setStep(m_ui->Cmdprevious, false);
    setStep(m_ui->Cmdnext, false);
    set_next_step(m_ui->Cmdgetdata, true);
    m_stepper.clear();
    clearDetails();
}
