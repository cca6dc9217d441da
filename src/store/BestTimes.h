#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "store/Database.h"

// Every read of a best time: the fastest `times` row of a swimmer's event on a
// course (compared exactly, so "SC" is not "sc"); of equal times the first
// logged. A total at or above the mark of "no time" (kNoBestTotal) is never a
// best time. Owns no table: it reads `times`, and `swimmers` for the squad.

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

// What a lookup reads of the best row: all its details, or only its time
// text and total (all a matrix of best times shows).
enum class BestTimeDetail { All, TimeAndTotal };

// Best-time lookups through one prepared statement, for a caller that asks
// many in a row (the main window's matrix, the best-time table).
class BestTimeFinder {
public:
    explicit BestTimeFinder(Database& db, BestTimeDetail detail = BestTimeDetail::All);
    // The best time of a swimmer's event on a course, or nothing when there is
    // none; with BestTimeDetail::TimeAndTotal, its time text and total alone.
    std::optional<BestTime> find(const QString& fullname, const QString& stroke, int distance,
                                 const QString& course);

private:
    BestTimeDetail m_detail;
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

// The fastest swim of an event other than the row `excludeCounter` (0 for
// none), in hundredths; nothing when there is no other swim with a time.
std::optional<qint64> previous_best_total(Database& db, const QString& fullname,
                                          const QString& stroke, int distance,
                                          const QString& course, qint64 excludeCounter = 0);

// A swimmer and a course whose best times are asked for, and an event.
struct BestTimeAsker {
    QString fullname;
    QString course;
};
struct SwimEvent {
    QString stroke;
    int distance = 0;
};

// The best time of each event for each asker, as lookup_best_time finds it,
// with its time text and total only; nothing where there is none. The answer
// of event e for asker j is at e x askers + j. One statement answers a
// comparison screen's events together, seeking each event's best in the event
// index.
std::vector<std::optional<BestTime>> best_times_of(Database& db,
                                                   const std::vector<BestTimeAsker>& askers,
                                                   const std::vector<SwimEvent>& events);

// One of the user's own swimmers with the best time of one event.
struct SquadSwimmer {
    QString fullname;
    QDate birthday;  // null when none is stored
    QString gender;
    QString grade;
    // As lookup_best_time finds it, with its time text, total, pool and event
    // only; nothing when the swimmer has no time of the event.
    std::optional<BestTime> best;
};

// The user's own (amendable) swimmers in the order they were stored, each with
// the best time of one event on a course. One statement.
std::vector<SquadSwimmer> squad_best_times(Database& db, const QString& stroke, int distance,
                                           const QString& course);
