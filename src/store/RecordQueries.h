#pragma once

#include <QDate>
#include <QString>

class Database;
struct AppContext;

// The best time of an event. A lookup that finds no time sets time_text to
// "no time" and leaves every other field as the caller set it.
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

// The fastest logged time of a swimmer's event on a course (compared exactly,
// so "SC" is not "sc"). Sets state.best_total to its total, or to 1e9 when there
// is none. Returns whether a time was found. Traps no failure.
bool lookup_best_time(AppContext& app, const QString& fullname, const QString& stroke, int distance,
                      const QString& course, BestTime& best);

// The same over the swims on or before `upto`.
bool lookup_best_time_upto(AppContext& app, const QString& fullname, const QString& stroke,
                           int distance, const QString& course, const QDate& upto, BestTime& best);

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

// The target of an event. A lookup that finds none sets time_text to "not set"
// and leaves every other field as the caller set it.
struct TargetTime {
    QString time_text;
    QDate date;
    float total = 0;
    QString description;
};

// The target of a swimmer's event on a course; when several rows match, the
// last one stored wins. Returns whether a target was found.
bool lookup_target_time(Database& db, const QString& fullname, const QString& stroke, int distance,
                        const QString& course, TargetTime& target);
