/*
 * Builds the rows of the time-list grids and the texts of their cells. time_list_rows turns the
 * stored swim keys into grid rows, with 0 marking a separator. time_list_lines reads one page of
 * those rows from the database and puts the separators back among the swims it read.
 * best_time_lines lists one swimmer's best time for each standard stroke and distance.
 * time_cell_text, count_text and log_splits_refusal give the texts the screens show.
 */
#include "swimtimes/TimeList.h"

#include <algorithm>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "screenkit/AppContext.h"
#include "store/BestTimes.h"
#include "store/Database.h"

QString position_text(const std::optional<int>& position) {
    return position ? QString::number(*position) : QString();
}

QString improvement_text(const std::optional<double>& improvement) {
    return improvement ? format_two_decimals(*improvement) : QString();
}

std::vector<qint64> time_list_rows(const std::vector<TimeKey>& keys) {
    std::vector<qint64> rows;
    // One extra slot per eight keys is reserved for separators as an estimate; more separators
    // only make the vector grow.
    rows.reserve(keys.size() + keys.size() / 8);
    for (const TimeKey& key : keys) {
        // A 0 key goes before each swim that starts a new event and stands for the empty separator
        // row.
        if (key.newEvent) rows.push_back(0);
        rows.push_back(key.counter);
    }
    return rows;
}

std::vector<TimeListLine> time_list_lines(Database& db, const std::vector<qint64>& rows, int first,
                                          int count) {
    // first and first + count are clamped to the rows, so a page past the end gives fewer lines or
    // none: with 10 rows, first 8 and count 5 read rows 8 and 9.
    const size_t begin = size_t(std::clamp(first, 0, int(rows.size())));
    const size_t end = size_t(std::clamp(first + count, int(begin), int(rows.size())));
    std::vector<qint64> keys;
    for (size_t row = begin; row < end; ++row) {
        // Only real keys are read, so separators cost no database read.
        if (rows[row] != 0) keys.push_back(rows[row]);
    }
    // The loop below walks these swims in step with the non-zero rows, one swim per key in key
    // order, and a swim with counter 0 stands for a key no longer stored.
    std::vector<LoggedSwim> swims = time_rows_by_keys(db, keys);
    std::vector<TimeListLine> lines;
    lines.reserve(end - begin);
    auto swim = swims.begin();
    for (size_t row = begin; row < end; ++row) {
        if (rows[row] == 0) {
            lines.push_back({true, {}});
            continue;
        }
        // A swim no longer stored becomes an empty row, flagged the same way as a separator.
        const bool gone = swim->counter == 0;
        lines.push_back({gone, gone ? LoggedSwim{} : std::move(*swim)});
        ++swim;
    }
    return lines;
}

std::vector<TimeListLine> best_time_lines(AppContext& app, const QString& swimmer,
                                          const QString& course) {
    std::vector<TimeListLine> lines;
    BestTimeFinder finder(app.swim_db);
    for (const QString& stroke : kStandardStrokes) {
        for (int distance : kStandardDistances) {
            const std::optional<BestTime> found = finder.find(swimmer, stroke, distance, course);
            // best_total is set on every lookup, found or not, so after the loops it holds the
            // value of the last stroke and distance tried.
            app.state.best_total = best_total_after(found);
            if (!found) continue;
            const BestTime& best = *found;
            LoggedSwim swim;
            swim.fullname = swimmer;
            swim.distance = distance;
            swim.stroke = stroke;
            swim.date = best.date;
            swim.swimtime = best.time_text;
            swim.total = qint64(best.total);
            swim.improvement = best.improvement;
            swim.pool = best.pool;
            swim.event = best.event;
            swim.position = best.position;
            swim.memo = best.memo;
            swim.course = course;
            lines.push_back({false, swim});
        }
        // Each stroke ends with a separator, even when none of its distances had a time.
        lines.push_back({true, {}});
    }
    return lines;
}

QString time_cell_text(const LoggedSwim& swim, int column) {
    switch (column) {
        case 0:
            return swim.fullname;
        case 1:
            return QString::number(swim.distance);
        case 2:
            return swim.stroke;
        case 3:
            return short_date(swim.date);
        case 4:
            return swim.swimtime;
        case 5:
            return improvement_text(swim.improvement);
        case 6:
            return swim.pool;
        case 7:
            return swim.event;
        case 8:
            return position_text(swim.position);
        case 9:
            return swim.memo;
        default:
            return QString();
    }
}

// Only a count above 1 takes the plural, so 0 reads "0 time found".
QString count_text(int count, const QString& swimmer) {
    return QString::number(count) +
           (count > 1 ? QStringLiteral(" times found for ") : QStringLiteral(" time found for ")) +
           swimmer;
}

std::optional<QString> log_splits_refusal(bool logSplitsOn, const std::optional<LoggedSwim>& swim) {
    if (!logSplitsOn) {
        return QStringLiteral(
            "To enable the logging of splits please set the option in the Control Settings.");
    }
    // No row at all, or a row lacking a time, stroke or distance, is refused before the distance
    // rules are checked.
    if (!swim || swim->total == 0 || swim->stroke.isEmpty() || swim->distance == 0) {
        return QStringLiteral("Please click on a row that has a distance and stroke in.");
    }
    // The 50 is refused only on long course, while a 25 is refused on any course.
    if (swim->distance == 50 && swim->course == kLongCourse) {
        return QStringLiteral("Splits cannot be logged for 50 M swims in 50 M pools.");
    }
    if (swim->distance == 25) return QStringLiteral("Splits cannot be logged for 25 M swims.");
    return std::nullopt;
}
