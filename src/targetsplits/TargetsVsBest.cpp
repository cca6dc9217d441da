/*
 * Builds the table of a swimmer's targets against best times, one row per standard event on a
 * course that has either. target_progress reports the gap in seconds and as a percentage of the
 * target. cells lays a row out as nine texts, with an empty spacer in fifth place.
 * targets_vs_best_table fills rows from standard_event_marks, with placeholder texts for whichever
 * side is missing.
 */
#include "targetsplits/TargetsVsBest.h"

#include <QStringList>
#include <cmath>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "store/BestTimes.h"
#include "store/Targets.h"
#include "targetsplits/TargetTimes.h"

QString target_progress(double target, double best) {
    // Both values are narrowed to float, so the difference is computed in the same precision as
    // progress_text.
    const float targetTotal = float(target);
    const float bestTotal = float(best);
    // A target of zero or less reads "n/a", which also keeps the division below from using a zero
    // divisor.
    if (targetTotal <= 0.0f) return QStringLiteral("n/a");
    const float difference = (targetTotal - bestTotal) / 100.0f;
    if (difference == 0.0f) return QStringLiteral("On Target");

    // The share of the target, rounded to two decimals with halves away from
    // zero.
    const double share = double(bestTotal - targetTotal) / double(targetTotal) * 100.0;
    // For a target of 6000 and a best of 6106, the share is 1.7666…, which rounds to 1.77. The
    // difference is -1.06, so the text reads "1.06 s to go.(1.77%)". When the best is ahead, the
    // share is negative.
    const double rounded = std::round(share * 100.0) / 100.0;
    // For a target of 100000 and a best of 100001, the share is 0.001, which rounds to 0 and
    // therefore shows "<0.01", with no sign even when the best is ahead.
    const QString percent = rounded == 0.0 ? QStringLiteral("<0.01") : single_text(rounded);
    if (difference > 0.0f) {
        return single_text(difference) + QStringLiteral(" s ahead.(") + percent +
               QStringLiteral("%)");
    }
    return single_text(-difference) + QStringLiteral(" s to go.(") + percent + QStringLiteral("%)");
}

QStringList TargetVsBestRow::cells() const {
    // The order matches the nine columns of frmShowTargets, and the empty fifth cell sits under
    // its spacer column.
    return {stroke,
            QString::number(distance),
            targetTime,
            short_date(targetDate),
            QString(),
            bestTime,
            short_date(bestDate),
            progress,
            description};
}

std::vector<TargetVsBestRow> targets_vs_best_table(Database& db, const QString& swimmer,
                                                   const QString& course) {
    std::vector<TargetVsBestRow> rows;
    for (const StandardEventMarks& event : standard_event_marks(db, swimmer, course)) {
        const std::optional<BestTime>& best = event.best;
        const std::optional<TargetTime>& target = event.target;
        // Only events with neither a target nor a best time are skipped.
        if (!best && !target) continue;
        TargetVsBestRow row;
        row.stroke = event.stroke;
        row.distance = event.distance;
        row.targetTime = target ? target->time_text : kTargetNotSet;
        if (target) row.targetDate = target->date;
        row.bestTime = best ? best->time_text : kNoTime;
        if (best) row.bestDate = best->date;
        // Progress is computed only when the event has both a target and a best time.
        if (best && target) row.progress = target_progress(target->total, best->total);
        if (target) row.description = target->description;
        rows.push_back(std::move(row));
    }
    return rows;
}
