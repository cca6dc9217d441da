/*
 * Checks a new or amended swim entry and stores it with its personal-best gain. check_swim_entry
 * and check_swim_total return the first failing rule together with the control to focus.
 * save_swim_time then reads the previous best, works out the gain, and writes or amends the times
 * row inside one transaction. personal_best_message turns a gain into the text the user sees.
 */
#include "swimtimes/SwimTimeLog.h"

#include "common/Events.h"
#include "common/Formats.h"
#include "common/SwimTime.h"
#include "store/BestTimes.h"
#include "store/Database.h"

std::optional<EntryProblem> check_swim_entry(const QString& swimmer, const QString& stroke,
                                             const QString& distance, const QString& course,
                                             const QDate& date, const QDate& today) {
    // The texts "Swimmer", "Stroke" and "Distance" count as nothing chosen, the same as an empty
    // value.
    if (swimmer.isEmpty() || swimmer == QLatin1String("Swimmer")) {
        return EntryProblem{QStringLiteral("You must select a swimmer."), EntryFocus::Swimmer};
    }
    if (stroke.isEmpty() || stroke == QLatin1String("Stroke")) {
        return EntryProblem{QStringLiteral("You must select a stroke."), EntryFocus::Stroke};
    }
    if (distance.isEmpty() || distance == QLatin1String("Distance")) {
        return EntryProblem{QStringLiteral("You must select a distance."), EntryFocus::Distance};
    }
    if (distance == QLatin1String("25") && course == kLongCourse) {
        return EntryProblem{QStringLiteral("You cannot select a distance of 25 when recording a "
                                           "Long Course time."),
                            EntryFocus::Stays};
    }
    if (stroke == QLatin1String("Individual Medley") && course != kLongCourse &&
        leading_decimal(distance) < 100) {
        return EntryProblem{
            QStringLiteral("You cannot log an IM time on Short Course for a distance under 100."),
            EntryFocus::Stays};
    }
    // A date equal to today passes; only a later one fails.
    if (date > today) {
        return EntryProblem{QStringLiteral("The date for the event cannot be in the future."),
                            EntryFocus::Date};
    }
    return std::nullopt;
}

std::optional<EntryProblem> check_swim_total(qint64 total) {
    if (total != 0) return std::nullopt;
    return EntryProblem{QStringLiteral("A swim cannot be recorded with zero time."),
                        EntryFocus::Minutes};
}

qint64 personal_best_gain(const std::optional<qint64>& previousBest, qint64 total) {
    // Equal or slower swims, and a first swim with no previous best, give 0; previous 3210 and
    // total 3187 give 23 hundredths.
    if (!previousBest || total >= *previousBest) return 0;
    return *previousBest - total;
}

QString personal_best_message(qint64 gainHundredths) {
    return QStringLiteral("New Personal Best time recorded for this event - improved by ") +
           single_text(float(gainHundredths) / 100.0f) + QStringLiteral(" seconds.");
}

std::optional<SavedSwim> save_swim_time(Database& db, SwimRow row, qint64 editCounter) {
    // The course is normalized before the previous best is read, so the lookup and the stored row
    // use the same code.
    row.course = normalize_course(row.course);
    Transaction tx(db);
    // editCounter is passed so that an amended row is left out of its own previous best.
    const std::optional<qint64> previous =
        previous_best_total(db, row.fullname, row.stroke, row.distance, row.course, editCounter);
    SavedSwim saved;
    saved.gain = personal_best_gain(previous, row.total);
    // The improvement is stored in seconds: a gain of 23 gives 0.23.
    row.improvement = double(float(saved.gain) / 100.0f);

    if (editCounter == 0) {
        saved.counter = add_time_row(db, row);
    } else {
        // When the row to amend is missing, the function returns before commit is called.
        if (!amend_time_row(db, editCounter, row)) return std::nullopt;
        saved.counter = editCounter;
    }
    tx.commit();
    return saved;
}
