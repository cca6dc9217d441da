#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/TimeRecords.h"

class Database;
struct AppContext;

// One logged swim as the time lists show it.
using LoggedSwim = TimeRow;

// Cell texts: the improvement with two decimals ("0.00", "12.50") and the
// position; an empty cell where nothing is stored.
QString improvement_text(const std::optional<double>& improvement);
QString position_text(const std::optional<int>& position);

// The first entries of the stroke and distance lists, before the stored
// strokes and distances (stored_strokes, stored_distances).
inline const QString kAllStrokes = QStringLiteral("All strokes");
inline const QString kAllDistances = QStringLiteral("All distances");

// One row of the time-list grid: a swim, or the empty row that separates two
// events.
struct TimeListLine {
    bool separator = false;
    LoggedSwim swim;
};

// The grid rows of a time list as keys: the swims' keys in their order, with 0
// for the empty row before each swim whose stroke or distance differs from the
// swim above it.
std::vector<qint64> time_list_rows(const std::vector<TimeKey>& keys);

// Grid rows `first` .. `first + count - 1` of `rows` (as time_list_rows gives
// them) with their swims read; a key 0, or a swim no longer stored, is an
// empty row. Throws DbError.
std::vector<TimeListLine> time_list_lines(Database& db, const std::vector<qint64>& rows, int first,
                                          int count);

// The swimmer's best time of each stroke and distance of the best-time matrix
// on a course, one stroke after another, each stroke followed by an empty row
// (also a stroke with no time at all). An event without a time has no row.
std::vector<TimeListLine> best_time_lines(AppContext& app, const QString& swimmer,
                                          const QString& course);

// The text of one of the ten cells of a time-list row: swimmer, distance,
// stroke, date, time, improvement, pool, event, position, memo.
constexpr int kTimeListColumns = 10;
QString time_cell_text(const LoggedSwim& swim, int column);

// The status line after a fill: "3 times found for Ann Lee", "1 time found for
// Ann Lee", "0 time found for Ann Lee".
QString count_text(int count, const QString& swimmer);

// Why the splits of a chosen swim cannot be logged, or nothing when they can.
// `swim` is the chosen row's swim (none for an empty row).
std::optional<QString> log_splits_refusal(bool logSplitsOn, const std::optional<LoggedSwim>& swim);
