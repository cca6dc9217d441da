/*
 * Reads a swimmer's diary rows for the distance graphs and the session file, each with one
 * prepared statement that binds the name and walks the result row by row. wholeOrNothing turns a
 * null column into an empty optional, so a missing week, month or number stays apart from zero.
 */
#include "trainingdiary/DiaryReads.h"

#include "store/Database.h"

namespace {

std::optional<qint64> wholeOrNothing(const Statement& row, const char* column) {
    if (row.isNull(column)) return std::nullopt;
    return row.integer(column);
}

}  // namespace

std::vector<DiaryDistance> read_diary_distances(Database& db, const QString& fullname) {
    Statement query = db.prepare(
        QStringLiteral("SELECT distance, absweek, absmonth FROM diary WHERE fullname = ? "
                       "ORDER BY Date DESC"));
    query.bindAll(fullname);
    std::vector<DiaryDistance> rows;
    while (query.next()) {
        // Only the period keys and the session numbers keep a null as empty; distance here is read
        // as a plain integer.
        rows.push_back({query.integer("distance"), wholeOrNothing(query, "absweek"),
                        wholeOrNothing(query, "absmonth")});
    }
    return rows;
}

std::vector<DiaryExportRow> read_diary_sessions(Database& db, const QString& fullname) {
    // Rows of the same Date keep the order of the "Auto-count" column.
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
