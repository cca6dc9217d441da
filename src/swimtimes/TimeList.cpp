#include "swimtimes/TimeList.h"

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "screenkit/AppContext.h"
#include "store/Database.h"
#include "store/RecordQueries.h"

QString position_text(const std::optional<int>& position) {
    return position ? QString::number(*position) : QString();
}

QString improvement_text(const std::optional<double>& improvement) {
    return improvement ? format_two_decimals(*improvement) : QString();
}

QStringList stored_strokes(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT stroke FROM strokes ORDER BY rowid"));
    QStringList strokes;
    while (query.next()) strokes << query.text("stroke");
    return strokes;
}

std::vector<int> stored_distances(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT distance FROM distances ORDER BY rowid"));
    std::vector<int> distances;
    while (query.next()) distances.push_back(int(query.integer("distance")));
    return distances;
}

QString chosen_course(bool shortCourse, bool longCourse, bool shortYards) {
    if (shortYards) return kShortCourseYards;
    if (longCourse) return kLongCourse;
    if (shortCourse) return kShortCourse;
    return QString();
}

std::vector<TimeListLine> time_list_lines(const std::vector<LoggedSwim>& swims) {
    std::vector<TimeListLine> lines;
    const LoggedSwim* previous = nullptr;
    for (const LoggedSwim& swim : swims) {
        if (previous && (previous->stroke != swim.stroke || previous->distance != swim.distance)) {
            lines.push_back({true, {}});
        }
        lines.push_back({false, swim});
        previous = &swim;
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
        lines.push_back({true, {}});
    }
    return lines;
}

QStringList time_list_cells(const LoggedSwim& swim) {
    return {swim.fullname,
            QString::number(swim.distance),
            swim.stroke,
            short_date(swim.date),
            swim.swimtime,
            improvement_text(swim.improvement),
            swim.pool,
            swim.event,
            position_text(swim.position),
            swim.memo};
}

QStringList best_time_cells(const LoggedSwim& swim) {
    QStringList cells = time_list_cells(swim);
    cells[5] = position_text(swim.position);
    return cells;
}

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
    if (!swim || swim->total == 0 || swim->stroke.isEmpty() || swim->distance == 0) {
        return QStringLiteral("Please click on a row that has a distance and stroke in.");
    }
    if (swim->distance == 50 && swim->course == kLongCourse) {
        return QStringLiteral("Splits cannot be logged for 50 M swims in 50 M pools.");
    }
    if (swim->distance == 25) return QStringLiteral("Splits cannot be logged for 25 M swims.");
    return std::nullopt;
}
