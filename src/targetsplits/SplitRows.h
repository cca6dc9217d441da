#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "store/Targets.h"
#include "targetsplits/SplitEntry.h"

class Database;

// Reading the stored sets of splits: the logged splits of swims (`split_times`)
// and the target splits of events (`split_targets`), and deleting one logged
// set. Every value reaches SQL as a bound parameter.

using SplitValues = SplitTimes;

// One event's sets of splits: swimmer, stroke, distance, course code and split
// distance, each compared exactly.
struct SplitSelection {
    QString swimmer;
    QString stroke;
    int distance = 0;
    QString course;
    int splitDistance = 0;
};

enum class SplitOrder {
    ByTime,  // fastest swim first
    ByDate   // most recent swim first
};

// One `split_times` row with its key.
struct LoggedSplits {
    qint64 counter = 0;
    SplitTimesRow row;
};

// One `split_targets` row.
struct TargetSplitsRow {
    QString fullname;
    QString stroke;
    int distance = 0;
    QString course;
    int splitDistance = 0;
    QDate date;
    QString targettime;
    qint64 total = 0;
    SplitValues times{};
};

// The logged sets of splits of an event, in the order asked for (ties in the
// order they were stored). Throws DbError.
std::vector<LoggedSplits> read_logged_splits(Database& db, const SplitSelection& selection,
                                             SplitOrder order);

// The target splits of an event, in the order they were stored. Throws DbError.
std::vector<TargetSplitsRow> read_target_splits(Database& db, const SplitSelection& selection);

// Deletes the logged set of splits with this key; the swim's `times` row
// stays. Returns how many rows went (0 when it was already gone). Throws
// DbError.
int delete_logged_splits(Database& db, qint64 counter);
