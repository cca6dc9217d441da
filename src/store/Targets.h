#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "store/SplitColumns.h"

class Database;

// Owns: targets, split_targets.

// The `targets` and `split_targets` rows as the target screens write them. One
// target per swimmer, stroke, distance and course, and one set of target splits
// per swimmer, stroke, distance, split distance and course: the schema upgrade
// keeps a unique index on each, so a save amends the row that the lookups show
// and adds one only when there is none.

struct TargetRow {
    QString fullname;
    QString stroke;
    int distance = 0;
    QString course;
    QDate date;          // the date of the event the target is for
    QString targettime;  // "mm:ss.hh"
    qint64 total = 0;    // hundredths
    // Written when set; an amended row otherwise keeps its own and an added one
    // has none.
    std::optional<QString> description;
};

struct SplitTargetsRow {
    QString fullname;
    QString stroke;
    int distance = 0;
    int splitDistance = 0;
    QString course;
    QDate date;
    QString targettime;
    qint64 total = 0;
    SplitTimes times{};  // the splits in hundredths, 0 beyond the last
};

enum class RowWrite { Amended, Added };

// Amends the event's target, or adds it when there is none, in one transaction.
// Throws DbError.
RowWrite save_target(Database& db, const TargetRow& row);

// Amends or adds the event's target splits, in one transaction. Throws DbError.
RowWrite save_split_targets(Database& db, const SplitTargetsRow& row);

struct TargetSplitsWrite {
    RowWrite target;
    RowWrite splits;
};

// The target and its splits together: both rows or neither. Throws DbError.
TargetSplitsWrite save_target_with_splits(Database& db, const TargetRow& target,
                                          const SplitTargetsRow& splits);

// Deletes every target of the swimmer and adds these rows, in one
// transaction; a later row of the same event replaces an earlier one. Returns
// how many targets the swimmer then has. Throws DbError.
int replace_targets(Database& db, const QString& fullname, const std::vector<TargetRow>& rows);

// The stored target splits of an event at a split distance; none when there is
// no such row.
std::optional<SplitTimes> find_split_targets(Database& db, const QString& fullname,
                                             const QString& stroke, int distance, int splitDistance,
                                             const QString& course);

// The target splits of an event, in the order they were stored. Throws DbError.
std::vector<SplitTargetsRow> read_target_splits(Database& db, const SplitSelection& selection);

// The target of an event.
struct TargetTime {
    QString time_text;
    QDate date;
    float total = 0;
    QString description;
};

// The target of a swimmer's event on a course; when several rows match, the
// last one stored wins. Nothing when there is none (the screens show "not set").
std::optional<TargetTime> lookup_target_time(Database& db, const QString& fullname,
                                             const QString& stroke, int distance,
                                             const QString& course);
