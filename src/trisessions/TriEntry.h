#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <limits>
#include <optional>

// What the long-distance screen and the bike and run screen share in checking
// an entry: the rules of their boxes and the checks before a Save.

// A box's rule: its number (the leading number of its text) must lie between
// `min` and `max`, both included. An empty box passes.
struct BoxRule {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    QString message;
};

// The rule's message when the box's text breaks it; empty when it passes.
QString box_rule_message(const BoxRule& rule, const QString& text);

// The rules of the three duration boxes.
const BoxRule& hours_rule();
const BoxRule& minutes_rule();
const BoxRule& seconds_rule();

// Where the focus goes when a Save check refuses.
enum class EntryFocus { Swimmer, Date, Distance, Minutes };

struct EntryProblem {
    QString message;
    EntryFocus focus = EntryFocus::Swimmer;
};

inline const QString kSelectSwimmer = QStringLiteral("You must select a swimmer.");

// Whether a swimmer box's text names one of the listed (the user's own)
// swimmers; its initial text "Swimmer" and an empty box do not.
bool is_listed_swimmer(const QString& swimmer, const QStringList& listed);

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
std::optional<EntryProblem> check_tri_entry(const EntryToCheck& entry);
