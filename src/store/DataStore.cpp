#include "store/DataStore.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

#include "store/FileMoves.h"
#include "store/Schema.h"

QString database_path(const QString& programFolder) {
    return programFolder + QLatin1Char('/') + kDatabaseFileName;
}

namespace {

const char* const kSource = "Kestrova open_database";

DbError openError(int number, const QString& text) {
    return DbError(number, text, QString::fromLatin1(kSource));
}

// The delivered file is made complete under a temporary name beside the live
// one, closed, and only then renamed into place: a start cut short leaves no
// live file behind, only a temporary one that the next start removes.
void lay_down_delivered_file(const QString& path, const QString& password) {
    const QString temporary = temporary_database_path(path);
    remove_with_journal(temporary);
    if (anything_at(temporary)) {
        throw openError(SQLITE_CANTOPEN,
                        QStringLiteral("The unfinished database file %1, left by an earlier "
                                       "start, could not be removed.")
                            .arg(temporary));
    }
    try {
        Database db = Database::open(temporary, password, Database::Mode::CreateIfMissing);
        create_delivered_tables(db);
        db.close();
    } catch (const DbError&) {
        remove_with_journal(temporary);
        throw;
    }
    const int error = rename_without_replacing(temporary, path);
    if (error != 0) {
        remove_with_journal(temporary);
        throw openError(SQLITE_CANTOPEN,
                        QStringLiteral("The new database file could not be put in place as %1 "
                                       "(%2).")
                            .arg(path, error_text(error)));
    }
    sync_folder(QFileInfo(path).absolutePath());
}

// Every file this program writes is encrypted, so a plain one is another
// program's, whatever its tables.
bool is_plain_sqlite_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

// `reason` says why, as a restore refusing the same file says it.
DbError notKestrovaDatabase(const QString& path, const QString& reason) {
    return openError(SQLITE_NOTADB,
                     QStringLiteral("The file %1 is not a Kestrova database: %2 It has been left "
                                    "as it was; move it out of the folder to start with a new, "
                                    "empty database.")
                         .arg(path, reason));
}

// Removes the copies of a check when it ends, however it ends.
class CheckCopies {
public:
    explicit CheckCopies(QString path) : m_path(std::move(path)) {}
    CheckCopies(const CheckCopies&) = delete;
    CheckCopies& operator=(const CheckCopies&) = delete;
    ~CheckCopies() { remove_with_journal(m_path); }

private:
    QString m_path;
};

// The engine reads a log, or the journal of a change cut short, that lies
// beside a file into the file as it opens it, whichever database the log was
// made for: another database's would destroy the file. So the two are first
// opened together as copies in the program folder, and the file itself only
// when they read whole with the password and hold Kestrova's tables; the file's
// own log, left by a program killed while it saved, is then folded in as ever.
void check_with_log(const QString& path, const QString& log, const QString& password) {
    // Named by its path when it lies beside the file a link leads to.
    const QFileInfo logInfo(log);
    const QString logName =
        logInfo.dir() == QFileInfo(path).dir() ? logInfo.fileName() : logInfo.absoluteFilePath();
    const QString refused = QStringLiteral(
                                "The database file %1 was not opened: beside it lies %2, left by a "
                                "program that was changing a database, and ")
                                .arg(path, logName);
    const QString kept = QStringLiteral(" Both files have been left as they were.");
    const auto unchecked = [&](const QString& why) {
        return openError(SQLITE_CANTOPEN,
                         refused + QStringLiteral("the two could not be checked: ") + why + kept);
    };
    const QString copy = log_check_path(path);
    const QString copyOfLog = copy + log.mid(log.lastIndexOf(QLatin1Char('-')));
    // The copies left by a check cut short were removed as the start began;
    // one that would not go stops it here.
    for (const QString& left : {copy, copy + QStringLiteral("-journal"),
                                copy + QStringLiteral("-wal"), copy + QStringLiteral("-shm")}) {
        if (anything_at(left)) {
            throw unchecked(
                QStringLiteral("the file %1, left by an earlier start, could not be removed.")
                    .arg(left));
        }
    }
    const CheckCopies copies(copy);
    int error = copy_file(path, copy);
    if (error == 0) error = copy_file(log, copyOfLog);
    if (error != 0) {
        throw unchecked(
            QStringLiteral("a copy of them could not be made in the program's folder (%1).")
                .arg(error_text(error)));
    }
    QString fault;
    try {
        Database checked = Database::open(copy, password);
        if (!checked.isWhole()) {
            fault = QStringLiteral("is damaged: not every part of it can be read");
        } else if (!has_delivered_tables(checked)) {
            fault = QStringLiteral("does not hold Kestrova's tables");
        }
    } catch (const DbError& failure) {
        if (failure.number() == SQLITE_NOTADB) {
            fault = QStringLiteral("cannot be read with the database password");
        } else if (failure.number() == SQLITE_CORRUPT) {
            fault = QStringLiteral("is damaged: not every part of it can be read");
        } else {
            throw unchecked(failure_cause(failure));
        }
    }
    if (fault.isEmpty()) return;
    // A file that fails alone, read without the log (a wrong password,
    // another program's database), is refused for that, as any start refuses
    // it: the log may well be its own, and must not be moved away.
    {
        Database alone = Database::open(path, password, Database::Mode::ReadOnly);
        if (!has_delivered_tables(alone)) {
            throw notKestrovaDatabase(path, QStringLiteral("it does not hold Kestrova's tables."));
        }
    }
    throw openError(
        SQLITE_CANTOPEN,
        refused + QStringLiteral("with it the file %1.%2 If %3 does not belong to this "
                                 "database (a copy from another computer or a folder kept "
                                 "in step by a sync program can leave one there), move it "
                                 "out of the folder, then start Kestrova again.")
                      .arg(fault, kept, logName));
}

}  // namespace

QString temporary_database_path(const QString& path) {
    return path + QStringLiteral(".new");
}

QString log_check_path(const QString& path) {
    return path + QStringLiteral(".check");
}

Database open_database(const QString& programFolder, const QString& password) {
    if (programFolder.trimmed().isEmpty()) throw DatabaseFolderMissing();
    const QString path = database_path(programFolder);
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) {
        throw openError(SQLITE_CANTOPEN,
                        QStringLiteral("The database file %1 is a link to %2, which does not "
                                       "exist. The link has been left as it is: restore the "
                                       "file it points to, or remove the link to start with a "
                                       "new, empty database.")
                            .arg(path, info.symLinkTarget()));
    }
    if (info.isDir()) {
        throw openError(SQLITE_CANTOPEN,
                        QStringLiteral("The database file %1 is a folder, not a file. The folder "
                                       "has been left as it is: move it out of the program's "
                                       "folder to start with a new, empty database.")
                            .arg(path));
    }
    if (!info.exists()) lay_down_delivered_file(path, password);
    if (is_plain_sqlite_file(path)) {
        throw notKestrovaDatabase(path, QStringLiteral("it is not encrypted."));
    }
    // What a check cut short left is only ever a copy.
    remove_with_journal(log_check_path(path));
    // The engine looks for them beside the file a link leads to.
    if (const std::optional<QString> log = unfinished_log(QFileInfo(path).canonicalFilePath())) {
        check_with_log(path, *log, password);
    }

    Database db = Database::open(path, password);
    // Nothing is written to a file before it is known to be ours.
    if (!has_delivered_tables(db)) {
        throw notKestrovaDatabase(path, QStringLiteral("it does not hold Kestrova's tables."));
    }
    const int version = file_version(db);
    if (version > kNewestFileVersion) {
        throw openError(SQLITE_CANTOPEN,
                        QStringLiteral("The database file %1 cannot be opened: %2. It has been "
                                       "left as it was.")
                            .arg(path, newer_file_text(version)));
    }
    if (const std::optional<QString> foreign = foreign_schema_objects(db)) {
        throw openError(SQLITE_CANTOPEN,
                        QStringLiteral("The database file %1 cannot be opened: it holds %2. What "
                                       "another program puts in the file could change your data "
                                       "as you save, so Kestrova opens only a file that holds "
                                       "what Kestrova makes. It has been left as it was.")
                            .arg(path, *foreign));
    }
    // A file another program left in write-ahead-log mode is set back to the
    // program's own mode before anything is saved, the log folded into it.
    try {
        db.useRollbackJournal();
    } catch (const DbError& error) {
        throw openError(error.number(),
                        QStringLiteral("The database file %1 could not be set back from the "
                                       "journal mode another program left it in to Kestrova's "
                                       "own: %2")
                            .arg(path, failure_cause(error)));
    }
    try {
        upgrade_schema(db);
    } catch (const DbError& error) {
        throw DbError(error.number(),
                      QStringLiteral("The database could not be brought up to date: %1")
                          .arg(error.description()),
                      error.source());
    }
    return db;
}

QString dao_error_text(const DbError& error, const QString& proc) {
    const QString lineBreak = QStringLiteral("\r\n");
    return QStringLiteral("Error Number  :") + QString::number(error.number()) + lineBreak +
           QStringLiteral("Error Desc      :") + error.description() + lineBreak +
           QStringLiteral("Error Source   :") + error.source() + lineBreak +
           QStringLiteral("Error Proc       :") + proc + lineBreak + lineBreak;
}
