#include "store/RecordQueries.h"

#include "common/Events.h"
#include "screenkit/AppContext.h"
#include "store/Database.h"

namespace {

constexpr float kNoBestTime = 1e9f;

bool readBestTime(AppContext& app, Statement& query, BestTime& best) {
    app.state.best_total = kNoBestTime;
    best.time_text = kNoTime;
    if (!query.next()) return false;
    const float total = float(query.real("totaltimeinseconds"));
    if (!(total < kNoBestTime)) return false;
    app.state.best_total = total;
    best.time_text = query.text("swimtime");
    best.date = query.date("Date");
    best.pool = query.text("pool");
    best.event = query.text("event");
    best.position = int(query.integer("position"));
    best.memo = query.text("memo");
    best.improvement = float(query.real("improvement"));
    best.total = total;
    return true;
}

}  // namespace

bool lookup_best_time(AppContext& app, const QString& fullname, const QString& stroke, int distance,
                      const QString& course, BestTime& best) {
    Statement query = app.swim_db.prepare(
        QStringLiteral("SELECT * FROM times WHERE fullname = ? AND stroke = ? AND distance = ? "
                       "AND course = ? COLLATE BINARY ORDER BY totaltimeinseconds LIMIT 1"));
    query.bindAll(fullname, stroke, distance, course);
    return readBestTime(app, query, best);
}

bool lookup_best_time_upto(AppContext& app, const QString& fullname, const QString& stroke,
                           int distance, const QString& course, const QDate& upto, BestTime& best) {
    Statement query = app.swim_db.prepare(QStringLiteral(
        "SELECT * FROM times WHERE fullname = ? AND stroke = ? AND distance = ? "
        "AND course = ? COLLATE BINARY AND Date <= ? ORDER BY totaltimeinseconds LIMIT 1"));
    query.bindAll(fullname, stroke, distance, course, upto);
    return readBestTime(app, query, best);
}

LoggedTimes count_logged_times(Database& db, const QString& fullname) {
    Statement query =
        db.prepare(QStringLiteral("SELECT count(*), max(Date) FROM times WHERE fullname = ?"));
    query.bindAll(fullname);
    LoggedTimes logged;
    if (query.next()) {
        logged.count = qint32(query.integer(0));
        logged.latest = QDate::fromString(query.text(1).left(10), Qt::ISODate);
    }
    return logged;
}

TrainingTotals get_training_totals(Database& db, const QString& fullname, int year, int month,
                                   const QDate& today) {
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
    const QDate first = QDate::fromString(query.text(2).left(10), Qt::ISODate);
    if (first.isValid()) totals.first_date = first;
    totals.year_distance = qint32(query.real(3));
    totals.year_sessions = qint32(query.real(4));
    totals.month_distance = qint32(query.real(5));
    totals.month_sessions = qint32(query.real(6));
    return totals;
}

bool lookup_target_time(Database& db, const QString& fullname, const QString& stroke, int distance,
                        const QString& course, TargetTime& target) {
    Statement query = db.prepare(
        QStringLiteral("SELECT * FROM targets WHERE fullname = ? AND stroke = ? AND distance = ? "
                       "AND course = ? COLLATE BINARY ORDER BY rowid DESC LIMIT 1"));
    query.bindAll(fullname, stroke, distance, course);
    target.time_text = kTargetNotSet;
    if (!query.next()) return false;
    target.time_text = query.text("targettime");
    target.date = query.date("Date");
    target.total = float(query.real("totaltimeinseconds"));
    target.description = query.text("TARGETDESCRIPTION");
    return true;
}
