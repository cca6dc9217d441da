/*
 * Reads one event's logged split sets from split_times and its target split sets from
 * split_targets, and deletes a logged set by its counter. Both reads select the same run of time1
 * to timeN columns. Each binds the five selection values in the order its own WHERE clause names
 * them. Each turns every stored time into rounded whole hundredths.
 */
#include "targetsplits/SplitRows.h"

#include <cmath>

#include "store/Database.h"

namespace {

QString splitColumns() {
    QStringList columns;
    // Produces "time1, time2, ..." up to SplitEntry::kMaxSplits; readTimes reads back the same
    // names, so the two loops must use the same bound.
    for (int n = 1; n <= SplitEntry::kMaxSplits; ++n) columns << QStringLiteral("time%1").arg(n);
    return columns.join(QStringLiteral(", "));
}

// A stored time in hundredths; the columns hold whole numbers, written as
// single-precision values by older writers.
qint64 hundredths(const Statement& query, const char* column) {
    // llround rounds to the nearest whole number, so a value read as 6523.9999 becomes 6524
    // instead of truncating to 6523.
    return qint64(std::llround(query.real(column)));
}

SplitValues readTimes(const Statement& query) {
    SplitValues times{};
    for (int n = 1; n <= SplitEntry::kMaxSplits; ++n) {
        const QByteArray column = QByteArrayLiteral("time") + QByteArray::number(n);
        // Column timeN fills slot n-1, so time1 lands in times[0].
        times[std::size_t(n - 1)] = hundredths(query, column.constData());
    }
    return times;
}

}  // namespace

std::vector<LoggedSplits> read_logged_splits(Database& db, const SplitSelection& selection,
                                             SplitOrder order) {
    // Only the column list and one of two fixed ORDER BY texts are spliced into the SQL. ByTime
    // puts the smallest total first; both orders break ties by counter ascending.
    const QString sql =
        QStringLiteral(
            "SELECT counter, fullname, stroke, distance, course, Date, swimtime, "
            "totaltimeinseconds, split_distance, %1 FROM split_times "
            "WHERE fullname = ? AND stroke = ? AND distance = ? AND course = ? "
            "AND split_distance = ? ORDER BY %2")
            .arg(splitColumns(), order == SplitOrder::ByTime
                                     ? QStringLiteral("totaltimeinseconds ASC, counter ASC")
                                     : QStringLiteral("Date DESC, counter ASC"));
    Statement query = db.prepare(sql);
    // The bind order follows this query's WHERE clause, where course comes before split_distance.
    query.bindAll(selection.swimmer, selection.stroke, selection.distance, selection.course,
                  selection.splitDistance);
    std::vector<LoggedSplits> rows;
    while (query.next()) {
        LoggedSplits logged;
        logged.counter = query.integer("counter");
        SplitTimesRow& row = logged.row;
        row.fullname = query.text("fullname");
        row.stroke = query.text("stroke");
        row.distance = int(query.integer("distance"));
        row.course = query.text("course");
        row.date = query.date("Date");
        row.swimtime = query.text("swimtime");
        row.total = hundredths(query, "totaltimeinseconds");
        row.splitDistance = int(query.integer("split_distance"));
        row.times = readTimes(query);
        rows.push_back(std::move(logged));
    }
    return rows;
}

std::vector<TargetSplitsRow> read_target_splits(Database& db, const SplitSelection& selection) {
    Statement query = db.prepare(
        QStringLiteral("SELECT fullname, stroke, distance, course, split_distance, Date, "
                       "targettime, totaltimeinseconds, %1 FROM split_targets "
                       "WHERE fullname = ? AND stroke = ? AND distance = ? "
                       "AND split_distance = ? AND course = ? ORDER BY rowid")
            .arg(splitColumns()));
    // Here split_distance comes before course, matching this query's own WHERE clause. Reusing the
    // other query's bind order would compare each column against the other's value.
    query.bindAll(selection.swimmer, selection.stroke, selection.distance, selection.splitDistance,
                  selection.course);
    std::vector<TargetSplitsRow> rows;
    while (query.next()) {
        TargetSplitsRow row;
        row.fullname = query.text("fullname");
        row.stroke = query.text("stroke");
        row.distance = int(query.integer("distance"));
        row.course = query.text("course");
        row.splitDistance = int(query.integer("split_distance"));
        row.date = query.date("Date");
        row.targettime = query.text("targettime");
        row.total = hundredths(query, "totaltimeinseconds");
        row.times = readTimes(query);
        rows.push_back(std::move(row));
    }
    return rows;
}

int delete_logged_splits(Database& db, qint64 counter) {
    // Returns what db.execute returns for the statement.
    return db.execute(QStringLiteral("DELETE FROM split_times WHERE counter = ?"), counter);
}
