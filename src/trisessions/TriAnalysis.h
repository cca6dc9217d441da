#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "common/Distances.h"
#include "common/ProgramState.h"
#include "store/TriData.h"

struct ControlRow;

// The analysis of long-distance swims and of bike and run sessions: which of a
// swimmer's stored `tridata` rows a list shows, their pace or speed, their
// totals and the chart of them. The list and graph screens of both legs work
// through these functions and keep no arithmetic of their own.
//
// Rows come as list_tri_analysis gives them, newest first, and stay in that
// order through the filter; only the chart table turns them round.

// ---- Legs and units -------------------------------------------------------

// The distance column an analysis reads: metres for swims; for bike and run
// the unit of the settings, kilometres when `kmmile` is exactly "k" or when
// there is no settings row, miles otherwise.
DistanceUnit analysis_unit(const QString& leg, const std::optional<ControlRow>& control);
// "KM's" or "Miles" for the bike and run unit (kilometres or miles).
QString unit_label(DistanceUnit unit);
// The row's distance in that unit.
double distance_in(const TriSession& session, DistanceUnit unit);

// The entry of a route list that stands for every route: "All Bike routes.",
// "All Run routes.".
QString all_routes_entry(const QString& leg);

// The message for a swimmer with no row of the leg at all, naming the leg:
// "No long distance data has been logged yet for this swimmer." for swims,
// "No bike sessions have been logged yet for this swimmer." and the like.
QString no_sessions_message(const QString& leg);

// ---- Filter ----------------------------------------------------------------

// What the user chose to see. Both ends of each range are included; a range
// whose start lies after its end keeps nothing. Distances are in the leg's unit
// (metres for swims).
struct TriFilter {
    bool all_dates = true;
    QDate from_date;
    QDate to_date;
    bool all_distances = true;
    double from_distance = 0;
    double to_distance = 0;
    // Nothing for every route; otherwise the exact route (letter case counts).
    std::optional<QString> route;
};

// The route filter for a route box's text: every route when the text is empty
// or the leg's all-routes entry, or when the leg's library has no route (so a
// box left empty never hides every session); else that text.
std::optional<QString> route_filter(const QString& boxText, const QString& leg,
                                    bool libraryHasRoutes);

bool passes(const TriSession& session, const TriFilter& filter, DistanceUnit unit);
// The rows that pass, in the order given: those that do not are taken out of
// `sessions` itself, and the rest closed up, so a row kept is never copied and
// rows that all pass are not moved at all.
std::vector<TriSession> filter_sessions(std::vector<TriSession> sessions, const TriFilter& filter,
                                        DistanceUnit unit);

// ---- Pace and speed ---------------------------------------------------------

// Swims: whole seconds per x metres (halves to even); nothing when x is 0 or
// less, or the swim has no metres or no seconds.
std::optional<qint64> seconds_per_metres(const TriSession& swim, qint64 x);
// Swims: whole metres per y minutes (halves to even); nothing when y is 0 or
// less, or the swim has no metres or no seconds.
std::optional<qint64> metres_per_minutes(const TriSession& swim, qint64 y);
// Seconds as "mm:ss" ("01:50"); minutes of 100 or more keep all their digits
// ("100:00").
QString minutes_seconds_text(qint64 seconds);
// The list's texts of the two figures; empty where there is no figure.
QString time_per_text(const TriSession& swim, qint64 x);
QString distance_per_text(const TriSession& swim, qint64 y);

// Bike and run: the distance in the unit per hour; nothing for a session of no
// seconds.
std::optional<double> speed(const TriSession& session, DistanceUnit unit);
// "###0.00" of the speed; empty when there is none.
QString speed_text(const TriSession& session, DistanceUnit unit);

// A stored pulse made whole (halves to even); nothing when none was stored.
std::optional<qint64> whole_pulse(const std::optional<double>& pulse);
// Its list text: empty when none was stored.
QString pulse_text(const std::optional<double>& pulse);

// ---- Totals -----------------------------------------------------------------

// Added at full precision; rounded only by the texts below.
struct TriTotals {
    int count = 0;
    double metres = 0;
    double kilometres = 0;
    double miles = 0;
    qint64 seconds = 0;

    double distance(DistanceUnit unit) const;
};
TriTotals add_up(const std::vector<TriSession>& sessions);

// "###,###" of the whole metres (empty for 0): two swims of 1000.5 m are "2,001".
QString total_metres_text(double metres);
// The miles as plain number text: up to 15 significant digits, the locale's
// decimal separator, no grouping ("0" for none).
QString total_miles_text(double miles);
// "###0.00" of a bike or run total.
QString total_distance_text(double distance);
// "0 Days 01 hrs 05 minutes 09 seconds".
QString total_time_text(qint64 seconds);

// ---- Chart ------------------------------------------------------------------

// What a graph shows per row. Swims: Distance, Time, DistancePer (metres per y
// minutes), TimePer (seconds per x metres). Bike and run: Distance, Time,
// Speed, Pulse.
enum class TriQuantity { Distance, Time, DistancePer, TimePer, Speed, Pulse };

// The figures a value depends on besides the row.
struct TriChartOptions {
    TriQuantity quantity = TriQuantity::Distance;
    DistanceUnit unit = DistanceUnit::Metres;
    qint64 x = 100;  // metres, for TimePer
    qint64 y = 1;    // minutes, for DistancePer
};

// A row's value: the distance in the unit, the minutes with their fraction,
// the pace figure, the speed or the whole average pulse. Nothing where the row
// has no such figure (no pulse stored, a pace with a zero divisor).
std::optional<double> chart_value(const TriSession& session, const TriChartOptions& options);

// The title of the value axis: "Distance", "Minutes", "Meters", "Seconds",
// the unit label followed by "per hour" ("KM'sper hour"), "Av Heart Rate".
QString value_axis_title(TriQuantity quantity, DistanceUnit unit);

// The chart of the listed rows.
struct TriChart {
    // Oldest row first; the label is the row's short date (its first ten
    // characters); a row without a value has NaN, which the chart leaves out.
    std::vector<ChartRow> rows;
    // The zoom bounds, whole numbers: from the first value (in the order given,
    // newest first) its value - 1 and + 1, widened by each later value below or
    // above them to that value - 1 or + 1, each rounded halves to even. Nothing
    // when no row has a value; a missing value never moves them.
    std::optional<std::pair<qint64, qint64>> zoom;
};
// `shown` newest first, as the list shows them.
TriChart make_chart(const std::vector<TriSession>& shown, const TriChartOptions& options);
