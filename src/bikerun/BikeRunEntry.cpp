/*
 * Holds the bike and run entry rules and conversions that the logging and plan screens share. The
 * distance and pulse bounds are static rule objects returned by reference. It also works out the
 * opening leg from a settings row, converts between pulse boxes and stored optional pulses, and
 * decides whether a typed route should be offered to the leg's library.
 */
#include "bikerun/BikeRunEntry.h"

#include <algorithm>

#include "common/SwimTime.h"
#include "store/ControlRow.h"
#include "store/TriData.h"

const BoxRule& bike_run_distance_rule(DistanceUnit unit) {
    // Static locals are built on the first call and live on, so the references handed out stay
    // valid.
    static const BoxRule kilometres{0, 1000,
                                    QStringLiteral("Please enter a distance less than 1000 KM's")};
    static const BoxRule miles{0, 600, QStringLiteral("Please enter a milage less than 600.00")};
    // Any unit other than Miles gets the kilometres rule.
    return unit == DistanceUnit::Miles ? miles : kilometres;
}

const BoxRule& pulse_rule() {
    static const BoxRule rule{30, 230,
                              QStringLiteral("Please enter a pulse between 30 and 230 bpm.")};
    return rule;
}

QString leg_from_settings(const std::optional<ControlRow>& control, const QString& current) {
    if (!control) return current;
    // The comparison is exact and case-sensitive, so a default of "Bike" or "bike " opens on Run.
    return control->bikerundefault == QLatin1String("bike") ? kBikeLeg : kRunLeg;
}

std::optional<double> pulse_from_box(const QString& text) {
    // A box holding only spaces counts as empty and gives no pulse. Any other text gives whatever
    // number leading_number reads from it.
    if (text.trimmed().isEmpty()) return std::nullopt;
    return double(leading_number(text));
}

QString pulse_box_text(const std::optional<double>& pulse) {
    // A stored 0 shows as an empty box, so saving that box again stores no pulse rather than 0.
    if (!pulse || *pulse == 0) return {};
    return decimal_text(*pulse);
}

bool should_offer_route(bool typed, const QString& name, const QStringList& library) {
    if (!typed || name.trimmed().isEmpty()) return false;
    // The route is offered only when no stored name matches under same_route_name. A name picked
    // from the library arrives with typed false and is never offered.
    return std::none_of(library.begin(), library.end(),
                        [&](const QString& stored) { return same_route_name(stored, name); });
}
