#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "common/ProgramState.h"
#include "store/BestTimes.h"
#include "store/Targets.h"
#include "store/TimeRecords.h"

// The logic behind the improvement-trend graph: every swim of one event drawn
// oldest first, listed newest first under the event's target and best time.

// One row of the list beside the chart: "Target", "Best", an empty row, or a
// swim ("Swim 3"), with its date and its time. The time is kept in hundredths
// and written only when the list draws the row: a long log's list draws a few
// rows of many.
struct TrendListRow {
    QString swim;
    QDate date;
    std::optional<double> hundredths;  // none: no time shown

    // The time in seconds ("###0.00"), or nothing.
    QString time() const;
};

struct Trend {
    // Oldest swim first, labelled "Swim 1" to "Swim n", each its time in
    // seconds.
    std::vector<ChartRow> points;
    // The target (only when its total is not 0), the best, an empty row, then
    // the swims newest first.
    std::vector<TrendListRow> rows;
    // The value axis while Zoom is ticked, whole seconds: from the newest
    // swim's value v, v - 1 and v + 1, each to the nearest whole number (a
    // half to the even one); each older value above or below a bound moves it
    // to that value + 1 or - 1, made whole the same way. Nothing without swims.
    std::optional<std::pair<qint64, qint64>> zoom;
};

// The trend of an event's swims, given newest first (event_swims_newest_first),
// with the event's best time and target. No swims gives an empty trend.
Trend make_trend(const std::vector<EventSwim>& newestFirst, const std::optional<BestTime>& best,
                 const std::optional<TargetTime>& target);

// A time in hundredths as seconds with two decimals ("###0.00").
QString trend_seconds_text(double hundredths);
