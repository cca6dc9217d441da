#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "store/BestTimes.h"
#include "store/Targets.h"

class Database;

// The logic of the target screens: the checks of a new target, the list of a
// swimmer's targets against best times and its progress texts.

// Where the focus goes after a refused entry.
enum class TargetFocus { Stays, Swimmer, Stroke, Distance, Course, Date, Minutes };

struct TargetProblem {
    QString message;
    TargetFocus focus = TargetFocus::Stays;
};

// The event a target is set for, as the screen's controls hold it.
struct TargetChoice {
    QString swimmer;
    bool swimmerListed = false;  // the name is one of the user's own swimmers
    QString stroke;
    QString distance;  // the distance list's text
    QString course;    // a course code; empty while no course is chosen
    QDate date;        // the date of the event
};

// Which screen checks: the two word the date rule differently, and only the
// target-times screen can offer 25 on a long course.
enum class TargetScreen { Times, Splits };

// The rules of a new or amended target, in the order the user is told about
// them; only the first that fails is reported.
std::optional<TargetProblem> check_target_choice(const TargetChoice& choice, const QDate& today,
                                                 TargetScreen screen);

inline const QString kZeroTargetMessage = QStringLiteral("A target cannot be set with zero time.");

// A distance list's text as a whole number (halves to the even neighbour); 0
// for a placeholder.
int target_distance(const QString& text);

// How far a best time is from its target: "0.5s ahead" when the best is
// already faster, "1.12s to go" when it is slower, "On Target" when equal.
QString progress_text(float targetTotal, float bestTotal);

// One standard event of a swimmer on a course, with the swimmer's best time
// and target there (either may be missing).
struct StandardEventMarks {
    QString stroke;
    int distance = 0;
    std::optional<BestTime> best;
    std::optional<TargetTime> target;
};

// Every standard event in the matrix's order (strokes, then distances), each
// with its own lookups only. Throws DbError.
std::vector<StandardEventMarks> standard_event_marks(Database& db, const QString& swimmer,
                                                     const QString& course);

// One row of the list of targets against best times.
struct TargetListRow {
    QString stroke;
    int distance = 0;
    QString target;  // "mm:ss.hh"
    QDate date;      // the date of the event the target is for
    QString best;    // "mm:ss.hh" or "no time"
    QString progress;
    QString description;
};

// The swimmer's targets on a course, for the standard events in the matrix's
// order; events without a target are left out.
std::vector<TargetListRow> targets_against_best(Database& db, const QString& swimmer,
                                                const QString& course);
