#include "bikerun/frmbikerun.h"

#include <QHeaderView>
#include <QPushButton>

#include "bikerun/BikeRunEntry.h"
#include "bikerun/BikeRunList.h"
#include "common/SwimTime.h"
#include "screenkit/ButtonRow.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveChecks.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "ui_frmbikerun.h"

namespace {

constexpr int kHelpContext = 690;

const QString kRowError = QStringLiteral("Error selecting row - please try again.");

}  // namespace

frmbikerun::frmbikerun(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmbikerun>()), leg(kRunLeg) {
    m_ui->setupUi(this);
    Cmdhelp = m_ui->ButtonRow1->button(QStringLiteral("Cmdhelp"));
    CmdUpdate = m_ui->ButtonRow1->button(QStringLiteral("CmdUpdate"));
    cmdclear = m_ui->ButtonRow1->button(QStringLiteral("cmdclear"));
    Cmddelete = m_ui->ButtonRow1->button(QStringLiteral("Cmddelete"));
    CmdQuittri = m_ui->ButtonRow1->button(QStringLiteral("CmdQuittri"));
    Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    setHelpContext(kHelpContext);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    m_model = new BikeRunListModel(this);
    m_ui->ListView1->setModel(m_model);
    m_status = add_status_bar(this, QStringLiteral("StatusBarmpd"));

    for (QLineEdit* box :
         {m_ui->txthrs, m_ui->txtmins, m_ui->txtsecs, m_ui->Txtavg, m_ui->Txtmax}) {
        install_key_filter(box, KeyFilter::Digit);
    }
    install_key_filter(m_ui->Txtkliks, KeyFilter::Decimal);
    install_key_filter(m_ui->txtmiles, KeyFilter::Decimal);
    install_key_filter(m_ui->Txtnote, KeyFilter::Comma);
    limit_typing_in(this);

    m_checks = new LeaveChecks(this, [this](QLineEdit* box) { return checkBox(box); });
    for (QLineEdit* box : {m_ui->Txtkliks, m_ui->txtmiles, m_ui->txthrs, m_ui->txtmins,
                           m_ui->txtsecs, m_ui->Txtavg, m_ui->Txtmax}) {
        m_checks->watch(box);
    }
    for (QLineEdit* box : {m_ui->Txtkliks, m_ui->txtmiles}) {
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_pendingFill = box; });
    }
    on(m_ui->txtroute, &QLineEdit::textEdited, [this] { route_typed = 1; });

    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(m_ui->Optbike, &QRadioButton::toggled, [this](bool checked) {
        if (checked) legChanged(kBikeLeg);
    });
    on(m_ui->Optrun, &QRadioButton::toggled, [this](bool checked) {
        if (checked) legChanged(kRunLeg);
    });
    on(m_ui->Cmbroute, &QComboBox::activated, [this] { Cmbroute_Click(); });
    // A double-click on a row, or Return on the current row, loads it.
    on(m_ui->ListView1, &QAbstractItemView::doubleClicked, [this] { ListView1_DblClick(); });
    on(m_ui->ListView1, &QAbstractItemView::activated, [this] { ListView1_DblClick(); });

    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(m_ui->Cmdgetdata)) return;
        if (!swimmerIsListed()) {
            services().messages->ok(kSelectSwimmer);
            m_ui->CmbSwimmer->setFocus();
        }
        Cmdgetdata_Click();
    });
    on(CmdUpdate, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(CmdUpdate)) return;
        CmdUpdate_Click();
    });
    on(Cmddelete, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(Cmddelete)) return;
        Cmddelete_Click();
    });
    on(cmdclear, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(cmdclear)) return;
        cmdclear_Click();
    });
    on(m_ui->Cmddeleteroute, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(m_ui->Cmddeleteroute)) return;
        Cmddeleteroute_Click();
    });
    on(Cmdhelp, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(Cmdhelp)) return;
        showHelp();
    });
    on(CmdQuittri, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(CmdQuittri)) return;
        reject();
    });
}

frmbikerun::~frmbikerun() = default;

bool frmbikerun::load() {
    m_model->setSessions({});
    showStatus(QStringLiteral("Select a swimmer for whom to maintain data."));
    route_typed = 0;
    cmdclear_Click();
    pop_swim_combo();
    set_next_step(m_ui->Cmdgetdata, true);
    QRadioButton* option = leg == kBikeLeg ? m_ui->Optbike : m_ui->Optrun;
    if (option->isChecked()) {
        legChanged(leg);
    } else {
        option->setChecked(true);
    }
    return true;
}

void frmbikerun::pop_swim_combo() {
    ::pop_swim_combo(app(), m_ui->CmbSwimmer);
    m_ui->CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    leg = leg_from_settings(read_control(db()), leg);
    set_list_columns();
}

void frmbikerun::set_list_columns() {
    m_model->setSessions({});
    apply_grid_columns(m_ui->ListView1, BikeRunListModel::columns());
    m_ui->ListView1->verticalHeader()->hide();
}

void frmbikerun::pop_route_combo() {
    QComboBox* routes = m_ui->Cmbroute;
    routes->clear();
    m_ui->Cmddeleteroute->setEnabled(false);
    const QStringList names = route_names(db(), leg);
    const QString hint =
        names.isEmpty() ? QStringLiteral("No ") + leg + QStringLiteral(" routes exist yet")
                        : QStringLiteral("Select from existing ") + leg + QStringLiteral(" routes");
    routes->addItems(names);
    routes->setCurrentIndex(-1);
    routes->setPlaceholderText(hint);
    routes->setAccessibleDescription(hint);
    routes->setEnabled(!names.isEmpty());
}

void frmbikerun::legChanged(const QString& newLeg) {
    leg = newLeg;
    showCaptions();
    Cmdgetdata_Click();
    pop_route_combo();
}

void frmbikerun::showCaptions() {
    m_ui->lblmode->setText(
        leg + (edit_mode == 1 ? QStringLiteral(" Edit mode") : QStringLiteral(" Create mode")));
    m_ui->Frame3->setTitle(QStringLiteral("Note about this ") + leg);
}

void frmbikerun::CmbSwimmer_Click() {
    cmdclear_Click();
    set_next_step(m_ui->Cmdgetdata, true);
    showStatus(QStringLiteral("Select a swimmer."));
}

bool frmbikerun::swimmerIsListed() const {
    QStringList listed;
    for (int i = 0; i < m_ui->CmbSwimmer->count(); ++i) listed << m_ui->CmbSwimmer->itemText(i);
    return is_listed_swimmer(m_ui->CmbSwimmer->currentText(), listed);
}

void frmbikerun::Cmdgetdata_Click() {
    m_model->setSessions({});
    m_ui->ListView1->setEnabled(false);
    set_next_step(m_ui->Cmdgetdata, false);
    // Only the user's own swimmers' sessions are listed; with none chosen the
    // list waits for a pick.
    if (!swimmerIsListed()) return;
    const QVector<TriSession> sessions =
        list_tri_sessions(db(), m_ui->CmbSwimmer->currentText(), leg);
    if (sessions.isEmpty()) {
        services().messages->ok(QStringLiteral("No ") + leg +
                                QStringLiteral(" sessions have been logged yet."));
        return;
    }
    m_model->setSessions(sessions);
    m_ui->ListView1->setEnabled(true);
    grow_columns_to_fit(m_ui->ListView1);
}

void frmbikerun::ListView1_DblClick() {
    const QModelIndex current = m_ui->ListView1->currentIndex();
    const TriSession* found = current.isValid() ? m_model->session(current.row()) : nullptr;
    if (!found) {
        services().messages->ok(kRowError);
        setCreateMode();
        Cmdgetdata_Click();
        return;
    }
    const TriSession session = *found;
    m_ui->DTPicker->setDate(session.logdate);
    m_ui->txtroute->setText(session.route);
    m_ui->Txtkliks->setText(decimal_text(session.kilometres));
    m_ui->txtmiles->setText(decimal_text(session.miles));
    const DurationEntry time = duration_from_seconds(session.seconds);
    m_ui->txthrs->setText(time.hours);
    m_ui->txtmins->setText(time.minutes);
    m_ui->txtsecs->setText(time.seconds);
    m_ui->Txtnote->setText(session.note);
    m_ui->Txtavg->setText(pulse_box_text(session.avhr));
    m_ui->Txtmax->setText(pulse_box_text(session.maxhr));
    m_pendingFill = nullptr;
    edit_key = session.triid;
    setEditMode();
}

void frmbikerun::CmdUpdate_Click() {
    if (!checkAllBoxes()) return;

    QStringList listed;
    for (int i = 0; i < m_ui->CmbSwimmer->count(); ++i) listed << m_ui->CmbSwimmer->itemText(i);
    const DurationEntry time =
        tidy_duration_boxes(m_ui->txthrs->text(), m_ui->txtmins->text(), m_ui->txtsecs->text());
    EntryToCheck entry;
    entry.swimmer = m_ui->CmbSwimmer->currentText();
    entry.listed = listed;
    entry.date = m_ui->DTPicker->date();
    entry.today = services().clock->today();
    entry.total_seconds = time.total_seconds;
    if (const auto problem = check_tri_entry(entry)) {
        services().messages->ok(problem->message);
        switch (problem->focus) {
            case EntryFocus::Swimmer:
                m_ui->CmbSwimmer->setFocus();
                break;
            case EntryFocus::Date:
                m_ui->DTPicker->setFocus();
                break;
            case EntryFocus::Distance:
            case EntryFocus::Minutes:
                m_ui->txtmins->setFocus();
                break;
        }
        pop_route_combo();
        return;
    }

    m_ui->txthrs->setText(time.hours);
    m_ui->txtmins->setText(time.minutes);
    m_ui->txtsecs->setText(time.seconds);

    TriSession session;
    session.fullname = entry.swimmer;
    session.logdate = entry.date;
    session.metres = 0;
    session.kilometres = leading_decimal(m_ui->Txtkliks->text());
    session.miles = leading_decimal(m_ui->txtmiles->text());
    session.seconds = time.total_seconds;
    session.time_text = time.text;
    session.note = m_ui->Txtnote->text();
    session.leg = leg;
    session.route = m_ui->txtroute->text().trimmed();
    session.avhr = pulse_from_box(m_ui->Txtavg->text());
    session.maxhr = pulse_from_box(m_ui->Txtmax->text());

    MessageService& messages = *services().messages;
    const bool amending = edit_mode == 1;
    std::optional<Route> newRoute;
    try {
        // The offer is made before anything is written, so that the session
        // and its new route are stored together or not at all.
        if (should_offer_route(route_typed == 1, session.route, route_names(db(), leg)) &&
            messages.yesNo(QStringLiteral("Do you want to add this route to your ") + leg +
                               QStringLiteral(" route library ?"),
                           QStringLiteral("Confirm route addition."))) {
            newRoute = Route{session.route, session.kilometres, session.miles};
        }
        const qint64 key = save_tri_session(db(), amending ? edit_key : 0, session, newRoute);
        if (key == 0) {
            // The session being amended no longer exists.
            messages.ok(QStringLiteral("Error saving data."));
            setCreateMode();
            return;
        }
    } catch (const DbError&) {
        // Nothing was stored: the entry stays as it is, in the mode it was in,
        // so that Save can be tried again without storing the session twice.
        messages.ok(QStringLiteral("Error saving data."));
        return;
    }
    if (newRoute) messages.ok(leg + QStringLiteral(" route added"));
    if (amending) {
        messages.ok(QStringLiteral("Data has been amended and saved."));
        showStatus(QStringLiteral("The amended data has been saved."));
        edit_mode = 0;
    } else {
        messages.ok(QStringLiteral("New Data saved."));
        showStatus(QStringLiteral("New Data has been saved. "));
    }
    cmdclear_Click();
    Cmdgetdata_Click();
    pop_route_combo();
}

void frmbikerun::Cmddelete_Click() {
    if (edit_mode != 1) return;
    MessageService& messages = *services().messages;
    if (!swimmerIsListed()) {
        messages.ok(kSelectSwimmer);
        m_ui->CmbSwimmer->setFocus();
        return;
    }
    if (!messages.yesNoDefaultNo(QStringLiteral("Are you sure you want to delete this entry ?"),
                                 QStringLiteral("Confirm deletion."))) {
        messages.ok(QStringLiteral("Deletion cancelled."));
        return;
    }
    int deleted = 0;
    try {
        deleted = delete_tri_session(db(), edit_key);
    } catch (const DbError&) {
        messages.ok(QStringLiteral("Error deleting data."));
        setCreateMode();
        return;
    }
    messages.ok(deleted > 0
                    ? QStringLiteral("Entry has been deleted")
                    : QStringLiteral("This session was not found, so nothing was deleted."));
    cmdclear_Click();
    Cmdgetdata_Click();
}

void frmbikerun::cmdclear_Click() {
    edit_mode = 0;
    m_model->setSessions({});
    m_ui->ListView1->setEnabled(false);
    for (QLineEdit* box :
         {m_ui->txthrs, m_ui->txtmins, m_ui->txtsecs, m_ui->Txtkliks, m_ui->txtmiles,
          m_ui->txtroute, m_ui->Txtmax, m_ui->Txtavg, m_ui->Txtnote}) {
        box->clear();
    }
    route_typed = 0;
    m_ui->DTPicker->setDate(services().clock->today());
    setCreateMode();
    set_next_step(m_ui->Cmdgetdata, true);
    m_pendingFill = nullptr;
}

void frmbikerun::Cmbroute_Click() {
    const QString name = m_ui->Cmbroute->currentText();
    if (const std::optional<Route> route = find_route(db(), name, leg)) {
        m_ui->Txtkliks->setText(decimal_text(route->kilometres));
        m_ui->txtmiles->setText(decimal_text(route->miles));
        m_pendingFill = nullptr;
    }
    route_typed = 0;
    m_ui->txtroute->setText(name);
    m_ui->Cmddeleteroute->setEnabled(true);
}

void frmbikerun::Cmddeleteroute_Click() {
    MessageService& messages = *services().messages;
    if (!messages.yesNoDefaultNo(QStringLiteral("Are you sure you want to delete this route ?"),
                                 QStringLiteral("Confirm deletion."))) {
        messages.ok(QStringLiteral("Deletion cancelled."));
        return;
    }
    int deleted = 0;
    try {
        deleted = delete_route(db(), m_ui->Cmbroute->currentText(), leg);
    } catch (const DbError&) {
        messages.ok(QStringLiteral("Error deleting route."));
        return;
    }
    messages.ok(deleted > 0 ? QStringLiteral("Route has been deleted")
                            : QStringLiteral("This route was not found, so nothing was deleted."));
    m_ui->txtroute->clear();
    m_ui->Txtkliks->clear();
    m_ui->txtmiles->clear();
    route_typed = 0;
    m_pendingFill = nullptr;
    pop_route_combo();
}

void frmbikerun::setCreateMode() {
    edit_mode = 0;
    showCaptions();
    Cmddelete->setEnabled(false);
    Cmddelete->setVisible(false);
}

void frmbikerun::setEditMode() {
    edit_mode = 1;
    showCaptions();
    Cmddelete->setVisible(true);
    Cmddelete->setEnabled(true);
}

void frmbikerun::showStatus(const QString& text) {
    m_status->setText(text);
}

const BoxRule* frmbikerun::ruleOf(QLineEdit* box) const {
    if (box == m_ui->Txtkliks) return &bike_run_distance_rule(DistanceUnit::Kilometres);
    if (box == m_ui->txtmiles) return &bike_run_distance_rule(DistanceUnit::Miles);
    if (box == m_ui->txthrs) return &hours_rule();
    if (box == m_ui->txtmins) return &minutes_rule();
    if (box == m_ui->txtsecs) return &seconds_rule();
    if (box == m_ui->Txtavg || box == m_ui->Txtmax) return &pulse_rule();
    return nullptr;
}

bool frmbikerun::checkBox(QLineEdit* box) {
    const BoxRule* rule = ruleOf(box);
    if (!rule) return true;
    const QString message = box_rule_message(*rule, box->text());
    if (!message.isEmpty()) {
        services().messages->ok(message);
        box->clear();
        box->setFocus();
        if (box == m_pendingFill) m_pendingFill = nullptr;
        return false;
    }
    // Only a distance the user typed fills the others: filling again from a
    // converted figure would shift the typed one (2.5 km would come back as
    // 2.49999999999999).
    if (box == m_pendingFill && !box->text().trimmed().isEmpty()) crossFill(box);
    return true;
}

void frmbikerun::crossFill(QLineEdit* box) {
    if (box != m_ui->Txtkliks && box != m_ui->txtmiles) return;
    const bool kilometres = box == m_ui->Txtkliks;
    const DistanceTexts texts =
        cross_fill_texts(kilometres ? DistanceUnit::Kilometres : DistanceUnit::Miles, box->text());
    if (kilometres) {
        m_ui->txtmiles->setText(texts.miles);
    } else {
        m_ui->Txtkliks->setText(texts.kilometres);
    }
    m_pendingFill = nullptr;
}

bool frmbikerun::checkAllBoxes() {
    for (QLineEdit* box : {m_ui->Txtkliks, m_ui->txtmiles, m_ui->txthrs, m_ui->txtmins,
                           m_ui->txtsecs, m_ui->Txtavg, m_ui->Txtmax}) {
        if (!box_rule_message(*ruleOf(box), box->text()).isEmpty()) {
            checkBox(box);
            return false;
        }
    }
    if (m_pendingFill) crossFill(m_pendingFill);
    return true;
}
