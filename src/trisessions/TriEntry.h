#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

#include "common/BoxRule.h"
#include "common/Names.h"

// What the long-distance screen and the bike and run screen share in checking
// an entry: the rules of their boxes and the checks before a Save.

// The rules of the three duration boxes.
const BoxRule& hours_rule();
const BoxRule& minutes_rule();
const BoxRule& seconds_rule();

// Where the focus goes when a Save check refuses.
enum class SessionFocus { Swimmer, Date, Distance, Minutes };

struct SessionProblem {
    QString message;
    SessionFocus focus = SessionFocus::Swimmer;
};

// The checks of a Save, in the order the user is told about them: a listed
// swimmer, a date not after today, a distance when one is required, a duration
// above 0. Only the first that fails is reported.
struct EntryToCheck {
    QString swimmer;
    QStringList listed;
    QDate date;
    QDate today;
    bool distance_required = false;
    double metres = 0;
    qint64 total_seconds = 0;
};
std::optional<SessionProblem> check_tri_entry(const EntryToCheck& entry);
