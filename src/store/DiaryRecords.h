#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Database;
class Statement;

// Owns: diary.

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

// Adds the session and, when copy_to is not empty, the same session for that
// swimmer: both rows or neither. Returns the "Auto-count" of the first row.
// Throws DbError.
qint64 add_session(Database& db, const DiaryRow& session, const QString& copy_to = {});

// Rewrites the row with the given "Auto-count". A session without a course keeps
// the row's old course. Returns false when there is no such row. Throws DbError.
bool amend_session(Database& db, qint64 key, const DiaryRow& session);

// A stored `diary` row as the session screens show it: the row, its key (the
// "Auto-count") and the month and week numbers stored with it.
struct StoredSession : DiaryRow {
    qint64 key = 0;
    qint64 month = 0;
    qint64 weeknum = 0;
};

// Every session of a swimmer, oldest first; sessions of the same day in the
// order they were logged. Throws DbError.
std::vector<StoredSession> sessions_oldest_first(Database& db, const QString& fullname);

// A swimmer's sessions from `from` to `to`, both days included, newest first
// (sessions of the same day, the one logged last first). With notes_only, only
// the sessions whose note holds at least one character (a blank counts). A null
// `from` means no lower bound, a null `to` no upper bound. Throws DbError.
std::vector<StoredSession> sessions_newest_first(Database& db, const QString& fullname,
                                                 const QDate& from, const QDate& to,
                                                 bool notes_only = false);

// Whether the swimmer has any session at all. Throws DbError.
bool has_sessions(Database& db, const QString& fullname);

// Deletes the session with this key; returns how many rows went (0 when it was
// already gone). Throws DbError.
int delete_session(Database& db, qint64 key);

// Deletes the sessions with these keys, all of them or, on a failure, none.
// Returns how many rows went. Throws DbError, having deleted nothing.
int delete_sessions(Database& db, const std::vector<qint64>& keys);

// What a distance graph needs of one session. A period number the row does not
// hold, or that the read did not ask for, is empty: such a row belongs to no
// bar.
struct DiaryDistance {
    qint64 distance = 0;
    std::optional<qint64> absweek;
    std::optional<qint64> absmonth;
};

enum class DiaryPeriod { Week, Month };

// The sessions of the swimmer whose stored absweek (Week) or absmonth (Month)
// reads as a key from `first` to `last`, in no order, with that key alone
// filled. Read from the period's index alone, so a graph reads its own
// window, whatever the size of the diary. Throws DbError.
std::vector<DiaryDistance> read_diary_distances(Database& db, const QString& fullname,
                                                DiaryPeriod period, qint64 first, qint64 last);
// The statement it runs: parameters ?1 swimmer, ?2 first key, ?3 the key after
// the last.
QString diary_distances_sql(DiaryPeriod period);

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
