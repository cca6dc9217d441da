/*
 * Builds the figures and texts of the front screen's weekly swim, bike and run graph. front_graph
 * derives a week window from the picked date and reads the swimmer's per-week, per-leg totals
 * between the window's first and last keys. front_graph_from then places each week in its bar,
 * adds it to that row's swim, bike or run sum, and scales each sum. front_graph_texts builds the
 * axis, caption and total labels separately, from the chosen leg and unit.
 */
#include "shell/FrontGraph.h"

#include "common/Formats.h"
#include "store/Database.h"

namespace {

// The figure a week's row of the leg adds: hours, or the distance in the unit.
double figure(const TriWeekTotal& week, const FrontGraphChoice& choice) {
    // Gives hours when time is chosen; for example, 5400 seconds gives 1.5. Otherwise it gives
    // kilometres only for the exact label "KM's", and miles for any other label.
    if (choice.time) return week.seconds / 3600.0;
    return choice.unitLabel == QLatin1String("KM's") ? week.kilometres : week.miles;
}

double scaled(double value, double scale) {
    // A scale of zero or less leaves the sum unchanged; for example, a sum of 30 with a scale of
    // 10 gives 3.
    return scale > 0 ? value / scale : value;
}

}  // namespace

QString front_leg_name(FrontLeg leg) {
    switch (leg) {
        case FrontLeg::Swim:
            return QStringLiteral("Swim");
        case FrontLeg::Bike:
            return QStringLiteral("Bike");
        case FrontLeg::Run:
            // Lower-case, unlike the other two names. It reaches both the database read and the
            // labels, as in "Last run logged".
            return QStringLiteral("run");
        case FrontLeg::All:
            break;
    }
    // All has no name, so it gives an empty string.
    return {};
}

FrontGraph front_graph_from(const PeriodWindow& window, const TriFrontFigures& figures,
                            const FrontGraphChoice& choice) {
    FrontGraph graph;
    graph.window = window;
    graph.rows.resize(window.labels.size());
    for (std::size_t r = 0; r < graph.rows.size(); ++r) graph.rows[r].label = window.labels[r];
    for (const TriWeekTotal& week : figures.weeks) {
        // A week whose absweek has no bar in the window is skipped.
        const std::optional<std::size_t> bar = window.barOf(week.absweek);
        if (!bar) continue;
        FrontChartRow& row = graph.rows[*bar];
        const double value = figure(week, choice);
        // Legs match case-insensitively, so "SWIM" counts as swim. A week of any other leg adds to
        // nothing, and two weeks that fall in one bar add up.
        if (week.leg.compare(QLatin1String("swim"), Qt::CaseInsensitive) == 0) {
            row.swim += value;
        } else if (week.leg.compare(QLatin1String("Bike"), Qt::CaseInsensitive) == 0) {
            row.bike += value;
        } else if (week.leg.compare(QLatin1String("Run"), Qt::CaseInsensitive) == 0) {
            row.run += value;
        }
    }
    // Scaling happens after all weeks are summed, so each scale divides a bar's total once.
    for (FrontChartRow& row : graph.rows) {
        row.swim = scaled(row.swim, choice.swimScale);
        row.bike = scaled(row.bike, choice.bikeScale);
        row.run = scaled(row.run, choice.runScale);
    }
    graph.latest = figures.latest;
    // The year total follows the unit as figure() does, but not the time choice, so a graph in
    // hours still shows a distance total.
    graph.yearTotal =
        choice.unitLabel == QLatin1String("KM's") ? figures.yearKilometres : figures.yearMiles;
    return graph;
}

FrontGraph front_graph(Database& db, const QString& swimmer, const FrontGraphChoice& choice) {
    const PeriodWindow window = week_window(choice.picked, kWeeksShown);
    // keys.front() and keys.back() assume the window has at least one key.
    const TriFrontFigures figures =
        read_tri_front_figures(db, swimmer, front_leg_name(choice.leg), window.keys.front(),
                               window.keys.back(), choice.today.year());
    return front_graph_from(window, figures, choice);
}

FrontGraphTexts front_graph_texts(const FrontGraphChoice& choice, double yearTotal) {
    FrontGraphTexts texts;
    const QString unit = choice.unitLabel;
    const QString leg = front_leg_name(choice.leg);
    const QString shown = choice.time ? QStringLiteral("Hours") : unit;
    texts.axis = shown;
    texts.total = format_whole(yearTotal);
    switch (choice.leg) {
        // All returns here with its own labels. The other legs go on to shared labels built from
        // the leg name; for example, Bike with "KM's" gives "Total Bike KM's logged this year".
        case FrontLeg::All:
            texts.totalLabel =
                QStringLiteral("Total ") + unit + QStringLiteral(" logged this year");
            texts.lastLabel = QStringLiteral("Last session logged");
            texts.details = QStringLiteral("Swim Bike Run logging Details");
            texts.caption =
                shown +
                QStringLiteral(" per week Logged in Swim/Run/Bike for the date prior 16 weeks.");
            return texts;
        case FrontLeg::Swim:
            texts.details = QStringLiteral("Long Distance Swim Logging Details");
            texts.caption =
                shown + QStringLiteral(
                            " per week Logged in Long Distance Swims for the date prior "
                            "16 weeks.");
            break;
        case FrontLeg::Bike:
            texts.details = leg + QStringLiteral(" logging Details");
            texts.caption =
                shown +
                QStringLiteral(" per week Logged in Bike Sessions for the date prior 16 weeks.");
            break;
        case FrontLeg::Run:
            texts.details = leg + QStringLiteral(" logging Details");
            texts.caption =
                shown + QStringLiteral(" per week Logged in Runs for the date prior 16 weeks.");
            break;
    }
    texts.totalLabel = QStringLiteral("Total ") + leg + QLatin1Char(' ') + unit +
                       QStringLiteral(" logged this year");
    texts.lastLabel = QStringLiteral("Last ") + leg + QStringLiteral(" logged");
    return texts;
}
