// libFuzzer target of the time-file reader: any bytes must give either a
// refusal naming a line of the file, or a file whose every field is the
// file's own (each value compared with its field in the bytes, the time with
// the file's total) and passed its checks; a file read is written again and
// reads back with every field the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "OutsideLines.h"
#include "common/SwimTime.h"
#include "timefiles/TimeFile.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// A name as a file may give it: no blanks at either end, none doubled, and
// nothing the name rule refuses.
void requireName(const QString& name, int longest) {
    require(name == name.simplified());
    require(!unwanted_name_character(name));
    require(character_count(name) <= longest);
}

// Any other value, held to the text rule of the lines it came in.
void requireText(const QString& text, int longest) {
    require(!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char(',')));
    require(!unwanted_character(text));
    require(character_count(text) <= longest);
}

void checkSwimmer(const SwimmerRecord& swimmer, const QStringList& fields) {
    require(fields.size() >= 8);
    require(swimmer.surname == fields[0].simplified());
    require(swimmer.christianname == fields[1].simplified());
    require(swimmer.fullname == fields[2].simplified());
    require(!swimmer.fullname.isEmpty());
    requireName(swimmer.surname, 20);
    requireName(swimmer.christianname, 19);
    requireName(swimmer.fullname, 40);
    require(swimmer.Dateofbirth.isValid() == !fields[3].isEmpty());
    require(swimmer.gender == fields[4]);
    require(swimmer.gender == QLatin1String("M") || swimmer.gender == QLatin1String("F"));
    require(swimmer.Amendable == (fields[5] == QLatin1String("true")));
    require(swimmer.Club == fields[6] && swimmer.Grade == fields[7]);
    requireText(swimmer.Club, 30);
    requireText(swimmer.Grade, 10);
}

void checkTime(const TimeFileLine& line, const QStringList& fields) {
    require(fields.size() >= 15);
    const TimeRow& time = line.time;
    require(time.fullname == fields[0].simplified() && !time.fullname.isEmpty());
    requireName(time.fullname, 40);
    require(time.stroke == fields[1] && !time.stroke.isEmpty());
    requireText(time.stroke, 30);
    require(QString::number(time.distance) == QString::number(fields[2].toLongLong()));
    require(time.date.isValid());
    require(time.swimtime == fields[4]);
    // The time is the file's own total, and no zero.
    bool isNumber = false;
    const double total = fields[5].toDouble(&isNumber);
    require(isNumber && total == double(time.total) && time.total > 0);
    require(hundredths_from_time_text(time.swimtime) == time.total);
    require(time.pool == fields[6] && time.event == fields[7] && time.memo == fields[9]);
    requireText(time.pool, 30);
    requireText(time.event, 29);
    requireText(time.memo, 49);
    require(time.position.has_value() == !fields[8].isEmpty());
    require(!time.position || (*time.position >= 0 && *time.position <= 8 &&
                               QString::number(*time.position) == fields[8]));
    require(line.amendable == (fields[10] == QLatin1String("yes")));
    require(line.worldrecord == (fields[11] == QLatin1String("yes")));
    require(line.ukrecord == (fields[12] == QLatin1String("yes")));
    require(time.course == fields[13].toUpper());
    require(time.course == QLatin1String("SC") || time.course == QLatin1String("LC") ||
            time.course == QLatin1String("SY"));
    require(time.improvement.has_value() == !fields[14].isEmpty());
}

void checkFields(const TimeFile& file, const FuzzLines& lines) {
    const std::vector<int> filled = lines.filled();
    require(filled.size() == file.times.size() + 4);
    require(file.created == lines.text(filled[0]) && file.sender == lines.text(filled[1]) &&
            file.contents == lines.text(filled[2]));
    // Lines 1 to 3 are held to the text rule alone, as every line is.
    require(!unwanted_character(file.created) && !unwanted_character(file.sender) &&
            !unwanted_character(file.contents));
    require(file.swimmerLine == filled[3]);
    checkSwimmer(file.swimmer, lines.fields(file.swimmerLine));
    for (std::size_t n = 0; n < file.times.size(); ++n) {
        require(file.times[n].line == filled[n + 4]);
        checkTime(file.times[n], lines.fields(file.times[n].line));
    }
}

// The file written again by the writer reads back with every field the same.
void checkRoundTrip(const TimeFile& file) {
    TimeFileWriter writer(TimeFileKind::AllTimes, QDateTime(QDate(2026, 12, 14), QTime(10, 0)),
                          QStringLiteral("fuzz"), file.swimmer.fullname);
    bool written = writer.addSwimmer(file.swimmer);
    for (const TimeFileLine& line : file.times) written = written && writer.addTime(line.time);
    // Nothing a read line holds can shift the fields of a written one, and
    // the file is no larger than what was read, but for its line ends.
    require(written);
    const TimeFileRead again = parse_time_file(writer.bytes(), kMaxTimeFileBytes);
    require(std::holds_alternative<TimeFile>(again));
    const TimeFile& read = std::get<TimeFile>(again);
    const SwimmerRecord& a = file.swimmer;
    const SwimmerRecord& b = read.swimmer;
    require(a.surname == b.surname && a.christianname == b.christianname &&
            a.fullname == b.fullname && a.Dateofbirth == b.Dateofbirth && a.gender == b.gender &&
            a.Club == b.Club && a.Grade == b.Grade && !b.Amendable);
    require(read.times.size() == file.times.size());
    for (std::size_t n = 0; n < file.times.size(); ++n) {
        const TimeRow& x = file.times[n].time;
        const TimeRow& y = read.times[n].time;
        require(y.fullname == a.fullname);
        require(x.stroke == y.stroke && x.distance == y.distance && x.date == y.date &&
                x.swimtime == y.swimtime && x.total == y.total && x.pool == y.pool &&
                x.event == y.event && x.position == y.position && x.memo == y.memo &&
                x.course == y.course);
        require(x.improvement.has_value() == y.improvement.has_value());
        require(!x.improvement || float(*x.improvement) == float(*y.improvement));
        require(!read.times[n].amendable && !read.times[n].worldrecord && !read.times[n].ukrecord);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TimeFileRead read = parse_time_file(bytes, kMaxTimeFileBytes);
    const FuzzLines lines(bytes);
    if (const auto* error = std::get_if<TimeFileError>(&read)) {
        require(!error->reason.isEmpty());
        require(error->line >= 0 && error->line <= lines.count() + 1);
        return 0;
    }
    const TimeFile& file = std::get<TimeFile>(read);
    checkFields(file, lines);
    checkRoundTrip(file);
    return 0;
}
