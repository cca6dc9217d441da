/*
 * Builds the data of an event's improvement-trend graph from its swims, which are given newest
 * first. It produces chart points oldest first, a list of target, best and swims newest first, and
 * the value range used while zoomed. TrendListRow keeps its time in hundredths and formats it
 * through trend_seconds_text only when time() is called.
 */
#include "swimtimes/TrendGraph.h"

#include "common/Formats.h"

namespace {

QString swimLabel(size_t number) {
    return QStringLiteral("Swim ") + QString::number(number);
}

}  // namespace

QString trend_seconds_text(double hundredths) {
    return format_two_decimals(hundredths / 100.0);
}

QString TrendListRow::time() const {
    return hundredths ? trend_seconds_text(*hundredths) : QString();
}

Trend make_trend(const std::vector<EventSwim>& newestFirst, const std::optional<BestTime>& best,
                 const std::optional<TargetTime>& target) {
    Trend trend;
    const size_t n = newestFirst.size();
    if (n == 0) return trend;

    if (target && target->total != 0) {
        // A target whose total is 0 is left out of the list.
        trend.rows.push_back({QStringLiteral("Target"), target->date, double(target->total)});
    }
    trend.rows.push_back({QStringLiteral("Best"), best ? best->date : QDate(),
                          best ? std::optional<double>(best->total) : std::nullopt});
    trend.rows.push_back({});

    trend.rows.reserve(trend.rows.size() + n);
    // Points are written by swim number, so the newest swim (k 0) lands at the last index: with 3
    // swims, k 0 goes to points[2] as "Swim 3".
    trend.points.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const EventSwim& swim = newestFirst[k];
        const size_t number = n - k;  // the newest swim has the highest number
        const double seconds = double(swim.total) / 100.0;
        const QString label = swimLabel(number);  // shared by the point and the row
        trend.points[number - 1] = {label, seconds};
        trend.rows.push_back({label, swim.date, double(swim.total)});

        // whole_number rounds the bounds, so 61.37 seconds gives 60 below and 62 above.
        const qint64 below = whole_number(seconds - 1);
        const qint64 above = whole_number(seconds + 1);
        if (!trend.zoom) {
            trend.zoom = std::make_pair(below, above);
            continue;
        }
        // Compared in hundredths, exactly: a value equal to a bound leaves it.
        if (swim.total > trend.zoom->second * 100) trend.zoom->second = above;
        if (swim.total < trend.zoom->first * 100) trend.zoom->first = below;
    }
    return trend;
}
