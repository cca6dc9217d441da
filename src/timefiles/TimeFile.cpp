#include "timefiles/TimeFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <charconv>
#include <cmath>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
constexpr int kSwimmerFields = 8;
constexpr int kTimeFields = 15;

QString dateText(const QDate& date) {
    return date.isValid() ? date.toString(kDateFormat) : QString();
}

// The shortest text that reads back as the same single-precision value, with
// "." as the decimal point: 1.3, 0, -0.25.
QString singleText(double value) {
    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text, float(value), std::chars_format::fixed);
    return QString::fromLatin1(text, int(written.ptr - text));
}

// The flags are always written "no": the times a file brings are not the
// reader's own, and no record is claimed.
const QString kNo = QStringLiteral("no");

const QRegularExpression kWhole(QStringLiteral("^\\d{1,9}$"));
const QRegularExpression kPosition(QStringLiteral("^[0-8]$"));
const QRegularExpression kSignedDecimal(QStringLiteral("^-?\\d{1,12}(\\.\\d+)?$"));

// The longest texts the program's entry boxes take; a full name is a first
// name, a blank and a last name.
constexpr int kFirstNameLength = 19;
constexpr int kLastNameLength = 20;
constexpr int kFullNameLength = kFirstNameLength + 1 + kLastNameLength;
constexpr int kClubLength = 30;
constexpr int kGradeLength = 10;
constexpr int kPoolLength = 30;
constexpr int kEventLength = 29;
constexpr int kMemoLength = 49;
// Longer than any stroke the program knows; the import checks the name.
constexpr int kStrokeLength = 30;

std::optional<QString> readSwimmer(const QStringList& fields, SwimmerRecord& swimmer) {
    if (auto failure = too_few_fields(fields, kSwimmerFields, "swimmer")) return failure;
    FieldCheck check;
    swimmer.surname = fields[0];
    check.fits(swimmer.surname, kLastNameLength, "last name");
    swimmer.christianname = fields[1];
    check.fits(swimmer.christianname, kFirstNameLength, "first name");
    swimmer.fullname = fields[2];
    check.filled(swimmer.fullname, "swimmer's full name");
    check.fits(swimmer.fullname, kFullNameLength, "swimmer's full name");
    swimmer.Dateofbirth = check.date(fields[3], "birthday", true);
    swimmer.gender = fields[4];
    if (swimmer.gender != QLatin1String("M") && swimmer.gender != QLatin1String("F")) {
        check.wrong(swimmer.gender, "gender", "M or F");
    }
    swimmer.Amendable = fields[5] == QLatin1String("true");
    swimmer.Club = fields[6];
    check.fits(swimmer.Club, kClubLength, "club");
    swimmer.Grade = fields[7];
    check.fits(swimmer.Grade, kGradeLength, "grade");
    return check.failure();
}

std::optional<QString> readTime(const QStringList& fields, TimeFileLine& line) {
    if (auto failure = too_few_fields(fields, kTimeFields, "time")) return failure;
    FieldCheck check;
    TimeRow& time = line.time;
    time.fullname = fields[0];
    check.filled(time.fullname, "full name");
    check.fits(time.fullname, kFullNameLength, "full name");
    time.stroke = fields[1];
    check.filled(time.stroke, "stroke");
    check.fits(time.stroke, kStrokeLength, "stroke");
    check.matches(fields[2], kWhole, "distance", "a whole number");
    time.distance = fields[2].toInt();
    time.date = check.date(fields[3], "date", false);
    time.swimtime = fields[4];
    time.total = check.swimTime(time.swimtime, fields[5]);
    time.pool = fields[6];
    check.fits(time.pool, kPoolLength, "pool");
    time.event = fields[7];
    check.fits(time.event, kEventLength, "event");
    if (!fields[8].isEmpty()) {
        check.matches(fields[8], kPosition, "position", "a place from 0 to 8");
        time.position = fields[8].toInt();
    }
    time.memo = fields[9];
    check.fits(time.memo, kMemoLength, "memo");
    line.amendable = fields[10] == QLatin1String("yes");
    line.worldrecord = fields[11] == QLatin1String("yes");
    line.ukrecord = fields[12] == QLatin1String("yes");
    time.course = check.course(fields[13]);
    if (!fields[14].isEmpty()) {
        check.matches(fields[14], kSignedDecimal, "improvement", "a number");
        time.improvement = fields[14].toDouble();
    }
    return check.failure();
}

}  // namespace

QString time_file_extension(TimeFileKind kind) {
    return kind == TimeFileKind::BestTimes ? QStringLiteral("btf") : QStringLiteral("atf");
}

TimeFileWriter::TimeFileWriter(TimeFileKind kind, const QDateTime& created, const QString& sender,
                               const QString& swimmer)
    : m_swimmer(swimmer) {
    if (!check(sender, QStringLiteral("sender's name"), {})) return;
    if (!check(swimmer, QStringLiteral("full name"), QStringLiteral("the swimmer"))) return;
    addLine({QStringLiteral("File created by Kestrova on ") + dateText(created.date()) +
             QLatin1Char('-') + created.time().toString(QStringLiteral("HH:mm:ss"))});
    addLine({QStringLiteral("File sent by - ") + sender});
    addLine({(kind == TimeFileKind::BestTimes ? QStringLiteral("Best Times for ")
                                              : QStringLiteral("All Times for ")) +
             swimmer});
}

bool TimeFileWriter::check(const QString& value, const QString& field, const QString& owner) {
    if (m_refusal) return false;
    const bool comma = value.contains(QLatin1Char(','));
    if (!comma && !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r'))) {
        return true;
    }
    const QString what = owner.isEmpty() ? QStringLiteral("The ") + field
                                         : QStringLiteral("The %1 of %2").arg(field, owner);
    m_refusal =
        QStringLiteral(
            "%1 holds %2, which a time file cannot carry: \"%3\". Change it, "
            "then create the file again.")
            .arg(what, comma ? QStringLiteral("a comma") : QStringLiteral("a line break"), value);
    return false;
}

void TimeFileWriter::addLine(const QStringList& fields) {
    m_bytes += fields.join(QLatin1Char(',')).toUtf8();
    m_bytes += kLineEnd;
}

bool TimeFileWriter::addSwimmer(const SwimmerRecord& swimmer) {
    const QString owner = swimmer.fullname;
    const bool ok = check(swimmer.surname, QStringLiteral("last name"), owner) &&
                    check(swimmer.christianname, QStringLiteral("first name"), owner) &&
                    check(swimmer.fullname, QStringLiteral("full name"), owner) &&
                    check(swimmer.gender, QStringLiteral("gender"), owner) &&
                    check(swimmer.Club, QStringLiteral("club"), owner) &&
                    check(swimmer.Grade, QStringLiteral("grade"), owner);
    if (!ok) return false;
    addLine({swimmer.surname, swimmer.christianname, swimmer.fullname,
             dateText(swimmer.Dateofbirth), swimmer.gender, QStringLiteral("false"), swimmer.Club,
             swimmer.Grade});
    return true;
}

bool TimeFileWriter::addTime(const TimeRow& time) {
    const QString owner =
        QStringLiteral("the %1 %2 (%3) swim of %4")
            .arg(QString::number(time.distance), time.stroke, time.course, short_date(time.date));
    const bool ok = check(time.stroke, QStringLiteral("stroke"), owner) &&
                    check(time.swimtime, QStringLiteral("time"), owner) &&
                    check(time.pool, QStringLiteral("pool"), owner) &&
                    check(time.event, QStringLiteral("event"), owner) &&
                    check(time.memo, QStringLiteral("memo"), owner) &&
                    check(time.course, QStringLiteral("course"), owner);
    if (!ok) return false;
    addLine({m_swimmer, time.stroke, QString::number(time.distance), dateText(time.date),
             time.swimtime, QString::number(time.total), time.pool, time.event,
             time.position ? QString::number(*time.position) : QString(), time.memo, kNo, kNo, kNo,
             time.course, time.improvement ? singleText(*time.improvement) : QString()});
    ++m_timeLines;
    return true;
}

TimeFileRead parse_time_file(QByteArrayView bytes, qint64 maxBytes) {
    std::variant<OutsideText, FileError> text = outside_text(bytes, maxBytes);
    if (auto* error = std::get_if<FileError>(&text)) return *error;
    const std::vector<OutsideLine>& lines = std::get<OutsideText>(text).lines;

    TimeFile file;
    file.shown = std::move(std::get<OutsideText>(text).shown);
    if (lines.size() < 4) {
        const int after = lines.empty() ? 0 : lines.back().number;
        return TimeFileError{after + 1, QStringLiteral("the swimmer line is missing")};
    }
    file.created = lines[0].text;
    file.sender = lines[1].text;
    file.contents = lines[2].text;
    file.swimmerLine = lines[3].number;
    if (auto failure = readSwimmer(lines[3].text.split(QLatin1Char(',')), file.swimmer)) {
        return TimeFileError{file.swimmerLine, *failure};
    }
    file.times.reserve(lines.size() - 4);
    for (std::size_t n = 4; n < lines.size(); ++n) {
        TimeFileLine time;
        time.line = lines[n].number;
        if (auto failure = readTime(lines[n].text.split(QLatin1Char(',')), time)) {
            return TimeFileError{time.line, *failure};
        }
        file.times.push_back(std::move(time));
    }
    return file;
}

TimeFileRead read_time_file(const QString& path, qint64 maxBytes) {
    std::variant<QByteArray, FileError> bytes = read_outside_file(path, maxBytes);
    if (auto* error = std::get_if<FileError>(&bytes)) return *error;
    return parse_time_file(std::get<QByteArray>(bytes), maxBytes);
}
