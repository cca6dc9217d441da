#include "store/DiaryRecords.h"

#include "store/Database.h"

DiaryRow read_diary_row(const Statement& row) {
    DiaryRow session;
    session.fullname = row.text("fullname");
    session.distance = row.integer("distance");
    session.date = row.date("Date");
    session.note = row.text("note");
    session.coach = row.text("coach");
    session.pool = row.text("pool");
    session.start_time = row.text("start_time").left(5);
    session.duration = row.integer("duration");
    session.course = row.text("Course");
    session.bignote = row.text("bignote");
    return session;
}

std::optional<DiaryRow> diary_row_by_key(Database& db, qint64 key) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM diary WHERE \"Auto-count\" = ?"));
    query.bind(1, key);
    if (!query.next()) return std::nullopt;
    return read_diary_row(query);
}
