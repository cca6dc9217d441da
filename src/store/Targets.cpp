/*
 * Writes and reads the `targets` and `split_targets` rows, keyed by swimmer, stroke, distance and
 * course, plus split distance for splits. Each save first tries an UPDATE on that key and falls
 * back to an INSERT when no row changed, inside its own transaction. save_target_with_splits runs
 * both saves inside one more transaction. Writes pass the course through normalize_course and
 * compare it with COLLATE BINARY, so case counts. Times travel as qint64 hundredths and are bound
 * as doubles. The two single-row lookups bind the course as given and return the last row stored
 * for the key.
 */
#include "store/Targets.h"

#include <QStringList>
#include <cmath>

#include "common/Events.h"
#include "store/Database.h"

RowWrite save_target(Database& db, const TargetRow& row) {
    // Normalized once and used both for the UPDATE's match and for the inserted row, so the two
    // agree on the code.
    const QString course = normalize_course(row.course);
    Transaction tx(db);
    Statement amend = db.prepare(
        row.description
            ? QStringLiteral("UPDATE targets SET Date = ?, targettime = ?, totaltimeinseconds = ?, "
                             "TARGETDESCRIPTION = ? WHERE fullname = ? AND stroke = ? AND "
                             "distance = ? AND course = ? COLLATE BINARY")
            : QStringLiteral("UPDATE targets SET Date = ?, targettime = ?, totaltimeinseconds = ? "
                             "WHERE fullname = ? AND stroke = ? AND distance = ? AND "
                             "course = ? COLLATE BINARY"));
    // Placeholders are numbered by hand because the description's SET term is optional. With a
    // description there are 8 values and the key starts at 5; without one there are 7 and it
    // starts at 4.
    int index = 0;
    amend.bind(++index, row.date);
    amend.bind(++index, row.targettime);
    amend.bind(++index, double(row.total));
    if (row.description) amend.bind(++index, *row.description);
    amend.bind(++index, row.fullname);
    amend.bind(++index, row.stroke);
    amend.bind(++index, row.distance);
    amend.bind(++index, course);
    RowWrite write = RowWrite::Amended;
    // run() returns the rows changed. 0 means no row has this key, so one is added; an amended row
    // keeps its rowid.
    if (amend.run() == 0) {
        // When description is unset it is bound as such here, which per the header gives the added
        // row none.
        db.execute(QStringLiteral("INSERT INTO targets (fullname, stroke, distance, course, Date, "
                                  "targettime, totaltimeinseconds, TARGETDESCRIPTION) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   row.fullname, row.stroke, row.distance, course, row.date, row.targettime,
                   double(row.total), row.description);
        write = RowWrite::Added;
    }
    tx.commit();
    return write;
}

RowWrite save_split_targets(Database& db, const SplitTargetsRow& row) {
    const QString course = normalize_course(row.course);
    const QStringList times = split_time_columns();
    Transaction tx(db);

    // Three fixed terms plus time1 = ? to time30 = ?, then five key terms: 38 values, bound below
    // in that order.
    QStringList assignments = {QStringLiteral("Date = ?"), QStringLiteral("targettime = ?"),
                               QStringLiteral("totaltimeinseconds = ?")};
    for (const QString& column : times) assignments << column + QStringLiteral(" = ?");
    Statement amend = db.prepare(
        QStringLiteral("UPDATE split_targets SET %1 WHERE fullname = ? AND stroke = ? AND "
                       "distance = ? AND split_distance = ? AND course = ? COLLATE BINARY")
            .arg(assignments.join(QStringLiteral(", "))));
    int index = 0;
    amend.bind(++index, row.date);
    amend.bind(++index, row.targettime);
    amend.bind(++index, double(row.total));
    for (qint64 time : row.times) amend.bind(++index, double(time));
    amend.bind(++index, row.fullname);
    amend.bind(++index, row.stroke);
    amend.bind(++index, row.distance);
    amend.bind(++index, row.splitDistance);
    amend.bind(++index, course);
    RowWrite write = RowWrite::Amended;
    // Amendable is written only on an added row; an amended row keeps whatever it held.
    if (amend.run() == 0) {
        const QStringList columns =
            QStringList{QStringLiteral("fullname"),   QStringLiteral("stroke"),
                        QStringLiteral("distance"),   QStringLiteral("split_distance"),
                        QStringLiteral("course"),     QStringLiteral("Date"),
                        QStringLiteral("targettime"), QStringLiteral("totaltimeinseconds"),
                        QStringLiteral("Amendable")} +
            times;
        // Nine named columns plus the thirty time columns give 39 columns and 39 marks from
        // value_marks.
        Statement add =
            db.prepare(QStringLiteral("INSERT INTO split_targets (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")), value_marks(columns.size())));
        index = 0;
        add.bind(++index, row.fullname);
        add.bind(++index, row.stroke);
        add.bind(++index, row.distance);
        add.bind(++index, row.splitDistance);
        add.bind(++index, course);
        add.bind(++index, row.date);
        add.bind(++index, row.targettime);
        add.bind(++index, double(row.total));
        add.bind(++index, true);
        for (qint64 time : row.times) add.bind(++index, double(time));
        add.run();
        write = RowWrite::Added;
    }
    tx.commit();
    return write;
}

TargetSplitsWrite save_target_with_splits(Database& db, const TargetRow& target,
                                          const SplitTargetsRow& splits) {
    // Both saves run while this transaction is open, and it is committed only after both return,
    // so a throw from the second skips this commit.
    Transaction tx(db);
    TargetSplitsWrite write{save_target(db, target), save_split_targets(db, splits)};
    tx.commit();
    return write;
}

int replace_targets(Database& db, const QString& fullname, const std::vector<TargetRow>& rows) {
    Transaction tx(db);
    // All of the swimmer's targets go first, so an event missing from rows loses its target.
    db.execute(QStringLiteral("DELETE FROM targets WHERE fullname = ?"), fullname);
    for (const TargetRow& row : rows) {
        // INSERT OR REPLACE lets a later row with the same event key replace one inserted earlier
        // in this loop instead of failing on the unique index.
        db.execute(QStringLiteral("INSERT OR REPLACE INTO targets (fullname, stroke, distance, "
                                  "course, Date, targettime, totaltimeinseconds, "
                                  "TARGETDESCRIPTION) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   row.fullname, row.stroke, row.distance, normalize_course(row.course), row.date,
                   row.targettime, double(row.total), row.description);
    }
    // Counted inside the transaction, so the result reflects the rows about to be committed.
    Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM targets WHERE fullname = ?"));
    count.bindAll(fullname);
    const int stored = count.next() ? int(count.integer(0)) : 0;
    tx.commit();
    return stored;
}

std::optional<SplitTimes> find_split_targets(Database& db, const QString& fullname,
                                             const QString& stroke, int distance, int splitDistance,
                                             const QString& course) {
    // Newest row first with LIMIT 1, so the last set stored for the key is returned.
    Statement query = db.prepare(QStringLiteral(
        "SELECT * FROM split_targets WHERE fullname = ? AND stroke = ? AND distance = ? AND "
        "split_distance = ? AND course = ? COLLATE BINARY ORDER BY rowid DESC LIMIT 1"));
    query.bindAll(fullname, stroke, distance, splitDistance, course);
    if (!query.next()) return std::nullopt;
    SplitTimes times{};
    for (int n = 1; n <= kSplitColumns; ++n) {
        const QByteArray column = QStringLiteral("time%1").arg(n).toLatin1();
        // Each stored real is rounded to the nearest whole hundredth, e.g. 3150.0 becomes 3150.
        times[std::size_t(n - 1)] = qint64(std::nearbyint(query.real(column.constData())));
    }
    return times;
}

std::vector<SplitTargetsRow> read_target_splits(Database& db, const SplitSelection& selection) {
    // The columns are named so that the reads below can go by name; the thirty time columns are
    // joined into %1.
    Statement query = db.prepare(
        QStringLiteral("SELECT fullname, stroke, distance, course, split_distance, Date, "
                       "targettime, totaltimeinseconds, %1 FROM split_targets "
                       "WHERE fullname = ? AND stroke = ? AND distance = ? "
                       "AND split_distance = ? AND course = ? ORDER BY rowid")
            .arg(split_time_columns().join(QStringLiteral(", "))));
    query.bindAll(selection.swimmer, selection.stroke, selection.distance, selection.splitDistance,
                  selection.course);
    std::vector<SplitTargetsRow> rows;
    while (query.next()) {
        SplitTargetsRow row;
        row.fullname = query.text("fullname");
        row.stroke = query.text("stroke");
        row.distance = int(query.integer("distance"));
        row.course = query.text("course");
        row.splitDistance = int(query.integer("split_distance"));
        row.date = query.date("Date");
        row.targettime = query.text("targettime");
        // total is read as whole hundredths, like the splits.
        row.total = stored_hundredths(query, "totaltimeinseconds");
        row.times = read_split_times(query);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<TargetTime> lookup_target_time(Database& db, const QString& fullname,
                                             const QString& stroke, int distance,
                                             const QString& course) {
    // Only the four needed columns are selected, read below by position 0 to 3.
    Statement query = db.prepare(QStringLiteral(
        "SELECT targettime, Date, totaltimeinseconds, TARGETDESCRIPTION FROM targets "
        "WHERE fullname = ? AND stroke = ? AND distance = ? AND course = ? COLLATE BINARY "
        "ORDER BY rowid DESC LIMIT 1"));
    // The course is not normalized here, so it must already be in the stored form to match under
    // COLLATE BINARY.
    query.bindAll(fullname, stroke, distance, course);
    if (!query.next()) return std::nullopt;
    TargetTime target;
    target.time_text = query.text(0);
    target.date = query.date(1);
    // The real is narrowed to float to fit TargetTime::total.
    target.total = float(query.real(2));
    target.description = query.text(3);
    return target;
}
