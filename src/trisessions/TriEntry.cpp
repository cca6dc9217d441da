/*
 * Holds the three duration-box rules as function-local statics, so each is built once on first
 * call and the references handed out stay valid for the program's life. check_tri_entry takes an
 * entry already gathered from a screen's boxes and returns the first failing check, with the box
 * to focus, or nothing when all pass.
 */
#include "trisessions/TriEntry.h"

#include "common/SwimTime.h"

const BoxRule& hours_rule() {
    static const BoxRule rule{0, 48, QStringLiteral("Please enter less than 48 hours")};
    return rule;
}

const BoxRule& minutes_rule() {
    static const BoxRule rule{0, 59,
                              QStringLiteral("Please enter less than 60 minutes and enter hours")};
    return rule;
}

const BoxRule& seconds_rule() {
    static const BoxRule rule{0, 59, QStringLiteral("Please enter less than 60 seconds")};
    return rule;
}

std::optional<SessionProblem> check_tri_entry(const EntryToCheck& entry) {
    if (!is_listed_swimmer(entry.swimmer, entry.listed)) {
        return SessionProblem{kSelectSwimmer, SessionFocus::Swimmer};
    }
    // An invalid date gets the same message as a future one; with today 5 May, 6 May is refused
    // and 5 May passes.
    if (!entry.date.isValid() || entry.date > entry.today) {
        return SessionProblem{QStringLiteral("The date for the swim cannot be in the future."),
                              SessionFocus::Date};
    }
    if (entry.distance_required && entry.metres == 0) {
        return SessionProblem{QStringLiteral("No distance data has been entered"),
                              SessionFocus::Distance};
    }
    if (entry.total_seconds == 0) {
        return SessionProblem{QStringLiteral("No time has been entered"), SessionFocus::Minutes};
    }
    return std::nullopt;
}
