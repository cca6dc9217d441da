#include "timefiles/TimeFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"

namespace {

// Every written line ends with this, the last one included.
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// Field counts a line must reach; too_few_fields refuses a line with fewer, and the readers below
// look at no field past these.
constexpr int kSwimmerFields = 8;
constexpr int kTimeFields = 15;

// An invalid date is written as an empty field rather than failing the line.
QString dateText(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// The shortest text that reads back as the same single-precision value, with
// "." as the decimal point: 1.3, 0, -0.25.
QString singleText(double value) {
    // 64 bytes hold the fixed form of any finite float: the largest needs 39 whole digits and a
    // sign.
    char text[64];
    // With no precision given, std::to_chars picks the shortest digits that read back as the same
    // float; narrowing to float first means digits the double holds beyond single precision are
    // never written.
    const auto written =
        std::to_chars(text, text + sizeof text, float(value), std::chars_format::fixed);
    // `written.ptr` marks the end of the digits; no terminating zero is written, so the length is
    // taken from it.
    return QString::fromLatin1(text, int(written.ptr - text));
}

// The flags are always written "no": the times a file brings are not the
// reader's own, and no record is claimed.
const QString kNo = QStringLiteral("no");

// A number as the writer gives it: "-0.25", "1.3", "0".
bool signedDecimal(QStringView text) {
    // Only one leading minus is dropped, so "--1" keeps a minus that the digit check then sees.
    if (text.startsWith(QLatin1Char('-'))) text = text.sliced(1);
    // For "-0.25" the minus is gone, the point is at 1, and "0" and "25" are checked apart; the
    // part after the point has no upper bound on its length.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0) return is_digits(text, 1, 12);
    return is_digits(text.first(point), 1, 12) &&
           is_digits(text.sliced(point + 1), 1, std::numeric_limits<qsizetype>::max());
}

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

// A tab inside a field would shift the columns where the value is shown.
std::optional<QString> tabIn(QStringView line) {
    // The whole line is searched, so a tab in any field refuses it.
    if (!line.contains(QLatin1Char('\t'))) return std::nullopt;
    return QStringLiteral("the line holds a tab, which no field may hold");
}

// Texts that recur from line to line (a file's strokes, pools, events, memos)
// are held once: a value equal to one of the last few taken is shared with it.
class RecurringTexts {
public:
    // On a match the kept QString is returned, so equal values on nearby lines share one
    // implicitly shared buffer.
    QString take(QStringView text) {
        for (int n = 0; n < m_count; ++n) {
            if (m_kept[n] == text) return m_kept[n];
        }
        QString made = text.toString();
        // A new text takes the oldest slot; the slots are used as a ring of kKept.
        m_kept[m_next] = made;
        m_next = (m_next + 1) % kKept;
        // m_count counts the slots filled and stays at kKept once the ring wraps: after the first
        // take m_next is 1 and m_count 1; after the eighth m_next is 0 and m_count 8, and it stays
        // 8.
        m_count = std::max(m_count, m_next == 0 ? kKept : m_next);
        return made;
    }

private:
    static constexpr int kKept = 8;
    std::array<QString, kKept> m_kept;
    int m_count = 0;
    int m_next = 0;
};

// What reading one line after another keeps: the line's fields, and the
// texts that recur.
struct LineReading {
    // Reused by each readTime call, which splits into it instead of making a new list per line.
    OutsideFields fields;
    // One ring per field, so a stroke is matched only against earlier strokes.
    RecurringTexts strokes;
    RecurringTexts pools;
    RecurringTexts events;
    RecurringTexts memos;
};

std::optional<QString> readSwimmer(QStringView text, SwimmerRecord& swimmer) {
    if (auto tab = tabIn(text)) return tab;
    // The single swimmer line is split into a new list, unlike time lines.
    const OutsideFields fields = text.split(QLatin1Char(','));
    if (auto failure = too_few_fields(fields, kSwimmerFields, "swimmer")) return failure;
    FieldCheck check;
    swimmer.surname = outside_name(fields[0]);
    check.name(swimmer.surname, "last name");
    check.fits(swimmer.surname, kLastNameLength, "last name");
    swimmer.christianname = outside_name(fields[1]);
    check.name(swimmer.christianname, "first name");
    check.fits(swimmer.christianname, kFirstNameLength, "first name");
    swimmer.fullname = outside_name(fields[2]);
    check.filled(swimmer.fullname, "swimmer's full name");
    check.name(swimmer.fullname, "swimmer's full name");
    check.fits(swimmer.fullname, kFullNameLength, "swimmer's full name");
    swimmer.Dateofbirth = check.date(fields[3], "birthday", true);
    swimmer.gender = fields[4].toString();
    // Only an exact upper-case M or F passes; the text is stored even when it is wrong.
    if (swimmer.gender != QLatin1String("M") && swimmer.gender != QLatin1String("F")) {
        check.wrong(swimmer.gender, "gender", "M or F");
    }
    // Any text but exactly "true", "True" included, reads as false.
    swimmer.Amendable = fields[5] == QLatin1String("true");
    swimmer.Club = fields[6].toString();
    check.fits(swimmer.Club, kClubLength, "club");
    swimmer.Grade = fields[7].toString();
    check.fits(swimmer.Grade, kGradeLength, "grade");
    return check.failure();
}

// A time line of the file whose swimmer is `swimmer` (as read from the
// swimmer line): a line naming them shares their name.
std::optional<QString> readTime(QStringView text, const QString& swimmer, LineReading& reading,
                                TimeFileLine& line) {
    if (auto tab = tabIn(text)) return tab;
    OutsideFields& fields = reading.fields;
    // split_fields refills the vector held in `reading`.
    split_fields(text, fields);
    if (auto failure = too_few_fields(fields, kTimeFields, "time")) return failure;
    FieldCheck check;
    TimeRow& time = line.time;
    // One name shared by all the swimmer's lines (the swimmer's is as
    // outside_name gives it already).
    time.fullname = fields[0] == swimmer ? swimmer : outside_name(fields[0]);
    // Equal names, whether the field matched at once or only after outside_name, are given the
    // swimmer's own QString, so every line shares its buffer rather than holding a copy.
    if (time.fullname == swimmer) time.fullname = swimmer;
    check.filled(time.fullname, "full name");
    check.name(time.fullname, "full name");
    check.fits(time.fullname, kFullNameLength, "full name");
    // Strokes, pools, events and memos go through their rings, so a value repeated on nearby lines
    // is held once.
    time.stroke = reading.strokes.take(fields[1]);
    check.filled(time.stroke, "stroke");
    check.fits(time.stroke, kStrokeLength, "stroke");
    // A field of digits is read with digits_value; any other text is recorded as wrong, and
    // toInt's value (0 for text it cannot read) is stored anyway.
    if (is_digits(fields[2], 1, 9)) {
        time.distance = digits_value(fields[2]);
    } else {
        check.wrong(fields[2].toString(), "distance", "a whole number");
        time.distance = fields[2].toInt();
    }
    time.date = check.date(fields[3], "date", false);
    time.swimtime = fields[4].toString();
    time.total = check.swimTime(time.swimtime, fields[5]);
    time.pool = reading.pools.take(fields[6]);
    check.fits(time.pool, kPoolLength, "pool");
    time.event = reading.events.take(fields[7]);
    check.fits(time.event, kEventLength, "event");
    // An empty position leaves `position` unset; otherwise only one character from 0 to 8 passes,
    // so "10" is recorded as wrong though toInt still stores 10.
    if (!fields[8].isEmpty()) {
        if (fields[8].size() != 1 || fields[8][0] < QLatin1Char('0') ||
            fields[8][0] > QLatin1Char('8')) {
            check.wrong(fields[8].toString(), "position", "a place from 0 to 8");
        }
        time.position = fields[8].toInt();
    }
    time.memo = reading.memos.take(fields[9]);
    check.fits(time.memo, kMemoLength, "memo");
    // Each flag is true only for exactly "yes"; the writer always writes "no".
    line.amendable = fields[10] == QLatin1String("yes");
    line.worldrecord = fields[11] == QLatin1String("yes");
    line.ukrecord = fields[12] == QLatin1String("yes");
    time.course = check.course(fields[13]);
    if (!fields[14].isEmpty()) {
        if (!signedDecimal(fields[14])) {
            check.wrong(fields[14].toString(), "improvement", "a number");
        }
        time.improvement = fields[14].toDouble();
    }
    return check.failure();
}

}  // namespace

// Any kind but BestTimes gives "atf".
QString time_file_extension(TimeFileKind kind) {
    return kind == TimeFileKind::BestTimes ? QStringLiteral("btf") : QStringLiteral("atf");
}

// Checks the sender and the swimmer's name before writing anything. A refusal returns at once,
// leaving m_refusal set, no heading line written and every later add false. The sender is held to
// unwanted_character and its refusal names no owner; the swimmer is held to the comma alone, as a
// stored name.
TimeFileWriter::TimeFileWriter(TimeFileKind kind, const QDateTime& created, const QString& sender,
                               const QString& swimmer, QIODevice* out, qint64 maxBytes)
    : m_out(out), m_maxBytes(maxBytes) {
    const std::optional<QString> from = written(
        sender, QLatin1String("sender's name"), [] { return QString(); }, unwanted_character);
    if (!from) return;
    const std::optional<QString> name = written(
        swimmer, QLatin1String("full name"), [] { return QStringLiteral("the swimmer"); },
        kStoredName);
    if (!name) return;
    // Kept as checked, so every time line carries exactly this text in its first field.
    m_swimmer = *name;
    // The stamp reads yyyy-MM-dd, a hyphen and HH:mm:ss; an invalid date leaves the part before
    // the hyphen empty.
    addLine({QStringLiteral("File created by Kestrova on ") + dateText(created.date()) +
             QLatin1Char('-') + created.time().toString(QStringLiteral("HH:mm:ss"))});
    addLine({QStringLiteral("File sent by - ") + *from});
    addLine({(kind == TimeFileKind::BestTimes ? QStringLiteral("Best Times for ")
                                              : QStringLiteral("All Times for ")) +
             m_swimmer});
}

std::optional<QString> TimeFileWriter::written(const QString& value, QLatin1String field,
                                               const std::function<QString()>& owner,
                                               CharacterRule unwanted) {
    // Once anything is refused, nothing more is checked or written.
    if (m_refusal) return std::nullopt;
    // Most values are plain text, written as they are.
    if (std::all_of(value.begin(), value.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char(',');
        })) {
        return value;
    }
    QString text = value;
    // CR LF is one line break; each break or tab is one blank.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 ||
            u == 0x2028 || u == 0x2029) {
            c = QLatin1Char(' ');
        }
    }
    QString what;
    // A comma refuses any value and is looked for first; with no rule (a stored name), the cleaned
    // text is returned whatever else it holds.
    if (text.contains(QLatin1Char(','))) {
        what = QStringLiteral("a comma");
    } else if (const std::optional<char32_t> c = unwanted ? unwanted(text) : std::nullopt) {
        what = unwanted_character_text(*c);
    } else {
        return text;
    }
    // The owner is asked only here, so its text is built only for a refusal; an empty owner gives
    // "The sender's name", any other "The <field> of <owner>".
    const QString of = owner();
    const QString whose = of.isEmpty() ? QStringLiteral("The ") + field
                                       : QStringLiteral("The %1 of %2").arg(field, of);
    // No screen changes a stored name, so its refusal cannot ask for a change.
    const QString remedy = unwanted ? QStringLiteral("Change it, then create the file again.")
                                    : QStringLiteral(
                                          "A swimmer's name cannot be changed, so this "
                                          "swimmer's times cannot be sent in a time file; "
                                          "Print-Outs can print them.");
    // The message quotes the value as given, before its breaks became blanks.
    m_refusal = QStringLiteral("%1 holds %2, which a time file cannot carry: \"%3\". %4")
                    .arg(whose, what, value, remedy);
    return std::nullopt;
}

bool TimeFileWriter::addLine(std::initializer_list<QStringView> fields) {
    // The line is put together in one text and encoded once, in buffers kept
    // from line to line.
    m_text.resize(0);
    for (const QStringView& field : fields) {
        // A comma goes before every field but the first, so an empty field keeps its place: "a",
        // "" and "b" give "a,,b".
        if (&field != fields.begin()) m_text += QLatin1Char(',');
        m_text += field;
    }
    QStringEncoder utf8(QStringEncoder::Utf8);
    // requiredSpace is an upper bound, so the buffer is cut back to the bytes the encoder wrote.
    m_line.resize(utf8.requiredSpace(m_text.size()));
    char* const end = utf8.appendToBuffer(m_line.data(), m_text);
    m_line.truncate(end - m_line.constData());
    m_line += kLineEnd;
    // The check comes before any of this line is written, so the total never passes m_maxBytes:
    // with 8388600 bytes written and a 20-byte line, 8388620 exceeds 8388608 and the line is
    // refused. Lines already written stay on the device.
    if (m_size + m_line.size() > m_maxBytes) {
        m_refusal = QStringLiteral(
                        "The file would be larger than %1, more than a time file may hold, so "
                        "nothing has been written.")
                        .arg(size_text(m_maxBytes));
        return false;
    }
    m_size += m_line.size();
    // With a device each line goes out at once and m_bytes stays empty; without one, the lines
    // gather in m_bytes.
    if (m_out) {
        m_out->write(m_line);
    } else {
        m_bytes += m_line;
    }
    return true;
}

bool TimeFileWriter::addSwimmer(const SwimmerRecord& swimmer) {
    // The six texts are checked in line order, and the first refused one stops the line; every
    // refusal names the swimmer by full name.
    constexpr int kChecked = 6;
    std::optional<QString> values[kChecked];
    struct Checked {
        const QString* value;
        const char* field;
        CharacterRule unwanted;
    };
    const Checked checked[kChecked] = {
        {&swimmer.surname, "last name", kStoredName},
        {&swimmer.christianname, "first name", kStoredName},
        {&swimmer.fullname, "full name", kStoredName},
        {&swimmer.gender, "gender", unwanted_character},
        {&swimmer.Club, "club", unwanted_character},
        {&swimmer.Grade, "grade", unwanted_character},
    };
    for (int n = 0; n < kChecked; ++n) {
        values[n] = written(
            *checked[n].value, QLatin1String(checked[n].field),
            [&swimmer] { return swimmer.fullname; }, checked[n].unwanted);
        if (!values[n]) return false;
    }
    // Last, first and full name, birthday, gender, "false", club, grade.
    return addLine({*values[0], *values[1], *values[2], dateText(swimmer.Dateofbirth), *values[3],
                    u"false", *values[4], *values[5]});
}

bool TimeFileWriter::addTime(const TimeRow& time) {
    // A refused writer returns before building the owner or checking anything.
    if (m_refusal) return false;
    // Called only on a refusal, to name the swim by distance, stroke, course and short date.
    const auto owner = [&time] {
        return QStringLiteral("the %1 %2 (%3) swim of %4")
            .arg(QString::number(time.distance), time.stroke, time.course, short_date(time.date));
    };
    constexpr int kChecked = 6;
    std::optional<QString> values[kChecked];
    const std::pair<const QString*, const char*> checked[kChecked] = {
        {&time.stroke, "stroke"}, {&time.swimtime, "time"}, {&time.pool, "pool"},
        {&time.event, "event"},   {&time.memo, "memo"},     {&time.course, "course"}};
    // Distance, total, position and improvement are numbers formatted here, so only the six texts
    // are checked.
    for (int n = 0; n < kChecked; ++n) {
        values[n] =
            written(*checked[n].first, QLatin1String(checked[n].second), owner, unwanted_character);
        if (!values[n]) return false;
    }
    // The first field is the name the constructor checked, not time.fullname; an unset position or
    // improvement is an empty field.
    if (!addLine({m_swimmer, *values[0], QString::number(time.distance), dateText(time.date),
                  *values[1], QString::number(time.total), *values[2], *values[3],
                  time.position ? QString::number(*time.position) : QString(), *values[4], kNo, kNo,
                  kNo, *values[5], time.improvement ? singleText(*time.improvement) : QString()})) {
        return false;
    }
    // Counts only lines actually added, so a refused line is not counted.
    ++m_timeLines;
    return true;
}

TimeFileRead parse_time_file(QByteArrayView bytes, qint64 maxBytes) {
    // outside_text decodes and splits the bytes; its error is handed back unchanged.
    std::variant<OutsideText, FileError> read = outside_text(bytes, maxBytes);
    if (auto* error = std::get_if<FileError>(&read)) return *error;
    const OutsideText& text = std::get<OutsideText>(read);
    const std::vector<OutsideLine>& lines = text.lines;

    TimeFile file;
    if (lines.size() < 4) {
        const int after = lines.empty() ? 0 : lines.back().number;
        return TimeFileError{after + 1, QStringLiteral("the swimmer line is missing")};
    }
    // The heading lines are kept whole and never checked.
    file.created = text.text(lines[0]).toString();
    file.sender = text.text(lines[1]).toString();
    file.contents = text.text(lines[2]).toString();
    file.swimmerLine = lines[3].number;
    if (auto failure = readSwimmer(text.text(lines[3]), file.swimmer)) {
        return TimeFileError{file.swimmerLine, *failure};
    }
    file.times.reserve(lines.size() - 4);
    LineReading reading;
    for (std::size_t n = 4; n < lines.size(); ++n) {
        // Each time line is added before it is read so that its number is set; on a failure the
        // partly built file is dropped and only the error is returned.
        TimeFileLine& time = file.times.emplace_back();
        time.line = lines[n].number;
        if (auto failure = readTime(text.text(lines[n]), file.swimmer.fullname, reading, time)) {
            return TimeFileError{time.line, *failure};
        }
    }
    // Moved out only after the last line is read, since `text` refers to the same object.
    file.shown = std::move(std::get<OutsideText>(read).shown);
    return file;
}

TimeFileRead read_time_file(const QString& path, qint64 maxBytes) {
    std::variant<QByteArray, FileError> bytes = read_outside_file(path, maxBytes);
    if (auto* error = std::get_if<FileError>(&bytes)) return *error;
    // The bound is passed on, so parse_time_file holds the bytes to it as well.
    return parse_time_file(std::get<QByteArray>(bytes), maxBytes);
}
