#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "store/DiaryRecords.h"
#include "store/Templates.h"

class Database;
class QTextCursor;

// One training session as a `diary` row holds it. Readers of the diary rely on
// each meaning: distance in whole metres, duration in whole minutes, the start
// time as 24-hour "hh:mm" ("00:00" for none), the course code or nothing, and
// the session record as plain text.
using DiarySession = DiaryRow;

// The start time stored for a session without one.
inline const QString kNoStartTime = QStringLiteral("00:00");

// The start-time box holds "hh:mm" with "_" for each digit not typed.
inline const QString kEmptyStartTime = QStringLiteral("__:__");

enum class StartTimeCheck {
    Ok,              // a whole valid time
    Empty,           // nothing typed: the session has no start time
    HourTooLarge,    // the hours read above 23
    MinuteTooLarge,  // the minutes read above 59
    Incomplete,      // some digits missing: it cannot be stored as a time
};

// Checks the box's text. Hours and minutes are read as far as their digits go
// ("7_" reads 7), so a part-typed time is checked for its range first; only a
// whole "hh:mm" in range is Ok.
StartTimeCheck check_start_time(const QString& masked);

// How a stored start time is shown while it is not being edited: "07:45" as
// "07:45 AM", "18:30" as "06:30 PM", "00:00" as "12:00 AM". Empty for anything
// that is not a whole valid "hh:mm".
QString start_time_look(const QString& hhmm);

// Template names are at most this long.
inline constexpr int kTemplateNameLength = 20;

// The name a template is stored under, from what the user typed: cut to its
// first 20 characters, then without leading and trailing blanks. Empty when
// nothing but blanks was typed.
QString template_name_from_answer(const QString& answer);

// Whether every character of the cursor's selection is bold (underlined). With
// no selection: whether text typed at the cursor would be.
bool selection_all_bold(const QTextCursor& cursor);
bool selection_all_underlined(const QTextCursor& cursor);
