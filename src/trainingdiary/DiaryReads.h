#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Database;

// The reads of the `diary` table that the distance graphs and the session file
// need. Every statement of those screens is here, with the swimmer's name bound
// as a parameter.

// What a distance graph needs of one session. A period number the row does not
// hold is empty: such a row belongs to no bar.
struct DiaryDistance {
    qint64 distance = 0;
    std::optional<qint64> absweek;
    std::optional<qint64> absmonth;
};

// Every session of the swimmer, newest first.
std::vector<DiaryDistance> read_diary_distances(Database& db, const QString& fullname);

// One session as the session file writes it. A column that holds no value is
// empty (a null date, an empty text or an empty number), and is written as
// nothing.
struct DiaryExportRow {
    QDate date;
    QString start_time;  // as stored
    QString pool;
    QString course;
    QString coach;
    std::optional<qint64> month;
    std::optional<qint64> weeknum;
    std::optional<qint64> distance;
    std::optional<qint64> duration;
    QString note;
    QString bignote;
};

// Every session of the swimmer, oldest first (rows without a date first of all).
std::vector<DiaryExportRow> read_diary_sessions(Database& db, const QString& fullname);
