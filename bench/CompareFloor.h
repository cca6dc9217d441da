#pragma once

// What a comparison screen shows of its swimmers' best times (two swimmers on
// one course, or one swimmer on the three courses), as the program fills it
// and as the engine alone can give it at the least cost (the benchmark's
// floor), with a comparison of the two.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "swimtimes/CompareTimes.h"

struct sqlite3;
struct sqlite3_stmt;
class Database;

// A swimmer and a course whose best times a comparison shows.
using Asker = std::pair<QString, QString>;

// The time text of every standard event for each asker, stroke by stroke and
// within a stroke distance by distance, the askers of an event side by side:
// the entry of stroke s, distance d and asker j is at (s x 7 + d) x n + j.
// "no time" where there is none.
using ComparisonTimes = std::vector<QString>;

// The times a comparison's grid shows, in that layout: each row's time cells
// under its event, "no time" for the events without a row.
ComparisonTimes shown_comparison_times(const std::vector<ComparisonLine>& lines, size_t askers);

// The same times straight from the engine: one prepared statement seeking each
// event's best row of each asker, all in one read transaction; values read by
// position.
class CompareFloor {
public:
    explicit CompareFloor(Database& db);
    ~CompareFloor();
    CompareFloor(const CompareFloor&) = delete;
    CompareFloor& operator=(const CompareFloor&) = delete;

    ComparisonTimes times(const std::vector<Asker>& askers);

private:
    sqlite3* m_db;
    sqlite3_stmt* m_begin;
    sqlite3_stmt* m_commit;
    sqlite3_stmt* m_best;
};

// Where two sets of times differ, one line per entry; empty when they agree.
QStringList comparison_differences(const ComparisonTimes& shown, const ComparisonTimes& floor,
                                   const std::vector<Asker>& askers);
