/*
 * Builds what the bike and run log and plan screens both hand to TriLogScreen: a Setup holding the
 * distance rule, the list columns and the Save and Delete messages. It also ties the Bike and Run
 * radio buttons to a leg-changed callback. bind_leg_options runs that callback when a user checks
 * an option. show_leg_option drives the same callback from code, so one callback handles both
 * clicks and the opening leg.
 */
#include "bikerun/BikeRunLog.h"

#include <QRadioButton>

#include "bikerun/BikeRunEntry.h"
#include "common/Dates.h"
#include "common/Distances.h"
#include "screenkit/ErrorBoundary.h"
#include "store/TriData.h"

namespace {

QString pulseText(const std::optional<double>& pulse) {
    // Unlike the list model, this uses shown_decimal_text, so the figures appear with the locale's
    // separator.
    return pulse ? shown_decimal_text(*pulse) : QString();
}

// The list of earlier sessions: their stored figures, as the boxes show them
// but in the locale's decimal separator.
QList<ListColumn<TriSession>> listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("Log Date"), 1100, left,
         [](const TriSession& s) { return short_date(s.logdate); }},
        {QStringLiteral("Route"), 4300, left, [](const TriSession& s) { return s.route; }},
        {QStringLiteral("km's"), 700, left,
         [](const TriSession& s) { return shown_decimal_text(s.kilometres); }},
        {QStringLiteral("miles"), 700, left,
         [](const TriSession& s) { return shown_decimal_text(s.miles); }},
        {QStringLiteral("Time"), 900, left, [](const TriSession& s) { return s.time_text; }},
        {QStringLiteral("Av HR"), 700, left, [](const TriSession& s) { return pulseText(s.avhr); }},
        {QStringLiteral("Max HR"), 800, left,
         [](const TriSession& s) { return pulseText(s.maxhr); }},
        {QStringLiteral("Note"), 4400, left, [](const TriSession& s) { return s.note; }},
    };
}

}  // namespace

// distance_rule takes the function itself, so the screen can pick the kilometres or miles rule for
// each box.
TriLogScreen::Setup bike_run_setup() {
    TriLogScreen::Setup setup;
    setup.distance_rule = bike_run_distance_rule;
    setup.columns = listColumns();
    setup.saved = QStringLiteral("New Data saved.");
    setup.saved_status = QStringLiteral("New Data has been saved. ");
    setup.amended = QStringLiteral("Data has been amended and saved.");
    setup.save_error = QStringLiteral("Error saving data.");
    setup.deleted = QStringLiteral("Entry has been deleted");
    setup.not_found = QStringLiteral("This session was not found, so nothing was deleted.");
    setup.delete_error = QStringLiteral("Error deleting data.");
    return setup;
}

QString bike_run_no_sessions_text(const QString& leg) {
    // For example, the leg "Bike" gives "No Bike sessions have been logged yet."
    return QStringLiteral("No ") + leg + QStringLiteral(" sessions have been logged yet.");
}

void bind_leg_options(AppContext& app, QWidget* screen, QRadioButton* bike, QRadioButton* run,
                      std::function<void(const QString&)> changed) {
    for (QRadioButton* option : {bike, run}) {
        // Each option captures its own leg by value for its handler.
        const QString leg = option == bike ? kBikeLeg : kRunLeg;
        connect_guarded(app, screen, option, &QRadioButton::toggled, [changed, leg](bool checked) {
            // toggled fires both for the option turning off and for the one turning on. The
            // checked test keeps it to one call of changed per switch.
            if (checked) changed(leg);
        });
    }
}

void show_leg_option(const QString& leg, QRadioButton* bike, QRadioButton* run,
                     const std::function<void(const QString&)>& changed) {
    // Any leg other than kBikeLeg selects the Run option.
    QRadioButton* option = leg == kBikeLeg ? bike : run;
    // Checking an option that is already checked emits no toggled signal. This branch therefore
    // calls changed directly, so the leg's setup still runs.
    if (option->isChecked()) {
        changed(leg);
    } else {
        option->setChecked(true);
    }
}
