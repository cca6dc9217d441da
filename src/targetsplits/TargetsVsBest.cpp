#include "targetsplits/TargetsVsBest.h"

#include <QStringList>
#include <cmath>

#include "common/AppContext.h"
#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "store/RecordQueries.h"

QString target_progress(double target, double best) {
    const float targetTotal = float(target);
    const float bestTotal = float(best);
    if (targetTotal <= 0.0f) return QStringLiteral("n/a");
    const float difference = (targetTotal - bestTotal) / 100.0f;
    if (difference == 0.0f) return QStringLiteral("On Target");

    // The share of the target, rounded to two decimals with halves away from
    // zero.
    const double share = double(bestTotal - targetTotal) / double(targetTotal) * 100.0;
    const double rounded = std::round(share * 100.0) / 100.0;
    const QString percent = rounded == 0.0 ? QStringLiteral("<0.01") : single_text(rounded);
    if (difference > 0.0f) {
        return single_text(difference) + QStringLiteral(" s ahead.(") + percent +
               QStringLiteral("%)");
    }
    return single_text(-difference) + QStringLiteral(" s to go.(") + percent + QStringLiteral("%)");
}

QStringList TargetVsBestRow::cells() const {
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

std::vector<TargetVsBestRow> targets_vs_best_table(AppContext& app, const QString& swimmer,
                                                   const QString& course) {
    std::vector<TargetVsBestRow> rows;
    for (const QString& stroke : kStandardStrokes) {
        for (int distance : kStandardDistances) {
            // Fresh records for every event, so nothing of one event is carried
            // into the next.
            BestTime best;
            const bool hasBest = lookup_best_time(app, swimmer, stroke, distance, course, best);
            TargetTime target;
            const bool hasTarget =
                lookup_target_time(app.swim_db, swimmer, stroke, distance, course, target);
            if (!hasBest && !hasTarget) continue;
            TargetVsBestRow row;
            row.stroke = stroke;
            row.distance = distance;
            row.targetTime = hasTarget ? target.time_text : kTargetNotSet;
            if (hasTarget) row.targetDate = target.date;
            row.bestTime = hasBest ? best.time_text : kNoTime;
            if (hasBest) row.bestDate = best.date;
            if (hasBest && hasTarget) row.progress = target_progress(target.total, best.total);
            if (hasTarget) row.description = target.description;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
