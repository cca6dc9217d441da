#pragma once

#include <QDate>
#include <QString>
#include <initializer_list>

#include "common/SwimTime.h"
#include "store/Database.h"
#include "store/Targets.h"
#include "targetsplits/SplitDisplay.h"
#include "targetsplits/SplitEntry.h"

// Stored rows for the split screens' tests: logged splits, target splits and
// targets, written as the screens that own those tables write them.
namespace splitfixture {

inline SplitValues values(std::initializer_list<qint64> splits) {
    SplitValues times{};
    std::size_t n = 0;
    for (qint64 split : splits) times[n++] = split;
    return times;
}

inline qint64 sum(const SplitValues& times) {
    qint64 total = 0;
    for (qint64 time : times) total += time;
    return total;
}

// Adds a logged set of splits; the swim's total is the sum of its splits
// unless one is given. Returns its key.
inline qint64 addLogged(Database& db, const QString& swimmer, const QString& stroke, int distance,
                        const QString& course, int splitDistance, const QDate& date,
                        const SplitValues& times, qint64 total = -1) {
    SplitTimesRow row;
    row.fullname = swimmer;
    row.stroke = stroke;
    row.distance = distance;
    row.course = course;
    row.date = date;
    row.total = total < 0 ? sum(times) : total;
    row.swimtime = time_text(row.total);
    row.splitDistance = splitDistance;
    row.times = times;
    return save_split_times(db, row);
}

inline void addTargetSplits(Database& db, const QString& swimmer, const QString& stroke,
                            int distance, const QString& course, int splitDistance,
                            const QDate& date, const SplitValues& times) {
    SplitTargetsRow row;
    row.fullname = swimmer;
    row.stroke = stroke;
    row.distance = distance;
    row.splitDistance = splitDistance;
    row.course = course;
    row.date = date;
    row.total = sum(times);
    row.targettime = time_text(row.total);
    row.times = times;
    save_split_targets(db, row);
}

inline void addTarget(Database& db, const QString& swimmer, const QString& stroke, int distance,
                      const QString& course, qint64 total, const QDate& date,
                      const QString& description = {}) {
    TargetRow row;
    row.fullname = swimmer;
    row.stroke = stroke;
    row.distance = distance;
    row.course = course;
    row.date = date;
    row.targettime = time_text(total);
    row.total = total;
    row.description = description;
    save_target(db, row);
}

}  // namespace splitfixture
