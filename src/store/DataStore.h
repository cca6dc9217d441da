#pragma once

#include <QString>
#include <stdexcept>

#include "store/Database.h"

// The program's folder is unknown, so there is nowhere to find the database.
class DatabaseFolderMissing : public std::runtime_error {
public:
    DatabaseFolderMissing() : std::runtime_error("ERROR - database does not exist.") {}
    static QString message() { return QStringLiteral("ERROR - database does not exist."); }
};

// The database file in a program folder.
QString database_path(const QString& programFolder);

// Where a first start makes the delivered file before renaming it into place.
QString temporary_database_path(const QString& databasePath);

// Where the start opens a copy of the database file together with a copy of
// the log or journal beside it, to check the two before the engine reads that
// log into the file itself (see open_database). Its own journal, log and log
// index are beside it.
QString log_check_path(const QString& databasePath);

// Opens the program's database and brings its schema up to date. When the file
// does not exist yet, the delivered database is laid down first (whole, or not
// at all). A file that exists but will not open, that is not a Kestrova
// database, that holds anything Kestrova does not make (foreign_schema_objects:
// the message names it), or that a newer Kestrova wrote (its version above
// kNewestFileVersion), is never written; nor is a dangling link followed, nor
// a folder of the file's name touched. A file with a log or the journal of a
// change cut short beside it (unfinished_log) is opened only when copies of
// the two, opened together, read whole with the password and hold Kestrova's
// tables; else neither is touched, and the message names the one beside it.
// A file of Kestrova's that another program left in write-ahead-log mode is
// set back to the program's own rollback-journal mode, the log beside it
// folded in (Database::useRollbackJournal), before the upgrade writes
// anything. Throws DatabaseFolderMissing, or DbError naming the cause (its
// source says which step failed).
Database open_database(const QString& programFolder, const QString& password);

// The text of the standard database error box for a caught failure: the number,
// description and source of the engine's error and, on the last line, `proc`.
QString dao_error_text(const DbError& error, const QString& proc);
