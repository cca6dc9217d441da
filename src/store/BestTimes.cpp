#include "store/BestTimes.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "store/Database.h"

namespace {

// The swims of one event: a swimmer's stroke and distance on a course, the
// course compared exactly. The operands are SQL expressions of the statement
// (columns or parameters), never values.
QString eventSwims(const QString& fullname, const QString& stroke, const QString& distance,
                   const QString& course) {
    return QStringLiteral(
               "times.fullname = %1 AND times.stroke = %2 AND times.distance = %3 "
               "AND times.course = %4 COLLATE BINARY")
        .arg(fullname, stroke, distance, course);
}

// The rule of a best time, written here alone: the fastest, and of equal times
// the first logged. The event index holds each event's swims in that order,
// so the best is one seek to the first entry of the event's run.
const QString kBestFirst = QStringLiteral(" ORDER BY totaltimeinseconds, counter LIMIT 1");

const QString kAskedEvent =
    eventSwims(QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?"));

// The key (`counter`) of an event's best row, for a statement that looks up
// many best times at once and reads each best row by its key.
QString bestKey(const QString& fullname, const QString& stroke, const QString& distance,
                const QString& course) {
    return QStringLiteral("(SELECT counter FROM times WHERE ") +
           eventSwims(fullname, stroke, distance, course) + kBestFirst + QLatin1Char(')');
}

// The columns a best time shows, in the order readBestTime reads them.
const QString kBestTimeColumns = QStringLiteral(
    "SELECT totaltimeinseconds, swimtime, Date, pool, event, position, memo, "
    "improvement FROM times WHERE ");
const QString kBestTimeSql = kBestTimeColumns + kAskedEvent + kBestFirst;
const QString kBestTimeTextSql =
    QStringLiteral("SELECT totaltimeinseconds, swimtime FROM times WHERE ") + kAskedEvent +
    kBestFirst;
// The date is only a filter on the event's swims, walked fastest first: the
// unary plus keeps the planner from walking all the swimmer's swims by date
// instead (a long log took seconds a sheet).
const QString kBestTimeUptoSql =
    kBestTimeColumns + kAskedEvent + QStringLiteral(" AND +times.Date <= ?") + kBestFirst;

// A best time of this total, or nothing when the total is the mark of "no
// time" or above it.
std::optional<BestTime> bestOfTotal(double stored) {
    const float total = float(stored);
    if (!(total < kNoBestTotal)) return std::nullopt;
    BestTime best;
    best.total = total;
    return best;
}

// A best row of kBestTimeColumns, or with `detail` TimeAndTotal of
// kBestTimeTextSql.
std::optional<BestTime> readBestTime(Statement& query,
                                     BestTimeDetail detail = BestTimeDetail::All) {
    if (!query.next()) return std::nullopt;
    std::optional<BestTime> best = bestOfTotal(query.real(0));
    if (!best) return std::nullopt;
    best->time_text = query.text(1);
    if (detail == BestTimeDetail::TimeAndTotal) return best;
    best->date = query.date(2);
    best->pool = query.text(3);
    best->event = query.text(4);
    best->position = int(query.integer(5));
    best->memo = query.text(6);
    best->improvement = float(query.real(7));
    return best;
}

}  // namespace

float best_total_after(const std::optional<BestTime>& best) {
    return best ? best->total : kNoBestTotal;
}

BestTimeFinder::BestTimeFinder(Database& db, BestTimeDetail detail)
    : m_detail(detail),
      m_query(db.prepare(detail == BestTimeDetail::All ? kBestTimeSql : kBestTimeTextSql)) {}

std::optional<BestTime> BestTimeFinder::find(const QString& fullname, const QString& stroke,
                                             int distance, const QString& course) {
    m_query.bindAll(fullname, stroke, distance, course);
    std::optional<BestTime> best = readBestTime(m_query, m_detail);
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

std::optional<qint64> previous_best_total(Database& db, const QString& fullname,
                                          const QString& stroke, int distance,
                                          const QString& course, qint64 excludeCounter) {
    // A swim at the mark of "no time" is nothing to improve on.
    Statement query =
        db.prepare(QStringLiteral("SELECT min(totaltimeinseconds) FROM times WHERE ") +
                   kAskedEvent + QStringLiteral(" AND counter <> ? AND totaltimeinseconds < ?"));
    query.bindAll(fullname, stroke, distance, course, excludeCounter, double(kNoBestTotal));
    if (!query.next() || query.isNull(0)) return std::nullopt;
    return qint64(std::nearbyint(query.real(0)));
}

namespace {

// How many askers and events one statement takes: three parameters each, well
// within the engine's limit of bound parameters.
constexpr size_t kAskersPerStatement = 50;
constexpr size_t kEventsPerStatement = 150;

QString valuesRows(size_t count) {
    QStringList rows;
    for (size_t i = 0; i < count; ++i) rows << QStringLiteral("(?, ?, ?)");
    return rows.join(QStringLiteral(", "));
}

// Each asked event's best row of each asker, read by its key. `j` and `e`
// place each answer.
QString writeBestTimesSql(size_t askers, size_t events) {
    return QStringLiteral("WITH asker(j, fullname, course) AS (VALUES ") + valuesRows(askers) +
           QStringLiteral("), asked(e, stroke, distance) AS (VALUES ") + valuesRows(events) +
           QStringLiteral(
               ") SELECT asked.e, asker.j, best.counter, best.totaltimeinseconds, "
               "best.swimtime FROM asked CROSS JOIN asker "
               "LEFT JOIN times AS best ON best.counter = ") +
           bestKey(QStringLiteral("asker.fullname"), QStringLiteral("asked.stroke"),
                   QStringLiteral("asked.distance"), QStringLiteral("asker.course"));
}

// The same, written once for each number of askers and events: a comparison
// asks it every time it is filled.
const QString& bestTimesSql(size_t askers, size_t events) {
    thread_local std::map<std::pair<size_t, size_t>, QString> written;
    QString& sql = written[{askers, events}];
    if (sql.isEmpty()) sql = writeBestTimesSql(askers, events);
    return sql;
}

}  // namespace

std::vector<std::optional<BestTime>> best_times_of(Database& db,
                                                   const std::vector<BestTimeAsker>& askers,
                                                   const std::vector<SwimEvent>& events) {
    const size_t n = askers.size();
    std::vector<std::optional<BestTime>> bests(events.size() * n);
    for (size_t firstAsker = 0; firstAsker < n; firstAsker += kAskersPerStatement) {
        const size_t askerCount = std::min(kAskersPerStatement, n - firstAsker);
        for (size_t firstEvent = 0; firstEvent < events.size(); firstEvent += kEventsPerStatement) {
            const size_t eventCount = std::min(kEventsPerStatement, events.size() - firstEvent);
            Statement query = db.prepare(bestTimesSql(askerCount, eventCount));
            int parameter = 0;
            for (size_t j = firstAsker; j < firstAsker + askerCount; ++j) {
                query.bind(++parameter, qint64(j));
                query.bind(++parameter, askers[j].fullname);
                query.bind(++parameter, askers[j].course);
            }
            for (size_t e = firstEvent; e < firstEvent + eventCount; ++e) {
                query.bind(++parameter, qint64(e));
                query.bind(++parameter, events[e].stroke);
                query.bind(++parameter, events[e].distance);
            }
            while (query.next()) {
                const qint64 e = query.integer(0);
                const qint64 j = query.integer(1);
                if (query.isNull(2) || e < 0 || size_t(e) >= events.size() || j < 0 ||
                    size_t(j) >= n) {
                    continue;
                }
                std::optional<BestTime> best = bestOfTotal(query.real(3));
                if (!best) continue;
                best->time_text = query.text(4);
                bests[size_t(e) * n + size_t(j)] = std::move(best);
            }
        }
    }
    return bests;
}

std::vector<SquadSwimmer> squad_best_times(Database& db, const QString& stroke, int distance,
                                           const QString& course) {
    Statement query = db.prepare(
        QStringLiteral("SELECT s.fullname, s.Dateofbirth, s.gender, s.Grade, best.counter, "
                       "best.totaltimeinseconds, best.swimtime, best.pool, best.event "
                       "FROM swimmers AS s LEFT JOIN times AS best ON best.counter = ") +
        bestKey(QStringLiteral("s.fullname"), QStringLiteral("?1"), QStringLiteral("?2"),
                QStringLiteral("?3")) +
        QStringLiteral(" WHERE s.Amendable <> 0 ORDER BY s.rowid"));
    query.bindAll(stroke, distance, course);
    std::vector<SquadSwimmer> squad;
    while (query.next()) {
        SquadSwimmer swimmer;
        swimmer.fullname = query.text(0);
        swimmer.birthday = query.date(1);
        swimmer.gender = query.text(2);
        swimmer.grade = query.text(3);
        if (!query.isNull(4)) swimmer.best = bestOfTotal(query.real(5));
        if (swimmer.best) {
            swimmer.best->time_text = query.text(6);
            swimmer.best->pool = query.text(7);
            swimmer.best->event = query.text(8);
        }
        squad.push_back(std::move(swimmer));
    }
    return squad;
}
