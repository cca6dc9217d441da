#include "store/DataStore.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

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

}  // namespace

QString temporary_database_path(const QString& path) {
    return path + QStringLiteral(".new");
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
