#pragma once

#include <QDate>
#include <QString>
#include <variant>

#include "timefiles/TargetFile.h"

class Database;

// Importing a Target Times file for one of the user's own swimmers.

// Reads the file at `path` (its size checked first) and parses it; the
// message that says why it cannot be imported.
std::variant<TargetFile, QString> read_target_file_to_import(Database& db, const QString& path);

// Replaces every target of the swimmer with the file's, each dated `date`,
// in one transaction: all of it or none. Where the file lists an event twice
// the later line holds, as the target screens show one target per event.
// Returns how many targets the swimmer now has. Throws DbError.
int import_target_file(Database& db, const QString& fullname, const QDate& date,
                       const TargetFile& file);
