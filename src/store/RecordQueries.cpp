#include "store/RecordQueries.h"

#include "common/Events.h"
#include "store/Database.h"

namespace {

// The columns a best time shows, in the order readBestTime reads them. The
// event index finds the fastest row of an event with one seek.
const QString kBestTimeColumns = QStringLiteral(
    "SELECT totaltimeinseconds, swimtime, Date, pool, event, position, memo, "
    "improvement FROM times ");
// Of equal times the first logged is the best: the event index holds each
// event's swims in that order, so the lookup is one seek to its first entry.
const QString kBestTimeSql =
    kBestTimeColumns + QStringLiteral(
                           "WHERE fullname = ? AND stroke = ? AND distance = ? "
                           "AND course = ? COLLATE BINARY "
                           "ORDER BY totaltimeinseconds, counter LIMIT 1");
// The date is only a filter on the event's swims, walked fastest first: the
// unary plus keeps the planner from walking all the swimmer's swims by date
// instead (a long log took seconds a sheet).
const QString kBestTimeUptoSql =
    kBestTimeColumns + QStringLiteral(
                           "WHERE fullname = ? AND stroke = ? AND distance = ? "
                           "AND course = ? COLLATE BINARY AND +Date <= ? "
                           "ORDER BY totaltimeinseconds, counter LIMIT 1");

QDate storedDate(const Statement& query, int column) {
    return QDate::fromString(query.text(column).left(10), Qt::ISODate);
}

std::optional<BestTime> readBestTime(Statement& query) {
    if (!query.next()) return std::nullopt;
    const float total = float(query.real(0));
    if (!(total < kNoBestTotal)) return std::nullopt;
    BestTime best;
    best.total = total;
    best.time_text = query.text(1);
    best.date = storedDate(query, 2);
    best.pool = query.text(3);
    best.event = query.text(4);
    best.position = int(query.integer(5));
    best.memo = query.text(6);
    best.improvement = float(query.real(7));
    return best;
}

}  // namespace

float best_total_after(const std::optional<BestTime>& best) {
    return best ? best->total : kNoBestTotal;
}

BestTimeFinder::BestTimeFinder(Database& db) : m_query(db.prepare(kBestTimeSql)) {}

std::optional<BestTime> BestTimeFinder::find(const QString& fullname, const QString& stroke,
                                             int distance, const QString& course) {
    m_query.bindAll(fullname, stroke, distance, course);
    std::optional<BestTime> best = readBestTime(m_query);
    // Reset at once: a statement left on its row would keep the file's read
    // lock until the next lookup.
    m_query.reset();
    return best;
}

std::optional<BestTime> lookup_best_time(Database& db, const QString& fullname,
                                         const QString& stroke, int distance,
                                         const QString& course) {
    return BestTimeFinder(db).find(fullname, stroke, distance, course);
}

QString best_time_upto_sql() {
    return kBestTimeUptoSql;
}

std::optional<BestTime> lookup_best_time_upto(Database& db, const QString& fullname,
                                              const QString& stroke, int distance,
                                              const QString& course, const QDate& upto) {
    Statement query = db.prepare(best_time_upto_sql());
    query.bindAll(fullname, stroke, distance, course, upto);
    return readBestTime(query);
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
    if (latest.next()) logged.latest = storedDate(latest, 0);
    return logged;
}

TrainingTotals get_training_totals(Database& db, const QString& fullname, int year, int month,
                                   const QDate& today) {
    // Every column read here is in the diary's totals index, so the query
    // walks that index alone, never the sessions' long notes.
    Statement query =
        db.prepare(QStringLiteral("SELECT count(*), total(distance), min(Date), "
                                  "total(CASE WHEN year = ?2 THEN distance END), "
                                  "total(CASE WHEN year = ?2 THEN 1 END), "
                                  "total(CASE WHEN year = ?2 AND Month = ?3 THEN distance END), "
                                  "total(CASE WHEN year = ?2 AND Month = ?3 THEN 1 END) "
                                  "FROM diary WHERE fullname = ?1"));
    query.bindAll(fullname, year, month);
    TrainingTotals totals;
    totals.first_date = today;
    if (!query.next() || query.integer(0) == 0) return totals;
    totals.total_sessions = qint32(query.integer(0));
    totals.total_distance = qint32(query.real(1));
    const QDate first = storedDate(query, 2);
    if (first.isValid()) totals.first_date = first;
    totals.year_distance = qint32(query.real(3));
    totals.year_sessions = qint32(query.real(4));
    totals.month_distance = qint32(query.real(5));
    totals.month_sessions = qint32(query.real(6));
    return totals;
}

std::optional<TargetTime> lookup_target_time(Database& db, const QString& fullname,
                                             const QString& stroke, int distance,
                                             const QString& course) {
    Statement query = db.prepare(QStringLiteral(
        "SELECT targettime, Date, totaltimeinseconds, TARGETDESCRIPTION FROM targets "
        "WHERE fullname = ? AND stroke = ? AND distance = ? AND course = ? COLLATE BINARY "
        "ORDER BY rowid DESC LIMIT 1"));
    query.bindAll(fullname, stroke, distance, course);
    if (!query.next()) return std::nullopt;
    TargetTime target;
    target.time_text = query.text(0);
    target.date = storedDate(query, 1);
    target.total = float(query.real(2));
    target.description = query.text(3);
    return target;
}
