#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

#include "store/Swimmers.h"
#include "store/TimeRecords.h"
#include "timefiles/OutsideText.h"

// The time files that carry one swimmer's pool times from one user of the
// program to another: the Best-Time-File (".btf", the best time of each course,
// stroke and distance) and the All-Times-File (".atf", every logged time).
// Other copies of the program read them, so the layout is fixed:
//
//   1  "File created by Kestrova on " date "-" time of writing
//   2  "File sent by - " sender
//   3  "Best Times for " or "All Times for ", then the swimmer's full name
//   4  the swimmer: last name, first name, full name, birthday, gender,
//      "false", club, grade
//   5+ one time each: full name, stroke, distance, date, time text, time in
//      hundredths, pool, event, position, memo, "no", "no", "no", course,
//      improvement in seconds
//
// Fields are separated by single commas and never quoted, so no value may hold
// a comma; a line break or a tab inside a value is written as one blank, so a
// value never spans lines nor shifts printed columns. An empty value is an
// empty field. Every line ends with CR LF. The text is UTF-8; dates are yyyy-MM-dd and numbers use
// "." as the decimal point whatever the regional settings, so a file reads the same on every
// system. The reader also takes what older copies wrote: Windows-1252 text, dates as dd/MM/yyyy,
// course codes in small letters, blank lines.

enum class TimeFileKind { BestTimes, AllTimes };

// The file's extension without the dot: "btf" or "atf".
QString time_file_extension(TimeFileKind kind);

// One time line as it is read: the swim and the three flags of the file, each
// true only when its field is exactly "yes". The swim's counter is 0.
struct TimeFileLine {
    int line = 0;  // the line's number in the file
    TimeRow time;
    bool amendable = false;
    bool worldrecord = false;
    bool ukrecord = false;
};

// A whole file as it is read.
struct TimeFile {
    // Lines 1 to 3, whole, as they are shown to the user; never tested.
    QString created;
    QString sender;
    QString contents;
    // Line 4; `Amendable` is true only for the text "true". No picture.
    SwimmerRecord swimmer;
    int swimmerLine = 0;              // its number in the file
    std::vector<TimeFileLine> times;  // line 5 onward, in the file's order
    // The whole file as it was read, for showing.
    QString shown;
};

// The most a time file may hold: the reader reads a file of this size in
// bounded memory, the writer never writes a larger one, and a larger file is
// refused before it is read.
constexpr qint64 kMaxTimeFileBytes = 8 * 1024 * 1024;

// Writes a time file line by line, to a device as it goes or into bytes held
// here. Each value is checked as it is added: a line break or a tab in it is
// written as one blank; one that holds a comma, or a character the reader
// refuses (but see the names below), is refused with a message naming the
// field and the swimmer or the swim, and nothing more is added. Every value
// but the swimmer's names (the sender's name, which names no swimmer, club,
// grade, stroke, pool, event, memo) is held to the text rule of
// common/Names.h, so a memo's "❤️" is written as it is. The swimmer's names
// (full, last and first) are written as they were stored, refused for a comma
// alone: no screen changes a stored name, and one stored before names were
// held to the name rule may hold a character that shows nothing, which the
// reader then refuses, naming it. A line that would make the file larger than
// `maxBytes` is refused too.
class TimeFileWriter {
public:
    TimeFileWriter(TimeFileKind kind, const QDateTime& created, const QString& sender,
                   const QString& swimmer, QIODevice* out = nullptr,
                   qint64 maxBytes = kMaxTimeFileBytes);

    // The swimmer line. False when a value was refused.
    bool addSwimmer(const SwimmerRecord& swimmer);
    // A time line for the swimmer named at the start (its own fullname is not
    // written); the three flags are written "no". False when a value was
    // refused.
    bool addTime(const TimeRow& time);

    // Why the file cannot be written, once a value was refused.
    const std::optional<QString>& refusal() const { return m_refusal; }
    int timeLines() const { return m_timeLines; }
    // What was written, when no device was given.
    const QByteArray& bytes() const { return m_bytes; }
    qint64 size() const { return m_size; }

private:
    // The rule a value's characters are held to: `unwanted_character`, or
    // none for a swimmer's stored name.
    using CharacterRule = std::optional<char32_t> (*)(QStringView);
    static constexpr CharacterRule kStoredName = nullptr;

    // The value as it is written, or nothing when it is refused; `owner`
    // names whose value it is, for the refusal.
    std::optional<QString> written(const QString& value, QLatin1String field,
                                   const std::function<QString()>& owner, CharacterRule unwanted);
    bool addLine(std::initializer_list<QStringView> fields);

    QIODevice* m_out;
    qint64 m_maxBytes;
    QString m_swimmer;
    QString m_text;
    QByteArray m_line;
    QByteArray m_bytes;
    qint64 m_size = 0;
    int m_timeLines = 0;
    std::optional<QString> m_refusal;
};

// Why a file cannot be read: the line (numbered from 1; 0 for the file as a
// whole) and the cause.
using TimeFileError = FileError;

using TimeFileRead = std::variant<TimeFile, TimeFileError>;

// Reads a time file's bytes (at most `maxBytes`; see OutsideText.h for the
// bounds and the text). Every field is checked before anything is handed
// back: the file is whole, or it is an error naming the first line that is
// not. Lines may end with CR LF, LF or CR alone; blank lines are passed over;
// fields beyond the 8th of the swimmer line and the 15th of a time line are
// ignored. Names are taken as `outside_name` gives them and are held to the
// name rule (no default-ignorable character, no blank filler), every line to
// the text rule (common/Names.h, OutsideText.h); no field holds a tab;
// texts are no longer than the program's entry boxes take, the gender is M or
// F, a position 0 to 8, and a time agrees with its total and is not zero.
TimeFileRead parse_time_file(QByteArrayView bytes, qint64 maxBytes = kMaxTimeFileBytes);

// Reads the file at `path` (at most `maxBytes`, checked before it is read) and
// parses it.
TimeFileRead read_time_file(const QString& path, qint64 maxBytes = kMaxTimeFileBytes);
