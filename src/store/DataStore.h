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

// Where the check of what lies beside the database file (check_files_beside)
// copies the file with those files: in the folder of `databasePath` (the
// program folder, also for a link). Its own journal, log and log index are
// beside it.
QString log_check_path(const QString& databasePath);

// Who makes the check of what lies beside the database file: the start,
// before the engine first opens the file, or a database utility, before the
// open connection reads the live file again.
enum class CheckBefore { Start, Utility };

// The check made before the engine may open the database file at `path` (or
// an open connection read it again) while files_read_beside(path) finds
// anything there: the engine would read those files into the file, whichever
// database they were made for. Copies of the file and of every one of them
// are made together at log_check_path(path) and opened with `password`
// there; the check passes when they read whole (the engine's quick check) and
// hold Kestrova's tables, and the file itself may then be opened, what lies
// beside it folded in as after any crash. Otherwise a copy of the file alone
// is read: a file that fails even so (a wrong password, another program's
// database) is refused for that, as any start refuses it, for the files beside
// it may well be its own. Else the check throws DbError naming each file
// beside it: they made the file unreadable; or they could not be checked (the
// copies could not be made: on a full disk it says how much room they need,
// and where); or the journal names another file, which the engine would
// remove as it read the journal (names_super_journal), so that not even a
// copy of it is opened. A refusal changes none of the files; the copies are
// removed however the check ends. Nothing is done when nothing lies beside
// the file.
void check_files_beside(const QString& path, const QString& password, CheckBefore before);

// Opens the program's database and brings its schema up to date. When the file
// does not exist yet, the delivered database is laid down first (whole, or not
// at all). A file that exists but will not open, that is not a Kestrova
// database, that holds anything Kestrova does not make (foreign_schema_objects:
// the message names it), or that a newer Kestrova wrote (its version above
// kNewestFileVersion), is never written; nor is a dangling link followed, nor
// a folder of the file's name touched. A file with a journal or a log beside
// it that the engine would read (files_read_beside) is opened only when the
// check of check_files_beside passes; else none of them is touched, and the
// message names each file beside it.
// A file of Kestrova's that another program left in write-ahead-log mode is
// set back to the program's own rollback-journal mode, the log beside it
// folded in (Database::useRollbackJournal), before the upgrade writes
// anything. Throws DatabaseFolderMissing, or DbError naming the cause (its
// source says which step failed).
Database open_database(const QString& programFolder, const QString& password);

// The text of the standard database error box for a caught failure: the number,
// description and source of the engine's error and, on the last line, `proc`.
QString dao_error_text(const DbError& error, const QString& proc);
