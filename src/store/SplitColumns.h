#pragma once

#include <QString>
#include <QStringList>
#include <array>

class Statement;

// What the two tables of splits (`split_times` and `split_targets`) share: a
// row holds up to 30 splits in the columns time1 to time30, each in
// hundredths, 0 beyond the last split.

inline constexpr int kSplitColumns = 30;
using SplitTimes = std::array<qint64, kSplitColumns>;

// One event's sets of splits: swimmer, stroke, distance, course code and split
// distance, each compared exactly.
struct SplitSelection {
    QString swimmer;
    QString stroke;
    int distance = 0;
    QString course;
    int splitDistance = 0;
};

// The split columns' names, "time1" to "time30".
QStringList split_time_columns();

// The marks of `count` bound values: "?, ?, ?".
QString value_marks(qsizetype count);

// A stored time in hundredths; the columns hold whole numbers, written as
// single-precision values by older writers.
qint64 stored_hundredths(const Statement& row, const char* column);

// The splits of the row a statement selecting time1 to time30 stands on.
SplitTimes read_split_times(const Statement& row);
