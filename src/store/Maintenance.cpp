#include "store/Maintenance.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <map>

#include "common/SaveFile.h"
#include "store/Database.h"
#include "store/FileMoves.h"
#include "store/Schema.h"

namespace {

const QString kCompactSchema = QStringLiteral("kestrova_compact");

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

void reach(const MaintenanceProbe& probe, MaintenanceStep step) {
    if (probe) probe(step);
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

// Opens a database file that the utilities made or were given, with the
// password, as a user's eyes would meet the failure.
Database openCopy(const QString& path, const QString& shownName, const QString& password) {
    try {
        return Database::open(path, password);
    } catch (const DbError& error) {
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

// Every page of the file is read back; a damaged one fails.
bool isWhole(Database& db) {
    Statement check = db.prepare(QStringLiteral("PRAGMA quick_check"));
    return check.next() && check.text(0) == QStringLiteral("ok");
}

// The number of rows of every table of a schema ("main" or an attached one).
std::map<QString, qint64> rowCounts(Database& db) {
    QStringList tables;
    Statement names = db.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (names.next()) tables << names.text(0);
    std::map<QString, qint64> counts;
    for (const QString& table : tables) {
        // The names come from the file's own catalogue, quoted as identifiers.
        Statement count =
            db.prepare(QStringLiteral("SELECT count(*) FROM \"%1\"")
                           .arg(QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
        count.next();
        counts[table] = count.integer(0);
    }
    return counts;
}

// Checks a copy just made: it opens with the password, holds the program's
// tables and reads whole.
void checkCopy(const QString& path, const QString& password) {
    Database copy = openCopy(path, QStringLiteral("The copy"), password);
    try {
        if (!has_delivered_tables(copy) || !isWhole(copy)) {
            throw MaintenanceError(QStringLiteral("The copy does not read back whole."));
        }
    } catch (const DbError& error) {
        throw MaintenanceError(error.description());
    }
}

// Copies a file byte for byte to `to`, made whole (and on the disk) before it
// has that name.
void copyWhole(const QString& from, const QString& to) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        throw MaintenanceError(
            QStringLiteral("%1 could not be read (%2).").arg(from, source.errorString()));
    }
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        throw MaintenanceError(
            QStringLiteral("%1 could not be written (%2).").arg(to, target.errorString()));
    }
    QByteArray chunk;
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (target.write(chunk) != chunk.size()) break;
    }
    if (source.error() != QFileDevice::NoError || !commit_save_file(target)) {
        throw MaintenanceError(QStringLiteral("%1 could not be copied to %2 (%3).")
                                   .arg(from, to, target.errorString()));
    }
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

void back_up_database(Database& live, const QString& target, const QString& password,
                      const MaintenanceProbe& probe) {
    // A copy left by a backup cut short is only ever a copy: it goes.
    NewFile copy(target + QStringLiteral(".part"));
    remove_with_journal(copy.path());
    try {
        Database written = Database::open(copy.path(), password, Database::Mode::CreateIfMissing);
        sqlite3_backup* backup =
            sqlite3_backup_init(written.handle(), "main", live.handle(), "main");
        if (!backup) throw MaintenanceError(QString::fromUtf8(sqlite3_errmsg(written.handle())));
        int rc = SQLITE_OK;
        do {
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(50);
        } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE) {
            throw MaintenanceError(QStringLiteral("The copy could not be written (%1).")
                                       .arg(QString::fromUtf8(sqlite3_errstr(rc))));
        }
        written.close();
    } catch (const DbError& error) {
        throw MaintenanceError(error.description());
    }
    reach(probe, MaintenanceStep::CopyWritten);
    checkCopy(copy.path(), password);
    reach(probe, MaintenanceStep::CopyChecked);
    copy.placeAs(target);
}

void restore_database(Database& live, const QString& chosen, const QString& safetyCopy,
                      const QString& password, const MaintenanceProbe& probe) {
    const QString livePath = live.path();
    const QFileInfo source(chosen);
    if (!source.isFile()) {
        throw MaintenanceError(QStringLiteral("%1 is not a file.").arg(chosen));
    }
    NewFile working(livePath + QStringLiteral(".restore"));
    remove_with_journal(working.path());
    copyWhole(chosen, working.path());
    reach(probe, MaintenanceStep::CopyWritten);
    {
        Database copy = openCopy(working.path(), fileName(chosen), password);
        try {
            if (!has_delivered_tables(copy)) {
                throw MaintenanceError(
                    QStringLiteral("%1 is not a Kestrova database: it does not hold Kestrova's "
                                   "tables.")
                        .arg(fileName(chosen)));
            }
            if (!isWhole(copy)) {
                throw MaintenanceError(
                    QStringLiteral("%1 is damaged: not every part of it can be read.")
                        .arg(fileName(chosen)));
            }
            upgrade_schema(copy);
        } catch (const DbError& error) {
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
    const QString livePath = live.path();
    const QString path = compaction_file_path(livePath);
    if (anything_at(path)) {
        throw MaintenanceError(
            QStringLiteral("The file %1 is left from an earlier compaction. It has been left as it "
                           "is, and so has the database: move it out of the folder, then compact "
                           "again.")
                .arg(path));
    }
    NewFile compacted(path);
    std::map<QString, qint64> counts;
    try {
        counts = rowCounts(live);
        int version = 0;
        {
            Statement query = live.prepare(QStringLiteral("PRAGMA user_version"));
            if (query.next()) version = int(query.integer(0));
        }
        // The connection does not make files, so the new one is made empty first.
        QFile made(path);
        if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            throw MaintenanceError(QStringLiteral("The compacted copy %1 could not be made (%2).")
                                       .arg(path, made.errorString()));
        }
        made.close();
        live.execute(QStringLiteral("ATTACH DATABASE ? AS kestrova_compact KEY ?"), path, password);
        try {
            live.prepare(QStringLiteral("SELECT sqlcipher_export(?)"))
                .bind(1, kCompactSchema)
                .run();
            live.executeScript(
                QStringLiteral("PRAGMA kestrova_compact.user_version = %1").arg(version));
        } catch (...) {
            live.executeScript(QStringLiteral("DETACH DATABASE kestrova_compact"));
            throw;
        }
        live.executeScript(QStringLiteral("DETACH DATABASE kestrova_compact"));
    } catch (const DbError& error) {
        throw MaintenanceError(QStringLiteral("The compacted copy could not be written (%1).")
                                   .arg(error.description()));
    }
    reach(probe, MaintenanceStep::CopyWritten);
    {
        Database copy = openCopy(path, QStringLiteral("The compacted copy"), password);
        try {
            if (rowCounts(copy) != counts || !isWhole(copy)) {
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
