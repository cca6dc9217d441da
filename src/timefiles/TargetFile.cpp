#include "timefiles/TargetFile.h"

namespace {

constexpr int kTargetFields = 5;
const QRegularExpression kWhole(QStringLiteral("^\\d{1,9}$"));

std::optional<QString> readTarget(const QString& text, const KnownEvents& events,
                                  TargetLine& target) {
    QStringList fields = text.split(QLatin1Char(','));
    if (auto failure = too_few_fields(fields, kTargetFields, "target")) return failure;
    for (QString& field : fields) field = field.trimmed();
    FieldCheck check;
    target.stroke = fields[0];
    check.matches(fields[1], kWhole, "distance", "a whole number");
    target.distance = fields[1].toInt();
    if (!check.failure()) {
        if (auto unknown = events.check(target.stroke, target.distance)) check.fail(*unknown);
    }
    target.targettime = fields[2];
    target.total = check.swimTime(target.targettime, fields[3]);
    target.course = check.course(fields[4]);
    return check.failure();
}

}  // namespace

TargetFileRead parse_target_file(QByteArrayView bytes, const KnownEvents& events) {
    std::variant<OutsideText, FileError> text = outside_text(bytes, kMaxTargetFileBytes);
    if (auto* error = std::get_if<FileError>(&text)) return *error;
    const std::vector<OutsideLine>& lines = std::get<OutsideText>(text).lines;

    TargetFile file;
    file.shown = std::move(std::get<OutsideText>(text).shown);
    if (lines.empty()) return file;
    file.heading = lines.front().text;
    file.targets.reserve(lines.size() - 1);
    for (std::size_t n = 1; n < lines.size(); ++n) {
        TargetLine target;
        target.line = lines[n].number;
        if (auto failure = readTarget(lines[n].text, events, target)) {
            return FileError{target.line, *failure};
        }
        file.targets.push_back(std::move(target));
    }
    return file;
}
