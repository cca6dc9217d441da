/*
 * Reads and writes the sessions of the `tridata` table, kept per swimmer and leg, and the named
 * routes of the `routes` table, among them the pool list stored under kPoolLeg. Writes build their
 * SQL from columnsOf and bind through bindValues, which go through the same column arrays in the
 * same order; a route leg adds four columns to the common fourteen. Reads pick columns by
 * position, so kShownColumns, kSessionColumns, readShown and sessionFrom must agree. Reads made of
 * several statements, and writes of more than one step, run inside one Transaction so that all
 * their statements see one state of the database.
 */
#include "store/TriData.h"

#include <QAnyStringView>
#include <QUtf8StringView>
#include <algorithm>
#include <iterator>

#include "common/Periods.h"
#include "store/Database.h"

namespace {

// Routes stored with this leg form the pool list: pool_names, seed_pool_library, add_pool and
// delete_pool all filter on it.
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

// add_tri_session and amend_tri_session build their SQL from this list, so its order must stay the
// order bindValues binds in. For example, a bike or run leg gives 14 + 4 = 18 columns, and any
// other leg gives 14.
QStringList columnsOf(const QString& leg) {
    QStringList columns(std::begin(kCommonColumns), std::end(kCommonColumns));
    if (is_route_leg(leg))
        columns << QStringList(std::begin(kRouteColumns), std::end(kRouteColumns));
    return columns;
}

// Binds positions 1 to 14 in kCommonColumns order, with the week, month, year and absolute numbers
// all derived from logdate. It returns the next free position so that an UPDATE can bind its key
// there: 19 for a route leg, 15 otherwise.
int bindValues(Statement& statement, const TriSession& session) {
    const PeriodNumbers numbers = period_numbers(session.logdate);
    statement.bindAll(session.fullname, session.logdate, session.metres, session.kilometres,
                      session.miles, session.seconds, session.time_text, numbers.weeknum,
                      numbers.month, numbers.year, numbers.absweek, numbers.absmonth, session.note,
                      session.leg);
    int next = int(std::size(kCommonColumns)) + 1;
    if (is_route_leg(session.leg)) {
        statement.bind(next++, session.route);
        // The url column is written as empty text on every write, whatever the session holds.
        statement.bind(next++, QString(""));
        statement.bind(next++, session.avhr);
        statement.bind(next++, session.maxhr);
    }
    return next;
}

// The columns every list of sessions shows, in the order readShown reads them.
const QString kShownColumns = QStringLiteral(
    "logdate, swimdistm, swimdistkm, swimdistmile, swimtime, swimtimealpha, trinote");
// Must equal the number of names in kShownColumns, since list_tri_analysis reads the route columns
// from this position on.
constexpr int kShownColumnCount = 7;

// The columns of a session, in the order sessionFrom reads them.
const QString kSessionColumns = QStringLiteral("triid, ") + kShownColumns +
                                QStringLiteral(", route, avhr, maxhr, fullname, trileg");

// A stored NULL becomes no value rather than 0.0, so a missing pulse stays distinguishable from a
// zero.
std::optional<double> optionalReal(const Statement& row, int column) {
    if (row.isNull(column)) return std::nullopt;
    return row.real(column);
}

// The kShownColumns of a row, read by position from `first` on.
void readShown(const Statement& row, int first, TriSession& session) {
    session.logdate = row.date(first);
    session.metres = row.real(first + 1);
    session.kilometres = row.real(first + 2);
    session.miles = row.real(first + 3);
    // The cast truncates toward zero, so a stored 61.9 reads as 61 seconds.
    session.seconds = qint64(row.real(first + 4));
    session.time_text = row.text(first + 5);
    session.note = row.text(first + 6);
}

// The text of a column that rows of one read repeat (the swimmer, the leg):
// while the stored text stays the same, the rows share one copy of it.
const QString& repeated(const Statement& row, int column, QString& last) {
    // The stored UTF-8 is compared with the last text without being decoded, and it is only
    // decoded when it differs. The isNull test makes the first row always decode, even when its
    // text is empty.
    const QByteArrayView stored = row.utf8(column);
    if (last.isNull() || !QAnyStringView::equal(QUtf8StringView(stored), last)) {
        last = QString::fromUtf8(stored);
    }
    return last;
}

// The swimmer and the leg of the row read before.
struct RepeatedTexts {
    QString fullname;
    QString leg;
};

// A row of a query of kSessionColumns, read by position.
TriSession sessionFrom(const Statement& row, RepeatedTexts& repeats) {
    // Positions follow kSessionColumns: 0 triid, 1 to 7 the shown columns, 8 route, 9 avhr, 10
    // maxhr, 11 fullname and 12 trileg. `repeats` carries over from row to row of one query.
    TriSession session;
    session.triid = row.integer(0);
    readShown(row, 1, session);
    session.route = row.text(8);
    session.avhr = optionalReal(row, 9);
    session.maxhr = optionalReal(row, 10);
    session.fullname = repeated(row, 11, repeats.fullname);
    session.leg = repeated(row, 12, repeats.leg);
    return session;
}

const QString kAnalysisCount =
    QStringLiteral("SELECT count(*) FROM tridata WHERE fullname = ?1 AND trileg = ?2");

// The rows of an analysis: the columns it shows, in the order list_tri_analysis
// reads them.
QString analysisRowsSql(bool routeLeg, TriAnalysisRead read) {
    // A route leg adds route and avhr, and maxhr only for a List read. Other legs read only the
    // shown columns.
    QString columns = kShownColumns;
    if (routeLeg) {
        columns += read == TriAnalysisRead::List ? QStringLiteral(", route, avhr, maxhr")
                                                 : QStringLiteral(", route, avhr");
    }
    return QStringLiteral("SELECT ") + columns +
           QStringLiteral(
               " FROM tridata WHERE fullname = ?1 AND trileg = ?2 "
               "ORDER BY logdate DESC, triid DESC");
}

}  // namespace

bool is_route_leg(const QString& leg) {
    return leg.compare(kBikeLeg, Qt::CaseInsensitive) == 0 ||
           leg.compare(kRunLeg, Qt::CaseInsensitive) == 0;
}

// The leg is bound first, matching the placeholder order of this WHERE clause. Rows come newest
// first, and rows of one date have the higher triid first.
QVector<TriSession> list_tri_sessions(Database& db, const QString& fullname, const QString& leg) {
    Statement query = db.prepare(QStringLiteral("SELECT ") + kSessionColumns +
                                 QStringLiteral(" FROM tridata WHERE trileg = ? AND fullname = ? "
                                                "ORDER BY logdate DESC, triid DESC"));
    query.bindAll(leg, fullname);
    QVector<TriSession> sessions;
    RepeatedTexts repeats;
    while (query.next()) sessions << sessionFrom(query, repeats);
    return sessions;
}

QStringList tri_analysis_sql(const QString& leg, TriAnalysisRead read) {
    return {kAnalysisCount, analysisRowsSql(is_route_leg(leg), read)};
}

std::vector<TriSession> list_tri_analysis(Database& db, const QString& fullname, const QString& leg,
                                          TriAnalysisRead read) {
    const bool routeLeg = is_route_leg(leg);
    const bool maxPulse = routeLeg && read == TriAnalysisRead::List;
    std::vector<TriSession> sessions;
    // The count and the rows are read in one transaction, so the reserved size comes from the same
    // state as the rows. The reserve is only a capacity, and a negative count is clamped to 0.
    Transaction readTogether(db);
    Statement count = db.prepare(kAnalysisCount);
    count.bindAll(fullname, leg);
    if (count.next()) sessions.reserve(size_t(std::max<qint64>(count.integer(0), 0)));
    Statement rows = db.prepare(analysisRowsSql(routeLeg, read));
    rows.bindAll(fullname, leg);
    while (rows.next()) {
        TriSession& session = sessions.emplace_back();
        readShown(rows, 0, session);
        // Rows of other legs keep an empty route and no pulse values.
        if (!routeLeg) continue;
        session.route = rows.text(kShownColumnCount);
        session.avhr = optionalReal(rows, kShownColumnCount + 1);
        if (maxPulse) session.maxhr = optionalReal(rows, kShownColumnCount + 2);
    }
    readTogether.commit();
    return sessions;
}

std::optional<TriSession> read_tri_session(Database& db, qint64 triid) {
    Statement query = db.prepare(QStringLiteral("SELECT ") + kSessionColumns +
                                 QStringLiteral(" FROM tridata WHERE triid = ?"));
    query.bind(1, triid);
    if (!query.next()) return std::nullopt;
    RepeatedTexts repeats;
    return sessionFrom(query, repeats);
}

// One placeholder per column, so 18 or 14 of them; the new row's key is returned.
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
    // Joining with " = ?, " and the template's trailing " = ?" gives "fullname = ?, logdate = ?,
    // …, trileg = ?". The triid then goes to the position bindValues returns.
    Statement update = db.prepare(QStringLiteral("UPDATE tridata SET %1 = ? WHERE triid = ?")
                                      .arg(columns.join(QStringLiteral(" = ?, "))));
    const int next = bindValues(update, session);
    update.bind(next, triid);
    // Returns false when no row has that triid.
    return update.run() > 0;
}

int delete_tri_session(Database& db, qint64 triid) {
    return db.execute(QStringLiteral("DELETE FROM tridata WHERE triid = ?"), triid);
}

// After the SQL's order, a stable locale-aware sort of lowercased names sets the listed order.
// Names equal under that sort keep their routename and routeid order.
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

// An empty default adds nothing. The count and the insert run in one transaction, and the function
// returns true only when it added the pool.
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

// Ignores case and leading or trailing spaces, so " Loop " matches "loop".
bool same_route_name(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// Sorted case-insensitively; the stable sort keeps names equal under that comparison in the order
// the query gave them.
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

// Every route of the leg is walked in routeid order, since the match trims and ignores case, which
// the SQL does not. The first match is returned with its name as stored.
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

// Removes every route of the leg that same_route_name matches, and returns how many went. The keys
// are gathered first, and the reading statement ends with its block before any row is deleted.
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

// A triid of 0 adds a new session, and any other triid amends that session. When no row has that
// triid, the function returns 0 and adds no route. Otherwise the new route is written in the same
// transaction, and the session's key is returned.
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

QString tri_period_rows_sql(TriPeriodKey key) {
    // A key stored with a fraction counts in the bar of its whole part, as
    // the graphs read it, so the upper bound is the key after the last.
    return key == TriPeriodKey::Week
               ? QStringLiteral(
                     "SELECT absweek, absmonth, swimdistm, swimdistkm, swimdistmile, swimtime "
                     "FROM tridata WHERE fullname = ?1 AND trileg = ?2 AND absweek >= ?3 AND "
                     "absweek < ?4")
               : QStringLiteral(
                     "SELECT absweek, absmonth, swimdistm, swimdistkm, swimdistmile, swimtime "
                     "FROM tridata WHERE fullname = ?1 AND trileg = ?2 AND absmonth >= ?3 AND "
                     "absmonth < ?4");
}

TriPeriodRead read_tri_period(Database& db, const QString& fullname, const QString& leg,
                              TriPeriodKey key, qint64 firstKey, qint64 lastKey) {
    TriPeriodRead read;
    Transaction readTogether(db);
    Statement rows = db.prepare(tri_period_rows_sql(key));
    // With firstKey 10 and lastKey 12 this binds ?3 = 10 and ?4 = 13, so a stored key of 12.5 is
    // counted.
    rows.bindAll(fullname, leg, firstKey, lastKey + 1);
    // A NULL period column gives no value rather than 0.
    const auto periodKey = [&rows](int column) -> std::optional<qint64> {
        if (rows.isNull(column)) return std::nullopt;
        return rows.integer(column);
    };
    while (rows.next()) {
        read.rows.push_back(
            {periodKey(0), periodKey(1), rows.real(2), rows.real(3), rows.real(4), rows.real(5)});
    }
    // These totals cover every row of the swimmer's leg, not just the range read above. total()
    // gives 0.0 when there are no rows.
    Statement all = db.prepare(
        QStringLiteral("SELECT count(*), total(swimdistm), total(swimdistkm), total(swimdistmile) "
                       "FROM tridata WHERE fullname = ? AND trileg = ?"));
    all.bindAll(fullname, leg);
    if (all.next()) {
        read.all = int(all.integer(0));
        read.allDistance = {all.real(1), all.real(2), all.real(3)};
    }
    readTogether.commit();
    return read;
}

QString tri_front_sql(TriFrontRead read) {
    // ?1 the swimmer, ?2 the leg: `IS` so that a row without a leg is read as
    // the leg NULL, on the index as any other leg.
    switch (read) {
        case TriFrontRead::FirstLeg:
            return QStringLiteral("SELECT min(trileg) FROM tridata WHERE fullname = ?1");
        case TriFrontRead::NextLeg:
            return QStringLiteral(
                "SELECT min(trileg) FROM tridata WHERE fullname = ?1 AND trileg > ?2");
        case TriFrontRead::NoLeg:
            return QStringLiteral(
                "SELECT 1 FROM tridata WHERE fullname = ?1 AND trileg IS NULL LIMIT 1");
        case TriFrontRead::Weeks:
            // BETWEEN includes both ends, unlike the half-open range of tri_period_rows_sql.
            return QStringLiteral(
                "SELECT absweek, trileg, SUM(swimtime), SUM(swimdistkm), SUM(swimdistmile) "
                "FROM tridata WHERE fullname = ?1 AND trileg IS ?2 AND absweek BETWEEN ?3 AND ?4 "
                "GROUP BY absweek");
        case TriFrontRead::Latest:
            return QStringLiteral(
                "SELECT max(logdate) FROM tridata WHERE fullname = ?1 AND trileg IS ?2");
        case TriFrontRead::YearTotal:
            return QStringLiteral(
                "SELECT SUM(swimdistkm), SUM(swimdistmile) FROM tridata "
                "WHERE fullname = ?1 AND trileg IS ?2 AND year = ?3");
    }
    return {};
}

// The list starts with a null entry when some row has no leg. The named legs follow in ascending
// order, each found as the least leg above the one before. The loop ends when min() gives NULL,
// meaning there is no greater leg.
std::vector<std::optional<QString>> tri_legs_of(Database& db, const QString& fullname) {
    // Each leg is found by one seek of the leg index past the one before, so
    // the swimmer's rows themselves are never walked.
    std::vector<std::optional<QString>> legs;
    Statement noLeg = db.prepare(tri_front_sql(TriFrontRead::NoLeg));
    noLeg.bindAll(fullname);
    if (noLeg.next()) legs.emplace_back(std::nullopt);
    Statement first = db.prepare(tri_front_sql(TriFrontRead::FirstLeg));
    first.bindAll(fullname);
    // With no named leg the list holds at most the null entry.
    if (!first.next() || first.isNull(0)) return legs;
    legs.emplace_back(first.text(0));
    Statement next = db.prepare(tri_front_sql(TriFrontRead::NextLeg));
    while (true) {
        next.bindAll(fullname, *legs.back());
        if (!next.next() || next.isNull(0)) break;
        legs.emplace_back(next.text(0));
        // The reset lets the statement be bound again with the leg just found.
        next.reset();
    }
    return legs;
}

TriFrontFigures read_tri_front_figures(Database& db, const QString& fullname, const QString& leg,
                                       qint64 firstWeek, qint64 lastWeek, int year) {
    TriFrontFigures figures;
    Transaction readTogether(db);
    // Every leg's figures are read leg by leg, each on its own run of the
    // indexes.
    const std::vector<std::optional<QString>> legs =
        leg.isEmpty() ? tri_legs_of(db, fullname) : std::vector<std::optional<QString>>{leg};
    Statement weeks = db.prepare(tri_front_sql(TriFrontRead::Weeks));
    Statement latest = db.prepare(tri_front_sql(TriFrontRead::Latest));
    Statement total = db.prepare(tri_front_sql(TriFrontRead::YearTotal));
    for (const std::optional<QString>& one : legs) {
        weeks.bindAll(fullname, one, firstWeek, lastWeek);
        while (weeks.next()) {
            TriWeekTotal week;
            week.absweek = weeks.integer(0);
            week.leg = weeks.text(1);
            week.seconds = weeks.real(2);
            week.kilometres = weeks.real(3);
            week.miles = weeks.real(4);
            figures.weeks << week;
        }
        // Each statement is reset after its rows so that it can be bound again for the next leg.
        weeks.reset();
        latest.bindAll(fullname, one);
        // The latest date is the greatest found across legs, and the year distances below are
        // summed across legs.
        if (latest.next()) figures.latest = std::max(figures.latest, latest.date(0));
        latest.reset();
        total.bindAll(fullname, one, year);
        if (total.next()) {
            figures.yearKilometres += total.real(0);
            figures.yearMiles += total.real(1);
        }
        total.reset();
    }
    readTogether.commit();
    return figures;
}
