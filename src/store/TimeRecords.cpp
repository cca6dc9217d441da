#include "store/TimeRecords.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "common/Events.h"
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

void for_each_swimmer_time(Database& db, const QString& fullname,
                           const std::function<void(const TimeRow&)>& each) {
    Statement query =
        db.prepare(QStringLiteral("SELECT * FROM times WHERE fullname = ? ORDER BY counter"));
    query.bindAll(fullname);
    while (query.next()) each(read_time_row(query));
}

LoggedTimes count_logged_times(Database& db, const QString& fullname) {
    // Two indexed questions: the count walks the swimmer's entries of the
    // (fullname, Date) index, the latest date is one seek to its end.
    LoggedTimes logged;
    Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM times WHERE fullname = ?"));
    count.bindAll(fullname);
    if (count.next()) logged.count = qint32(count.integer(0));
    if (logged.count == 0) return logged;
    Statement latest = db.prepare(QStringLiteral("SELECT max(Date) FROM times WHERE fullname = ?"));
    latest.bindAll(fullname);
    if (latest.next()) logged.latest = latest.date(0);
    return logged;
}

qint64 add_time_row(Database& db, const TimeRow& row, TimeSource source) {
    db.execute(QStringLiteral("INSERT INTO times (fullname, stroke, distance, Date, "
                              "swimtime, totaltimeinseconds, Amendable, pool, event, "
                              "position, memo, worldrecord, ukrecord, course, improvement) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)"),
               row.fullname, row.stroke, row.distance, row.date, row.swimtime, double(row.total),
               source == TimeSource::Logged, row.pool, row.event, row.position, row.memo,
               normalize_course(row.course), row.improvement);
    return db.lastInsertId();
}

bool time_logged(Database& db, const TimeRow& row) {
    // The event index finds the swim by its total; the date and the text
    // settle it.
    Statement query = db.prepare(
        QStringLiteral("SELECT 1 FROM times WHERE fullname = ? AND stroke = ? AND distance = ? AND "
                       "course = ? COLLATE BINARY AND totaltimeinseconds = ? AND Date = ? AND "
                       "swimtime = ? COLLATE BINARY LIMIT 1"));
    query.bindAll(row.fullname, row.stroke, row.distance, normalize_course(row.course),
                  double(row.total), row.date, row.swimtime);
    return query.next();
}

bool amend_time_row(Database& db, qint64 counter, const TimeRow& row) {
    return db.execute(
               QStringLiteral("UPDATE times SET fullname = ?, stroke = ?, distance = ?, Date = ?, "
                              "swimtime = ?, totaltimeinseconds = ?, Amendable = 1, pool = ?, "
                              "event = ?, position = ?, memo = ?, worldrecord = 0, ukrecord = 0, "
                              "course = ?, improvement = ? WHERE counter = ?"),
               row.fullname, row.stroke, row.distance, row.date, row.swimtime, double(row.total),
               row.pool, row.event, row.position, row.memo, normalize_course(row.course),
               row.improvement, counter) > 0;
}

int delete_logged_time(Database& db, qint64 counter) {
    return db.execute(QStringLiteral("DELETE FROM times WHERE counter = ?"), counter);
}

namespace {

// The columns a TimeRow holds: the lists read these and nothing else.
const QString kTimeRowColumns = QStringLiteral(
    "counter, fullname, stroke, distance, Date, swimtime, totaltimeinseconds, improvement, "
    "pool, event, position, memo, course");

// The ORDER BY of a list. A filter's column holds one value (compared as
// its column compares), so it is left out: the list by time then reads the
// course event index in its own order, whatever the filters.
QString orderClause(const TimeSelection& selection, TimeOrder order) {
    QString event;
    if (!selection.stroke) event += QStringLiteral("stroke, ");
    if (!selection.distance) event += QStringLiteral("distance, ");
    switch (order) {
        case TimeOrder::ByTime:
            return event + QStringLiteral("totaltimeinseconds ASC, Date DESC, counter");
        case TimeOrder::ByDate:
            return event + QStringLiteral("Date DESC, totaltimeinseconds ASC, counter");
        case TimeOrder::NewestFirst:
            // Swims of one date in the order they were logged, newest first.
            // The unary plus keeps the planner from walking every swim of the
            // swimmer in date order instead of seeking the rows and sorting.
            return QStringLiteral("+Date DESC, counter DESC");
    }
    return {};
}

// Each filter the user set is its own equality, so that an index is sought as
// far as the filters go.
QString whereClause(const TimeSelection& selection) {
    QString where = QStringLiteral("fullname = ?1");
    if (selection.stroke) where += QStringLiteral(" AND stroke = ?2");
    if (selection.distance) where += QStringLiteral(" AND distance = ?3");
    return where + QStringLiteral(" AND course = ?4 COLLATE BINARY");
}

void bindSelection(Statement& query, const TimeSelection& selection) {
    query.bind(1, selection.swimmer);
    if (selection.stroke) query.bind(2, *selection.stroke);
    if (selection.distance) query.bind(3, qint64(*selection.distance));
    query.bind(4, selection.course);
}

}  // namespace

QString time_keys_sql(const TimeSelection& selection, TimeOrder order) {
    // Every column read and sorted on is in the course event index.
    return QStringLiteral("SELECT counter, stroke, distance FROM times WHERE ") +
           whereClause(selection) + QStringLiteral(" ORDER BY ") + orderClause(selection, order);
}

std::vector<TimeKey> time_keys(Database& db, const TimeSelection& selection, TimeOrder order) {
    Statement query = db.prepare(time_keys_sql(selection, order));
    bindSelection(query, selection);
    std::vector<TimeKey> keys;
    // A whole log can be tens of thousands of rows: the stroke is compared as
    // the engine holds it and copied only when it changes.
    QByteArray stroke;
    qint64 distance = 0;
    while (query.next()) {
        TimeKey key;
        key.counter = query.integer(0);
        const QByteArrayView rowStroke = query.utf8(1);
        const qint64 rowDistance = query.integer(2);
        const bool otherStroke = rowStroke != QByteArrayView(stroke);
        key.newEvent = !keys.empty() && (otherStroke || rowDistance != distance);
        if (otherStroke) stroke = rowStroke.toByteArray();
        distance = rowDistance;
        keys.push_back(key);
    }
    return keys;
}

std::vector<TimeRow> time_rows_by_keys(Database& db, const std::vector<qint64>& keys) {
    Statement query = db.prepare(QStringLiteral("SELECT ") + kTimeRowColumns +
                                 QStringLiteral(" FROM times WHERE counter = ?"));
    std::vector<TimeRow> swims;
    swims.reserve(keys.size());
    for (qint64 key : keys) {
        query.reset();
        query.bind(1, key);
        swims.push_back(query.next() ? read_time_row(query) : TimeRow{});
    }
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

std::vector<EventSwim> event_swims_newest_first(Database& db, const QString& swimmer,
                                                const QString& stroke, int distance,
                                                const QString& course) {
    // The unary plus keeps the planner on the event's run of the course event
    // index, which holds both columns read, and sorts that run.
    Statement query = db.prepare(
        QStringLiteral("SELECT Date, totaltimeinseconds FROM times WHERE fullname = ?1 "
                       "AND stroke = ?2 AND distance = ?3 AND course = ?4 COLLATE BINARY "
                       "ORDER BY +Date DESC, counter DESC"));
    query.bindAll(swimmer, stroke, distance, course);
    std::vector<EventSwim> swims;
    while (query.next()) {
        swims.push_back({query.date(0), qint64(std::nearbyint(query.real(1)))});
    }
    return swims;
}
