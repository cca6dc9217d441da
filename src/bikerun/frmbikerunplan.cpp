/*
 * Implements the bike and run plan screen with the same TriLogScreen session handling as the log
 * screen, including the pulse boxes. It adds four weekly target boxes under week labels and start
 * dates. Route and note are not on the form: they are held in members from the session shown and
 * written back unchanged on Save. Targets are filtered as typed, checked against 0 to 99 as they
 * are left, and never saved. load sets the leg, the current period texts and the plan date, then
 * fills the week columns.
 */
#include "bikerun/frmbikerunplan.h"

#include <QRegularExpressionValidator>

#include "bikerun/BikeRunEntry.h"
#include "bikerun/BikeRunLog.h"
#include "bikerun/BikeRunPlan.h"
#include "common/Dates.h"
#include "common/Periods.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveCheck.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "ui_frmbikerunplan.h"

frmbikerunplan::frmbikerunplan(AppContext& app, QWidget* parent)
    : TriLogScreen(app, parent), m_ui(std::make_unique<Ui::frmbikerunplan>()) {
    m_ui->setupUi(this);
    // The screen starts on Run until load reads the settings.
    setLeg(kRunLeg);
    Controls controls;
    controls.swimmer = m_ui->CmbSwimmer;
    controls.getData = m_ui->Cmdgetdata;
    controls.mode = m_ui->lblmode;
    controls.date = m_ui->DTPicker;
    controls.kilometres = m_ui->Txtkliks;
    controls.miles = m_ui->txtmiles;
    controls.hours = m_ui->txthrs;
    controls.minutes = m_ui->txtmins;
    controls.seconds = m_ui->txtsecs;
    controls.list = m_ui->ListView1;
    controls.help = m_ui->Cmdhelp;
    controls.save = m_ui->CmdUpdate;
    controls.clear = m_ui->cmdclear;
    controls.erase = m_ui->Cmddelete;
    controls.back = m_ui->CmdQuittri;
    // No note or route box is given, because this screen keeps both in members.
    wire(controls, bike_run_setup());
    for (QLineEdit* box : {m_ui->Txtavg, m_ui->Txtmax}) {
        install_key_filter(box, KeyFilter::Digit);
        addCheckedBox(box, pulse_rule());
    }

    m_weekLabels = {m_ui->Lblweekno_0, m_ui->Lblweekno_1, m_ui->Lblweekno_2, m_ui->Lblweekno_3};
    m_weekStarts = {m_ui->Txtws_0, m_ui->Txtws_1, m_ui->Txtws_2, m_ui->Txtws_3};
    m_targets = {m_ui->Txtswimtarg_0, m_ui->Txtswimtarg_1, m_ui->Txtswimtarg_2,
                 m_ui->Txtswimtarg_3};
    const QRegularExpression target(plan_target_pattern());
    for (QLineEdit* box : m_targets) {
        install_key_filter(box, KeyFilter::Decimal);
        // The validator is parented to its box, so it is deleted along with the box.
        box->setValidator(new QRegularExpressionValidator(target, box));
        // The targets play no part in Save: each is checked as it is left.
        check_when_leaving(box, [this, box] { return checkTarget(box); });
    }

    bind_leg_options(app, this, m_ui->Optbike, m_ui->Optrun,
                     [this](const QString& leg) { legChanged(leg); });
    // Any change of the plan date recomputes all four week columns.
    on(m_ui->DTPicker1, &QDateEdit::dateChanged, [this] { set_date(); });
}

frmbikerunplan::~frmbikerunplan() = default;

bool frmbikerunplan::load() {
    TriLogScreen::load();
    setLeg(leg_from_settings(read_control(db()), leg()));
    show_leg_option(leg(), m_ui->Optbike, m_ui->Optrun,
                    [this](const QString& leg) { legChanged(leg); });
    const QDate today = services().clock->today();
    const PeriodNumbers now = period_numbers(today);
    m_ui->Text1->setText(QString::number(now.month));
    m_ui->Text2->setText(QString::number(now.year));
    m_ui->Text3->setText(QString::number(now.weeknum));
    // The month is narrowed to qint16 for the shared state.
    state().plan_month = qint16(now.month);
    {
        // Signals are blocked so that setting today does not call set_date through the signal. It
        // is called once below, even when the date already was today and no signal would fire.
        const QSignalBlocker quiet(m_ui->DTPicker1);
        m_ui->DTPicker1->setDate(today);
    }
    set_date();
    // The plan starts at the first week's target.
    m_targets.first()->setFocus();
    return true;
}

void frmbikerunplan::set_date() {
    const QVector<PlanWeek> weeks = plan_weeks(m_ui->DTPicker1->date());
    // plan_weeks gives four weeks, which matches the four labels and four start boxes.
    for (int i = 0; i < weeks.size(); ++i) {
        m_weekLabels[i]->setText(weeks[i].label);
        m_weekStarts[i]->setText(short_date(weeks[i].monday));
    }
}

bool frmbikerunplan::checkTarget(QLineEdit* box) {
    // An empty message means the text passes the bound.
    const QString message = box_rule_message(plan_target_rule(), box->text());
    if (message.isEmpty()) return true;
    services().messages->ok(message);
    // A failing box is cleared and takes the focus back, and false goes to the leave check.
    box->clear();
    box->setFocus();
    return false;
}

void frmbikerunplan::legChanged(const QString& newLeg) {
    setLeg(newLeg);
    showCaptions();
    // Unlike the log screen, there is no route box to refill.
    listSessions();
}

QString frmbikerunplan::noSessionsText() const {
    return bike_run_no_sessions_text(leg());
}

void frmbikerunplan::showCaptions() {
    m_ui->lblmode->setText(leg() + QLatin1Char(' ') + mode_caption(editing()));
}

void frmbikerunplan::clearOwnFields() {
    m_ui->Txtmax->clear();
    m_ui->Txtavg->clear();
    // Route and note are cleared with the boxes, so a fresh entry does not carry the last
    // session's.
    m_route.clear();
    m_note.clear();
}

void frmbikerunplan::showOwnFields(const TriSession& session) {
    m_ui->Txtavg->setText(pulse_box_text(session.avhr));
    m_ui->Txtmax->setText(pulse_box_text(session.maxhr));
    m_route = session.route;
    m_note = session.note;
}

void frmbikerunplan::fillOwnFields(TriSession& session) const {
    // Amending here keeps the route and note the session already had, and a new entry gets empty
    // ones.
    session.route = m_route;
    session.note = m_note;
    session.avhr = pulse_from_box(m_ui->Txtavg->text());
    session.maxhr = pulse_from_box(m_ui->Txtmax->text());
}
