/*
 * Turns a swimmer's stored session rows into what the analysis screens show. filter_sessions keeps
 * the rows that passes() accepts, add_up sums them, the pace and speed helpers derive each row's
 * figures, and make_chart builds the reversed chart table with its zoom bounds. Every derived
 * figure goes through whole(), so a division that gives infinity, NaN or a value too large for a
 * qint64 becomes "nothing" rather than a wrong number. The functions share no state; the screens
 * call them in the order filter, totals, chart.
 */
#include "trisessions/TriAnalysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/Dates.h"
#include "common/Formats.h"
#include "common/SwimTime.h"
#include "store/ControlRow.h"

namespace {

// Figures beyond this cannot be shown as whole numbers; they count as none.
constexpr double kLargestFigure = 1e15;

// nearbyint uses the current rounding mode, which by default rounds halves to even: 2.5 becomes 2
// and 3.5 becomes 4. The 1e15 limit keeps the cast far inside the qint64 range, and 0/0 or x/0
// results fail isfinite.
std::optional<qint64> whole(double value) {
    if (!std::isfinite(value) || std::fabs(value) > kLargestFigure) return std::nullopt;
    return qint64(std::nearbyint(value));
}

// Both figures must be positive. This guards the pace divisions against a zero divisor and against
// negative stored values.
bool has_pace(const TriSession& swim) {
    return swim.metres > 0 && swim.seconds > 0;
}

}  // namespace

DistanceUnit analysis_unit(const QString& leg, const std::optional<ControlRow>& control) {
    if (!is_route_leg(leg)) return DistanceUnit::Metres;
    // Only an exact, lower-case "k" picks kilometres, so "K" or any other text gives miles. Swims
    // ignore the settings entirely.
    if (!control || control->kmmile == QLatin1String("k")) return DistanceUnit::Kilometres;
    return DistanceUnit::Miles;
}

QString unit_label(DistanceUnit unit) {
    // Any unit other than Miles, Metres included, gets the kilometre label.
    return unit == DistanceUnit::Miles ? QStringLiteral("Miles") : QStringLiteral("KM's");
}

double distance_in(const TriSession& session, DistanceUnit unit) {
    return Distance3{session.metres, session.kilometres, session.miles}.in(unit);
}

QString all_routes_entry(const QString& leg) {
    return QStringLiteral("All ") + leg + QStringLiteral(" routes.");
}

QString no_sessions_message(const QString& leg) {
    if (!is_route_leg(leg)) {
        return QStringLiteral("No long distance data has been logged yet for this swimmer.");
    }
    return QStringLiteral("No ") + leg.toLower() +
           QStringLiteral(" sessions have been logged yet for this swimmer.");
}

std::optional<QString> route_filter(const QString& boxText, const QString& leg,
                                    bool libraryHasRoutes) {
    // With no routes in the library, the box text cannot name a real route, so filtering by it
    // would hide every session.
    if (!libraryHasRoutes || boxText.isEmpty() || boxText == all_routes_entry(leg)) {
        return std::nullopt;
    }
    return boxText;
}

bool passes(const TriSession& session, const TriFilter& filter, DistanceUnit unit) {
    if (!filter.all_distances) {
        const double distance = distance_in(session, unit);
        if (distance < filter.from_distance || distance > filter.to_distance) return false;
    }
    // While dates are filtered, a row with an invalid date always fails, because it cannot be
    // placed in the range.
    if (!filter.all_dates) {
        if (!session.logdate.isValid() || session.logdate < filter.from_date ||
            session.logdate > filter.to_date) {
            return false;
        }
    }
    // This is an exact QString comparison, so letter case and spaces must match.
    if (filter.route && session.route != *filter.route) return false;
    return true;
}

std::vector<TriSession> filter_sessions(std::vector<TriSession> sessions, const TriFilter& filter,
                                        DistanceUnit unit) {
    const auto fails = [&](const TriSession& session) { return !passes(session, filter, unit); };
    // The erase-remove idiom keeps the surviving rows in their given order, newest first.
    sessions.erase(std::remove_if(sessions.begin(), sessions.end(), fails), sessions.end());
    return sessions;
}

std::optional<qint64> seconds_per_metres(const TriSession& swim, qint64 x) {
    if (x <= 0 || !has_pace(swim)) return std::nullopt;
    // For 1500 m in 1800 s with x = 100, the result is 1800 / (1500 / 100) = 1800 / 15 = 120
    // seconds, shown as "02:00".
    return whole(double(swim.seconds) / (swim.metres / double(x)));
}

std::optional<qint64> metres_per_minutes(const TriSession& swim, qint64 y) {
    if (y <= 0 || !has_pace(swim)) return std::nullopt;
    // For 1500 m in 1800 s with y = 1, the result is 1500 / (1800 / 60) = 1500 / 30 = 50 metres.
    return whole(swim.metres / (double(swim.seconds) / (double(y) * 60.0)));
}

QString minutes_seconds_text(qint64 seconds) {
    const MinuteSecondParts parts = reverse_time_secs(seconds);
    // The two-digit split would drop the hundreds of a long pace.
    const QString minutes = seconds >= 6000 ? QString::number(seconds / 60) : parts.minutes;
    return minutes + QLatin1Char(':') + parts.seconds;
}

QString time_per_text(const TriSession& swim, qint64 x) {
    const auto seconds = seconds_per_metres(swim, x);
    return seconds ? minutes_seconds_text(*seconds) : QString();
}

QString distance_per_text(const TriSession& swim, qint64 y) {
    const auto metres = metres_per_minutes(swim, y);
    return metres ? QString::number(*metres) : QString();
}

std::optional<double> speed(const TriSession& session, DistanceUnit unit) {
    if (session.seconds <= 0) return std::nullopt;
    // The seconds become hours before dividing: 10 km in 1800 s gives 10 / 0.5 = 20 per hour.
    return distance_in(session, unit) / (double(session.seconds) / 3600.0);
}

QString speed_text(const TriSession& session, DistanceUnit unit) {
    const auto value = speed(session, unit);
    return value ? format_two_decimals(*value) : QString();
}

std::optional<qint64> whole_pulse(const std::optional<double>& pulse) {
    // With the default rounding, 142.5 becomes 142 and 143.5 becomes 144.
    return pulse ? whole(*pulse) : std::nullopt;
}

QString pulse_text(const std::optional<double>& pulse) {
    const auto value = whole_pulse(pulse);
    return value ? QString::number(*value) : QString();
}

double TriTotals::distance(DistanceUnit unit) const {
    return Distance3{metres, kilometres, miles}.in(unit);
}

// Nothing is rounded here, so a total of many fractional rows does not drift; count rises once for
// every row, including rows of zero distance.
TriTotals add_up(const std::vector<TriSession>& sessions) {
    TriTotals totals;
    for (const TriSession& session : sessions) {
        ++totals.count;
        totals.metres += session.metres;
        totals.kilometres += session.kilometres;
        totals.miles += session.miles;
        totals.seconds += session.seconds;
    }
    return totals;
}

QString total_metres_text(double metres) {
    // A non-finite or oversized total falls back to 0 rather than failing.
    return format_thousands(whole(metres).value_or(0));
}

QString total_miles_text(double miles) {
    return shown_decimal_text(miles);
}

QString total_distance_text(double distance) {
    return format_two_decimals(distance);
}

QString total_time_text(qint64 seconds) {
    const DurationParts parts = reverse_time2(seconds);
    return parts.days + QStringLiteral(" Days ") + parts.hours + QStringLiteral(" hrs ") +
           parts.minutes + QStringLiteral(" minutes ") + parts.seconds + QStringLiteral(" seconds");
}

std::optional<double> chart_value(const TriSession& session, const TriChartOptions& options) {
    switch (options.quantity) {
        case TriQuantity::Distance:
            return distance_in(session, options.unit);
        case TriQuantity::Time:
            // The value is minutes with a fraction: 90 s gives 1.5.
            return double(session.seconds) / 60.0;
        case TriQuantity::DistancePer: {
            const auto metres = metres_per_minutes(session, options.y);
            // Pace values are the same whole numbers the list shows, so the chart and the list
            // agree.
            return metres ? std::optional<double>(double(*metres)) : std::nullopt;
        }
        case TriQuantity::TimePer: {
            const auto seconds = seconds_per_metres(session, options.x);
            return seconds ? std::optional<double>(double(*seconds)) : std::nullopt;
        }
        case TriQuantity::Speed:
            return speed(session, options.unit);
        case TriQuantity::Pulse: {
            const auto pulse = whole_pulse(session.avhr);
            return pulse ? std::optional<double>(double(*pulse)) : std::nullopt;
        }
    }
    // Reached only for a value outside the named members of TriQuantity.
    return std::nullopt;
}

QString value_axis_title(TriQuantity quantity, DistanceUnit unit) {
    switch (quantity) {
        case TriQuantity::Distance:
            return QStringLiteral("Distance");
        case TriQuantity::Time:
            return QStringLiteral("Minutes");
        case TriQuantity::DistancePer:
            return QStringLiteral("Meters");
        case TriQuantity::TimePer:
            return QStringLiteral("Seconds");
        case TriQuantity::Speed:
            return unit_label(unit) + QStringLiteral("per hour");
        case TriQuantity::Pulse:
            return QStringLiteral("Av Heart Rate");
    }
    return {};
}

TriChart make_chart(const std::vector<TriSession>& shown, const TriChartOptions& options) {
    TriChart chart;
    // Rows are written from the back: shown[0], the newest, goes to rows[n-1]. With n = 3,
    // shown[2] lands in rows[0], so the table runs oldest first.
    chart.rows.resize(shown.size());
    const size_t n = shown.size();
    // Sessions of one day come together: their label is made once.
    const ShortDates dates;
    QDate labelled;
    QString label;
    for (size_t k = 0; k < n; ++k) {
        const TriSession& session = shown[k];
        ChartRow& row = chart.rows[n - 1 - k];
        // k == 0 forces a label for the first row. Without it, a first row whose date is null
        // would match the null `labelled` and keep an empty label.
        if (k == 0 || session.logdate != labelled) {
            labelled = session.logdate;
            label = dates(session.logdate);
        }
        row.label = label;
        // NaN is set first, so a row that leaves the loop through `continue` stays without a
        // value.
        row.value = std::numeric_limits<double>::quiet_NaN();
        const std::optional<double> value = chart_value(session, options);
        const std::optional<qint64> below = value ? whole(*value - 1) : std::nullopt;
        const std::optional<qint64> above = value ? whole(*value + 1) : std::nullopt;
        // Both bounds must be whole numbers before the value is accepted. A value that cannot be
        // zoomed to, being non-finite or beyond 1e15, is left out of the chart altogether.
        if (!below || !above) continue;
        row.value = *value;
        if (!chart.zoom) {
            // The first value sets both bounds: 50.4 gives whole(49.4) = 49 and whole(51.4) = 51.
            chart.zoom = std::make_pair(*below, *above);
            continue;
        }
        // The test is against the current bound itself, not the bound ± 1. After 49 and 51, a
        // value of 53.6 raises the top to whole(54.6) = 55, while 49.2 leaves the bottom at 49.
        if (*value > double(chart.zoom->second)) chart.zoom->second = *above;
        if (*value < double(chart.zoom->first)) chart.zoom->first = *below;
    }
    return chart;
}
