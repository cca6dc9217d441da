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

namespace {

// The columns a TimeRow holds: the lists read these and nothing else.
const QString kTimeRowColumns = QStringLiteral(
    "counter, fullname, stroke, distance, Date, swimtime, totaltimeinseconds, improvement, "
    "pool, event, position, memo, course");

}  // namespace

QString time_rows_sql(const TimeSelection& selection, TimeOrder order) {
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
            // With a stroke chosen the rows are sought in the event index and
            // sorted: the unary plus keeps the planner from walking every swim
            // of the swimmer in date order instead.
            orderBy = selection.stroke ? QStringLiteral("+Date DESC, counter DESC")
                                       : QStringLiteral("Date DESC, counter DESC");
            break;
    }
    // Each filter the user set is its own equality, so that the event index
    // (swimmer, stroke, distance, course) is sought as far as the filters go.
    QString where = QStringLiteral("fullname = ?1");
    if (selection.stroke) where += QStringLiteral(" AND stroke = ?2");
    if (selection.distance) where += QStringLiteral(" AND distance = ?3");
    where += QStringLiteral(" AND course = ?4 COLLATE BINARY");
    return QStringLiteral("SELECT ") + kTimeRowColumns + QStringLiteral(" FROM times WHERE ") +
           where + QStringLiteral(" ORDER BY ") + orderBy;
}

std::vector<TimeRow> time_rows(Database& db, const TimeSelection& selection, TimeOrder order) {
    // The values are always bound; the text depends only on which filters are set.
    Statement query = db.prepare(time_rows_sql(selection, order));
    query.bind(1, selection.swimmer);
    if (selection.stroke) query.bind(2, *selection.stroke);
    if (selection.distance) query.bind(3, qint64(*selection.distance));
    query.bind(4, selection.course);
    std::vector<TimeRow> swims;
    while (query.next()) swims.push_back(read_time_row(query));
    return swims;
}

QStringList stored_strokes(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT stroke FROM strokes ORDER BY rowid"));
    QStringList strokes;
    while (query.next()) strokes << query.text("stroke");
    return strokes;
}

std::vector<int> stored_distances(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT distance FROM distances ORDER BY rowid"));
    std::vector<int> distances;
    while (query.next()) distances.push_back(int(query.integer("distance")));
    return distances;
}
