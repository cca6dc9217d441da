#include "store/TimeRecords.h"

#include <cmath>

#include "store/Database.h"

TimeRow read_time_row(const Statement& row) {
    TimeRow swim;
    swim.counter = row.integer("counter");
    swim.fullname = row.text("fullname");
    swim.stroke = row.text("stroke");
    swim.distance = int(row.integer("distance"));
    swim.date = row.date("Date");
    swim.swimtime = row.text("swimtime");
    swim.total = qint64(std::nearbyint(row.real("totaltimeinseconds")));
    if (!row.isNull("improvement")) swim.improvement = row.real("improvement");
    swim.pool = row.text("pool");
    swim.event = row.text("event");
    if (!row.isNull("position")) swim.position = int(row.integer("position"));
    swim.memo = row.text("memo");
    swim.course = row.text("course");
    return swim;
}

std::optional<TimeRow> time_row_by_key(Database& db, qint64 counter) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM times WHERE counter = ?"));
    query.bindAll(counter);
    if (!query.next()) return std::nullopt;
    return read_time_row(query);
}

std::vector<TimeRow> time_rows(Database& db, const TimeSelection& selection, TimeOrder order) {
    // Unchosen filters bind NULL and drop out, so the statement text never
    // depends on what the user picked.
    QString orderBy;
    switch (order) {
        case TimeOrder::ByTime:
            orderBy =
                QStringLiteral("stroke, distance, totaltimeinseconds ASC, Date DESC, counter");
            break;
        case TimeOrder::ByDate:
            orderBy =
                QStringLiteral("stroke, distance, Date DESC, totaltimeinseconds ASC, counter");
            break;
        case TimeOrder::NewestFirst:
            // Swims of one date in the order they were logged, newest first.
            orderBy = QStringLiteral("Date DESC, counter DESC");
            break;
    }
    Statement query = db.prepare(
        QStringLiteral("SELECT * FROM times WHERE fullname = ?1 "
                       "AND (?2 IS NULL OR stroke = ?2) AND (?3 IS NULL OR distance = ?3) "
                       "AND course = ?4 COLLATE BINARY ORDER BY ") +
        orderBy);
    query.bindAll(selection.swimmer, selection.stroke, selection.distance, selection.course);
    std::vector<TimeRow> swims;
    while (query.next()) swims.push_back(read_time_row(query));
    return swims;
}
