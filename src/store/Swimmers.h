#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/RecordQueries.h"

class Database;

enum class SwimmerFilter { All, Amendable };
enum class SwimmerOrder { Stored, ByName };

// The full names of the swimmers: every one, or only the user's own
// (amendable) swimmers; in the order they were stored, or sorted by name.
QStringList swimmer_names(Database& db, SwimmerFilter filter, SwimmerOrder order);

// One of the user's own swimmers with the best time of one event.
struct SquadSwimmer {
    QString fullname;
    QDate birthday;  // null when none is stored
    QString gender;
    QString grade;
    // As lookup_best_time finds it, with its time text, total, pool and event
    // only; nothing when the swimmer has no time of the event.
    std::optional<BestTime> best;
};

// The user's own (amendable) swimmers in the order they were stored, each with
// the best time of one event on a course (compared exactly). One statement.
std::vector<SquadSwimmer> squad_best_times(Database& db, const QString& stroke, int distance,
                                           const QString& course);
