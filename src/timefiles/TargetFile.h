#pragma once

#include <QDate>
#include <QString>
#include <variant>
#include <vector>

#include "timefiles/OutsideText.h"

// The Target Times file (".tar"), made outside the program and only ever read
// here: a free heading line (the file's first line, which may be blank), then
// one target per line of five fields
// separated by commas:
//
//   stroke, distance, target time "mm:ss.hh", the same time in hundredths,
//   course code
//
// Blanks around a field are passed over and fields after the fifth ignored.
// The file names neither a swimmer nor a date: the user chooses both.

// The largest target file read: room for every event of the three courses
// many times over.
inline constexpr qint64 kMaxTargetFileBytes = 64 * 1024;

struct TargetLine {
    int line = 0;    // the line's number in the file
    QString stroke;  // in the program's spelling
    int distance = 0;
    QString targettime;
    qint64 total = 0;  // hundredths
    QString course;    // in capitals
};

struct TargetFile {
    QString heading;  // the first line, shown and never checked
    std::vector<TargetLine> targets;
    QString shown;  // the whole file as it was read, for showing
};

using TargetFileRead = std::variant<TargetFile, FileError>;

// Reads a target file's bytes: every line is checked (the stroke and distance
// against `events`, the time against its total, the course) before anything
// is handed back, or the error names the first line that is not right.
TargetFileRead parse_target_file(QByteArrayView bytes, const KnownEvents& events);
