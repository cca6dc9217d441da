#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/TimeBoxes.h"
#include "store/TimeRecords.h"

class Database;

// The logic behind the log-time screen: the checks of an entry, and storing a
// swim with its personal-best gain.

// ---- Checks of an entry before it is stored

enum class EntryFocus { Swimmer, Stroke, Distance, Stays, Date, Minutes };

struct EntryProblem {
    QString message;
    EntryFocus focus = EntryFocus::Stays;
};

// The rules of a new or amended swim, in the order the user is told about
// them; only the first that fails is reported. `course` is a course code.
std::optional<EntryProblem> check_swim_entry(const QString& swimmer, const QString& stroke,
                                             const QString& distance, const QString& course,
                                             const QDate& date, const QDate& today);

// The rule of a swim with no time at all.
std::optional<EntryProblem> check_swim_total(qint64 total);

// ---- Storing a swim

// The swim the log-time screen saves.
using SwimRow = TimeRow;

// The gain of a swim over the previous best, in hundredths: positive only when
// there was a previous best and the swim is strictly faster.
qint64 personal_best_gain(const std::optional<qint64>& previousBest, qint64 total);

// "New Personal Best time recorded for this event - improved by 0.23 seconds."
QString personal_best_message(qint64 gainHundredths);

struct SavedSwim {
    qint64 counter = 0;
    qint64 gain = 0;  // hundredths; 0 when the swim is no new personal best
};

// Stores a swim: a new `times` row when `editCounter` is 0, else that row
// amended. The gain is measured against the fastest other swim of the same
// swimmer, stroke, distance and course, so an amended best is compared with the
// rest and never with its own old time. Returns nothing when the row to amend
// no longer exists. Throws DbError; a failure stores nothing.
std::optional<SavedSwim> save_swim_time(Database& db, SwimRow row, qint64 editCounter);
