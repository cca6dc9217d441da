#include "store/DataStore.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <utility>

#include "common/Formats.h"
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

// What the check says as it refuses the database file for the files beside
// it, each named by its name, or by its path when it lies beside the file a
// link leads to.
class BesideRefusal {
public:
    BesideRefusal(const QString& path, const QStringList& beside, CheckBefore before)
        : m_before(before), m_one(beside.size() == 1) {
        for (const QString& file : beside) {
            const QFileInfo info(file);
            m_names << (info.dir() == QFileInfo(path).dir() ? info.fileName()
                                                            : info.absoluteFilePath());
        }
        const QString named = m_names.join(QStringLiteral(" and "));
        m_head = (before == CheckBefore::Start
                      ? QStringLiteral("The database file %1 was not opened: ")
                      : QStringLiteral("Nothing was done to the database file %1: "))
                     .arg(path) +
                 (m_one ? QStringLiteral("beside it lies %1, left by a program that was "
                                         "changing a database, ")
                        : QStringLiteral("beside it lie %1, left by programs that were changing "
                                         "a database, "))
                     .arg(named);
        m_kept = m_one ? QStringLiteral(" Both files have been left as they were.")
                       : QStringLiteral(" The three files have been left as they were.");
    }

    // The engine reads the file with them and finds it `found`.
    DbError found(const QString& found) const {
        return refusal(QStringLiteral("and with %1 the file %2.")
                           .arg(m_one ? QStringLiteral("it") : QStringLiteral("them"), found) +
                       m_kept + moveAway());
    }

    // The journal names a super-journal, which the engine would remove.
    DbError namesSuperJournal() const {
        const QString name = m_names.at(0);
        return refusal(QStringLiteral("and %1 names another file, which the database engine "
                                      "would remove as it read %1.")
                           .arg(name) +
                       m_kept + moveAway());
    }

    // The check could not be made, for `why`.
    DbError unchecked(const QString& why) const {
        return refusal(couldNotBeChecked() + why + m_kept);
    }

    // The copies need `bytes` of room in `folder`, which the disk has not.
    DbError noRoom(qint64 bytes, const QString& folder) const {
        // In MB of 1024 KB, as file sizes are mostly shown, rounded up.
        const double tenths = std::max(1.0, std::ceil(double(bytes) * 10 / (1024.0 * 1024.0)));
        return refusal(
            couldNotBeChecked() +
            QStringLiteral("the check copies them into the program's folder first, "
                           "and the disk is full.") +
            m_kept +
            QStringLiteral(" Make room for %1 MB in %2, then %3.")
                .arg(shown_number(QString::number(tenths / 10, 'f', 1)), folder, again()));
    }

private:
    DbError refusal(const QString& why) const {
        return DbError(SQLITE_CANTOPEN, m_head + why, QString::fromLatin1(kSource));
    }
    QString couldNotBeChecked() const {
        return m_one ? QStringLiteral("and the two could not be checked: ")
                     : QStringLiteral("and the three could not be checked: ");
    }
    QString again() const {
        return m_before == CheckBefore::Start ? QStringLiteral("start Kestrova again")
                                              : QStringLiteral("try again");
    }
    QString moveAway() const {
        return QStringLiteral(
                   " If %1 does not belong to this database (a copy from another "
                   "computer or a folder kept in step by a sync program can leave "
                   "one there), move it out of the folder, then %2.")
            .arg(m_names.join(QStringLiteral(" or ")), again());
    }

    CheckBefore m_before;
    bool m_one;
    QStringList m_names;
    QString m_head;
    QString m_kept;
};

bool isFullDisk(int error) {
    return error == ENOSPC || error == EDQUOT;
}

}  // namespace

void check_files_beside(const QString& path, const QString& password, CheckBefore before) {
    const QStringList beside = files_read_beside(path);
    if (beside.isEmpty()) return;
    const BesideRefusal refused(path, beside, before);
    // Not even a copy of such a journal is opened: the file it names is
    // not a copy.
    const QString& first = beside.first();
    if (first.endsWith(QStringLiteral("-journal")) && names_super_journal(first)) {
        throw refused.namesSuperJournal();
    }
    const QString copy = log_check_path(path);
    // A check cut short left its copies; one that will not go stops it here.
    remove_with_journal(copy);
    for (const QString& left : {copy, copy + QStringLiteral("-journal"),
                                copy + QStringLiteral("-wal"), copy + QStringLiteral("-shm")}) {
        if (anything_at(left)) {
            throw refused.unchecked(
                QStringLiteral("the file %1, left by an earlier %2, could not be removed.")
                    .arg(left, before == CheckBefore::Start ? QStringLiteral("start")
                                                            : QStringLiteral("check")));
        }
    }
    qint64 room = QFileInfo(path).size();
    for (const QString& file : beside) room += QFileInfo(file).size();
    const QString folder = QFileInfo(copy).absolutePath();
    const auto copied = [&](int error) {
        if (error == 0) return;
        if (isFullDisk(error)) throw refused.noRoom(room, folder);
        throw refused.unchecked(
            QStringLiteral("a copy of them could not be made in the program's folder (%1).")
                .arg(error_text(error)));
    };
    const CheckCopies copies(copy);
    copied(copy_file(path, copy));
    for (const QString& file : beside) {
        copied(copy_file(file, copy + file.mid(file.lastIndexOf(QLatin1Char('-')))));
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
        } else if (failure.number() == SQLITE_FULL) {
            throw refused.noRoom(room, folder);
        } else {
            throw refused.unchecked(failure_cause(failure));
        }
    }
    if (fault.isEmpty()) return;
    // A file that fails alone, read without what lies beside it (a wrong
    // password, another program's database), is refused for that, as any
    // start refuses it: those files may well be its own, and must not be
    // moved away. It is read as a copy of its own, nothing beside it.
    copied(remove_with_journal(copy));
    copied(copy_file(path, copy));
    {
        Database alone = Database::open(copy, password, Database::Mode::ReadOnly, path);
        if (!has_delivered_tables(alone)) {
            throw notKestrovaDatabase(path, QStringLiteral("it does not hold Kestrova's tables."));
        }
    }
    throw refused.found(fault);
}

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
    check_files_beside(path, password, CheckBefore::Start);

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
