/*
 * Fills a TimeFileWriter from the database for one swimmer and hands back a TimeFileBuild.
 * writeTimeFile adds the swimmer line from the swimmer's row. It then adds either the best time of
 * each course, stroke and distance, or every logged time, stopping at the first refusal. The build
 * carries bytes and a line count only when nothing was refused. The remaining functions propose,
 * complete and check the file's path.
 */
#include "timefiles/TimeFileExport.h"

#include <QFileInfo>
#include <cmath>

#include "common/Events.h"
#include "common/SaveFile.h"
#include "store/BestTimes.h"

namespace {

// Stops the walk through a swimmer's log at the first refused value.
struct Refused {};

// The best time of an event as its time line carries it.
TimeRow bestTimeRow(const BestTime& best, const QString& stroke, int distance,
                    const QString& course) {
    TimeRow row;
    row.stroke = stroke;
    row.distance = distance;
    row.date = best.date;
    row.swimtime = best.time_text;
    // The total is rounded to a whole number of hundredths in the current rounding mode, to
    // nearest by default.
    row.total = qint64(std::nearbyint(best.total));
    row.pool = best.pool;
    row.event = best.event;
    row.position = best.position;
    row.memo = best.memo;
    row.course = course;
    row.improvement = double(best.improvement);
    return row;
}

void addBestTimes(Database& db, const QString& swimmer, TimeFileWriter& writer) {
    BestTimeFinder finder(db);
    // Courses are outermost, then strokes, then distances, so all short-course lines come first;
    // an event with no best time writes no line, and the first refused line ends the walk.
    for (const QString& course : {kShortCourse, kLongCourse, kShortCourseYards}) {
        for (const QString& stroke : kStandardStrokes) {
            for (int distance : kStandardDistances) {
                const std::optional<BestTime> best = finder.find(swimmer, stroke, distance, course);
                if (best && !writer.addTime(bestTimeRow(*best, stroke, distance, course))) return;
            }
        }
    }
}

void addAllTimes(Database& db, const QString& swimmer, TimeFileWriter& writer) {
    try {
        for_each_swimmer_time(db, swimmer, [&writer](const TimeRow& time) {
            // Throwing leaves for_each_swimmer_time at the first refusal; the reason stays in the
            // writer, and only Refused is caught here.
            if (!writer.addTime(time)) throw Refused{};
        });
    } catch (const Refused&) {
    }
}

}  // namespace

namespace {

TimeFileBuild writeTimeFile(Database& db, TimeFileKind kind, const QDateTime& created,
                            const QString& sender, const QString& swimmer, QIODevice* out) {
    TimeFileWriter writer(kind, created, sender, swimmer, out);
    // Only the user's own swimmers are exported, and each has a row.
    const std::optional<SwimmerRecord> row = find_swimmer(db, swimmer);
    if (row) writer.addSwimmer(*row);
    // The time lines are tried only when the heading and swimmer lines were not refused.
    if (!writer.refusal()) {
        if (kind == TimeFileKind::BestTimes) {
            addBestTimes(db, swimmer, writer);
        } else {
            addAllTimes(db, swimmer, writer);
        }
    }
    TimeFileBuild build;
    build.refusal = writer.refusal();
    // With a device, writer.bytes() is empty, so the build then carries only the count.
    if (!build.refusal) {
        build.bytes = writer.bytes();
        build.time_lines = writer.timeLines();
    }
    return build;
}

}  // namespace

TimeFileBuild build_time_file(Database& db, TimeFileKind kind, const QDateTime& created,
                              const QString& sender, const QString& swimmer) {
    return writeTimeFile(db, kind, created, sender, swimmer, nullptr);
}

TimeFileBuild write_time_file(Database& db, TimeFileKind kind, const QDateTime& created,
                              const QString& sender, const QString& swimmer, QIODevice& out) {
    return writeTimeFile(db, kind, created, sender, swimmer, &out);
}

QString proposed_time_file_name(const QString& swimmer, TimeFileKind kind) {
    return safe_file_name(swimmer) + QLatin1Char('.') + time_file_extension(kind);
}

QString with_time_file_extension(const QString& path, TimeFileKind kind) {
    const QString extension = QLatin1Char('.') + time_file_extension(kind);
    if (path.endsWith(extension, Qt::CaseInsensitive)) return path;
    return path + extension;
}

bool is_database_file(const QString& path, const QString& databasePath) {
    const QFileInfo chosen(path);
    // The name check comes first and needs no database path: a file name ending in swimming.mdb,
    // in any case, is refused.
    if (chosen.fileName().endsWith(QStringLiteral("swimming.mdb"), Qt::CaseInsensitive)) {
        return true;
    }
    const QFileInfo database(databasePath);
    if (databasePath.isEmpty()) return false;
    // When both files exist, canonical paths resolve links and "..", so two names of one file
    // match; otherwise the absolute paths are compared.
    if (chosen.exists() && database.exists()) {
        return chosen.canonicalFilePath() == database.canonicalFilePath();
    }
    return chosen.absoluteFilePath() == database.absoluteFilePath();
}
