#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "store/Database.h"

// Owns: times, strokes, distances.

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

// Every swim of a swimmer, in the order they were logged, handed to `each` one
// at a time, so that a log of any length is never held whole.
void for_each_swimmer_time(Database& db, const QString& fullname,
                           const std::function<void(const TimeRow&)>& each);

struct LoggedTimes {
    qint32 count = 0;
    QDate latest;  // null when the swimmer has no logged time
};

// How many times a swimmer has logged, and the date of the latest.
LoggedTimes count_logged_times(Database& db, const QString& fullname);

// Where a swim comes from: logged by the user, or received in another user's
// time file (stored not amendable, claiming no record).
enum class TimeSource { Logged, Received };

// Adds the swim, its course code in capitals, and returns its counter. A
// logged swim is one of the user's own. Throws DbError.
qint64 add_time_row(Database& db, const TimeRow& row, TimeSource source = TimeSource::Logged);

// Adds swims received in another user's time file, one after the other in the
// caller's transaction: each unless the swimmer already has it (the same
// stroke, distance, course (compared exactly), date and time), through two
// statements prepared once for all.
class ReceivedTimes {
public:
    explicit ReceivedTimes(Database& db);
    ~ReceivedTimes();
    ReceivedTimes(const ReceivedTimes&) = delete;
    ReceivedTimes& operator=(const ReceivedTimes&) = delete;
    // Whether the swim was added; false when the swimmer already had it.
    // Throws DbError.
    bool add(const TimeRow& row);

private:
    struct Statements;
    std::unique_ptr<Statements> m_statements;
};

// Rewrites the swim with that counter as the user's own, its course code in
// capitals. Returns false when there is no such row. Throws DbError.
bool amend_time_row(Database& db, qint64 counter, const TimeRow& row);

// Deletes the swim with this key; returns how many rows went (0 when it was
// already gone). Throws DbError.
int delete_logged_time(Database& db, qint64 counter);

// One swimmer's swims on one course, of one stroke and one distance or of all
// of them.
struct TimeSelection {
    QString swimmer;
    std::optional<QString> stroke;  // none: every stroke
    std::optional<int> distance;    // none: every distance
    QString course;                 // a course code; empty when no course is chosen
};

// The order of a list of swims: by time or by date, grouped by stroke and
// distance (distances in numeric order), within each event fastest first or
// newest first; or newest first throughout.
enum class TimeOrder { ByTime, ByDate, NewestFirst };

// A listed swim's key, and whether its stroke or distance differs from the
// swim listed before it (false for the first).
struct TimeKey {
    qint64 counter = 0;
    bool newEvent = false;
};

// The keys of a selection's swims in their order, read from an index alone: a
// list fetches its rows (time_rows_by_keys) only as it shows them. The course
// is compared exactly, so a swim stored without a course never matches one.
std::vector<TimeKey> time_keys(Database& db, const TimeSelection& selection, TimeOrder order);
// The statement time_keys runs for a selection: parameters ?1 swimmer,
// ?2 stroke, ?3 distance, ?4 course, those of unset filters absent.
QString time_keys_sql(const TimeSelection& selection, TimeOrder order);

// The swims of these keys, in the keys' order, only the columns a TimeRow
// holds read; a key no longer stored gives a row whose counter is 0.
std::vector<TimeRow> time_rows_by_keys(Database& db, const std::vector<qint64>& keys);

// The swims of a selection in the order time_keys gives them, with the columns
// a TimeRow holds, read by one statement and handed to `each` one at a time,
// so that a log of any length is never held whole.
void for_each_time_row(Database& db, const TimeSelection& selection, TimeOrder order,
                       const std::function<void(const TimeRow&)>& each);
// Whether a selection holds any swim.
bool has_times(Database& db, const TimeSelection& selection);

// The stroke and distance lists of the screens: the `strokes` and `distances`
// tables, in stored order.
QStringList stored_strokes(Database& db);
std::vector<int> stored_distances(Database& db);

// One swim of an event: its date and its time in hundredths.
struct EventSwim {
    QDate date;
    qint64 total = 0;
};

// Every swim of one event of a swimmer on a course (compared exactly), newest
// first; swims of one date the last logged first. Read from the course event
// index alone.
std::vector<EventSwim> event_swims_newest_first(Database& db, const QString& swimmer,
                                                const QString& stroke, int distance,
                                                const QString& course);
