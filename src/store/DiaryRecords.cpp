/*
 * Reads and writes a swimmer's training diary rows through prepared, bound statements on the
 * shared Database connection. Every insert and update derives the stored period columns from the
 * session's date with period_numbers, so a caller supplies only the session itself. Rows come back
 * as StoredSession, DiaryExportRow, DiaryDistance or TrainingTotals, and columns are read by name
 * or by position. Writes that touch several rows run in one Transaction, so a failure leaves none
 * of them changed.
 */
#include "store/DiaryRecords.h"

#include "common/Events.h"
#include "common/Periods.h"
#include "store/Database.h"

namespace {

// The columns every write sets, in the order of the bound values below.
void bindColumns(Statement& statement, const DiaryRow& session, const QString& fullname) {
    // The month, year and week numbers are derived from the date here rather than taken from the
    // caller, so they always match the stored Date.
    const PeriodNumbers numbers = period_numbers(session.date);
    // Fourteen values bound to parameters 1 to 14. Callers that add Course bind it at 15, and
    // amend_session binds the key after that.
    statement.bindAll(fullname, session.distance, session.date, numbers.month, numbers.year,
                      session.note, numbers.absmonth, session.coach, session.pool,
                      session.start_time, session.duration, numbers.absweek, numbers.weeknum,
                      session.bignote);
}

const QString kWrittenColumns = QStringLiteral(
    "fullname, distance, Date, Month, year, note, absmonth, coach, pool, start_time, "
    "duration, absweek, weeknum, bignote");

// Returns the new row's "Auto-count" key, read from the connection right after the insert runs.
qint64 insertRow(Database& db, const DiaryRow& session, const QString& fullname) {
    // An empty course leaves Course out of the column list entirely, so an insert gets the
    // column's default instead of an empty string.
    const bool withCourse = !session.course.isEmpty();
    Statement insert =
        db.prepare(QStringLiteral("INSERT INTO diary (") + kWrittenColumns +
                   (withCourse ? QStringLiteral(", Course") : QString()) +
                   QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?") +
                   (withCourse ? QStringLiteral(", ?") : QString()) + QStringLiteral(")"));
    bindColumns(insert, session, fullname);
    if (withCourse) insert.bind(15, normalize_course(session.course));
    insert.run();
    return db.lastInsertId();
}

// Ends in a space so that a WHERE clause can be appended directly.
const QString kSessionColumns = QStringLiteral(
    "SELECT \"Auto-count\", fullname, Date, distance, Month, weeknum, start_time, duration, "
    "pool, coach, note, Course, bignote FROM diary ");

StoredSession readSession(const Statement& query) {
    StoredSession session;
    // Fills the fields that StoredSession shares with DiaryRow, then adds the key and the stored
    // period numbers that only this query reads.
    static_cast<DiaryRow&>(session) = read_diary_row(query);
    session.key = query.integer("Auto-count");
    session.month = query.integer("Month");
    session.weeknum = query.integer("weeknum");
    return session;
}

std::vector<StoredSession> readSessions(Statement& query) {
    std::vector<StoredSession> sessions;
    while (query.next()) sessions.push_back(readSession(query));
    return sessions;
}

std::optional<qint64> wholeOrNothing(const Statement& row, const char* column) {
    if (row.isNull(column)) return std::nullopt;
    return row.integer(column);
}

}  // namespace

DiaryRow read_diary_row(const Statement& row) {
    DiaryRow session;
    session.fullname = row.text("fullname");
    session.distance = row.integer("distance");
    session.date = row.date("Date");
    session.note = row.text("note");
    session.coach = row.text("coach");
    session.pool = row.text("pool");
    // Keeps the "hh:mm" part, so a stored "07:30:00" is shown as "07:30".
    session.start_time = row.text("start_time").left(5);
    session.duration = row.integer("duration");
    session.course = row.text("Course");
    session.bignote = row.text("bignote");
    return session;
}

// Uses SELECT * so that every column read_diary_row asks for by name is present. An unknown key
// gives an empty optional.
std::optional<DiaryRow> diary_row_by_key(Database& db, qint64 key) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM diary WHERE \"Auto-count\" = ?"));
    query.bind(1, key);
    if (!query.next()) return std::nullopt;
    return read_diary_row(query);
}

// With copy_to set, the same session is stored a second time under that name. Both rows are
// written or neither is, and the returned key is that of the first row.
qint64 add_session(Database& db, const DiaryRow& session, const QString& copy_to) {
    Transaction tx(db);
    const qint64 key = insertRow(db, session, session.fullname);
    if (!copy_to.isEmpty()) insertRow(db, session, copy_to);
    tx.commit();
    return key;
}

bool amend_session(Database& db, qint64 key, const DiaryRow& session) {
    // As on insert, an empty course leaves the stored Course unchanged rather than clearing it.
    const bool withCourse = !session.course.isEmpty();
    Statement update = db.prepare(
        QStringLiteral("UPDATE diary SET fullname = ?, distance = ?, Date = ?, Month = ?, "
                       "year = ?, note = ?, absmonth = ?, coach = ?, pool = ?, start_time = ?, "
                       "duration = ?, absweek = ?, weeknum = ?, bignote = ?") +
        (withCourse ? QStringLiteral(", Course = ?") : QString()) +
        QStringLiteral(" WHERE \"Auto-count\" = ?"));
    bindColumns(update, session, session.fullname);
    // The key's placeholder moves with Course: it is 15 without a course and 16 with one.
    int next = 15;
    if (withCourse) update.bind(next++, normalize_course(session.course));
    update.bind(next, key);
    // Returns false when no row has the key.
    return update.run() > 0;
}

std::vector<StoredSession> sessions_oldest_first(Database& db, const QString& fullname) {
    Statement query = db.prepare(
        kSessionColumns + QStringLiteral("WHERE fullname = ? ORDER BY Date, \"Auto-count\""));
    query.bind(1, fullname);
    return readSessions(query);
}

std::vector<StoredSession> sessions_newest_first(Database& db, const QString& fullname,
                                                 const QDate& from, const QDate& to,
                                                 bool notes_only) {
    // Dates are ISO text, so they compare as text; the upper bound is the day
    // after `to`, so a stored date that carries a time of day still counts.
    QString sql = kSessionColumns + QStringLiteral("WHERE fullname = ?1");
    // Numbered placeholders let either bound be left out without renumbering the others: with no
    // `from`, the text has only ?1 and ?3.
    if (from.isValid()) sql += QStringLiteral(" AND Date >= ?2");
    if (to.isValid()) sql += QStringLiteral(" AND Date < ?3");
    // length(NULL) is NULL, so both NULL and empty notes are left out.
    if (notes_only) sql += QStringLiteral(" AND length(note) > 0");
    sql += QStringLiteral(" ORDER BY Date DESC, \"Auto-count\" DESC");
    Statement query = db.prepare(sql);
    query.bind(1, fullname);
    if (from.isValid()) query.bind(2, from);
    if (to.isValid()) query.bind(3, to.addDays(1));
    return readSessions(query);
}

bool has_sessions(Database& db, const QString& fullname) {
    // LIMIT 1 stops at the first match, so the answer costs one row whatever the number of
    // sessions.
    Statement query = db.prepare(QStringLiteral("SELECT 1 FROM diary WHERE fullname = ? LIMIT 1"));
    query.bind(1, fullname);
    return query.next();
}

int delete_session(Database& db, qint64 key) {
    return db.execute(QStringLiteral("DELETE FROM diary WHERE \"Auto-count\" = ?"), key);
}

int delete_sessions(Database& db, const std::vector<qint64>& keys) {
    Transaction tx(db);
    // One statement is prepared and reused for every key. reset() before each bind readies it for
    // the next run.
    Statement statement = db.prepare(QStringLiteral("DELETE FROM diary WHERE \"Auto-count\" = ?"));
    int deleted = 0;
    for (const qint64 key : keys) {
        statement.reset();
        statement.bind(1, key);
        // A key given twice adds nothing the second time, since its row is already gone. An empty
        // list deletes nothing and returns 0.
        deleted += statement.run();
    }
    tx.commit();
    return deleted;
}

QString diary_distances_sql(DiaryPeriod period) {
    // A key stored with a fraction counts in the bar of its whole part, as
    // the graphs read it, so the upper bound is the key after the last.
    return period == DiaryPeriod::Week
               ? QStringLiteral(
                     "SELECT distance, absweek FROM diary WHERE fullname = ?1 AND "
                     "absweek >= ?2 AND absweek < ?3")
               : QStringLiteral(
                     "SELECT distance, absmonth FROM diary WHERE fullname = ?1 AND "
                     "absmonth >= ?2 AND absmonth < ?3");
}

std::vector<DiaryDistance> read_diary_distances(Database& db, const QString& fullname,
                                                DiaryPeriod period, qint64 first, qint64 last) {
    Statement query = db.prepare(diary_distances_sql(period));
    // Binding last + 1 makes the range half-open: with first 10 and last 12, a row keyed 12.5
    // falls inside [10, 13).
    query.bindAll(fullname, first, last + 1);
    std::vector<DiaryDistance> rows;
    while (query.next()) {
        DiaryDistance row;
        row.distance = query.integer(0);
        (period == DiaryPeriod::Week ? row.absweek : row.absmonth) = query.integer(1);
        rows.push_back(row);
    }
    return rows;
}

std::vector<DiaryExportRow> read_diary_sessions(Database& db, const QString& fullname) {
    Statement query = db.prepare(
        QStringLiteral("SELECT Date, start_time, pool, Course, coach, Month, weeknum, distance, "
                       "duration, note, bignote FROM diary WHERE fullname = ? "
                       "ORDER BY Date, \"Auto-count\""));
    query.bindAll(fullname);
    std::vector<DiaryExportRow> rows;
    while (query.next()) {
        DiaryExportRow row;
        row.date = query.date("Date");
        row.start_time = query.text("start_time");
        row.pool = query.text("pool");
        row.course = query.text("Course");
        row.coach = query.text("coach");
        // A NULL stays an empty optional rather than becoming 0, so a blank cell is kept apart
        // from a stored zero.
        row.month = wholeOrNothing(query, "Month");
        row.weeknum = wholeOrNothing(query, "weeknum");
        row.distance = wholeOrNothing(query, "distance");
        row.duration = wholeOrNothing(query, "duration");
        row.note = query.text("note");
        row.bignote = query.text("bignote");
        rows.push_back(std::move(row));
    }
    return rows;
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
    // ?2 and ?3 each appear in several places, and every occurrence takes the single bound value.
    query.bindAll(fullname, year, month);
    TrainingTotals totals;
    totals.first_date = today;
    // An aggregate query without GROUP BY always yields one row, so a swimmer with no sessions is
    // found by a count of 0. The totals then keep their defaults, with today as the first date.
    if (!query.next() || query.integer(0) == 0) return totals;
    totals.total_sessions = qint32(query.integer(0));
    // total() returns a real and gives 0.0 rather than NULL when nothing matches. A CASE without
    // ELSE yields NULL for other rows, and total() skips those, so total(CASE … THEN 1 END) counts
    // only matching rows.
    totals.total_distance = qint32(query.real(1));
    const QDate first = query.date(2);
    // min(Date) compares the ISO text, which puts the earliest date first. A value that does not
    // parse as a date leaves today in place.
    if (first.isValid()) totals.first_date = first;
    totals.year_distance = qint32(query.real(3));
    totals.year_sessions = qint32(query.real(4));
    totals.month_distance = qint32(query.real(5));
    totals.month_sessions = qint32(query.real(6));
    return totals;
}
