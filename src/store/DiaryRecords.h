#pragma once

#include <QDate>
#include <QString>
#include <optional>

class Database;
class Statement;

// One training session: a `diary` row, as every screen and lookup reads and
// writes it (its period numbers are worked out from the date when written).
struct DiaryRow {
    QString fullname;
    qint64 distance = 0;
    QDate date;
    QString note;
    QString coach;
    QString pool;
    QString start_time = QStringLiteral("00:00");
    qint64 duration = 0;
    QString course;  // "SC", "LC", "SY"; empty when no course was chosen
    QString bignote;
};

// The row a statement selecting every column of `diary` stands on.
DiaryRow read_diary_row(const Statement& row);

// The session of a `diary` "Auto-count", or nothing when there is none.
std::optional<DiaryRow> diary_row_by_key(Database& db, qint64 key);
