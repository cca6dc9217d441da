#include "store/TriData.h"

#include <algorithm>
#include <iterator>

#include "common/Periods.h"
#include "store/Database.h"

namespace {

const QString kPoolLeg = QStringLiteral("P");

// The columns every write sets, in the order bindCommon binds them.
const QString kCommonColumns[] = {
    QStringLiteral("fullname"),      QStringLiteral("logdate"),      QStringLiteral("swimdistm"),
    QStringLiteral("swimdistkm"),    QStringLiteral("swimdistmile"), QStringLiteral("swimtime"),
    QStringLiteral("swimtimealpha"), QStringLiteral("weeknum"),      QStringLiteral("month"),
    QStringLiteral("year"),          QStringLiteral("absweek"),      QStringLiteral("absmonth"),
    QStringLiteral("trinote"),       QStringLiteral("trileg")};

// The further columns of bike and run rows, in the order bindRoute binds them.
const QString kRouteColumns[] = {QStringLiteral("route"), QStringLiteral("url"),
                                 QStringLiteral("avhr"), QStringLiteral("maxhr")};

QStringList columnsOf(const QString& leg) {
    QStringList columns(std::begin(kCommonColumns), std::end(kCommonColumns));
    if (is_route_leg(leg))
        columns << QStringList(std::begin(kRouteColumns), std::end(kRouteColumns));
    return columns;
}

int bindValues(Statement& statement, const TriSession& session) {
    const PeriodNumbers numbers = period_numbers(session.logdate);
    statement.bindAll(session.fullname, session.logdate, session.metres, session.kilometres,
                      session.miles, session.seconds, session.time_text, numbers.weeknum,
                      numbers.month, numbers.year, numbers.absweek, numbers.absmonth, session.note,
                      session.leg);
    int next = int(std::size(kCommonColumns)) + 1;
    if (is_route_leg(session.leg)) {
        statement.bind(next++, session.route);
        statement.bind(next++, QString(""));
        statement.bind(next++, session.avhr);
        statement.bind(next++, session.maxhr);
    }
    return next;
}

std::optional<double> optionalReal(const Statement& row, const char* column) {
    if (row.isNull(column)) return std::nullopt;
    return row.real(column);
}

TriSession sessionFrom(const Statement& row) {
    TriSession session;
    session.triid = row.integer("triid");
    session.fullname = row.text("fullname");
    session.logdate = row.date("logdate");
    session.metres = row.real("swimdistm");
    session.kilometres = row.real("swimdistkm");
    session.miles = row.real("swimdistmile");
    session.seconds = qint64(row.real("swimtime"));
    session.time_text = row.text("swimtimealpha");
    session.note = row.text("trinote");
    session.leg = row.text("trileg");
    session.route = row.text("route");
    session.avhr = optionalReal(row, "avhr");
    session.maxhr = optionalReal(row, "maxhr");
    return session;
}

}  // namespace

bool is_route_leg(const QString& leg) {
    return leg.compare(kBikeLeg, Qt::CaseInsensitive) == 0 ||
           leg.compare(kRunLeg, Qt::CaseInsensitive) == 0;
}

QVector<TriSession> list_tri_sessions(Database& db, const QString& fullname, const QString& leg) {
    Statement query =
        db.prepare(QStringLiteral("SELECT * FROM tridata WHERE trileg = ? AND fullname = ? ORDER "
                                  "BY logdate DESC, triid DESC"));
    query.bindAll(leg, fullname);
    QVector<TriSession> sessions;
    while (query.next()) sessions << sessionFrom(query);
    return sessions;
}

std::optional<TriSession> read_tri_session(Database& db, qint64 triid) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM tridata WHERE triid = ?"));
    query.bind(1, triid);
    if (!query.next()) return std::nullopt;
    return sessionFrom(query);
}

qint64 add_tri_session(Database& db, const TriSession& session) {
    const QStringList columns = columnsOf(session.leg);
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    Statement insert =
        db.prepare(QStringLiteral("INSERT INTO tridata (%1) VALUES (%2)")
                       .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    bindValues(insert, session);
    insert.run();
    return db.lastInsertId();
}

bool amend_tri_session(Database& db, qint64 triid, const TriSession& session) {
    const QStringList columns = columnsOf(session.leg);
    Statement update = db.prepare(QStringLiteral("UPDATE tridata SET %1 = ? WHERE triid = ?")
                                      .arg(columns.join(QStringLiteral(" = ?, "))));
    const int next = bindValues(update, session);
    update.bind(next, triid);
    return update.run() > 0;
}

int delete_tri_session(Database& db, qint64 triid) {
    return db.execute(QStringLiteral("DELETE FROM tridata WHERE triid = ?"), triid);
}

QStringList pool_names(Database& db) {
    Statement query =
        db.prepare(QStringLiteral("SELECT routename FROM routes WHERE routeleg = ? ORDER BY "
                                  "routename, routeid"));
    query.bindAll(kPoolLeg);
    QStringList names;
    while (query.next()) names << query.text(0);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    return names;
}

bool seed_pool_library(Database& db, const QString& defaultPool) {
    if (defaultPool.isEmpty()) return false;
    Transaction tx(db);
    Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM routes WHERE routeleg = ?"));
    query.bindAll(kPoolLeg);
    if (query.next() && query.integer(0) > 0) return false;
    add_pool(db, defaultPool);
    tx.commit();
    return true;
}

void add_pool(Database& db, const QString& name) {
    db.execute(QStringLiteral("INSERT INTO routes (routename, routedistkm, routedistmile, "
                              "routeleg) VALUES (?, 0, 0, ?)"),
               name, kPoolLeg);
}

int delete_pool(Database& db, const QString& name) {
    return db.execute(QStringLiteral("DELETE FROM routes WHERE routename = ? AND routeleg = ?"),
                      name, kPoolLeg);
}

bool same_route_name(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QStringList route_names(Database& db, const QString& leg) {
    Statement query = db.prepare(QStringLiteral("SELECT routename FROM routes WHERE routeleg = ?"));
    query.bind(1, leg);
    QStringList names;
    while (query.next()) names << query.text(0);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

std::optional<Route> find_route(Database& db, const QString& name, const QString& leg) {
    Statement query = db.prepare(QStringLiteral(
        "SELECT routename, routedistkm, routedistmile FROM routes WHERE routeleg = ? "
        "ORDER BY routeid"));
    query.bind(1, leg);
    while (query.next()) {
        if (same_route_name(query.text(0), name)) {
            return Route{query.text(0), query.real(1), query.real(2)};
        }
    }
    return std::nullopt;
}

void add_route(Database& db, const Route& route, const QString& leg) {
    db.execute(QStringLiteral("INSERT INTO routes (routename, routedistkm, routedistmile, "
                              "routeleg) VALUES (?, ?, ?, ?)"),
               route.name, route.kilometres, route.miles, leg);
}

int delete_route(Database& db, const QString& name, const QString& leg) {
    Transaction tx(db);
    QVector<qint64> keys;
    {
        Statement query =
            db.prepare(QStringLiteral("SELECT routeid, routename FROM routes WHERE routeleg = ?"));
        query.bind(1, leg);
        while (query.next()) {
            if (same_route_name(query.text(1), name)) keys << query.integer(0);
        }
    }
    int deleted = 0;
    for (const qint64 key : keys) {
        deleted += db.execute(QStringLiteral("DELETE FROM routes WHERE routeid = ?"), key);
    }
    tx.commit();
    return deleted;
}

qint64 save_tri_session(Database& db, qint64 triid, const TriSession& session,
                        const std::optional<Route>& new_route) {
    Transaction tx(db);
    qint64 key = triid;
    if (triid == 0) {
        key = add_tri_session(db, session);
    } else if (!amend_tri_session(db, triid, session)) {
        return 0;
    }
    if (new_route) add_route(db, *new_route, session.leg);
    tx.commit();
    return key;
}

QVector<TriPeriodRow> read_tri_period_rows(Database& db, const QString& fullname,
                                           const QString& leg) {
    Statement query = db.prepare(
        QStringLiteral("SELECT absweek, absmonth, swimdistm, swimdistkm, swimdistmile, swimtime "
                       "FROM tridata WHERE trileg = ? AND fullname = ? ORDER BY absweek DESC"));
    query.bindAll(leg, fullname);
    const auto key = [&query](const char* column) -> std::optional<qint64> {
        if (query.isNull(column)) return std::nullopt;
        return query.integer(column);
    };
    QVector<TriPeriodRow> rows;
    while (query.next()) {
        rows.push_back({key("absweek"), key("absmonth"), query.real("swimdistm"),
                        query.real("swimdistkm"), query.real("swimdistmile"),
                        query.real("swimtime")});
    }
    return rows;
}
