/*
 * Adds, reads and deletes rows of split_times, always through the given Database. Saving builds
 * its column list from nine fixed columns followed by split_time_columns(), and binds values in
 * that same order inside one transaction. Reading selects one event by swimmer, stroke, distance,
 * course and split distance. It orders the rows by time or by date, with the counter breaking
 * ties. Deleting goes by counter alone.
 */
#include "store/LoggedSplits.h"

#include "common/Events.h"
#include "store/Database.h"

qint64 save_split_times(Database& db, const SplitTimesRow& row) {
    QStringList columns = {QStringLiteral("fullname"),  QStringLiteral("stroke"),
                           QStringLiteral("distance"),  QStringLiteral("Date"),
                           QStringLiteral("swimtime"),  QStringLiteral("totaltimeinseconds"),
                           QStringLiteral("Amendable"), QStringLiteral("split_distance"),
                           QStringLiteral("course")};
    // The split columns come after the nine fixed ones, so the binds below must keep this order.
    // With N split columns the statement has 9 + N marks.
    columns << split_time_columns();

    Transaction tx(db);
    Statement insert =
        db.prepare(QStringLiteral("INSERT INTO split_times (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), value_marks(columns.size())));
    int index = 0;
    insert.bind(++index, row.fullname);
    insert.bind(++index, row.stroke);
    insert.bind(++index, row.distance);
    insert.bind(++index, row.date);
    insert.bind(++index, row.swimtime);
    // The total is stored as a double, and read_logged_splits turns it back through
    // stored_hundredths.
    insert.bind(++index, double(row.total));
    // Every row saved here is written as amendable.
    insert.bind(++index, true);
    insert.bind(++index, row.splitDistance);
    // The course is stored as normalize_course gives it, and reads match course by equality.
    insert.bind(++index, normalize_course(row.course));
    // There is one bind per entry of times, after the nine fixed binds.
    for (qint64 time : row.times) insert.bind(++index, double(time));
    insert.run();
    // The key is taken right after the insert and before the commit.
    const qint64 counter = db.lastInsertId();
    tx.commit();
    return counter;
}

std::vector<LoggedSplits> read_logged_splits(Database& db, const SplitSelection& selection,
                                             SplitOrder order) {
    const QString sql =
        QStringLiteral(
            "SELECT counter, fullname, stroke, distance, course, Date, swimtime, "
            "totaltimeinseconds, split_distance, %1 FROM split_times "
            "WHERE fullname = ? AND stroke = ? AND distance = ? AND course = ? "
            "AND split_distance = ? ORDER BY %2")
            .arg(split_time_columns().join(QStringLiteral(", ")),
                 order == SplitOrder::ByTime ? QStringLiteral("totaltimeinseconds ASC, counter ASC")
                                             : QStringLiteral("Date DESC, counter ASC"));
    Statement query = db.prepare(sql);
    // These bind in the order of the five ? marks in the WHERE clause.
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
        row.total = stored_hundredths(query, "totaltimeinseconds");
        row.splitDistance = int(query.integer("split_distance"));
        row.times = read_split_times(query);
        rows.push_back(std::move(logged));
    }
    return rows;
}

int delete_logged_splits(Database& db, qint64 counter) {
    return db.execute(QStringLiteral("DELETE FROM split_times WHERE counter = ?"), counter);
}
