/*
 * Implements the bike and run logging screen on TriLogScreen. The base handles the swimmer, date,
 * distance, time, note, list and Save and Delete. The overrides add the pulse boxes, a route name
 * with the leg's route library, and the Bike and Run switch. A leg change sets the leg, then the
 * captions, the session list and the route box, all of which read leg(). route_typed records
 * whether the route text came from the keyboard rather than from a pick or a shown session, which
 * decides whether a save offers to store the route.
 */
#include "bikerun/frmbikerun.h"

#include "bikerun/BikeRunEntry.h"
#include "bikerun/BikeRunLog.h"
#include "common/Distances.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "ui_frmbikerun.h"

frmbikerun::frmbikerun(AppContext& app, QWidget* parent)
    : TriLogScreen(app, parent), m_ui(std::make_unique<Ui::frmbikerun>()) {
    m_ui->setupUi(this);
    // The screen starts on Run until load reads the settings.
    setLeg(kRunLeg);
    wire(
        {m_ui->CmbSwimmer, m_ui->Cmdgetdata, m_ui->lblmode, m_ui->DTPicker, nullptr, m_ui->Txtkliks,
         m_ui->txtmiles, m_ui->txthrs, m_ui->txtmins, m_ui->txtsecs, m_ui->Txtnote, m_ui->ListView1,
         m_ui->Cmdhelp, m_ui->CmdUpdate, m_ui->cmdclear, m_ui->Cmddelete, m_ui->CmdQuittri},
        bike_run_setup());
    for (QLineEdit* box : {m_ui->Txtavg, m_ui->Txtmax}) {
        install_key_filter(box, KeyFilter::Digit);
        // The key filter admits only digits, and the checked box holds the pulse to 30 to 230.
        addCheckedBox(box, pulse_rule());
    }

    // textEdited fires only on user edits, not on setText, so showing a stored session or a picked
    // route does not mark the name as typed.
    on(m_ui->txtroute, &QLineEdit::textEdited, [this] { route_typed = 1; });
    bind_leg_options(app, this, m_ui->Optbike, m_ui->Optrun,
                     [this](const QString& leg) { legChanged(leg); });
    on(m_ui->Cmbroute, &QComboBox::activated, [this] { Cmbroute_Click(); });
    on(m_ui->Cmddeleteroute, &QPushButton::clicked, [this] { Cmddeleteroute_Click(); });
}

frmbikerun::~frmbikerun() = default;

bool frmbikerun::load() {
    TriLogScreen::load();
    // When read_control gives no row, the leg stays as it was.
    setLeg(leg_from_settings(read_control(db()), leg()));
    show_leg_option(leg(), m_ui->Optbike, m_ui->Optrun,
                    [this](const QString& leg) { legChanged(leg); });
    return true;
}

void frmbikerun::pop_route_combo() {
    QComboBox* routes = m_ui->Cmbroute;
    // After a refill no route is picked, so Delete Route is turned off until the next pick.
    routes->clear();
    m_ui->Cmddeleteroute->setEnabled(false);
    const QStringList names = route_names(db(), leg());
    const QString hint =
        names.isEmpty()
            ? QStringLiteral("No ") + leg() + QStringLiteral(" routes exist yet")
            : QStringLiteral("Select from existing ") + leg() + QStringLiteral(" routes");
    routes->addItems(names);
    // Index -1 leaves nothing chosen, so the hint shows as placeholder text.
    routes->setCurrentIndex(-1);
    routes->setPlaceholderText(hint);
    routes->setAccessibleDescription(hint);
    // The route box is disabled when the leg has no routes.
    routes->setEnabled(!names.isEmpty());
}

void frmbikerun::legChanged(const QString& newLeg) {
    // setLeg comes first because the captions, the list and the routes all read leg().
    setLeg(newLeg);
    showCaptions();
    listSessions();
    pop_route_combo();
}

QString frmbikerun::noSessionsText() const {
    return bike_run_no_sessions_text(leg());
}

void frmbikerun::showCaptions() {
    m_ui->lblmode->setText(leg() + QLatin1Char(' ') + mode_caption(editing()));
    m_ui->Frame3->setTitle(QStringLiteral("Note about this ") + leg());
}

void frmbikerun::clearOwnFields() {
    for (QLineEdit* box : {m_ui->txtroute, m_ui->Txtmax, m_ui->Txtavg}) box->clear();
    // An emptied route box counts as not typed.
    route_typed = 0;
}

void frmbikerun::showOwnFields(const TriSession& session) {
    m_ui->txtroute->setText(session.route);
    m_ui->Txtavg->setText(pulse_box_text(session.avhr));
    m_ui->Txtmax->setText(pulse_box_text(session.maxhr));
}

void frmbikerun::fillOwnFields(TriSession& session) const {
    // The name is stored trimmed, so "  Hill loop " is saved as "Hill loop", and the library check
    // uses that trimmed name.
    session.route = m_ui->txtroute->text().trimmed();
    session.avhr = pulse_from_box(m_ui->Txtavg->text());
    session.maxhr = pulse_from_box(m_ui->Txtmax->text());
}

std::optional<Route> frmbikerun::routeToStore(const TriSession& session) {
    // The question is asked only when the name qualifies. For example, a typed "Hill loop" that is
    // not in the library gets a yes and is stored with this session's kilometres and miles.
    if (should_offer_route(route_typed == 1, session.route, route_names(db(), leg())) &&
        services().messages->yesNo(QStringLiteral("Do you want to add this route to your ") +
                                       leg() + QStringLiteral(" route library ?"),
                                   QStringLiteral("Confirm route addition."))) {
        return Route{session.route, session.kilometres, session.miles};
    }
    return std::nullopt;
}

void frmbikerun::saveChecked() {
    // Refilled so that a route stored by this save shows up in the list.
    pop_route_combo();
}

void frmbikerun::Cmbroute_Click() {
    const QString name = m_ui->Cmbroute->currentText();
    // If the name is not found, the distance boxes are left alone, but the name is still copied
    // into the route box.
    if (const std::optional<Route> route = find_route(db(), name, leg())) {
        showDistance({QString(), decimal_text(route->kilometres), decimal_text(route->miles)});
    }
    // The name now comes from the library, so a later Save will not offer it again.
    route_typed = 0;
    m_ui->txtroute->setText(name);
    m_ui->Cmddeleteroute->setEnabled(true);
}

void frmbikerun::Cmddeleteroute_Click() {
    if (!confirm_deletion(app(), QStringLiteral("Are you sure you want to delete this route ?"))) {
        return;
    }
    MessageService& messages = *services().messages;
    int deleted = 0;
    try {
        // deleted counts the routes removed, so 0 means the name matched none.
        deleted = delete_route(db(), m_ui->Cmbroute->currentText(), leg());
    } catch (const DbError& error) {
        show_save_failure(app(), QStringLiteral("Error deleting route."), error);
        // On failure the boxes and the route list stay as they were.
        return;
    }
    messages.ok(deleted > 0 ? QStringLiteral("Route has been deleted")
                            : QStringLiteral("This route was not found, so nothing was deleted."));
    m_ui->txtroute->clear();
    // Empty texts clear the distance boxes.
    showDistance({});
    route_typed = 0;
    pop_route_combo();
    // Delete Route is off until the next pick: the focus goes back to the
    // routes left, or to the new route's box when none is.
    focus_first_able({m_ui->Cmbroute, m_ui->txtroute});
}
