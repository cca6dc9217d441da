#pragma once

#include <QDate>
#include <QString>
#include <initializer_list>

#include "store/Database.h"
#include "targetsplits/SplitEntry.h"
#include "targetsplits/SplitRows.h"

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
    QString columns;
    QString marks;
    for (int n = 1; n <= SplitEntry::kMaxSplits; ++n) {
        columns += QStringLiteral(", time%1").arg(n);
        marks += QStringLiteral(", ?");
    }
    Statement insert = db.prepare(
        QStringLiteral("INSERT INTO split_targets (fullname, stroke, distance, course, "
                       "split_distance, Date, targettime, totaltimeinseconds, Amendable%1) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1%2)")
            .arg(columns, marks));
    const qint64 total = sum(times);
    insert.bindAll(swimmer, stroke, distance, course, splitDistance, date, time_text(total),
                   double(total));
    int index = 8;
    for (qint64 time : times) insert.bind(++index, double(time));
    insert.run();
}

inline void addTarget(Database& db, const QString& swimmer, const QString& stroke, int distance,
                      const QString& course, qint64 total, const QDate& date,
                      const QString& description = {}) {
    db.execute(QStringLiteral("INSERT INTO targets (fullname, stroke, distance, course, Date, "
                              "targettime, totaltimeinseconds, TARGETDESCRIPTION) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               swimmer, stroke, distance, course, date, time_text(total), double(total),
               description);
}

}  // namespace splitfixture
