#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/DiaryRecords.h"

class Database;

// The logic of the session screens over the sessions the store reads
// (StoredSession).

// ---- Stepping through a swimmer's sessions ------------------------------------

// A swimmer's sessions in date order and the one on show. Stepping moves one
// session at a time and never leaves the sessions.
class SessionStepper {
public:
    enum class Found {
        None,       // the swimmer has no session
        OnDate,     // the first session of the picked date is on show
        NewestOne,  // no session on the picked date: the newest is on show
    };

    // Takes the sessions (oldest first) and finds the one to show for `date`.
    Found start(std::vector<StoredSession> sessions, const QDate& date);

    bool hasCurrent() const { return m_index >= 0; }
    const StoredSession& current() const { return m_sessions.at(std::size_t(m_index)); }
    bool atFirst() const { return m_index == 0; }
    bool atLast() const { return hasCurrent() && std::size_t(m_index) + 1 == m_sessions.size(); }

    // Moves to the older (newer) session; false, staying put, when there is none.
    bool previous();
    bool next();

    // Forgets the sessions.
    void clear();

private:
    std::vector<StoredSession> m_sessions;
    int m_index = -1;
};

// ---- Texts --------------------------------------------------------------------

// A stored start time as the screens show it: the stored text when it is a
// whole "hh:mm" (hours 00 to 23, minutes 00 to 59), else empty. A value that is
// anything else is never taken apart.
QString start_time_text(const QString& stored);

// The edit list leaves the start time of a session logged without one
// ("00:00") empty as well.
QString start_time_cell(const QString& stored);

// A note of at most 100 characters (code points) as it is; a longer one broken
// once, after its 100th character, by a line feed.
QString broken_note(const QString& note);

// The day count beside two date pickers: To minus From in days and " Days".
QString days_text(const QDate& from, const QDate& to);

// Whether a date range may be listed: To neither after today nor before From.
bool range_accepted(const QDate& from, const QDate& to, const QDate& today);

// The average distance of a session as "###0.00"; empty without sessions.
QString average_distance_text(qint64 distance, qint64 sessions);

// The cells of a row of the edit list: swimmer, date, distance, start time,
// pool, duration, coach, note, key.
QStringList edit_list_cells(const StoredSession& session);

// The status line after the edit list is filled.
QString edit_list_status(int count, const QString& fullname);

// The confirmation asked before one session is deleted; `date` and `distance`
// are the texts its row shows.
QString session_deletion_question(const QString& date, const QString& distance);

// The report after the range deletion removed `count` sessions.
QString range_deletion_report(int count);
