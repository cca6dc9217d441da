#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "store/Database.h"

// The best time of an event: the fastest `times` row's details.
struct BestTime {
    QString time_text;
    QDate date;
    QString pool;
    QString event;
    int position = 0;
    QString memo;
    float improvement = 0;  // seconds
    float total = 0;        // hundredths
};

// What `best_total` holds after a lookup that found no time.
constexpr float kNoBestTotal = 1e9f;

// `best_total` after a lookup: the total of the time found, or kNoBestTotal.
float best_total_after(const std::optional<BestTime>& best);

// Best-time lookups through one prepared statement, for a caller that asks
// many in a row (the main window's matrix, the best-time table).
class BestTimeFinder {
public:
    explicit BestTimeFinder(Database& db);
    // The fastest logged time of a swimmer's event on a course (compared
    // exactly, so "SC" is not "sc"), or nothing when there is none.
    std::optional<BestTime> find(const QString& fullname, const QString& stroke, int distance,
                                 const QString& course);

private:
    Statement m_query;
};

// One lookup as BestTimeFinder::find. Traps no failure; the caller sets
// state.best_total from the answer (best_total_after).
std::optional<BestTime> lookup_best_time(Database& db, const QString& fullname,
                                         const QString& stroke, int distance,
                                         const QString& course);

// The same over the swims on or before `upto`.
std::optional<BestTime> lookup_best_time_upto(Database& db, const QString& fullname,
                                              const QString& stroke, int distance,
                                              const QString& course, const QDate& upto);
// The statement lookup_best_time_upto runs: parameters swimmer, stroke,
// distance, course and date.
QString best_time_upto_sql();

struct LoggedTimes {
    qint32 count = 0;
    QDate latest;  // null when the swimmer has no logged time
};

// How many times a swimmer has logged, and the date of the latest.
LoggedTimes count_logged_times(Database& db, const QString& fullname);

struct TrainingTotals {
    qint32 total_distance = 0;  // metres
    QDate first_date;           // the first session's date; `today` when there is none
    qint32 year_distance = 0;
    qint32 month_distance = 0;
    qint32 total_sessions = 0;
    qint32 month_sessions = 0;
    qint32 year_sessions = 0;
};

// A swimmer's training distance and sessions in all, in `year`, and in `month`
// of that year.
TrainingTotals get_training_totals(Database& db, const QString& fullname, int year, int month,
                                   const QDate& today);

// The target of an event.
struct TargetTime {
    QString time_text;
    QDate date;
    float total = 0;
    QString description;
};

// The target of a swimmer's event on a course; when several rows match, the
// last one stored wins. Nothing when there is none (the screens show "not set").
std::optional<TargetTime> lookup_target_time(Database& db, const QString& fullname,
                                             const QString& stroke, int distance,
                                             const QString& course);
