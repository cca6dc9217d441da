/*
 * Keeps one swimmer's sessions with an index to the one on show, and turns stored session values
 * into the texts the session screens show: start times, broken notes, day counts, averages,
 * edit-list rows and messages. The stepper's index is -1 while there is no session; start sets it
 * inside the vector, and previous and next move it only between the ends. Start times go through
 * start_time_text, which start_time_cell narrows further for the edit list.
 */
#include "trainingdiary/SessionViews.h"

#include "common/Dates.h"
#include "common/Formats.h"

namespace {

// True when the characters at `at` and `at + 1` are both digits whose value is at most `highest`:
// "07" with 23 passes, "24" with 23 fails. Both positions must exist; start_time_text checks the
// size first.
bool twoDigits(const QString& text, int at, int highest) {
    const QChar tens = text.at(at);
    const QChar units = text.at(at + 1);
    if (!tens.isDigit() || !units.isDigit()) return false;
    return tens.digitValue() * 10 + units.digitValue() <= highest;
}

}  // namespace

// The index is reset before the search, so an index from the old vector is never left pointing
// into the new one. With two sessions on the picked date, the first one in the vector is shown.
SessionStepper::Found SessionStepper::start(std::vector<StoredSession> sessions,
                                            const QDate& date) {
    m_sessions = std::move(sessions);
    m_index = -1;
    if (m_sessions.empty()) return Found::None;
    for (std::size_t i = 0; i < m_sessions.size(); ++i) {
        if (m_sessions[i].date == date) {
            m_index = int(i);
            return Found::OnDate;
        }
    }
    // No session on the date: the last entry is taken, which is the newest because the caller
    // passes the sessions oldest first.
    m_index = int(m_sessions.size()) - 1;
    return Found::NewestOne;
}

bool SessionStepper::previous() {
    // Refuses while nothing is shown (index -1) and at index 0, so the index never goes below 0.
    if (!hasCurrent() || atFirst()) return false;
    --m_index;
    return true;
}

bool SessionStepper::next() {
    if (!hasCurrent() || atLast()) return false;
    ++m_index;
    return true;
}

void SessionStepper::clear() {
    m_sessions.clear();
    m_index = -1;
}

QString start_time_text(const QString& stored) {
    // The size test comes before the indexed reads, which keeps twoDigits in range; "7:45",
    // "24:00" and "07:60" all give an empty text.
    const bool whole = stored.size() == 5 && stored.at(2) == QLatin1Char(':') &&
                       twoDigits(stored, 0, 23) && twoDigits(stored, 3, 59);
    return whole ? stored : QString();
}

QString start_time_cell(const QString& stored) {
    const QString shown = start_time_text(stored);
    // "00:00" is how a session without a start time is stored, so the edit list leaves it blank,
    // while start_time_text alone still shows it.
    return shown == QLatin1String("00:00") ? QString() : shown;
}

QString broken_note(const QString& note) {
    constexpr int kLineLength = 100;
    // Counted in characters: one of two UTF-16 units (an emoji) is never cut.
    qsizetype at = 0;
    // `at` moves in UTF-16 units while `counted` counts characters: a surrogate pair advances two
    // units and counts once. With 101 plain characters, the loop stops at 100, and the line feed
    // goes between the 100th and the 101st.
    for (int counted = 0; counted < kLineLength && at < note.size(); ++counted) {
        const bool pair = note.at(at).isHighSurrogate() && at + 1 < note.size() &&
                          note.at(at + 1).isLowSurrogate();
        at += pair ? 2 : 1;
    }
    // The whole note fitted in 100 characters, so it is returned unchanged, without a trailing
    // line feed.
    if (at >= note.size()) return note;
    return note.left(at) + QLatin1Char('\n') + note.mid(at);
}

QString days_text(const QDate& from, const QDate& to) {
    // daysTo is negative when To is before From: the 10th to the 3rd gives "-7 Days".
    return QString::number(from.daysTo(to)) + QStringLiteral(" Days");
}

bool range_accepted(const QDate& from, const QDate& to, const QDate& today) {
    // Both ends are inclusive: To equal to today, or equal to From, is accepted.
    return to <= today && to >= from;
}

QString average_distance_text(qint64 distance, qint64 sessions) {
    // Avoids dividing by zero; 4500 over 3 sessions gives 1500, formatted by format_two_decimals.
    if (sessions == 0) return QString();
    return format_two_decimals(double(distance) / double(sessions));
}

QStringList edit_list_cells(const StoredSession& session) {
    // The order of these cells must match the Column enum and the column list of the edit screen,
    // which read them by position.
    return {session.fullname,
            short_date(session.date),
            QString::number(session.distance),
            start_time_cell(session.start_time),
            session.pool,
            QString::number(session.duration),
            session.coach,
            session.note,
            QString::number(session.key)};
}

QString edit_list_status(int count, const QString& fullname) {
    // Both 0 and 1 take the singular: "0 Training Session found for …".
    return QString::number(count) +
           (count <= 1 ? QStringLiteral(" Training Session found for ")
                       : QStringLiteral(" Training Sessions found for ")) +
           fullname;
}

QString session_deletion_question(const QString& date, const QString& distance) {
    return QStringLiteral("Are you sure you want to delete this Training Session on ") + date +
           QStringLiteral("\r\nWith a Logged training distance of ") + distance +
           QStringLiteral(" ?");
}

QString range_deletion_report(int count) {
    // The leading space is part of the returned text.
    return QLatin1Char(' ') + QString::number(count) +
           QStringLiteral(" entries have been removed.");
}
