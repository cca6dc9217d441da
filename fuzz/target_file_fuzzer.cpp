// libFuzzer target of the target-file reader: any bytes must give either a
// refusal naming a line of the file, or the file's first line as its heading
// and a target of every other line that holds more than blanks, each value
// the file's own (the time compared with the file's total), of known events.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "OutsideLines.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "timefiles/TargetFile.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const KnownEvents events(
        QStringList(kStandardStrokes.begin(), kStandardStrokes.end()),
        std::vector<int>(kStandardDistances.begin(), kStandardDistances.end()));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const FuzzLines lines(bytes);
    const TargetFileRead read = parse_target_file(bytes, events);
    if (const auto* error = std::get_if<FileError>(&read)) {
        require(!error->reason.isEmpty());
        require(error->line >= 0 && error->line <= lines.count());
        return 0;
    }
    const TargetFile& file = std::get<TargetFile>(read);
    // The heading is line 1, blank or not; every other filled line a target.
    std::vector<int> filled = lines.filled();
    const bool headed = !filled.empty() && filled.front() == 1;
    require(file.heading == (headed ? lines.text(1) : QString()));
    if (headed) filled.erase(filled.begin());
    require(file.targets.size() == filled.size());
    for (std::size_t n = 0; n < filled.size(); ++n) {
        const TargetLine& target = file.targets[n];
        require(target.line == filled[n]);
        QStringList fields = lines.fields(target.line);
        require(fields.size() >= 5);
        for (QString& field : fields) field = field.trimmed();
        require(target.stroke.compare(fields[0], Qt::CaseInsensitive) == 0);
        require(events.stroke(target.stroke) == target.stroke);
        require(target.distance == fields[1].toInt() && events.hasDistance(target.distance));
        require(target.targettime == fields[2]);
        // The time is the file's own total, and no zero.
        bool isNumber = false;
        const double total = fields[3].toDouble(&isNumber);
        require(isNumber && total == double(target.total) && target.total > 0);
        require(hundredths_from_time_text(target.targettime) == target.total);
        require(target.course == fields[4].toUpper());
        require(target.course == kShortCourse || target.course == kLongCourse ||
                target.course == kShortCourseYards);
    }
    return 0;
}
