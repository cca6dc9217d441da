/*
 * Parses a target file's bytes: outside_text bounds and decodes them, a non-blank first line
 * becomes the heading, and readTarget checks each later line. The first refused line ends the
 * parse with its number, so no partial result is returned.
 */
#include "timefiles/TargetFile.h"

namespace {

constexpr int kTargetFields = 5;

std::optional<QString> readTarget(QStringView text, const KnownEvents& events, TargetLine& target) {
    OutsideFields fields = text.split(QLatin1Char(','));
    if (auto failure = too_few_fields(fields, kTargetFields, "target")) return failure;
    for (QStringView& field : fields) field = field.trimmed();
    FieldCheck check;
    target.stroke = fields[0].toString();
    // A distance that is not digits gets 0 from toInt and skips the events check, so only the
    // shape fault is reported.
    if (!is_digits(fields[1], 1, 9))
        check.wrong(fields[1].toString(), "distance", "a whole number");
    target.distance = fields[1].toInt();
    if (!check.failure()) {
        if (auto unknown = events.check(target.stroke, target.distance)) check.fail(*unknown);
    }
    target.targettime = fields[2].toString();
    target.total = check.swimTime(target.targettime, fields[3]);
    target.course = check.course(fields[4].toString());
    return check.failure();
}

}  // namespace

TargetFileRead parse_target_file(QByteArrayView bytes, const KnownEvents& events) {
    std::variant<OutsideText, FileError> read = outside_text(bytes, kMaxTargetFileBytes);
    if (auto* error = std::get_if<FileError>(&read)) return *error;
    const OutsideText& text = std::get<OutsideText>(read);
    const std::vector<OutsideLine>& lines = text.lines;

    TargetFile file;
    // The heading is the file's first line, blank or not: a blank one is
    // not among the lines, and every line after it is a target.
    std::size_t first = 0;
    // A blank first line is absent from lines, so the front line's number is then 2 or more and it
    // is read as a target.
    if (!lines.empty() && lines.front().number == 1) {
        file.heading = text.text(lines.front()).toString();
        first = 1;
    }
    file.targets.reserve(lines.size() - first);
    for (std::size_t n = first; n < lines.size(); ++n) {
        TargetLine& target = file.targets.emplace_back();
        target.line = lines[n].number;
        if (auto failure = readTarget(text.text(lines[n]), events, target)) {
            return FileError{target.line, *failure};
        }
    }
    // shown is moved out only after the loop, because every line's text is a view into it.
    file.shown = std::move(std::get<OutsideText>(read).shown);
    return file;
}
