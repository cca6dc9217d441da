#include "store/Maintenance.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "store/DataStore.h"
#include "store/Database.h"
#include "store/Engine.h"
#include "store/FileMoves.h"
#include "store/Schema.h"

namespace {

const QString kCompactSchema = QStringLiteral("kestrova_compact");

// What the utilities add to a file's name for the file they are making.
const QString kPartSuffix = QStringLiteral(".part");
const QString kRestoreSuffix = QStringLiteral(".restore");
const QString kCompactedCopy = QStringLiteral("The compacted copy");

// What the copies read and write at a time.
constexpr qint64 kChunkBytes = qint64(1) << 20;

// A database file is made of whole pages, and no page is smaller than this.
constexpr qint64 kSmallestPage = 512;

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

void reach(const MaintenanceProbe& probe, MaintenanceStep step) {
    if (probe) probe(step);
}

// A utility works on the open database; on a closed connection it stops
// instead of reaching into nothing.
void requireOpen(const Database& live) {
    if (!live.isOpen()) throw MaintenanceError(QStringLiteral("The database is not open."));
}

// Removes the new file of an attempt unless it was put in place.
class NewFile {
public:
    explicit NewFile(QString path) : m_path(std::move(path)) {}
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() {
        if (!m_placed) remove_with_journal(m_path);
    }
    const QString& path() const { return m_path; }

    // Renames the file over `target`.
    void placeAs(const QString& target) {
        const int error = replace_file(m_path, target);
        if (error != 0) {
            throw MaintenanceError(QStringLiteral("The new file could not be put in place as %1 "
                                                  "(%2).")
                                       .arg(target, error_text(error)));
        }
        m_placed = true;
    }

private:
    QString m_path;
    bool m_placed = false;
};

// Why a write failed, after the words naming what was written: a full disk
// as such, else the system's own words.
QString writeFailure(const QString& what, int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return QStringLiteral("%1 could not be written: the disk is full.").arg(what);
    }
    return QStringLiteral("%1 could not be written (%2).").arg(what, error_text(error));
}

// A full disk as the engine reports it: as such, or, from the export, which
// passes on a failure of its own writes as a plain error in the engine's
// words for its cause.
bool isFullDisk(const DbError& error) {
    return (error.number() & 0xff) == SQLITE_FULL ||
           error.description() == QString::fromUtf8(engine().errstr(SQLITE_FULL));
}

// Clears the place where a utility makes `what` (its new file, at `path`): a
// file of that name, left by an attempt cut short, is removed. A folder there,
// or a file that will not go, stops the utility, named, and stays as it is.
void clearWay(const QString& path, const QString& what) {
    if (folder_at(path)) {
        throw MaintenanceError(
            QStringLiteral("%1 is a folder, where %2 is to be written. The folder has been left "
                           "as it is, and so has the database: move it away, then try again.")
                .arg(path, what));
    }
    const int error = remove_with_journal(path);
    if (error != 0) {
        throw MaintenanceError(
            QStringLiteral("The file %1, left by an earlier attempt, could not be removed (%2). "
                           "It has been left as it is, and so has the database.")
                .arg(path, error_text(error)));
    }
}

// A file written from its start by a copy: every write is checked, and the
// file is on the disk before it is closed. A failure names its cause.
class CopyTarget {
public:
    // `what` names the copy for the user ("The copy of ...").
    // The file must not exist yet: a file of its name is never taken for it.
    CopyTarget(const QString& path, QString what) : m_what(std::move(what)) {
        m_fd = file_calls().open(QFile::encodeName(path).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0) fail(errno);
    }
    CopyTarget(const CopyTarget&) = delete;
    CopyTarget& operator=(const CopyTarget&) = delete;
    ~CopyTarget() {
        if (m_fd >= 0) file_calls().close(m_fd);
    }

    void write(const char* data, qint64 size) {
        if (const int error = write_whole(m_fd, data, size)) fail(error);
    }

    void finish() {
        if (file_calls().fsync(m_fd) != 0) fail(errno);
        if (file_calls().close(std::exchange(m_fd, -1)) != 0) fail(errno);
    }

private:
    [[noreturn]] void fail(int error) const { throw MaintenanceError(writeFailure(m_what, error)); }

    QString m_what;
    int m_fd = -1;
};

// Opens a database file that the utilities made or were given, with the
// password, as a user's eyes would meet the failure. The engine makes a log
// and its index beside a file in write-ahead-log mode as it reads it: a full
// disk names the copy `written`, else `shownName`.
Database openCopy(const QString& path, const QString& shownName, const QString& password,
                  Database::Mode mode = Database::Mode::OpenExisting, const QString& written = {}) {
    try {
        return Database::open(path, password, mode);
    } catch (const DbError& error) {
        if (isFullDisk(error)) {
            throw MaintenanceError(writeFailure(written.isEmpty() ? shownName : written, ENOSPC));
        }
        if (error.number() == SQLITE_NOTADB || error.number() == SQLITE_CORRUPT) {
            throw MaintenanceError(
                QStringLiteral("%1 cannot be read with the database password: it is damaged, "
                               "it was made with another password, or it is not a Kestrova "
                               "database.")
                    .arg(shownName));
        }
        throw MaintenanceError(
            QStringLiteral("%1 could not be opened (%2).").arg(shownName, error.description()));
    }
}

// The number of rows of every table of a schema ("main" or an attached one),
// counted by one statement.
std::map<QString, qint64> rowCounts(Database& db, const QString& schema) {
    const QString quotedSchema = QLatin1Char('"') + schema + QLatin1Char('"');
    QStringList tables;
    {
        Statement names = db.prepare(
            QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name")
                .arg(quotedSchema));
        while (names.next()) tables << names.text(0);
    }
    std::map<QString, qint64> counts;
    if (tables.isEmpty()) return counts;
    // The names come from the file's own catalogue, quoted as identifiers.
    QStringList columns;
    for (const QString& table : tables) {
        columns << QStringLiteral("(SELECT count(*) FROM %1.\"%2\")")
                       .arg(quotedSchema,
                            QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\"")));
    }
    Statement count = db.prepare(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")));
    count.next();
    for (int i = 0; i < tables.size(); ++i) counts[tables[i]] = count.integer(i);
    return counts;
}

// Puts the live file in the program's own journal mode, folding into it what
// a log left beside it by another program holds: only then is the file itself
// the whole database, for a copy of its bytes, and only then may a new file
// take its place (the engine would read a log left beside it into the new one).
void keepRollbackJournal(Database& live) {
    // A program holding the file in the program's own mode keeps it from
    // being read at all: that is said as it is, not as a journal mode.
    try {
        live.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master")).next();
    } catch (const DbError& error) {
        const int code = error.number() & 0xff;
        // Any other failure is met again, and told, below.
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            throw MaintenanceError(
                QStringLiteral("The database file is locked by another program, so nothing was "
                               "done. Close that program, then try again."));
        }
    }
    try {
        live.useRollbackJournal();
    } catch (const DbError& error) {
        throw MaintenanceError(
            QStringLiteral("The database file could not be set back from the journal mode "
                           "another program left it in to Kestrova's own, so nothing was done: "
                           "%1")
                .arg(failure_cause(error)));
    }
}

// Refuses, the live file left as it was, when the start's check of what lies
// beside it fails (check_files_beside): while the program runs no journal of
// its own stays beside the file between saves, and the connection's next read
// would play another database's back into the file, as it would read another
// database's log.
void checkBesideLive(const Database& live, const QString& password) {
    try {
        check_files_beside(live.path(), password, CheckBefore::Utility);
    } catch (const DbError& error) {
        throw MaintenanceError(error.description());
    }
}

// Reads the open database's file in chunks while a read transaction keeps
// every writer out: the bytes are then one state of the database, its pages
// under the same key. The file is read through the engine's own handle of it:
// a second handle of this process on the file would drop the engine's locks as
// it closed. `take` answers whether to read on. Returns the file's size.
qint64 readLiveFile(Database& live, const std::function<bool(const char*, int)>& take) {
    if (live.inTransaction()) {
        throw MaintenanceError(
            QStringLiteral("The database is in the middle of a change; nothing was copied."));
    }
    const MaintenanceError unreadable(QStringLiteral("The database file could not be read."));
    keepRollbackJournal(live);
    try {
        Transaction reading(live);
        live.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master")).next();
        // Another program may have put the file in write-ahead-log mode again
        // since: what it logs would be missing from the bytes read.
        if (live.journalMode() != QLatin1String("delete")) {
            throw MaintenanceError(
                QStringLiteral("The database file is locked by another program, which changed "
                               "its journal mode as it was being copied; nothing was copied. "
                               "Close that program, then try again."));
        }
        sqlite3_file* file = nullptr;
        if (engine().file_control(live.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) !=
                SQLITE_OK ||
            !file || !file->pMethods) {
            throw unreadable;
        }
        sqlite3_int64 size = 0;
        if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) throw unreadable;
        QByteArray chunk(kChunkBytes, Qt::Uninitialized);
        for (sqlite3_int64 offset = 0; offset < size; offset += kChunkBytes) {
            const int length = int(std::min<sqlite3_int64>(kChunkBytes, size - offset));
            if (file->pMethods->xRead(file, chunk.data(), length, offset) != SQLITE_OK) {
                throw unreadable;
            }
            if (!take(chunk.constData(), length)) break;
        }
        return size;
    } catch (const DbError& error) {
        throw MaintenanceError(failure_cause(error));
    }
}

// A backup's copy: the live file byte for byte.
void copyLiveFile(Database& live, CopyTarget& target) {
    readLiveFile(live, [&](const char* bytes, int length) {
        target.write(bytes, length);
        return true;
    });
    target.finish();
}

// Checks a backup's copy: read back whole from the file system it is the live
// file byte for byte (the pages need no decrypting for that), and it opens
// with the password and holds the program's tables.
void checkBackup(Database& live, const QString& path, const QString& password) {
    QFile copy(path);
    bool same = copy.open(QIODevice::ReadOnly);
    QByteArray back(kChunkBytes, Qt::Uninitialized);
    const qint64 size = readLiveFile(live, [&](const char* bytes, int length) {
        same = same && copy.read(back.data(), length) == length &&
               std::memcmp(back.constData(), bytes, size_t(length)) == 0;
        return same;
    });
    if (!same || copy.size() != size) {
        throw MaintenanceError(
            QStringLiteral("The copy does not read back as the database file: it was damaged "
                           "on its way to the disk."));
    }
    Database opened = openCopy(path, QStringLiteral("The copy"), password);
    try {
        if (!has_delivered_tables(opened)) {
            throw MaintenanceError(QStringLiteral("The copy does not hold Kestrova's tables."));
        }
    } catch (const DbError& error) {
        throw MaintenanceError(error.description());
    }
}

// Copies the chosen file byte for byte.
void copyChosenFile(const QString& from, CopyTarget& target) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        throw MaintenanceError(
            QStringLiteral("%1 could not be read (%2).").arg(fileName(from), source.errorString()));
    }
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source.read(chunk.data(), kChunkBytes);
        if (read < 0) {
            throw MaintenanceError(QStringLiteral("%1 could not be read (%2).")
                                       .arg(fileName(from), source.errorString()));
        }
        if (read == 0) break;
        target.write(chunk.constData(), read);
    }
    target.finish();
}

// The chosen file is checked where it is, without a change and without reading
// it whole: its size, its start, the password and what it holds. Only a file
// that passes is copied.
void checkChosenFile(const QString& chosen, const QString& password) {
    const QString name = fileName(chosen);
    const QFileInfo info(chosen);
    if (info.isDir()) throw MaintenanceError(QStringLiteral("%1 is a folder.").arg(chosen));
    if (!info.isFile()) throw MaintenanceError(QStringLiteral("%1 is not a file.").arg(chosen));
    const QString notOurs = QStringLiteral("%1 is not a Kestrova database: %2");
    if (info.size() == 0) throw MaintenanceError(notOurs.arg(name, QStringLiteral("it is empty.")));
    if (info.size() % kSmallestPage != 0) {
        throw MaintenanceError(
            QStringLiteral("%1 is not a whole database file: it is damaged, or it is not a "
                           "Kestrova database.")
                .arg(name));
    }
    {
        QFile file(chosen);
        if (!file.open(QIODevice::ReadOnly)) {
            throw MaintenanceError(
                QStringLiteral("%1 could not be read (%2).").arg(name, file.errorString()));
        }
        // Every file of this program is encrypted, so a plain one is another's.
        if (file.read(16) == QByteArray("SQLite format 3\0", 16)) {
            throw MaintenanceError(notOurs.arg(name, QStringLiteral("it is not encrypted.")));
        }
    }
    const QStringList beside = files_read_beside(chosen);
    if (!beside.isEmpty()) {
        QStringList names;
        for (const QString& file : beside) names << fileName(file);
        const bool one = names.size() == 1;
        throw MaintenanceError(
            (one ? QStringLiteral("%1 cannot be restored as it is: beside it lies %2, left by a "
                                  "program that was changing a database, so the file alone may "
                                  "not hold all of its data.")
                 : QStringLiteral("%1 cannot be restored as it is: beside it lie %2, left by "
                                  "programs that were changing a database, so the file alone "
                                  "may not hold all of its data."))
                .arg(name, names.join(QStringLiteral(" and "))) +
            QStringLiteral(" Only if the program that made this backup left %1 there, open the "
                           "backup once with that program and close it again, then restore it. "
                           "If %2 came from elsewhere (another database's, copied along with "
                           "it), move it out of the folder, then restore the backup: opened "
                           "with it, the backup would be destroyed.")
                .arg(one ? QStringLiteral("it") : QStringLiteral("them"),
                     names.join(QStringLiteral(" or "))));
    }
    Database file = openCopy(chosen, name, password, Database::Mode::ReadOnly);
    try {
        if (!has_delivered_tables(file)) {
            throw MaintenanceError(
                notOurs.arg(name, QStringLiteral("it does not hold Kestrova's tables.")));
        }
        const int version = file_version(file);
        if (version > kNewestFileVersion) {
            throw MaintenanceError(
                QStringLiteral("%1 cannot be restored: %2.").arg(name, newer_file_text(version)));
        }
        // Nothing another program added comes in with it, to run on later saves.
        if (const std::optional<QString> foreign = foreign_schema_objects(file)) {
            throw MaintenanceError(notOurs.arg(name, QStringLiteral("it holds %1.").arg(*foreign)));
        }
    } catch (const DbError& error) {
        throw MaintenanceError(
            QStringLiteral("%1 could not be read (%2).").arg(name, error.description()));
    }
}

// The names of a folder's files that match `pattern` in full.
QStringList matching(const QString& folder, const QRegularExpression& pattern) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        if (pattern.match(name).hasMatch()) names << name;
    }
    return names;
}

}  // namespace

MaintenanceError::MaintenanceError(const QString& reason)
    : std::runtime_error(reason.toStdString()), m_reason(reason) {}

QString backup_file_name(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd-MM-yy-HH-mm-ss")) + kDatabaseFileName;
}

bool is_backup_name(const QString& path) {
    return path.endsWith(kDatabaseFileName, Qt::CaseSensitive);
}

QString compaction_file_path(const QString& livePath) {
    const QFileInfo live(livePath);
    return live.absolutePath() + QStringLiteral("/tmp") + live.fileName();
}

QStringList remove_leftovers(const QString& livePath, MaintenanceUtility utility) {
    const QFileInfo live(livePath);
    const QString folder = live.absolutePath();
    QStringList candidates;
    if (utility == MaintenanceUtility::Backup || utility == MaintenanceUtility::Restore) {
        // The part-made copy of a backup (or of a restore's safety copy) is the
        // backup's name, made of the moment it started, with ".part".
        static const QRegularExpression part(
            QStringLiteral("^\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d%1\\.part$")
                .arg(QRegularExpression::escape(kDatabaseFileName)));
        candidates << matching(folder, part);
    }
    if (utility == MaintenanceUtility::Restore) candidates << live.fileName() + kRestoreSuffix;
    if (utility == MaintenanceUtility::Compaction) {
        candidates << fileName(compaction_file_path(livePath));
    }
    QStringList removed;
    for (const QString& name : candidates) {
        const QString path = folder + QLatin1Char('/') + name;
        if (!QFileInfo(path).isFile()) continue;
        if (remove_with_journal(path) == 0 && !anything_at(path)) removed << name;
    }
    return removed;
}

void back_up_database(Database& live, const QString& target, const QString& password,
                      const MaintenanceProbe& probe) {
    requireOpen(live);
    checkBesideLive(live, password);
    if (folder_at(target)) {
        throw MaintenanceError(
            QStringLiteral("%1 is a folder, so the backup cannot take its name. The folder has "
                           "been left as it is, and so has the database.")
                .arg(target));
    }
    // A copy left by a backup cut short is only ever a copy: it goes.
    clearWay(target + kPartSuffix, QStringLiteral("the backup's copy"));
    NewFile copy(target + kPartSuffix);
    {
        CopyTarget written(copy.path(), QStringLiteral("The backup %1").arg(fileName(target)));
        copyLiveFile(live, written);
    }
    reach(probe, MaintenanceStep::CopyWritten);
    checkBackup(live, copy.path(), password);
    reach(probe, MaintenanceStep::CopyChecked);
    copy.placeAs(target);
}

void restore_database(Database& live, const QString& chosen, const QString& safetyCopy,
                      const QString& password, const MaintenanceProbe& probe) {
    requireOpen(live);
    checkBesideLive(live, password);
    const QString livePath = live.path();
    checkChosenFile(chosen, password);
    const QString copyOfChosen = QStringLiteral("The copy of %1").arg(fileName(chosen));
    clearWay(livePath + kRestoreSuffix, QStringLiteral("the copy of %1").arg(fileName(chosen)));
    NewFile working(livePath + kRestoreSuffix);
    {
        CopyTarget written(working.path(), copyOfChosen);
        copyChosenFile(chosen, written);
    }
    reach(probe, MaintenanceStep::CopyWritten);
    {
        Database copy = openCopy(working.path(), fileName(chosen), password,
                                 Database::Mode::OpenExisting, copyOfChosen);
        try {
            // The live file is kept in the program's own journal mode, whatever
            // mode another program left in the backup.
            copy.useRollbackJournal();
            if (!copy.isWhole()) {
                throw MaintenanceError(
                    QStringLiteral("%1 is damaged: not every part of it can be read.")
                        .arg(fileName(chosen)));
            }
            // Refuses a file that is not ours to write, whatever passed above.
            upgrade_schema(copy);
        } catch (const DbError& error) {
            if (isFullDisk(error)) throw MaintenanceError(writeFailure(copyOfChosen, ENOSPC));
            throw MaintenanceError(QStringLiteral("%1 could not be read (%2).")
                                       .arg(fileName(chosen), error.description()));
        }
    }
    reach(probe, MaintenanceStep::CopyChecked);
    back_up_database(live, safetyCopy, password);
    live.close();
    reach(probe, MaintenanceStep::LiveClosed);
    working.placeAs(livePath);
}

void compact_database(Database& live, const QString& password, const MaintenanceProbe& probe) {
    requireOpen(live);
    const QString livePath = live.path();
    const QString path = compaction_file_path(livePath);
    if (folder_at(path)) {
        throw MaintenanceError(
            QStringLiteral("%1 is a folder, where the compaction writes its copy. The folder has "
                           "been left as it is, and so has the database: move it out of the "
                           "folder, then compact again.")
                .arg(path));
    }
    if (anything_at(path)) {
        throw MaintenanceError(
            QStringLiteral("The file %1 is left from an earlier compaction. It has been left as it "
                           "is, and so has the database: move it out of the folder, then compact "
                           "again.")
                .arg(path));
    }
    checkBesideLive(live, password);
    // The compacted file takes the live file's place, so no log of another
    // program's may stay beside it.
    keepRollbackJournal(live);
    // The connection does not make files, so the new one is made empty first.
    const int made = file_calls().open(QFile::encodeName(path).constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (made < 0) {
        throw MaintenanceError(QStringLiteral("The compacted copy %1 could not be made (%2).")
                                   .arg(path, error_text(errno)));
    }
    NewFile compacted(path);
    if (file_calls().close(made) != 0) throw MaintenanceError(writeFailure(kCompactedCopy, errno));
    std::map<QString, qint64> counts;
    try {
        live.execute(QStringLiteral("ATTACH DATABASE ? AS kestrova_compact KEY ?"), path, password);
        try {
            // A copy cut short is removed whole, so it needs no journal to
            // undo; it reaches the disk as the transaction ends.
            live.executeScript(QStringLiteral("PRAGMA kestrova_compact.journal_mode = OFF"));
            Transaction tx(live);
            // Counted in the read that exports them, so both see one state.
            counts = rowCounts(live, QStringLiteral("main"));
            const int version = file_version(live);
            live.prepare(QStringLiteral("SELECT sqlcipher_export(?)"))
                .bind(1, kCompactSchema)
                .run();
            live.executeScript(
                QStringLiteral("PRAGMA kestrova_compact.user_version = %1").arg(version));
            tx.commit();
        } catch (const DbError& error) {
            // The engine says only that a write failed; the file's last
            // error says why.
            int cause = 0;
            engine().file_control(live.handle(), "kestrova_compact", SQLITE_FCNTL_LAST_ERRNO,
                                  &cause);
            live.executeScript(QStringLiteral("DETACH DATABASE kestrova_compact"));
            if (cause != 0) throw MaintenanceError(writeFailure(kCompactedCopy, cause));
            throw;
        }
        live.executeScript(QStringLiteral("DETACH DATABASE kestrova_compact"));
    } catch (const DbError& error) {
        if (isFullDisk(error)) throw MaintenanceError(writeFailure(kCompactedCopy, ENOSPC));
        throw MaintenanceError(QStringLiteral("%1 could not be written (%2).")
                                   .arg(kCompactedCopy, error.description()));
    }
    reach(probe, MaintenanceStep::CopyWritten);
    {
        Database copy = openCopy(path, kCompactedCopy, password);
        try {
            // Every page is read first, so counting finds the pages decrypted.
            if (!copy.isWhole()) {
                throw MaintenanceError(
                    QStringLiteral("The compacted copy does not read back whole."));
            }
            if (rowCounts(copy, QStringLiteral("main")) != counts) {
                throw MaintenanceError(
                    QStringLiteral("The compacted copy does not hold the same rows as the "
                                   "database."));
            }
        } catch (const DbError& error) {
            throw MaintenanceError(error.description());
        }
    }
    reach(probe, MaintenanceStep::CopyChecked);
    live.close();
    reach(probe, MaintenanceStep::LiveClosed);
    compacted.placeAs(livePath);
}
