/*
 * Derives the bike and run analysis screens' captions and arrow limits from the leg and unit
 * label, and builds the route box's sorted entries.
 */
#include "bikerun/BikeRunAnalysis.h"

#include <algorithm>

#include "store/TriData.h"
#include "trisessions/TriAnalysis.h"

// For leg "Run" and unit "Miles" this gives "All Runs" and "Distance range in Miles"; any leg
// other than the bike leg takes the run arrows.
LegCaptions leg_captions(const QString& leg, const QString& unitLabel) {
    LegCaptions captions;
    captions.all_distances = QStringLiteral("All ") + leg + QStringLiteral("s");
    captions.count_label = QStringLiteral("Number of ") + leg + QStringLiteral("s shown");
    captions.distance_frame = QStringLiteral("Distance range in ") + unitLabel;
    captions.total_label = QStringLiteral("Total Distance(") + unitLabel + QStringLiteral(")");
    captions.time_option = leg + QStringLiteral(" Time");
    // The arrows step by the leg alone: rides are longer than runs.
    if (leg == kBikeLeg) {
        captions.step = 5;
        captions.from_max = 250;
        captions.to_max = 600;
    } else {
        captions.step = 1;
        captions.from_max = 20;
        captions.to_max = 200;
    }
    return captions;
}

QStringList route_box_entries(const QString& leg, const QStringList& routeNames) {
    // No routes give no entries at all, not a lone all-routes entry, so the screen can disable the
    // box.
    if (routeNames.isEmpty()) return {};
    QStringList entries = routeNames;
    entries << all_routes_entry(leg);
    // A stable sort keeps names equal but for case in the order they came.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return entries;
}
