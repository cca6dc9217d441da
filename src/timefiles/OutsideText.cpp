#include "timefiles/OutsideText.h"

#include <QFile>
#include <algorithm>

#include "common/Cp1252.h"
#include "common/Events.h"
#include "common/SwimTime.h"

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("the file is larger than %1").arg(size_text(maxBytes));
}

bool blank(const QString& line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

bool control(QChar c) {
    return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F;
}

const QRegularExpression kTimeText(QStringLiteral("^(\\d{2}):([0-5]\\d)\\.(\\d{2})$"));
const QRegularExpression kTotal(QStringLiteral("^\\d{1,9}(\\.\\d{1,6})?$"));

}  // namespace

std::variant<OutsideText, FileError> outside_text(QByteArrayView bytes, qint64 maxBytes) {
    if (bytes.size() > maxBytes) return FileError{0, tooLarge(maxBytes)};
    if (bytes.contains('\0')) {
        return FileError{0, QStringLiteral("the file holds NUL bytes, so it is not a text file")};
    }
    if (bytes.startsWith(kByteOrderMark)) bytes = bytes.sliced(kByteOrderMark.size());

    // Every line is measured before any is decoded.
    std::vector<QByteArrayView> raw;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        QByteArrayView line = bytes.sliced(start, end - start);
        if (line.endsWith('\r')) line.chop(1);
        if (line.size() > kMaxOutsideLineBytes) {
            return FileError{
                int(raw.size()) + 1,
                QStringLiteral("the line is longer than %1 bytes").arg(kMaxOutsideLineBytes)};
        }
        raw.push_back(line);
        start = end + 1;
    }

    // One decision for the whole file, so that a name reads the same on
    // every line.
    const bool isUtf8 = bytes.isValidUtf8();

    OutsideText text;
    QStringList shown;
    shown.reserve(qsizetype(raw.size()));
    for (std::size_t n = 0; n < raw.size(); ++n) {
        QString line = isUtf8 ? QString::fromUtf8(raw[n]) : decode_cp1252(raw[n]);
        if (std::any_of(line.begin(), line.end(), control)) {
            return FileError{int(n) + 1, QStringLiteral("the line holds a control character")};
        }
        shown << line;
        if (!blank(line)) text.lines.push_back({int(n) + 1, std::move(line)});
    }
    text.shown = shown.join(QLatin1Char('\n'));
    return text;
}

std::variant<QByteArray, FileError> read_outside_file(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileError{0, file.errorString()};
    if (file.size() > maxBytes) return FileError{0, tooLarge(maxBytes)};
    // A file that grows while it is read is still read no further than this.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) return FileError{0, file.errorString()};
    if (bytes.size() > maxBytes) return FileError{0, tooLarge(maxBytes)};
    return bytes;
}

QString size_text(qint64 bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) {
        return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
    }
    if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 KB").arg(bytes / 1024);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString file_error_message(const FileError& error) {
    QString reason = error.reason;
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    if (error.line <= 0) {
        return QStringLiteral("This file cannot be imported. %1.").arg(reason);
    }
    return QStringLiteral("This file cannot be imported: line %1 is not right. %2.")
        .arg(error.line)
        .arg(reason);
}

std::optional<QString> too_few_fields(const QStringList& fields, int needed, const char* line) {
    if (fields.size() >= needed) return std::nullopt;
    return QStringLiteral("the %1 line has %2 fields where %3 are needed")
        .arg(QLatin1String(line))
        .arg(fields.size())
        .arg(needed);
}

void FieldCheck::fail(const QString& reason) {
    if (!m_failure) m_failure = reason;
}

void FieldCheck::filled(const QString& value, const char* what) {
    if (value.isEmpty()) fail(QStringLiteral("the %1 is empty").arg(QLatin1String(what)));
}

void FieldCheck::fits(const QString& value, int longest, const char* what) {
    if (value.size() <= longest) return;
    fail(QStringLiteral("the %1 \"%2\" is longer than %3 characters")
             .arg(QLatin1String(what), value)
             .arg(longest));
}

void FieldCheck::matches(const QString& value, const QRegularExpression& pattern, const char* what,
                         const char* kind) {
    if (!pattern.match(value).hasMatch()) wrong(value, what, kind);
}

void FieldCheck::wrong(const QString& value, const char* what, const char* kind) {
    fail(QStringLiteral("the %1 \"%2\" is not %3")
             .arg(QLatin1String(what), value, QLatin1String(kind)));
}

QDate FieldCheck::date(const QString& value, const char* what, bool optional) {
    if (optional && value.isEmpty()) return {};
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression dayFirst(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"));
    QDate date;
    if (iso.match(value).hasMatch()) {
        date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
    } else if (dayFirst.match(value).hasMatch()) {
        date = QDate::fromString(value, QStringLiteral("d/M/yyyy"));
    }
    if (!date.isValid()) wrong(value, what, "a date (yyyy-MM-dd or dd/MM/yyyy)");
    return date;
}

qint64 FieldCheck::swimTime(const QString& text, const QString& total) {
    if (!kTimeText.match(text).hasMatch()) {
        wrong(text, "time", "a time (mm:ss.hh)");
        return 0;
    }
    const qint64 hundredths = hundredths_from_time_text(text);
    if (!kTotal.match(total).hasMatch()) {
        wrong(total, "total", "a number of hundredths");
        return hundredths;
    }
    if (total.toDouble() != double(hundredths)) {
        fail(QStringLiteral("the time \"%1\" is %2 hundredths, not the total %3")
                 .arg(text)
                 .arg(hundredths)
                 .arg(total));
    }
    return hundredths;
}

QString FieldCheck::course(const QString& value) {
    const QString code = value.toUpper();
    for (const QString& known : {kShortCourse, kLongCourse, kShortCourseYards}) {
        if (code == known) return known;
    }
    wrong(value, "course", "SC, LC or SY");
    return value;
}

KnownEvents::KnownEvents(QStringList strokes, std::vector<int> distances)
    : m_strokes(std::move(strokes)), m_distances(std::move(distances)) {}

std::optional<QString> KnownEvents::stroke(const QString& name) const {
    for (const QString& stroke : m_strokes) {
        if (stroke.compare(name, Qt::CaseInsensitive) == 0) return stroke;
    }
    return std::nullopt;
}

bool KnownEvents::hasDistance(int distance) const {
    return std::find(m_distances.begin(), m_distances.end(), distance) != m_distances.end();
}

std::optional<QString> KnownEvents::check(QString& stroke, int distance) const {
    const std::optional<QString> known = this->stroke(stroke);
    if (!known) return QStringLiteral("the stroke \"%1\" is not one of the strokes").arg(stroke);
    if (!hasDistance(distance)) {
        return QStringLiteral("the distance %1 is not one of the distances").arg(distance);
    }
    stroke = *known;
    return std::nullopt;
}
