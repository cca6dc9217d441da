/*
 * Builds rows for seeding test databases and reads results back. swim and legSession fill a
 * TriSession whose time text is derived from its seconds, evenTargetSplits makes a target row of
 * four equal splits, and the count and newest helpers query what a test stored.
 */
#include "support/Seeding.h"

#include <algorithm>

#include "common/Distances.h"
#include "common/SwimTime.h"
#include "store/Database.h"

namespace seed {

TriSession swim(const QString& who, const QDate& date, double metres, qint64 seconds) {
    // Kilometres and miles both come from metres, e.g. 1500 m gives 1.5 km; metres is then set
    // exactly.
    TriSession session =
        legSession(who, kSwimLeg, date, metres / 1000, metres / kMetresPerMile, seconds);
    session.metres = metres;
    return session;
}

TriSession legSession(const QString& who, const QString& leg, const QDate& date, double km,
                      double miles, qint64 seconds) {
    return TriSession{.fullname = who,
                      .logdate = date,
                      .kilometres = km,
                      .miles = miles,
                      .seconds = seconds,
                      .time_text = duration_from_seconds(seconds).text,
                      .note = {},
                      .leg = leg,
                      .route = {},
                      .avhr = std::nullopt,
                      .maxhr = std::nullopt};
}

DiarySession diarySession(const QString& who, const QDate& date, qint64 metres) {
    DiarySession session;
    session.fullname = who;
    session.date = date;
    session.distance = metres;
    return session;
}

SplitTargetsRow evenTargetSplits(const QString& who, qint64 each, const QDate& date) {
    // A 200 freestyle in four 50 splits, whose total is four times `each`, e.g. 3000 for 750.
    SplitTargetsRow row{.fullname = who,
                        .stroke = QStringLiteral("Freestyle"),
                        .distance = 200,
                        .splitDistance = 50,
                        .course = QStringLiteral("LC"),
                        .date = date,
                        .targettime = QStringLiteral("02:00.00"),
                        .total = 4 * each};
    for (std::size_t n = 0; n < 4; ++n) row.times[n] = each;
    return row;
}

TriSession newestTriSession(Database& db, const QString& who, const QString& leg) {
    const QVector<TriSession> sessions = list_tri_sessions(db, who, leg);
    // Newest means the highest triid; with no sessions, a default TriSession comes back.
    const auto newest = std::max_element(
        sessions.begin(), sessions.end(),
        [](const TriSession& a, const TriSession& b) { return a.triid < b.triid; });
    return newest == sessions.end() ? TriSession{} : *newest;
}

qint64 countRows(Database& db, const QString& table) {
    Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    // count(*) always yields one row, so a single step reads it.
    query.next();
    return query.integer(0);
}

qint64 countRows(Database& db, const QString& table, const QString& column, const QString& value) {
    // The table and column go into the text because placeholders cannot name them; only the value
    // is bound.
    Statement query =
        db.prepare(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(table, column));
    query.bind(1, value);
    query.next();
    return query.integer(0);
}

}  // namespace seed
