#include "ScreenFloors.h"

#include <sqlite3.h>

#include <QByteArray>
#include <optional>

#include "RefreshFloor.h"
#include "common/Periods.h"
#include "store/Database.h"

namespace {

void bindText(sqlite3_stmt* stmt, int index, const QByteArray& text) {
    sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_STATIC);
}

std::optional<double> optionalReal(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_double(stmt, column);
}

}  // namespace

FloorStatements::FloorStatements(Database& db)
    : m_db(db.handle()), m_begin(prepare("BEGIN")), m_commit(prepare("COMMIT")) {}

FloorStatements::~FloorStatements() {
    for (sqlite3_stmt* stmt : m_statements) sqlite3_finalize(stmt);
}

sqlite3_stmt* FloorStatements::prepare(const char* sql) {
    m_statements.push_back(floor_prepare(m_db, sql));
    return m_statements.back();
}

void FloorStatements::begin() {
    floor_step(m_db, m_begin);
    sqlite3_reset(m_begin);
}

void FloorStatements::commit() {
    floor_step(m_db, m_commit);
    sqlite3_reset(m_commit);
}

TriListFloor::TriListFloor(Database& db)
    : FloorStatements(db),
      m_rows(prepare("SELECT logdate, swimdistm, swimdistkm, swimdistmile, swimtime, "
                     "swimtimealpha, trinote, route, avhr, maxhr FROM tridata "
                     "WHERE fullname = ?1 AND trileg = ?2 ORDER BY logdate DESC, triid DESC")) {}

std::vector<TriSession> TriListFloor::rows(const QString& swimmer, const QString& leg) {
    const QByteArray name = swimmer.toUtf8();
    const QByteArray legName = leg.toUtf8();
    std::vector<TriSession> rows;
    begin();
    bindText(m_rows, 1, name);
    bindText(m_rows, 2, legName);
    while (floor_step(m_db, m_rows)) {
        TriSession& row = rows.emplace_back();
        row.logdate = floor_date(m_rows, 0);
        row.metres = sqlite3_column_double(m_rows, 1);
        row.kilometres = sqlite3_column_double(m_rows, 2);
        row.miles = sqlite3_column_double(m_rows, 3);
        row.seconds = qint64(sqlite3_column_double(m_rows, 4));
        row.time_text = floor_text(m_rows, 5);
        row.note = floor_text(m_rows, 6);
        row.route = floor_text(m_rows, 7);
        row.avhr = optionalReal(m_rows, 8);
        row.maxhr = optionalReal(m_rows, 9);
    }
    sqlite3_reset(m_rows);
    commit();
    return rows;
}

TriWeeksFloor::TriWeeksFloor(Database& db)
    : FloorStatements(db),
      m_window(prepare("SELECT absweek, swimdistm, swimdistkm, swimdistmile FROM tridata "
                       "WHERE fullname = ?1 AND trileg = ?2 AND absweek BETWEEN ?3 AND ?4")),
      m_all(prepare("SELECT count(*), total(swimdistm), total(swimdistkm), total(swimdistmile) "
                    "FROM tridata WHERE fullname = ?1 AND trileg = ?2")) {}

PeriodFloorAnswer TriWeeksFloor::answer(const QString& swimmer, const QString& leg,
                                        const QDate& picked, DistanceUnit unit) {
    const PeriodWindow window = week_window(picked, kWeeksShown);
    const QByteArray name = swimmer.toUtf8();
    const QByteArray legName = leg.toUtf8();
    PeriodFloorAnswer answer;
    answer.bars.assign(window.keys.size(), 0.0);
    begin();
    bindText(m_window, 1, name);
    bindText(m_window, 2, legName);
    sqlite3_bind_int64(m_window, 3, window.keys.front());
    sqlite3_bind_int64(m_window, 4, window.keys.back());
    while (floor_step(m_db, m_window)) {
        const auto bar = window.barOf(sqlite3_column_int64(m_window, 0));
        if (!bar) continue;
        answer.bars[*bar] +=
            Distance3{sqlite3_column_double(m_window, 1), sqlite3_column_double(m_window, 2),
                      sqlite3_column_double(m_window, 3)}
                .in(unit);
        ++answer.inWindow;
    }
    sqlite3_reset(m_window);
    bindText(m_all, 1, name);
    bindText(m_all, 2, legName);
    floor_step(m_db, m_all);
    answer.all = sqlite3_column_int(m_all, 0);
    answer.gross = Distance3{sqlite3_column_double(m_all, 1), sqlite3_column_double(m_all, 2),
                             sqlite3_column_double(m_all, 3)}
                       .in(unit);
    sqlite3_reset(m_all);
    commit();
    return answer;
}

DiaryPeriodFloor::DiaryPeriodFloor(Database& db)
    : FloorStatements(db),
      m_weeks(prepare("SELECT absweek, distance FROM diary "
                      "WHERE fullname = ?1 AND absweek BETWEEN ?2 AND ?3")),
      m_months(prepare("SELECT absmonth, distance FROM diary "
                       "WHERE fullname = ?1 AND absmonth BETWEEN ?2 AND ?3")),
      m_totals(prepare(kTrainingTotalsSql)) {}

PeriodFloorAnswer DiaryPeriodFloor::weeks(const QString& swimmer, const QDate& picked,
                                          const QDate& today) {
    return answer(m_weeks, week_window(picked, kWeeksShown).keys, swimmer, picked, today);
}

PeriodFloorAnswer DiaryPeriodFloor::months(const QString& swimmer, const QDate& picked,
                                           const QDate& today) {
    return answer(m_months, month_window(picked, kMonthsShown).keys, swimmer, picked, today);
}

PeriodFloorAnswer DiaryPeriodFloor::answer(sqlite3_stmt* window, const std::vector<qint64>& keys,
                                           const QString& swimmer, const QDate& picked,
                                           const QDate& today) {
    const QByteArray name = swimmer.toUtf8();
    PeriodWindow bars;
    bars.keys = keys;
    PeriodFloorAnswer answer;
    answer.bars.assign(keys.size(), 0.0);
    begin();
    answer.totals =
        floor_training_totals(m_db, m_totals, name, picked.year(), picked.month(), today);
    answer.all = answer.totals.total_sessions;
    bindText(window, 1, name);
    sqlite3_bind_int64(window, 2, keys.front());
    sqlite3_bind_int64(window, 3, keys.back());
    while (floor_step(m_db, window)) {
        const auto bar = bars.barOf(sqlite3_column_int64(window, 0));
        if (!bar) continue;
        answer.bars[*bar] += double(sqlite3_column_int64(window, 1));
        ++answer.inWindow;
    }
    sqlite3_reset(window);
    commit();
    return answer;
}
