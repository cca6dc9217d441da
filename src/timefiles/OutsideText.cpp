/*
 * Reads outside comma-separated files under fixed bounds and supplies the checks their readers
 * share. read_outside_file fetches the bytes under a size limit. outside_text decodes them into
 * one shown string plus the start and length of each non-blank line, and split_fields cuts a line
 * into views of that string. FieldCheck runs over one line's fields, keeping only the first
 * failure while every check still returns a value, and KnownEvents puts strokes into the program's
 * spelling. Lines and fields are views into OutsideText::shown, so it must outlive them.
 */
#include "timefiles/OutsideText.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

#include "common/Cp1252.h"
#include "common/Events.h"

namespace {

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("the file is larger than %1").arg(size_text(maxBytes));
}

bool blank(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}

}  // namespace

std::variant<OutsideText, FileError> outside_text(QByteArrayView bytes, qint64 maxBytes) {
    if (bytes.size() > maxBytes) return FileError{0, tooLarge(maxBytes)};
    if (bytes.contains('\0')) {
        return FileError{0, QStringLiteral("the file holds NUL bytes, so it is not a text file")};
    }
    if (bytes.startsWith(kByteOrderMark)) bytes = bytes.sliced(kByteOrderMark.size());

    // Every line is measured before any is decoded. CR LF, LF and CR alone
    // each end one line.
    std::vector<QByteArrayView> raw;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        // Length is measured in bytes before decoding. The refused line's number is the count of
        // lines already cut plus one, blank lines included.
        if (end - start > kMaxOutsideLineBytes) {
            return FileError{
                int(raw.size()) + 1,
                QStringLiteral("the line is longer than %1 bytes").arg(kMaxOutsideLineBytes)};
        }
        raw.push_back(bytes.sliced(start, end - start));
        // A CR directly before an LF makes one line end, so the bytes a, CR LF, b, CR, c give the
        // lines a, b and c. A final line end opens no empty line, because the loop stops once
        // start reaches the size.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
        start = end + 1;
    }

    // One decision for the whole file, so that a name reads the same on
    // every line.
    const bool isUtf8 = bytes.isValidUtf8();

    // One invalid UTF-8 sequence anywhere makes the whole file Windows-1252. An empty file yields
    // no lines and an empty shown text.
    OutsideText text;
    // UTF-8 never takes more UTF-16 units than bytes: each line is decoded
    // straight into the text's room. A byte-order mark opening a line of
    // UTF-8 is passed over, as the file's is; any other is a character.
    text.shown.reserve(bytes.size() + qsizetype(raw.size()));
    // Stateless makes each appendToBuffer call start afresh, with no partial sequence carried over
    // from the previous line. ConvertInitialBom makes the decoder keep a mark at the start of a
    // call as a character instead of dropping it.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (std::size_t n = 0; n < raw.size(); ++n) {
        if (n > 0) text.shown += QLatin1Char('\n');
        const qsizetype at = text.shown.size();
        if (isUtf8) {
            QByteArrayView line = raw[n];
            if (line.startsWith(kByteOrderMark)) line = line.sliced(kByteOrderMark.size());
            // The string grows by the line's byte count, the decoder writes into that room, and
            // truncate cuts the unused tail. A two-byte sequence, for example, gives one UTF-16
            // unit and leaves one spare.
            text.shown.resize(at + line.size());
            const QChar* const end = utf8.appendToBuffer(text.shown.data() + at, line);
            text.shown.truncate(end - text.shown.constData());
        } else {
            text.shown += decode_cp1252(raw[n]);
        }
        const OutsideLine line{int(n) + 1, at, text.shown.size() - at};
        const QStringView lineText = text.text(line);
        if (const std::optional<char32_t> c = unwanted_character(lineText)) {
            return FileError{line.number,
                             QStringLiteral("the line holds ") + unwanted_character_text(*c)};
        }
        // Blank lines stay in shown, so the text displays as the file had it, but they are left
        // out of lines.
        if (!blank(lineText)) text.lines.push_back(line);
    }
    return text;
}

// Only ASCII 0 to 9 pass, where QChar::isDigit would also take other scripts' digits. With fewest
// set to 0, an empty text passes.
bool is_digits(QStringView text, qsizetype fewest, qsizetype most) {
    if (text.size() < fewest || text.size() > most) return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

int digits_value(QStringView digits) {
    // "042" steps through 0, 4 and then 42; nine digits at most always fit in an int.
    int value = 0;
    for (QChar c : digits) value = value * 10 + (c.unicode() - u'0');
    return value;
}

QString outside_name(QStringView text) {
    return text.toString().simplified();
}

std::variant<QByteArray, FileError> read_outside_file(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return FileError{0, file.errorString()};
    if (file.size() > maxBytes) return FileError{0, tooLarge(maxBytes)};
    // A file that grows while it is read is still read no further than this.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) return FileError{0, file.errorString()};
    // Reading one byte past the limit catches a file that grew after the size check: with maxBytes
    // 65536, up to 65537 bytes are read, and 65537 is refused.
    if (bytes.size() > maxBytes) return FileError{0, tooLarge(maxBytes)};
    return bytes;
}

QString size_text(qint64 bytes) {
    // The largest unit that divides the size exactly is used: 65536 gives 64 KB, 4194304 gives 4
    // MB, and 1536 stays 1536 bytes.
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

void split_fields(QStringView line, OutsideFields& fields) {
    fields.resize(0);
    qsizetype start = 0;
    for (qsizetype comma; (comma = line.indexOf(QLatin1Char(','), start)) >= 0; start = comma + 1) {
        fields.append(line.sliced(start, comma - start));
    }
    // The text after the last comma is always a field: "a,,b" gives a, an empty field and b, "a,"
    // ends with an empty field, and an empty line gives one empty field.
    fields.append(line.sliced(start));
}

std::optional<QString> too_few_fields(const OutsideFields& fields, int needed, const char* line) {
    if (fields.size() >= needed) return std::nullopt;
    return QStringLiteral("the %1 line has %2 fields where %3 are needed")
        .arg(QLatin1String(line))
        .arg(fields.size())
        .arg(needed);
}

void FieldCheck::fail(const QString& reason) {
    // Later checks still run, but their failures are dropped, so the reason names the first fault
    // in the order the caller checks.
    if (!m_failure) m_failure = reason;
}

void FieldCheck::filled(const QString& value, const char* what) {
    if (value.isEmpty()) fail(QStringLiteral("the %1 is empty").arg(QLatin1String(what)));
}

void FieldCheck::name(QStringView value, const char* what) {
    if (const std::optional<char32_t> c = unwanted_name_character(value)) {
        fail(QStringLiteral("the %1 holds %2")
                 .arg(QLatin1String(what), unwanted_character_text(*c)));
    }
}

void FieldCheck::fits(const QString& value, int longest, const char* what) {
    if (character_count(value) <= longest) return;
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

QDate FieldCheck::date(QStringView text, const char* what, bool optional) {
    if (optional && text.isEmpty()) return {};
    QDate date;
    // The ISO form needs exactly ten characters with dashes at index 4 and 7. QDate comes out null
    // when the numbers name no day, such as month 13.
    if (text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-') &&
        is_digits(text.first(4), 4, 4) && is_digits(text.sliced(5, 2), 2, 2) &&
        is_digits(text.sliced(8, 2), 2, 2)) {
        date = QDate(digits_value(text.first(4)), digits_value(text.sliced(5, 2)),
                     digits_value(text.sliced(8, 2)));
    } else if (const qsizetype first = text.indexOf(QLatin1Char('/')); first > 0) {
        // The day-first form takes one or two day digits before the first slash, one or two month
        // digits, then exactly four year digits, reordered into year, month and day.
        const qsizetype second = text.indexOf(QLatin1Char('/'), first + 1);
        if (second > first && is_digits(text.first(first), 1, 2) &&
            is_digits(text.sliced(first + 1, second - first - 1), 1, 2) &&
            is_digits(text.sliced(second + 1), 4, 4)) {
            date = QDate(digits_value(text.sliced(second + 1)),
                         digits_value(text.sliced(first + 1, second - first - 1)),
                         digits_value(text.first(first)));
        }
    }
    if (!date.isValid()) wrong(text.toString(), what, "a date (yyyy-MM-dd or dd/MM/yyyy)");
    return date;
}

qint64 FieldCheck::swimTime(const QString& text, QStringView total) {
    const QStringView t(text);
    // The first digit of the seconds may be at most 5, which keeps the seconds under 60. A bad
    // shape returns 0 without looking at total.
    if (t.size() != 8 || !is_digits(t.first(2), 2, 2) || t[2] != QLatin1Char(':') ||
        !is_digits(t.sliced(3, 2), 2, 2) || t[3] > QLatin1Char('5') || t[5] != QLatin1Char('.') ||
        !is_digits(t.sliced(6, 2), 2, 2)) {
        wrong(text, "time", "a time (mm:ss.hh)");
        return 0;
    }
    // The text is "mm:ss.hh" in the digits 0 to 9, checked above.
    const qint64 hundredths = qint64(digits_value(t.first(2))) * 6000 +
                              digits_value(t.sliced(3, 2)) * 100 + digits_value(t.sliced(6, 2));
    // "01:02.34" is 1 × 6000 + 2 × 100 + 34 = 6234. Its total may be up to nine digits, with an
    // optional point and one to six decimals, so "6234" and "6234.00" both count as numbers.
    const qsizetype point = total.indexOf(QLatin1Char('.'));
    const bool number =
        point < 0 ? is_digits(total, 1, 9)
                  : is_digits(total.first(point), 1, 9) && is_digits(total.sliced(point + 1), 1, 6);
    if (!number) {
        wrong(total.toString(), "total", "a number of hundredths");
        return hundredths;
    }
    // A whole number of hundredths (the form every file has) is compared as
    // it is; one with decimals only as a number.
    const bool agrees =
        point < 0 ? total.toLongLong() == hundredths : total.toDouble() == double(hundredths);
    // "6234.00" agrees through the double comparison and "6235" does not. A time of 00:00.00 that
    // agrees with its total is still refused.
    if (!agrees) {
        fail(QStringLiteral("the time \"%1\" is %2 hundredths, not the total %3")
                 .arg(text)
                 .arg(hundredths)
                 .arg(total));
    } else if (hundredths == 0) {
        fail(QStringLiteral("the time \"%1\" is no time: a swim cannot be recorded with zero time")
                 .arg(text));
    }
    return hundredths;
}

QString FieldCheck::course(QStringView value) {
    // A match returns the stored constant, not the file's text. An unknown code comes back as
    // given, with the failure recorded.
    const std::initializer_list<QString> courses = {kShortCourse, kLongCourse, kShortCourseYards};
    // Most files write the codes as they are.
    for (const QString& known : courses) {
        if (value == known) return known;
    }
    const QString code = value.toString().toUpper();
    for (const QString& known : courses) {
        if (code == known) return known;
    }
    wrong(value.toString(), "course", "SC, LC or SY");
    return value.toString();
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
    // The stroke is checked first, so a line wrong in both names only the stroke. The caller's
    // stroke is rewritten only when both checks pass.
    if (!known) return QStringLiteral("the stroke \"%1\" is not one of the strokes").arg(stroke);
    if (!hasDistance(distance)) {
        return QStringLiteral("the distance %1 is not one of the distances").arg(distance);
    }
    stroke = *known;
    return std::nullopt;
}
