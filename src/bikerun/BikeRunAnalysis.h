#pragma once

#include <QString>
#include <QStringList>

// What the bike and run analysis screens show for their leg and unit, beside
// the filters, totals and chart they share with the long-distance analysis.

// The captions that follow the leg ("Bike" or "Run") and the unit label
// ("KM's" or "Miles"), and the settings of the distance boxes' arrows.
struct LegCaptions {
    QString all_distances;   // "All Bikes"
    QString count_label;     // "Number of Bikes shown"
    QString distance_frame;  // "Distance range in KM's"
    QString total_label;     // "Total Distance(KM's)"
    QString time_option;     // "Bike Time"
    int step = 1;            // of both arrows
    int from_max = 0;        // of the from-distance arrows
    int to_max = 0;          // of the to-distance arrows
};
LegCaptions leg_captions(const QString& leg, const QString& unitLabel);

// The entries of the route box: the leg's all-routes entry among the names of
// the leg's library (repeats kept), sorted as the box sorts, letter case aside;
// nothing when the library has no route of the leg.
QStringList route_box_entries(const QString& leg, const QStringList& routeNames);
