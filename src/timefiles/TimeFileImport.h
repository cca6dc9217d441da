#pragma once

#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

#include "timefiles/TimeFile.h"

class Database;

// Importing a time file that another user sent: the swimmer is added when the
// program lacks them, and the times it does not hold yet are added to theirs.
// A received file never makes data the user's own: the swimmer is added not
// amendable, the times not amendable and claiming no record, a file naming one
// of the user's own swimmers is refused, and a time line naming anyone but the
// file's swimmer is refused. Names are compared as `look_alike_name` folds
// them, so a name that only looks different (in case, in its blanks, in
// compatibility forms such as full-width letters) is the same swimmer.

// A file read for import, or the message that says why it cannot be.
using TimeFileToImport = std::variant<TimeFile, QString>;

// Reads the file at `path` for import (every file the export writes, up to
// kMaxTimeFileBytes): the file's own checks (TimeFile.h),
// then every time line's stroke and distance against the program's, then its
// swimmer against the user's own swimmers. Strokes are put in the program's
// spelling.
TimeFileToImport read_time_file_to_import(Database& db, const QString& path);
// The same checks of a file already read.
TimeFileToImport check_time_file_to_import(Database& db, TimeFileRead read);

// The message that refuses a file naming one of the user's own swimmers.
QString own_swimmer_refusal(const QString& fullname);

struct RefusedLine {
    int line = 0;
    QString reason;
};

// What an import did: every time line is added, already there, or refused.
struct TimeFileImport {
    QString fileSwimmer;  // the full name on the file's swimmer line
    bool swimmerAdded = false;
    int added = 0;
    int existing = 0;
    std::vector<RefusedLine> refused;
};

// Imports a checked file, the swimmer and all times in one transaction: all of
// it or none. A time is already there when the swimmer has the same stroke,
// distance, course, date and time. The refusal message when the file names one
// of the user's own swimmers. Throws DbError.
std::variant<TimeFileImport, QString> import_time_file(Database& db, const TimeFile& file);

// The messages the user is shown after an import, in order: whether the
// swimmer was added or existed, then the counts (with the refused lines).
QStringList import_messages(const TimeFileImport& import);
// The counts, as the status bar shows them.
QString import_counts(const TimeFileImport& import);
