/*
 * Builds the period bar graph of one leg's sessions for a swimmer. read_tri_period_graph builds
 * the weeks or months window from the picked date, reads the rows between the window's smallest
 * and largest keys, and passes them to tri_period_graph. tri_period_graph sums each row into its
 * bar and into the totals. The remaining functions turn the totals into display texts and choose
 * the captions and the message shown when nothing is found. These differ between swim legs and
 * route legs.
 */
#include "trisessions/TriPeriodGraph.h"

#include <algorithm>

#include "common/Formats.h"
#include "common/Periods.h"
#include "trisessions/TriAnalysis.h"

namespace {

// A leg counts as a swim when it is not a route leg. This decides headings, rounding and captions
// below.
bool isSwim(const QString& leg) {
    return !is_route_leg(leg);
}

// Both callers build the window through this one helper, so the rows read and the bars filled
// cover the same keys.
PeriodWindow periodWindow(const QDate& picked, PeriodSpan span) {
    return span == PeriodSpan::Weeks ? week_window(picked, kWeeksShown)
                                     : month_window(picked, kMonthsShown);
}

}  // namespace

TriPeriodGraph tri_period_graph(const TriPeriodRead& read, const QDate& picked,
                                const TriPeriodChoice& choice) {
    const bool weeks = choice.span == PeriodSpan::Weeks;
    const PeriodWindow window = periodWindow(picked, choice.span);
    TriPeriodGraph graph;
    // Each label gets a bar starting at 0, so periods without sessions still appear.
    for (const QString& label : window.labels) graph.bars.push_back({label, 0});
    graph.any_row = read.all > 0;
    TriPeriodTotals& totals = graph.totals;
    // gross is the whole distance the read reports. The distance total below sums only rows that
    // land in a bar.
    totals.gross = read.allDistance.in(choice.unit);
    for (const TriPeriodRow& row : read.rows) {
        const auto bar = window.barOf(weeks ? row.absweek : row.absmonth);
        // Rows whose week or month has no bar in the window count toward no total.
        if (!bar) continue;
        const double distance = Distance3{row.metres, row.kilometres, row.miles}.in(choice.unit);
        // A bar adds distance in the chosen unit, or 1 per session. For example, two 1.5 km
        // sessions in one week give 3.0 by distance or 2 by count.
        graph.bars[*bar].value += choice.measure == BarMeasure::Distance ? distance : 1.0;
        ++totals.count;
        totals.seconds += row.seconds;
        totals.metres += row.metres;
        totals.miles += row.miles;
        totals.distance += distance;
    }
    const QString countHeading =
        isSwim(choice.leg) ? QStringLiteral("Swims") : QStringLiteral("Sessions");
    graph.table = period_table_text(
        weeks ? QStringLiteral("Week") : QStringLiteral("Month"),
        choice.measure == BarMeasure::Distance ? QStringLiteral("Distance") : countHeading,
        graph.bars, isSwim(choice.leg) ? TableFigures::Whole : TableFigures::TwoDecimals);
    return graph;
}

TriPeriodGraph read_tri_period_graph(Database& db, const QString& swimmer, const QDate& picked,
                                     const TriPeriodChoice& choice) {
    const PeriodWindow window = periodWindow(picked, choice.span);
    // *first and *last are dereferenced, so the window must hold at least one key.
    const auto [first, last] = std::minmax_element(window.keys.begin(), window.keys.end());
    return tri_period_graph(
        read_tri_period(db, swimmer, choice.leg,
                        choice.span == PeriodSpan::Weeks ? TriPeriodKey::Week : TriPeriodKey::Month,
                        *first, *last),
        picked, choice);
}

TriPeriodTotalTexts tri_period_total_texts(const TriPeriodTotals& totals) {
    TriPeriodTotalTexts texts;
    texts.count = QString::number(totals.count);
    texts.metres = total_metres_text(totals.metres);
    texts.miles = total_miles_text(totals.miles);
    texts.time = total_time_text(whole_number(totals.seconds));
    texts.distance = format_whole(totals.distance);
    texts.gross = format_whole(totals.gross);
    return texts;
}

TriPeriodCaptions tri_period_captions(const TriPeriodChoice& choice) {
    const bool distance = choice.measure == BarMeasure::Distance;
    TriPeriodCaptions captions;
    // Swim captions name a weekly or monthly window, give the distance heading in miles and set no
    // gross caption.
    if (isSwim(choice.leg)) {
        const bool weeks = choice.span == PeriodSpan::Weeks;
        captions.title =
            weeks ? QStringLiteral("  Weekly Distance Logged in Long Distance Sessions.  ")
                  : QStringLiteral("  Monthly Distance Logged in Long Distance Sessions.  ");
        const QString window = weeks ? QStringLiteral(" in the previous 16 weeks from week in...")
                                     : QStringLiteral(" in the previous 12 months from...");
        captions.head =
            (distance ? QStringLiteral("Distances swum") : QStringLiteral("Number of swims")) +
            window;
        captions.value = distance ? QStringLiteral("Distance") : QStringLiteral("No' of Swims");
        captions.count = QStringLiteral("Number of swims shown");
        captions.distance = QStringLiteral("Total distance (miles)");
        return captions;
    }
    // Route-leg captions are built from the leg and its unit and use week wording whatever span
    // was chosen.
    const QString unit = unit_label(choice.unit);
    const QString& leg = choice.leg;
    captions.title = QStringLiteral("  ") + unit + QStringLiteral(" Logged per week in ") + leg +
                     QStringLiteral(" Sessions.  ");
    captions.head = (distance ? leg + QLatin1Char(' ') + unit + QStringLiteral(" logged")
                              : QStringLiteral("Number of ") + leg + QStringLiteral(" sessions")) +
                    QStringLiteral(" in the previous 16 weeks from week in...");
    captions.value = leg + (distance ? QStringLiteral(" Distance") : QStringLiteral(" Sessions"));
    captions.count = QStringLiteral("Number of ") + leg + QStringLiteral(" sessions shown");
    captions.distance = leg + QStringLiteral(" Distance (") + unit + QLatin1Char(')');
    captions.gross = QStringLiteral("Gross ") + unit;
    return captions;
}

QString no_period_rows_message(const QString& leg, const QString& swimmer) {
    if (isSwim(leg)) return QStringLiteral("No distances were found for ") + swimmer;
    // The leg is lower-cased inside the sentence; a leg named Bike gives "No bike sessions were
    // found for" followed by the swimmer.
    return QStringLiteral("No ") + leg.toLower() + QStringLiteral(" sessions were found for ") +
           swimmer;
}
