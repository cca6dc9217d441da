#include "trisessions/TriEntry.h"

#include "common/SwimTime.h"

QString box_rule_message(const BoxRule& rule, const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    const double number = leading_decimal(text);
    return number < rule.min || number > rule.max ? rule.message : QString();
}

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

bool is_listed_swimmer(const QString& swimmer, const QStringList& listed) {
    return !swimmer.isEmpty() && swimmer != QLatin1String("Swimmer") && listed.contains(swimmer);
}

std::optional<EntryProblem> check_tri_entry(const EntryToCheck& entry) {
    if (!is_listed_swimmer(entry.swimmer, entry.listed)) {
        return EntryProblem{kSelectSwimmer, EntryFocus::Swimmer};
    }
    if (!entry.date.isValid() || entry.date > entry.today) {
        return EntryProblem{QStringLiteral("The date for the swim cannot be in the future."),
                            EntryFocus::Date};
    }
    if (entry.distance_required && entry.metres == 0) {
        return EntryProblem{QStringLiteral("No distance data has been entered"),
                            EntryFocus::Distance};
    }
    if (entry.total_seconds == 0) {
        return EntryProblem{QStringLiteral("No time has been entered"), EntryFocus::Minutes};
    }
    return std::nullopt;
}
