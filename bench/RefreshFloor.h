#pragma once

// What one refresh of the main window's front screen shows for a swimmer, as
// the program reads it and as the engine alone can give it at the least cost
// (the benchmark's floor), with a field-by-field comparison of the two.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "store/BestTimes.h"
#include "store/DiaryRecords.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"

struct sqlite3;
struct sqlite3_stmt;
class Database;

inline constexpr int kMatrixCells = 35;  // 7 distances x 5 strokes, as the matrix lays them out

// What the refresh reads for the screen: of each cell of the matrix that is
// an event, the time text it shows ("no time" when there is none) and its
// total; a "--no event--" cell is not looked up and holds only that text.
struct RefreshAnswers {
    HeaderPicture picture;
    std::array<BestTime, kMatrixCells> cells;  // row by row: distance, then stroke
    LoggedTimes logged;
    TrainingTotals totals;
};

// The refresh as the main window runs it (read_swimmer_figures, one read
// transaction): the header's picture, the matrix's 29 lookups (one per event
// the matrix shows), the header's count and latest date, and the training
// totals of `today`'s year and month.
RefreshAnswers program_refresh(Database& db, const QString& swimmer, const QString& course,
                               const QDate& today);

// The same answers straight from the engine: one statement per question,
// prepared once, run in one read transaction; values read by position; of
// each event's best row only what the matrix shows, its time text, and the
// total that says whether it is a time at all.
class FloorQueries {
public:
    explicit FloorQueries(Database& db);
    ~FloorQueries();
    FloorQueries(const FloorQueries&) = delete;
    FloorQueries& operator=(const FloorQueries&) = delete;

    RefreshAnswers answers(const QString& swimmer, const QString& course, const QDate& today);

    // The engine's plan of the totals query, one line per step.
    QStringList totalsPlan();

private:
    sqlite3_stmt* prepare(const char* sql);

    sqlite3* m_db;
    sqlite3_stmt* m_begin;
    sqlite3_stmt* m_commit;
    sqlite3_stmt* m_picture;
    sqlite3_stmt* m_best;
    sqlite3_stmt* m_count;
    sqlite3_stmt* m_latest;
    sqlite3_stmt* m_totals;
};

// What the floors share: the training totals statement (over the covering
// index of the totals), reading a column as the program's values, stepping and
// preparing with the engine's failures thrown as DbError.
extern const char* const kTrainingTotalsSql;
QString floor_text(sqlite3_stmt* stmt, int column);
QDate floor_date(sqlite3_stmt* stmt, int column);
// Steps a statement: true on a row, false at the end.
bool floor_step(sqlite3* db, sqlite3_stmt* stmt);
sqlite3_stmt* floor_prepare(sqlite3* db, const char* sql);
// Runs the prepared totals statement for the swimmer (UTF-8), the year and the
// month; the first date is `today` when the swimmer has no session.
TrainingTotals floor_training_totals(sqlite3* db, sqlite3_stmt* totalsQuery,
                                     const QByteArray& swimmer, int year, int month,
                                     const QDate& today);

// Where two sets of answers differ, one line per field; empty when they agree.
QStringList refresh_differences(const RefreshAnswers& refresh, const RefreshAnswers& floor);
