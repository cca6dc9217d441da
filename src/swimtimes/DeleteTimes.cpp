/*
 * Turns a time selection into the keys of its swims, newest first, and words the confirmation
 * asked before one swim is deleted.
 */
#include "swimtimes/DeleteTimes.h"

#include "common/Dates.h"

std::vector<qint64> times_to_amend(Database& db, const TimeSelection& selection) {
    std::vector<qint64> keys;
    for (const TimeKey& key : time_keys(db, selection, TimeOrder::NewestFirst)) {
        keys.push_back(key.counter);
    }
    return keys;
}

QString deletion_question(const QString& time, const QString& date) {
    return QStringLiteral("Are you sure you want to delete this Swim Time of ") + time +
           QLatin1Char('\n') + QStringLiteral("Logged on ") + date + QStringLiteral(" ?");
}
