#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

class Database;

// The database utilities: a backup of the live database file, a backup restored
// over it, and its compaction. Each makes its new file whole under a name of its
// own in the live file's folder, closes it, proves that it opens with the
// database password and holds the program's tables, and only then renames it
// into place in one step. Every write, sync, close, rename and removal is
// checked (each goes through file_calls() of store/FileMoves.h, or is the
// engine's): a failure names its cause ("the disk is full", or the system's
// words). A failure at any step leaves the live file (and a backup of the same
// name) byte for byte as it was, and nothing of the attempt behind that can be
// removed. A folder where a utility would write its new file, or a file left
// there by an attempt cut short that will not go, stops the utility, named,
// and is left as it is. A utility on a closed connection stops with
// MaintenanceError. Before a utility reads the live file again, it makes the
// start's check of what lies beside the file (check_files_beside,
// store/DataStore.h), which the connection's next read would take into the
// file: when it fails, the utility stops, naming each file beside it, and the
// live file and those files stay as they were.

// Why a utility stopped, in words for the user.
class MaintenanceError : public std::runtime_error {
public:
    explicit MaintenanceError(const QString& reason);
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// The points between the steps of a utility. A probe is called at each; when it
// throws, the utility stops there as if that step had failed (tests stop it so).
enum class MaintenanceStep {
    CopyWritten,  // the new file is written and closed
    CopyChecked,  // it opened with the password and holds what it should
    LiveClosed,   // the live connection is closed, just before the rename
};
using MaintenanceProbe = std::function<void(MaintenanceStep)>;

// A backup's file name: the moment as "dd-mm-yy-hh-mm-ss", then the live
// file's name, with nothing between ("05-03-26-14-07-09swimming.MDB").
QString backup_file_name(const QDateTime& moment);

// Whether a file's name ends in the live file's name, letter case included, as
// the name of every backup does.
bool is_backup_name(const QString& path);

// The file that the compaction writes beside the live file: "tmp" followed by
// the live file's name.
QString compaction_file_path(const QString& livePath);

enum class MaintenanceUtility { Backup, Restore, Compaction };

// Removes what an earlier run of `utility` left in the live file's folder when
// it was cut short (the program killed, the power lost): the part-made copy of
// a backup or of a restore's safety copy, a restore's working copy, the
// compaction's new file, each with its journal and log. The live file is whole
// by then, as each is only renamed over it once complete. Returns the names of
// the files removed; one whose removal failed is not among them.
QStringList remove_leftovers(const QString& livePath, MaintenanceUtility utility);

// Writes a backup of the open database `live` to `target`, replacing a file of
// that name: the live file byte for byte, read while a read transaction keeps
// every writer out (so it is consistent while the connection stays open). The
// live file is first set back to the program's own journal mode
// (Database::useRollbackJournal), should another program have put it in
// write-ahead-log mode meanwhile, so that nothing committed sits in a log that
// the copy would leave out. The copy is made as `target` + ".part", read back
// and compared with the live file byte for byte, and opened with the password,
// before it is named. Throws MaintenanceError.
void back_up_database(Database& live, const QString& target, const QString& password,
                      const MaintenanceProbe& probe = {});

// Puts the backup `chosen` in the place of the live database file. The chosen
// file is first checked where it is, without a change and without reading it
// whole, its own bytes alone (what the copy will be): not empty, whole pages,
// encrypted, no log or journal beside it holding what the file does not (left
// by another program that was changing it), opens with the password, holds the
// program's tables and nothing that Kestrova does not make
// (foreign_schema_objects), no newer than kNewestFileVersion. Then a working
// copy of it is made beside the live file, set to the program's own journal
// mode whatever mode the backup was left in, checked to be whole, and brought
// up to date like any older file (which refuses a file that is not ours on its
// own); only then is the live file backed up to `safetyCopy`, the connection
// `live` closed and the working copy renamed over the live file. The caller
// opens the database again, whatever the outcome (`live` may be closed then).
// Throws MaintenanceError.
void restore_database(Database& live, const QString& chosen, const QString& safetyCopy,
                      const QString& password, const MaintenanceProbe& probe = {});

// Compacts the live database: it is exported into a new file beside it
// (compaction_file_path), which must not exist yet (remove_leftovers removes
// an earlier attempt's; what it cannot remove is reported and left alone). The
// live file is set back to the program's own journal mode first, so that no
// log is left beside the file that takes its place. The rows of every table
// are counted in the read that exports them. The new file is closed, opened
// with the password and checked to be whole and to hold as many rows in every
// table as the live file; then the connection `live` is closed and the new
// file renamed over the live file. The caller opens the database again,
// whatever the outcome. Throws MaintenanceError.
void compact_database(Database& live, const QString& password, const MaintenanceProbe& probe = {});
