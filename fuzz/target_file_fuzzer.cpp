// libFuzzer target of the target-file reader: any bytes must give either a
// refusal naming a line of the file, or targets of known events whose times
// agree with their totals.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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
    const int lines = int(bytes.count('\n')) + 1;
    const TargetFileRead read = parse_target_file(bytes, events);
    if (const auto* error = std::get_if<FileError>(&read)) {
        require(!error->reason.isEmpty());
        require(error->line >= 0 && error->line <= lines);
        return 0;
    }
    const TargetFile& file = std::get<TargetFile>(read);
    int last = 1;
    for (const TargetLine& target : file.targets) {
        require(target.line > last && target.line <= lines);
        last = target.line;
        require(events.stroke(target.stroke) == target.stroke);
        require(events.hasDistance(target.distance));
        require(hundredths_from_time_text(target.targettime) == target.total);
        require(target.course == kShortCourse || target.course == kLongCourse ||
                target.course == kShortCourseYards);
    }
    return 0;
}
