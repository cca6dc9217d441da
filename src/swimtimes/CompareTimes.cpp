/*
 * Builds the rows of the comparison grids from best times. compare_swimmers and compare_courses
 * each ask best_times_of once for every standard event for two or three askers, swimmer and course
 * pairs, and get one flat vector that answerIndex indexes. They walk strokes and distances, turn
 * each optional best time into text, and emit ComparisonLine rows with empty rows between groups.
 * compare_swimmers also writes each result with comparison_result and counts leads and dead heats.
 * Both record best_total_after of the last lookup.
 */
#include "swimtimes/CompareTimes.h"

#include <QStringBuilder>

#include "common/Events.h"
#include "common/Formats.h"
#include "store/TimeRecords.h"

namespace {

// The best time's text, or "no time".
QString timeText(const std::optional<BestTime>& best) {
    return best ? best->time_text : kNoTime;
}

// Totals are whole hundredths; the conversion drops any fractional part.
qint64 hundredths(const BestTime& best) {
    return qint64(best.total);
}

// Every standard event, stroke by stroke and within a stroke distance by
// distance. The best time of stroke s, distance d and asker j of n is at
// (s x 7 + d) x n + j.
const std::vector<SwimEvent>& standardEvents() {
    // Built once, stroke outside and distance inside, the same order answerIndex assumes.
    static const std::vector<SwimEvent> events = [] {
        std::vector<SwimEvent> all;
        for (const QString& stroke : kStandardStrokes) {
            for (int distance : kStandardDistances) all.push_back({stroke, distance});
        }
        return all;
    }();
    return events;
}

// The distances as the grids show them.
const QString& distanceText(size_t distance) {
    // Seven entries, one per standard distance; d comes from loops over kStandardDistances.
    static const std::array<QString, 7> texts = [] {
        std::array<QString, 7> all;
        for (size_t d = 0; d < all.size(); ++d) all[d] = QString::number(kStandardDistances[d]);
        return all;
    }();
    return texts[distance];
}

size_t answerIndex(size_t stroke, size_t distance, size_t asker, size_t askers) {
    // With 7 distances and 2 askers, stroke 2, distance 3, asker 1 sits at (2 x 7 + 3) x 2 + 1 =
    // 35.
    return (stroke * kStandardDistances.size() + distance) * askers + asker;
}

}  // namespace

// ---- Two swimmers

QString margin_seconds_text(qint64 hundredths) {
    // 250 hundredths become 2.5, 1234 become 12.34.
    return single_text(double(hundredths) / 100.0);
}

QString comparison_result(const QString& name1, qint64 total1, const QString& name2, qint64 total2,
                          int distance, const QString& course) {
    // Equal totals need no margin, so the name, seconds and distance parts are skipped.
    if (total1 == total2) return QStringLiteral("Dead Heat.");
    const bool first = total1 < total2;
    const qint64 faster = first ? total1 : total2;
    const qint64 slower = first ? total2 : total1;
    const qint64 margin = slower - faster;
    // The slower swimmer's distance covered is d x faster / slower; for 100 m at 6000 and 6200
    // hundredths, 100 - 100 x 6000 / 6200 = 3.2258, shown as 3.23.
    const double behind = distance - double(distance) * double(faster) / double(slower);
    // Only the yards course says yards; every other course says meters.
    const QLatin1String unit(course == kShortCourseYards ? " yards )" : " meters )");
    // Exactly 100 hundredths is singular; 1.5 seconds is still "seconds".
    const QLatin1String seconds(margin == 100 ? " second. (" : " seconds. (");
    // Built in one piece: a comparison makes up to 35 of these.
    return (first ? name1 : name2) % QLatin1String(" by ") % margin_seconds_text(margin) % seconds %
           format_two_decimals(behind) % unit;
}

SwimmerComparison compare_swimmers(Database& db, const QString& name1, const QString& name2,
                                   const QString& course) {
    // Asker 0 is name1 and asker 1 is name2, both on the same course.
    const std::vector<std::optional<BestTime>> bests =
        best_times_of(db, {{name1, course}, {name2, course}}, standardEvents());
    SwimmerComparison comparison;
    for (size_t s = 0; s < kStandardStrokes.size(); ++s) {
        for (size_t d = 0; d < kStandardDistances.size(); ++d) {
            const std::optional<BestTime>& best1 = bests[answerIndex(s, d, 0, 2)];
            const std::optional<BestTime>& best2 = bests[answerIndex(s, d, 1, 2)];
            // An event neither swimmer swam adds no row.
            if (!best1 && !best2) continue;
            QString result;
            // With only one time the result cell stays empty and no count changes.
            if (best1 && best2) {
                const qint64 total1 = hundredths(*best1);
                const qint64 total2 = hundredths(*best2);
                result =
                    comparison_result(name1, total1, name2, total2, kStandardDistances[d], course);
                if (total1 == total2) {
                    ++comparison.deadHeats;
                } else if (total1 < total2) {
                    ++comparison.ahead1;
                } else {
                    ++comparison.ahead2;
                }
            }
            comparison.lines.push_back(
                {{distanceText(d), kStandardStrokes[s], timeText(best1), timeText(best2), result}});
        }
        // The separator is added after every stroke, even one that produced no rows.
        comparison.lines.push_back({});
    }
    comparison.lastBestTotal = best_total_after(bests.back());
    return comparison;
}

QString ahead_text(const QString& name, int events) {
    return events > 0 ? name + QStringLiteral(" ahead in ") + QString::number(events) : name;
}

QString dead_heats_text(int count) {
    return QString::number(count) + QStringLiteral(" Heats");
}

// ---- Three courses

std::array<QString, 3> course_order(const QString& defaultCourse) {
    // Any course other than yards, an empty one included, gives the metric order.
    if (defaultCourse == kShortCourseYards) return {kShortCourseYards, kShortCourse, kLongCourse};
    return {kShortCourse, kLongCourse, kShortCourseYards};
}

QString course_heading(const QString& course) {
    // Every course other than LC and SCY, an empty one included, gets the short-course heading.
    if (course == kLongCourse) return QStringLiteral("LC - 50 M");
    if (course == kShortCourseYards) return QStringLiteral("SCY - 25 YDS");
    return QStringLiteral("SC - 25 M");
}

CourseComparison compare_courses(Database& db, const QString& swimmer,
                                 const std::array<QString, 3>& courses, CourseGrouping grouping) {
    // The same swimmer three times, asker c being courses[c], so each event has three answers.
    const std::vector<std::optional<BestTime>> bests =
        best_times_of(db, {{swimmer, courses[0]}, {swimmer, courses[1]}, {swimmer, courses[2]}},
                      standardEvents());
    const size_t strokes = kStandardStrokes.size();
    const size_t distances = kStandardDistances.size();
    const bool byStroke = grouping == CourseGrouping::ByStroke;
    CourseComparison comparison;
    // The grouping only swaps which of stroke and distance is the outer loop; s and d below are
    // mapped back so answerIndex still reads the right answer.
    for (size_t group = 0; group < (byStroke ? strokes : distances); ++group) {
        bool grouped = false;
        for (size_t event = 0; event < (byStroke ? distances : strokes); ++event) {
            const size_t s = byStroke ? group : event;
            const size_t d = byStroke ? event : group;
            QStringList cells{distanceText(d), kStandardStrokes[s]};
            bool any = false;
            for (size_t c = 0; c < courses.size(); ++c) {
                const std::optional<BestTime>& best = bests[answerIndex(s, d, c, courses.size())];
                any = any || best.has_value();
                cells << timeText(best);
            }
            // A row appears only when at least one course has a time.
            if (!any) continue;
            comparison.lines.push_back({cells});
            grouped = true;
        }
        // Unlike compare_swimmers, a group with no row adds no separator.
        if (grouped) comparison.lines.push_back({});
    }
    // The last lookup is the 1500 individual medley in the last course, in
    // either grouping.
    comparison.lastBestTotal = best_total_after(bests.back());
    return comparison;
}
