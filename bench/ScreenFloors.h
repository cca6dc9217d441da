#pragma once

// The least the engine needs for what the analysis screens and the period
// graphs show (the benchmark's floors of those screens): each a statement or
// two prepared once, run in one read transaction, values read by position
// through the engine's C API.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "BenchLines.h"
#include "common/Distances.h"
#include "store/DiaryRecords.h"
#include "store/TriData.h"

struct sqlite3;
struct sqlite3_stmt;
class Database;

// Prepared statements, finalized with the floor.
class FloorStatements {
public:
    explicit FloorStatements(Database& db);
    ~FloorStatements();
    FloorStatements(const FloorStatements&) = delete;
    FloorStatements& operator=(const FloorStatements&) = delete;

protected:
    sqlite3_stmt* prepare(const char* sql);
    void begin();
    void commit();

    sqlite3* m_db;

private:
    std::vector<sqlite3_stmt*> m_statements;
    sqlite3_stmt* m_begin;
    sqlite3_stmt* m_commit;
};

// One row of an analysis list: the columns the lists show (the pace and
// speed columns are worked out from them as a row is drawn).
struct TriListRow {
    QDate logdate;
    double metres = 0;
    double kilometres = 0;
    double miles = 0;
    qint64 seconds = 0;
    QString time_text;
    QString note;
    // Bike and run only.
    QString route;
    std::optional<double> avhr;
    std::optional<double> maxhr;
};

// What an analysis list of a swimmer's sessions of one leg shows, and with
// `chart` what its graph adds: every row newest first, read into room made
// from a count, the totals added as the rows come, the totals' texts as the
// boxes show them (swims: metres, miles, time; bike and run: the distance in
// the unit, time), and the chart of the distances in the unit, oldest first,
// each day's label made once. The figures: the count, the chart's values,
// the texts and the chart's labels.
class TriListFloor : public FloorStatements {
public:
    TriListFloor(Database& db, const QString& leg, DistanceUnit unit, bool chart);
    Figures read(const QString& swimmer);

private:
    QByteArray m_leg;
    DistanceUnit m_unit;
    bool m_chart;
    bool m_route;
    sqlite3_stmt* m_count;
    sqlite3_stmt* m_rows;
    // The rows shown, kept as the screen keeps its list's: the rows of one
    // read go as the next read starts.
    std::vector<TriListRow> m_shown;
};

// What a weekly or monthly graph shows: the bars, and what its totals count.
struct PeriodFloorAnswer {
    std::vector<double> bars;  // oldest first
    int inWindow = 0;          // rows counted in the bars
    int all = 0;               // rows of the swimmer (and leg) in all
    double gross = 0;          // long-distance and bike and run: every row's distance
    TrainingTotals totals;     // training graphs: the key statistics beside the chart
    // The totals' texts as the boxes beside the chart show them: for swims
    // the window's metres, miles and time; for bike and run its distance,
    // time and the leg's gross distance; for the training graphs the
    // statistics' seven figures.
    QStringList texts;
};

// The weekly long-distance or bike and run graph of the bars' distances in
// `unit`: the rows of the window with their distances and times, and the
// count and distance of every row of the leg.
class TriWeeksFloor : public FloorStatements {
public:
    explicit TriWeeksFloor(Database& db);
    PeriodFloorAnswer answer(const QString& swimmer, const QString& leg, const QDate& picked,
                             DistanceUnit unit);

private:
    sqlite3_stmt* m_window;
    sqlite3_stmt* m_all;
};

// The weekly or monthly training graph: the sessions of the window and the
// training totals of the picked month and year.
class DiaryPeriodFloor : public FloorStatements {
public:
    explicit DiaryPeriodFloor(Database& db);
    PeriodFloorAnswer weeks(const QString& swimmer, const QDate& picked, const QDate& today);
    PeriodFloorAnswer months(const QString& swimmer, const QDate& picked, const QDate& today);

private:
    PeriodFloorAnswer answer(sqlite3_stmt* window, const std::vector<qint64>& keys,
                             const QString& swimmer, const QDate& picked, const QDate& today);

    sqlite3_stmt* m_weeks;
    sqlite3_stmt* m_months;
    sqlite3_stmt* m_totals;
};

// The personal-data graph of the weight: every entry's date and weight,
// newest first as the list shows them, from the swimmer's run of the
// personal-data index, read into room made from a count; the count, the
// weights entered oldest first as the chart draws them with their dates as
// its labels, and the first and last weight's texts.
class PersonalDataFloor : public FloorStatements {
public:
    explicit PersonalDataFloor(Database& db);
    Figures weights(const QString& swimmer);

private:
    struct Entry {
        QDate date;
        double weight;
    };

    sqlite3_stmt* m_count;
    sqlite3_stmt* m_entries;
    // The entries listed, kept as the screen keeps its list's.
    std::vector<Entry> m_shown;
};

// The improvement trend of one event: every swim's date and time, newest
// first, read into room made from a count, the event's best time with its
// date and the target's date and time; the count, the times in seconds
// oldest first as the chart draws them with their labels ("Swim 1" on), and
// the best time's text and date.
class TrendFloor : public FloorStatements {
public:
    explicit TrendFloor(Database& db);
    Figures trend(const QString& swimmer, const QString& stroke, int distance,
                  const QString& course);

private:
    struct Swim {
        QDate date;
        qint64 hundredths;
    };

    sqlite3_stmt* m_count;
    sqlite3_stmt* m_swims;
    sqlite3_stmt* m_best;
    sqlite3_stmt* m_target;
    // The swims and the target listed, kept as the screen keeps its list's.
    std::vector<Swim> m_shown;
    Swim m_shownTarget{};
};

// The main window's 16-week graph of all legs in kilometres: the swimmer's
// legs, each found by one seek past the one before, and of each leg the
// week totals of the window, the latest date and this year's distance, each
// from its run of an index; the bars (swim, bike, then run, oldest week first),
// the year's total and the latest date as the header writes them, and the
// weeks' labels.
class FrontGraphFloor : public FloorStatements {
public:
    explicit FrontGraphFloor(Database& db);
    Figures allLegs(const QString& swimmer, const QDate& picked, const QDate& today);

private:
    sqlite3_stmt* m_noLeg;
    sqlite3_stmt* m_firstLeg;
    sqlite3_stmt* m_nextLeg;
    sqlite3_stmt* m_weeks;
    sqlite3_stmt* m_latest;
    sqlite3_stmt* m_year;
};
