// libFuzzer target of the time-file reader: any bytes must give either a
// refusal naming a line of the file, or a file whose every field passed its
// checks; a file read is written again and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/SwimTime.h"
#include "timefiles/TimeFile.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// At most this many bytes are read, as by the import.
constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

int lineCount(const QByteArray& bytes) {
    return int(bytes.count('\n')) + 1;
}

void checkFields(const TimeFile& file, int lines) {
    require(!file.swimmer.fullname.isEmpty() && file.swimmer.fullname.size() <= 40);
    require(file.swimmer.gender == QLatin1String("M") || file.swimmer.gender == QLatin1String("F"));
    require(file.swimmerLine >= 4 && file.swimmerLine <= lines);
    int last = file.swimmerLine;
    for (const TimeFileLine& line : file.times) {
        require(line.line > last && line.line <= lines);
        last = line.line;
        const TimeRow& time = line.time;
        require(time.date.isValid());
        require(time.swimtime.size() == 8 &&
                hundredths_from_time_text(time.swimtime) == time.total);
        require(time.course == QLatin1String("SC") || time.course == QLatin1String("LC") ||
                time.course == QLatin1String("SY"));
        require(!time.position || (*time.position >= 0 && *time.position <= 8));
        require(time.pool.size() <= 30 && time.event.size() <= 29 && time.memo.size() <= 49);
    }
}

// The file written again by the writer reads back with the same values.
void checkRoundTrip(const TimeFile& file) {
    TimeFileWriter writer(TimeFileKind::AllTimes, QDateTime(QDate(2026, 12, 14), QTime(10, 0)),
                          QStringLiteral("fuzz"), file.swimmer.fullname);
    bool written = writer.addSwimmer(file.swimmer);
    for (const TimeFileLine& line : file.times) written = written && writer.addTime(line.time);
    // Nothing a read line holds can shift the fields of a written one.
    require(written);
    const TimeFileRead again = parse_time_file(writer.bytes(), kMaxBytes * 2);
    require(std::holds_alternative<TimeFile>(again));
    const TimeFile& read = std::get<TimeFile>(again);
    require(read.swimmer.fullname == file.swimmer.fullname);
    require(read.swimmer.Dateofbirth == file.swimmer.Dateofbirth);
    require(read.times.size() == file.times.size());
    for (std::size_t n = 0; n < file.times.size(); ++n) {
        const TimeRow& a = file.times[n].time;
        const TimeRow& b = read.times[n].time;
        require(a.stroke == b.stroke && a.distance == b.distance && a.date == b.date &&
                a.swimtime == b.swimtime && a.total == b.total && a.pool == b.pool &&
                a.event == b.event && a.position == b.position && a.memo == b.memo &&
                a.course == b.course);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TimeFileRead read = parse_time_file(bytes, kMaxBytes);
    if (const auto* error = std::get_if<TimeFileError>(&read)) {
        require(!error->reason.isEmpty());
        require(error->line >= 0 && error->line <= lineCount(bytes) + 1);
        return 0;
    }
    const TimeFile& file = std::get<TimeFile>(read);
    checkFields(file, lineCount(bytes));
    checkRoundTrip(file);
    return 0;
}
