#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Database;
class Statement;

// One logged swim: a `times` row, as every screen and lookup reads and writes it.
struct TimeRow {
    qint64 counter = 0;  // the row's key; 0 for a swim not stored yet
    QString fullname;
    QString stroke;
    int distance = 0;
    QDate date;
    QString swimtime;                   // time text "mm:ss.hh"
    qint64 total = 0;                   // time in hundredths
    std::optional<double> improvement;  // seconds; none when nothing is stored
    QString pool;
    QString event;
    std::optional<int> position;  // none when nothing is stored
    QString memo;
    QString course;
};

// The row a statement selecting every column of `times` stands on.
TimeRow read_time_row(const Statement& row);

// The swim of a `times` key, or nothing when there is none.
std::optional<TimeRow> time_row_by_key(Database& db, qint64 counter);

// One swimmer's swims on one course, of one stroke and one distance or of all
// of them.
struct TimeSelection {
    QString swimmer;
    std::optional<QString> stroke;  // none: every stroke
    std::optional<int> distance;    // none: every distance
    QString course;                 // a course code; empty when no course is chosen
};

enum class TimeOrder { ByTime, ByDate, NewestFirst };

// The swims of a selection: by time or by date, grouped by stroke and distance
// (distances in numeric order), within each event fastest first or newest
// first; or newest first throughout. The course is compared exactly, so a swim
// stored without a course never matches one.
std::vector<TimeRow> time_rows(Database& db, const TimeSelection& selection, TimeOrder order);
