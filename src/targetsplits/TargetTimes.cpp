/*
 * Checks a proposed target and builds the list of a swimmer's targets against their best times.
 * check_target_choice tests its rules in a fixed order and returns only the first one that fails,
 * together with the control that should take the focus. standard_event_marks looks up the best
 * time and the target of every standard stroke and distance on one course. targets_against_best
 * keeps the events that have a target and adds a progress text wherever a best time also exists.
 */
#include "targetsplits/TargetTimes.h"

#include <cmath>

#include "common/Events.h"
#include "common/Formats.h"
#include "common/SwimTime.h"
#include "store/BestTimes.h"
#include "store/Targets.h"

namespace {

// The stroke text that the Individual Medley distance rule compares against.
const QString kMedley = QStringLiteral("Individual Medley");

}  // namespace

int target_distance(const QString& text) {
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour, so a leading decimal of 62.5 gives 62 and one of 63.5 gives 64.
    return int(std::nearbyint(leading_decimal(text.trimmed())));
}

std::optional<TargetProblem> check_target_choice(const TargetChoice& choice, const QDate& today,
                                                 TargetScreen screen) {
    const QString swimmer = choice.swimmer.trimmed();
    // The placeholder text "Swimmer" counts as no choice, and so does a name that is not one of
    // the listed swimmers.
    if (swimmer.isEmpty() || swimmer == QLatin1String("Swimmer") || !choice.swimmerListed) {
        return TargetProblem{QStringLiteral("You must select a swimmer."), TargetFocus::Swimmer};
    }
    if (choice.stroke.isEmpty() || choice.stroke == QLatin1String("Stroke")) {
        return TargetProblem{QStringLiteral("You must select a stroke."), TargetFocus::Stroke};
    }
    if (choice.distance.isEmpty() || choice.distance == QLatin1String("Distance")) {
        return TargetProblem{QStringLiteral("You must select a distance."), TargetFocus::Distance};
    }
    // A target filed under no course would never be shown anywhere.
    if (choice.course.isEmpty()) {
        return TargetProblem{QStringLiteral("You must select a course type."), TargetFocus::Course};
    }
    // This rule applies on the Times screen only, and it leaves the focus where it is (Stays).
    if (screen == TargetScreen::Times && choice.distance == QLatin1String("25") &&
        choice.course == kLongCourse) {
        return TargetProblem{
            QStringLiteral("You cannot select a distance of 25 when setting a "
                           "Long Course target.")};
    }
    // An empty course has already been refused above, so this applies to chosen courses other than
    // long course. For example, a distance of "50" is refused while "100" passes.
    if (choice.stroke == kMedley && choice.course != kLongCourse &&
        leading_decimal(choice.distance) < 100) {
        return TargetProblem{
            QStringLiteral("You cannot log an IM target on Short Course for a "
                           "distance under 100.")};
    }
    // An invalid date is treated as a past date; today's date itself passes because the comparison
    // is strict.
    if (!choice.date.isValid() || choice.date < today) {
        return TargetProblem{screen == TargetScreen::Times
                                 ? QStringLiteral("The date for the event cannot be in the past.")
                                 : QStringLiteral("The date for the target cannot be in the past."),
                             TargetFocus::Date};
    }
    return std::nullopt;
}

QString progress_text(float targetTotal, float bestTotal) {
    // A positive difference means the target is larger than the best, so the best is already
    // faster. For example, a target of 6000 and a best of 6112 give -1.12, which reads "1.12s to
    // go".
    const float difference = (targetTotal - bestTotal) / 100.0f;
    if (difference > 0) return single_text(difference) + QStringLiteral("s ahead");
    if (difference < 0) return single_text(-difference) + QStringLiteral("s to go");
    return QStringLiteral("On Target");
}

std::vector<StandardEventMarks> standard_event_marks(Database& db, const QString& swimmer,
                                                     const QString& course) {
    std::vector<StandardEventMarks> events;
    // One finder serves every lookup in the loop.
    BestTimeFinder bests(db);
    // Strokes form the outer loop and distances the inner one, which gives the order of the
    // matrix.
    for (const QString& stroke : kStandardStrokes) {
        for (int distance : kStandardDistances) {
            events.push_back({stroke, distance, bests.find(swimmer, stroke, distance, course),
                              lookup_target_time(db, swimmer, stroke, distance, course)});
        }
    }
    return events;
}

std::vector<TargetListRow> targets_against_best(Database& db, const QString& swimmer,
                                                const QString& course) {
    std::vector<TargetListRow> rows;
    for (const StandardEventMarks& event : standard_event_marks(db, swimmer, course)) {
        const std::optional<TargetTime>& target = event.target;
        // Events without a target are left out, even when they have a best time.
        if (!target) continue;
        const std::optional<BestTime>& best = event.best;
        TargetListRow row;
        row.stroke = event.stroke;
        row.distance = event.distance;
        row.target = target->time_text;
        row.date = target->date;
        // Without a best time the row shows kNoTime and its progress stays empty.
        row.best = best ? best->time_text : kNoTime;
        if (best) row.progress = progress_text(target->total, best->total);
        row.description = target->description;
        rows.push_back(row);
    }
    return rows;
}
