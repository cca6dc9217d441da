#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

#include "store/Swimmers.h"
#include "store/TimeRecords.h"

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
// a comma (or a line break); an empty value is an empty field. Every line ends
// with CR LF. The text is UTF-8; dates are yyyy-MM-dd and numbers use "." as
// the decimal point whatever the regional settings, so a file reads the same
// on every system.

enum class TimeFileKind { BestTimes, AllTimes };

// The file's extension without the dot: "btf" or "atf".
QString time_file_extension(TimeFileKind kind);

// One time line as it is read: the swim and the three flags of the file, each
// true only when its field is exactly "yes". The swim's counter is 0.
struct TimeFileLine {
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
    std::vector<TimeFileLine> times;  // line 5 onward, in the file's order
};

// Writes a time file line by line. Each value is checked as it is added: one
// that holds a comma or a line break is refused, with a message naming the
// field and the swimmer or the swim, and nothing more is added.
class TimeFileWriter {
public:
    TimeFileWriter(TimeFileKind kind, const QDateTime& created, const QString& sender,
                   const QString& swimmer);

    // The swimmer line. False when a value was refused.
    bool addSwimmer(const SwimmerRecord& swimmer);
    // A time line for the swimmer named at the start (its own fullname is not
    // written); the three flags are written "no". False when a value was
    // refused.
    bool addTime(const TimeRow& time);

    // Why the file cannot be written, once a value was refused.
    const std::optional<QString>& refusal() const { return m_refusal; }
    int timeLines() const { return m_timeLines; }
    const QByteArray& bytes() const { return m_bytes; }

private:
    bool check(const QString& value, const QString& field, const QString& owner);
    void addLine(const QStringList& fields);

    QString m_swimmer;
    QByteArray m_bytes;
    int m_timeLines = 0;
    std::optional<QString> m_refusal;
};

// The most a time file may hold; a larger file is refused before it is read.
constexpr qint64 kMaxTimeFileBytes = 64 * 1024 * 1024;

// Why a file cannot be read: the line (numbered from 1; 0 for the file as a
// whole) and the cause.
struct TimeFileError {
    int line = 0;
    QString reason;
};

using TimeFileRead = std::variant<TimeFile, TimeFileError>;

// Reads a time file's bytes. Every field is checked before anything is
// handed back: the file is whole, or it is an error naming the first line
// that is not. Lines may end with CR LF or LF alone; a leading byte-order mark
// is passed over; fields beyond the 8th of the swimmer line and the 15th of a
// time line are ignored.
TimeFileRead parse_time_file(const QByteArray& bytes);

// Reads the file at `path` (at most kMaxTimeFileBytes) and parses it.
TimeFileRead read_time_file(const QString& path);
