/*
 * Reads what one refresh of the front screen shows for a swimmer in two ways and compares them.
 * program_refresh goes through read_swimmer_figures and flattens its best-time grid into the cell
 * array. FloorQueries prepares its statements once and asks the same questions directly, between
 * BEGIN and COMMIT. Each statement is reset after use so it can run again. refresh_differences
 * lists every field where the two answers disagree, so the floor can be checked before it is
 * timed.
 */
#include "RefreshFloor.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QVariant>

#include "common/Events.h"
#include "shell/FrontScreen.h"
#include "store/Database.h"

namespace {

// Row-major by distance: with five strokes, distance 2 and stroke 3 give 2 * 5 + 3 = 13.
int cellIndex(size_t distanceIndex, size_t strokeIndex) {
    return int(distanceIndex * kStandardStrokes.size() + strokeIndex);
}

// Lowest total first, ties broken by counter, so one best row per event. ?1 and ?4 (name, course)
// are bound once per call, ?2 and ?3 (stroke, distance) once per cell.
const char* const kBestSql =
    "SELECT totaltimeinseconds, swimtime FROM times WHERE fullname = ?1 AND stroke = ?2 "
    "AND distance = ?3 AND course = ?4 COLLATE BINARY ORDER BY totaltimeinseconds, counter "
    "LIMIT 1";

template <typename T>
void compareField(QStringList& out, const QString& where, const char* field, const T& refresh,
                  const T& floor) {
    // Equal values add nothing; otherwise one line such as "100 Free time: refresh …, floor …",
    // with both values turned to text through QVariant.
    if (refresh == floor) return;
    out << QStringLiteral("%1 %2: refresh %3, floor %4")
               .arg(where, QLatin1String(field), QVariant::fromValue(refresh).toString(),
                    QVariant::fromValue(floor).toString());
}

}  // namespace

// One pass over the swimmer's diary rows. A CASE without ELSE gives NULL outside the year or
// month, and total() skips NULLs and gives 0.0 when nothing is left. Summing 1s therefore counts
// sessions in the period.
const char* const kTrainingTotalsSql =
    "SELECT count(*), total(distance), min(Date), "
    "total(CASE WHEN year = ?2 THEN distance END), total(CASE WHEN year = ?2 THEN 1 END), "
    "total(CASE WHEN year = ?2 AND Month = ?3 THEN distance END), "
    "total(CASE WHEN year = ?2 AND Month = ?3 THEN 1 END) FROM diary WHERE fullname = ?1";

// sqlite3_column_text is called before sqlite3_column_bytes so the byte count matches the
// converted text; an SQL NULL gives a null QString.
QString floor_text(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)) : QString();
}

QDate floor_date(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // An SQL NULL is passed to stored_date as an empty view.
    return stored_date(text ? QByteArrayView(text, sqlite3_column_bytes(stmt, column))
                            : QByteArrayView());
}

bool floor_step(sqlite3* db, sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Any result other than a row or the end resets the statement before the DbError is thrown.
    sqlite3_reset(stmt);
    throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)), QStringLiteral("floor"));
}

sqlite3_stmt* floor_prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    // A length of -1 makes the engine read the SQL up to its terminating NUL.
    const int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The statement is finalized before the throw; finalizing a null handle does nothing.
        sqlite3_finalize(stmt);
        throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(db)), QStringLiteral("floor"));
    }
    return stmt;
}

TrainingTotals floor_training_totals(sqlite3* db, sqlite3_stmt* totalsQuery,
                                     const QByteArray& swimmer, int year, int month,
                                     const QDate& today) {
    sqlite3_bind_text(totalsQuery, 1, swimmer.constData(), int(swimmer.size()), SQLITE_STATIC);
    sqlite3_bind_int(totalsQuery, 2, year);
    sqlite3_bind_int(totalsQuery, 3, month);
    // An aggregate without GROUP BY always yields exactly one row, so the step's result is not
    // needed.
    floor_step(db, totalsQuery);
    TrainingTotals totals;
    totals.first_date = today;
    // With no sessions, the totals keep their defaults and the first date stays `today`.
    if (sqlite3_column_int(totalsQuery, 0) > 0) {
        totals.total_sessions = sqlite3_column_int(totalsQuery, 0);
        // total() returns a double, which is truncated to qint32.
        totals.total_distance = qint32(sqlite3_column_double(totalsQuery, 1));
        const QDate first = floor_date(totalsQuery, 2);
        if (first.isValid()) totals.first_date = first;
        totals.year_distance = qint32(sqlite3_column_double(totalsQuery, 3));
        totals.year_sessions = qint32(sqlite3_column_double(totalsQuery, 4));
        totals.month_distance = qint32(sqlite3_column_double(totalsQuery, 5));
        totals.month_sessions = qint32(sqlite3_column_double(totalsQuery, 6));
    }
    // Resetting here leaves the shared statement ready for the next call.
    sqlite3_reset(totalsQuery);
    return totals;
}

RefreshAnswers program_refresh(Database& db, const QString& swimmer, const QString& course,
                               const QDate& today) {
    const FrontScreenAnswers read = read_swimmer_figures(db, swimmer, course, today);
    RefreshAnswers answers;
    answers.picture = read.picture;
    // Copies grid [d][s] to the flat position cellIndex(d, s), the same layout that
    // FloorQueries::answers fills.
    for (size_t d = 0; d < kStandardDistances.size(); ++d) {
        for (size_t s = 0; s < kStandardStrokes.size(); ++s) {
            answers.cells[size_t(cellIndex(d, s))] = read.bests[d][s];
        }
    }
    answers.logged = read.logged;
    answers.totals = read.totals;
    return answers;
}

// prepare uses m_db, so m_db must stay declared before the statement members; initializers run in
// declaration order.
FloorQueries::FloorQueries(Database& db)
    : m_db(db.handle()),
      m_begin(prepare("BEGIN")),
      m_commit(prepare("COMMIT")),
      // The header's picture: the named swimmer's row first, any row saying
      // that a swimmer is stored.
      m_picture(prepare("SELECT image, fullname = ?1 FROM swimmers ORDER BY 2 DESC, rowid "
                        "LIMIT 1")),
      m_best(prepare(kBestSql)),
      m_count(prepare("SELECT count(*) FROM times WHERE fullname = ?1")),
      m_latest(prepare("SELECT max(Date) FROM times WHERE fullname = ?1")),
      m_totals(prepare(kTrainingTotalsSql)) {}

FloorQueries::~FloorQueries() {
    // Finalizes all seven statements, one by one.
    for (sqlite3_stmt* stmt : {m_begin, m_commit, m_picture, m_best, m_count, m_latest, m_totals}) {
        sqlite3_finalize(stmt);
    }
}

sqlite3_stmt* FloorQueries::prepare(const char* sql) {
    return floor_prepare(m_db, sql);
}

RefreshAnswers FloorQueries::answers(const QString& swimmer, const QString& course,
                                     const QDate& today) {
    RefreshAnswers answers;
    const QByteArray name = swimmer.toUtf8();
    const QByteArray code = course.toUtf8();

    // BEGIN opens one read transaction, so every query below sees the same snapshot until COMMIT.
    floor_step(m_db, m_begin);
    sqlite3_reset(m_begin);

    sqlite3_bind_text(m_picture, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    // Any row means at least one swimmer is stored. The image is taken only when the second column
    // (fullname = ?1) is true, which ORDER BY 2 DESC puts first.
    if (floor_step(m_db, m_picture)) {
        answers.picture.anySwimmer = true;
        if (sqlite3_column_int(m_picture, 1) != 0) answers.picture.image = floor_text(m_picture, 0);
    }
    sqlite3_reset(m_picture);

    sqlite3_bind_text(m_best, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    sqlite3_bind_text(m_best, 4, code.constData(), int(code.size()), SQLITE_STATIC);
    // Built once on the first call and then kept, so the stroke bytes bound with SQLITE_STATIC
    // stay valid across calls.
    static const std::array<QByteArray, 5> strokes = {
        kStandardStrokes[0].toUtf8(), kStandardStrokes[1].toUtf8(), kStandardStrokes[2].toUtf8(),
        kStandardStrokes[3].toUtf8(), kStandardStrokes[4].toUtf8()};
    for (size_t d = 0; d < kStandardDistances.size(); ++d) {
        for (size_t s = 0; s < kStandardStrokes.size(); ++s) {
            BestTime& cell = answers.cells[size_t(cellIndex(d, s))];
            // Cells that are not standard events get kNoEvent and are never queried.
            if (!is_standard_event(kStandardStrokes[s], kStandardDistances[d])) {
                cell.time_text = kNoEvent;
                continue;
            }
            const QByteArray& stroke = strokes[s];
            sqlite3_bind_text(m_best, 2, stroke.constData(), int(stroke.size()), SQLITE_STATIC);
            sqlite3_bind_int(m_best, 3, kStandardDistances[d]);
            // Stays kNoTime unless a row comes back with a total below kNoBestTotal.
            cell.time_text = kNoTime;
            if (sqlite3_step(m_best) == SQLITE_ROW) {
                const float total = float(sqlite3_column_double(m_best, 0));
                if (total < kNoBestTotal) {
                    cell.total = total;
                    cell.time_text = floor_text(m_best, 1);
                }
            }
            sqlite3_reset(m_best);
        }
    }

    sqlite3_bind_text(m_count, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    floor_step(m_db, m_count);
    // count(*) always yields one row, zero when the swimmer has no times.
    answers.logged.count = sqlite3_column_int(m_count, 0);
    sqlite3_reset(m_count);
    sqlite3_bind_text(m_latest, 1, name.constData(), int(name.size()), SQLITE_STATIC);
    floor_step(m_db, m_latest);
    // max(Date) is NULL when there are no times, and floor_date then reads an empty view.
    answers.logged.latest = floor_date(m_latest, 0);
    sqlite3_reset(m_latest);

    // The year and month come from `today`, which also serves as the first date when there are no
    // sessions.
    answers.totals =
        floor_training_totals(m_db, m_totals, name, today.year(), today.month(), today);

    floor_step(m_db, m_commit);
    sqlite3_reset(m_commit);
    return answers;
}

QStringList FloorQueries::totalsPlan() {
    sqlite3_stmt* plan =
        prepare((QByteArray("EXPLAIN QUERY PLAN ") + kTrainingTotalsSql).constData());
    QStringList lines;
    while (sqlite3_step(plan) == SQLITE_ROW) lines << floor_text(plan, 3);
    sqlite3_finalize(plan);
    return lines;
}

QStringList refresh_differences(const RefreshAnswers& refresh, const RefreshAnswers& floor) {
    QStringList out;
    const QString header = QStringLiteral("header");
    compareField(out, header, "any swimmer", refresh.picture.anySwimmer, floor.picture.anySwimmer);
    // A missing image compares as "(none)", so one missing and one present image show up as a text
    // difference.
    compareField(out, header, "picture", refresh.picture.image.value_or(QStringLiteral("(none)")),
                 floor.picture.image.value_or(QStringLiteral("(none)")));
    // Every cell is compared, including the no-event cells, whose texts must match too.
    for (size_t d = 0; d < kStandardDistances.size(); ++d) {
        for (size_t s = 0; s < kStandardStrokes.size(); ++s) {
            const BestTime& a = refresh.cells[size_t(cellIndex(d, s))];
            const BestTime& b = floor.cells[size_t(cellIndex(d, s))];
            const QString where =
                QStringLiteral("%1 %2").arg(kStandardDistances[d]).arg(kStandardStrokes[s]);
            compareField(out, where, "time", a.time_text, b.time_text);
            compareField(out, where, "total", a.total, b.total);
        }
    }
    const QString logged = QStringLiteral("logged times");
    compareField(out, logged, "count", refresh.logged.count, floor.logged.count);
    compareField(out, logged, "latest", refresh.logged.latest, floor.logged.latest);
    const QString totals = QStringLiteral("training totals");
    const TrainingTotals& a = refresh.totals;
    const TrainingTotals& b = floor.totals;
    compareField(out, totals, "total distance", a.total_distance, b.total_distance);
    compareField(out, totals, "first date", a.first_date, b.first_date);
    compareField(out, totals, "year distance", a.year_distance, b.year_distance);
    compareField(out, totals, "month distance", a.month_distance, b.month_distance);
    compareField(out, totals, "total sessions", a.total_sessions, b.total_sessions);
    compareField(out, totals, "month sessions", a.month_sessions, b.month_sessions);
    compareField(out, totals, "year sessions", a.year_sessions, b.year_sessions);
    return out;
}
