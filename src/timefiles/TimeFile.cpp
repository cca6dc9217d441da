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

QDate fileDate(const QString& text) {
    return QDate::fromString(text, kDateFormat);
}

// The checks of one line's fields; the first failure is kept.
class FieldCheck {
public:
    // A field that must hold something.
    void filled(const QString& value, const char* what) {
        if (value.isEmpty()) fail(QStringLiteral("the %1 is empty").arg(QLatin1String(what)));
    }
    void matches(const QString& value, const QRegularExpression& pattern, const char* what,
                 const char* kind) {
        if (!pattern.match(value).hasMatch()) wrong(value, what, kind);
    }
    void wrong(const QString& value, const char* what, const char* kind) {
        fail(QStringLiteral("the %1 \"%2\" is not %3")
                 .arg(QLatin1String(what), value, QLatin1String(kind)));
    }
    QDate date(const QString& value, const char* what, bool optional) {
        if (optional && value.isEmpty()) return {};
        const QDate date = fileDate(value);
        if (!date.isValid()) {
            fail(QStringLiteral("the %1 \"%2\" is not a date (yyyy-MM-dd)")
                     .arg(QLatin1String(what), value));
        }
        return date;
    }
    const std::optional<QString>& failure() const { return m_failure; }

private:
    void fail(const QString& reason) {
        if (!m_failure) m_failure = reason;
    }
    std::optional<QString> m_failure;
};

const QRegularExpression kWhole(QStringLiteral("^\\d{1,9}$"));
const QRegularExpression kSignedWhole(QStringLiteral("^-?\\d{1,9}$"));
const QRegularExpression kDecimal(QStringLiteral("^\\d{1,12}(\\.\\d+)?$"));
const QRegularExpression kSignedDecimal(QStringLiteral("^-?\\d{1,12}(\\.\\d+)?$"));

// Why a line of too few fields cannot be read; nothing when it has enough.
std::optional<QString> tooFewFields(const QStringList& fields, int needed, const char* line) {
    if (fields.size() >= needed) return std::nullopt;
    return QStringLiteral("the %1 line has %2 fields where %3 are needed")
        .arg(QLatin1String(line))
        .arg(fields.size())
        .arg(needed);
}

std::optional<QString> readSwimmer(const QStringList& fields, SwimmerRecord& swimmer) {
    if (auto failure = tooFewFields(fields, kSwimmerFields, "swimmer")) return failure;
    FieldCheck check;
    swimmer.surname = fields[0];
    swimmer.christianname = fields[1];
    swimmer.fullname = fields[2];
    check.filled(swimmer.fullname, "swimmer's full name");
    swimmer.Dateofbirth = check.date(fields[3], "birthday", true);
    swimmer.gender = fields[4];
    swimmer.Amendable = fields[5] == QLatin1String("true");
    swimmer.Club = fields[6];
    swimmer.Grade = fields[7];
    return check.failure();
}

std::optional<QString> readTime(const QStringList& fields, TimeFileLine& line) {
    if (auto failure = tooFewFields(fields, kTimeFields, "time")) return failure;
    FieldCheck check;
    TimeRow& time = line.time;
    time.fullname = fields[0];
    check.filled(time.fullname, "full name");
    time.stroke = fields[1];
    check.filled(time.stroke, "stroke");
    check.matches(fields[2], kWhole, "distance", "a whole number");
    time.distance = fields[2].toInt();
    time.date = check.date(fields[3], "date", false);
    time.swimtime = fields[4];
    if (time.swimtime.size() != 8 || hundredths_from_time_text(time.swimtime) < 0) {
        check.wrong(time.swimtime, "time", "a time (mm:ss.hh)");
    }
    check.matches(fields[5], kDecimal, "total", "a number");
    time.total = qint64(std::nearbyint(fields[5].toDouble()));
    time.pool = fields[6];
    time.event = fields[7];
    if (!fields[8].isEmpty()) {
        check.matches(fields[8], kSignedWhole, "position", "a whole number");
        time.position = fields[8].toInt();
    }
    time.memo = fields[9];
    line.amendable = fields[10] == QLatin1String("yes");
    line.worldrecord = fields[11] == QLatin1String("yes");
    line.ukrecord = fields[12] == QLatin1String("yes");
    time.course = fields[13];
    if (time.course != kShortCourse && time.course != kLongCourse &&
        time.course != kShortCourseYards) {
        check.wrong(time.course, "course", "SC, LC or SY");
    }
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

TimeFileRead parse_time_file(const QByteArray& bytes) {
    if (bytes.size() > kMaxTimeFileBytes) {
        return TimeFileError{0, QStringLiteral("the file is larger than a time file can be")};
    }
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    TimeFile file;
    for (int index = 0; index < lines.size() || index < 4; ++index) {
        const int number = index + 1;
        if (index >= lines.size()) {
            return TimeFileError{number, QStringLiteral("the swimmer line is missing")};
        }
        QByteArray raw = lines[index];
        if (raw.endsWith('\r')) raw.chop(1);
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString line = decode(raw);
        if (decode.hasError()) {
            return TimeFileError{number, QStringLiteral("the line is not UTF-8 text")};
        }
        std::optional<QString> failure;
        if (number == 1) {
            file.created = line;
        } else if (number == 2) {
            file.sender = line;
        } else if (number == 3) {
            file.contents = line;
        } else if (number == 4) {
            failure = readSwimmer(line.split(QLatin1Char(',')), file.swimmer);
        } else {
            TimeFileLine time;
            failure = readTime(line.split(QLatin1Char(',')), time);
            file.times.push_back(std::move(time));
        }
        if (failure) return TimeFileError{number, *failure};
    }
    return file;
}

TimeFileRead read_time_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return TimeFileError{0, file.errorString()};
    if (file.size() > kMaxTimeFileBytes) {
        return TimeFileError{0, QStringLiteral("the file is larger than a time file can be")};
    }
    const QByteArray bytes = file.read(kMaxTimeFileBytes + 1);
    if (file.error() != QFileDevice::NoError) return TimeFileError{0, file.errorString()};
    return parse_time_file(bytes);
}
