#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "store/BestTimes.h"

class Database;

// The logic behind the two comparison screens: two swimmers' best times side
// by side on one course, and one swimmer's best times on the three courses.
// Both look at every standard event (kStandardStrokes by kStandardDistances,
// the events not swum included) and read all their best times with one
// statement (best_times_of).

// One row of a comparison grid: its cells, or an empty row (no cells).
struct ComparisonLine {
    QStringList cells;
    bool empty() const { return cells.isEmpty(); }
};

// ---- Two swimmers

// A margin in hundredths as seconds, in the shortest decimal text (1, 2.5,
// 0.07, 12.34).
QString margin_seconds_text(qint64 hundredths);

// The result of an event both swimmers have a time for: "Dead Heat." for equal
// totals, else the faster swimmer's name, " by ", the margin in seconds,
// " second." (for exactly 100 hundredths) or " seconds.", " (", the distance
// the slower swimmer is behind as the faster finishes (d - d x faster /
// slower, "###0.00") and " meters )", or " yards )" on the yards course.
QString comparison_result(const QString& name1, qint64 total1, const QString& name2, qint64 total2,
                          int distance, const QString& course);

struct SwimmerComparison {
    // Per stroke: a row for each distance that either swimmer has a time of
    // (distance, stroke, both time texts or "no time", the result; empty when
    // only one has a time), then an empty row, also after a stroke without a
    // row.
    std::vector<ComparisonLine> lines;
    int ahead1 = 0;  // events swimmer 1 leads
    int ahead2 = 0;
    int deadHeats = 0;
    // What best_total holds after the last of the lookups (swimmer 2's
    // 1500 individual medley).
    float lastBestTotal = kNoBestTotal;
};

SwimmerComparison compare_swimmers(Database& db, const QString& name1, const QString& name2,
                                   const QString& course);

// The results labels: the name, then " ahead in " and the count when it is
// above 0; the dead heats followed by " Heats".
QString ahead_text(const QString& name, int events);
QString dead_heats_text(int count);

// ---- Three courses

// The course columns: "SC", "LC", "SY"; with yards as the default course
// "SY", "SC", "LC".
std::array<QString, 3> course_order(const QString& defaultCourse);
// A course column's heading: "SC - 25 M", "LC - 50 M", "SCY - 25 YDS".
QString course_heading(const QString& course);

enum class CourseGrouping { ByStroke, ByDistance };

struct CourseComparison {
    // Per group (a stroke, or a distance) with a time in any course: its
    // events' rows (distance, stroke, the three time texts in the course
    // order), then one empty row. A group without a time adds nothing.
    std::vector<ComparisonLine> lines;
    float lastBestTotal = kNoBestTotal;
};

CourseComparison compare_courses(Database& db, const QString& swimmer,
                                 const std::array<QString, 3>& courses, CourseGrouping grouping);
