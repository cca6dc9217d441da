#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "store/SplitColumns.h"

class Database;

// Owns: split_times.

// The logged splits of one swim: a `split_times` row, which copies the swim's
// swimmer, stroke, distance, course, date and times.
struct SplitTimesRow {
    QString fullname;
    QString stroke;
    int distance = 0;
    QString course;
    QDate date;
    QString swimtime;
    qint64 total = 0;
    int splitDistance = 0;
    SplitTimes times{};
};

// Adds one `split_times` row; returns its counter. Throws DbError.
qint64 save_split_times(Database& db, const SplitTimesRow& row);

enum class SplitOrder {
    ByTime,  // fastest swim first
    ByDate   // most recent swim first
};

// One `split_times` row with its key.
struct LoggedSplits {
    qint64 counter = 0;
    SplitTimesRow row;
};

// The logged sets of splits of an event, in the order asked for (ties in the
// order they were stored). Throws DbError.
std::vector<LoggedSplits> read_logged_splits(Database& db, const SplitSelection& selection,
                                             SplitOrder order);

// Deletes the logged set of splits with this key; the swim's `times` row
// stays. Returns how many rows went (0 when it was already gone). Throws
// DbError.
int delete_logged_splits(Database& db, qint64 counter);
