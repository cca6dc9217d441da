#pragma once

#include <QDate>
#include <QString>
#include <vector>

class Database;

// A swimmer's targets against best times over the standard events of a course,
// with the progress towards each target.

// The progress of a best time (`best`, in hundredths) towards a target
// (`target`, in hundredths): "0.5 s ahead.(-0.77%)", "1.12 s to go.(1.77%)" or
// "On Target". A percentage too small to show at two decimals reads "<0.01%";
// a target of no time at all (0) cannot be measured against and reads "n/a".
QString target_progress(double target, double best);

struct TargetVsBestRow {
    QString stroke;
    int distance = 0;
    QString targetTime;  // "not set" without a target
    QDate targetDate;    // null without a target
    QString bestTime;    // "no time" without a best time
    QDate bestDate;      // null without a best time
    QString progress;    // empty unless there is both a target and a best time
    QString description;

    // The nine cells of the list, the empty spacer included.
    QStringList cells() const;
};

// One row per standard event with a target, a best time or both, in the order
// of the strokes and distances. Throws DbError.
std::vector<TargetVsBestRow> targets_vs_best_table(Database& db, const QString& swimmer,
                                                   const QString& course);
