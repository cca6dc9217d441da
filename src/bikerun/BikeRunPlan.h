#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "trisessions/TriEntry.h"

// The weekly targets of the bike and run plan screen, kept on the screen only.

// One week column: "Wk " and the week's number, and the week's Monday.
struct PlanWeek {
    QString label;
    QDate monday;
};

// The four week columns from a starting date: the Monday of the date's week
// and the three Mondays after it. Each is labelled with its own week number,
// so the numbers run on from the year's real last week (52 or 53) to week 1.
QVector<PlanWeek> plan_weeks(const QDate& start);

// What a target box takes: at most two digits, then a point and at most one
// decimal ("12.5"); Backspace always works. In place of the point, the default
// locale's decimal separator too (a paste of "12,5" under de_DE), which the
// box's key filter then makes the point.
QString plan_target_pattern();

// The bound of a target as its box is left: 0 to 99, 99 itself passing.
const BoxRule& plan_target_rule();
