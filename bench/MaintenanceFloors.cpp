/*
 * Implements the two maintenance floors: a plain byte copy of the live database file, and an
 * engine export of the live database into a fresh attached encrypted file. Each ends by opening
 * its result with the default password, which derives the key and reads the catalogue. The
 * destructors remove what the runs left.
 */
#include "MaintenanceFloors.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/DatabasePassword.h"
#include "store/Database.h"
#include "store/FileMoves.h"
#include "store/Schema.h"

namespace {

// Opens a file with the password and reads its catalogue: what proves a copy.
void openWithPassword(const QString& path) {
    Database::open(path, kDefaultDatabasePassword).close();
}

}  // namespace

BackupFloor::BackupFloor(Database& live) : m_livePath(live.path()) {}

BackupFloor::~BackupFloor() {
    // Every recorded path is removed, including those of runs that failed, since run() records the
    // path before it opens anything.
    for (const QString& copy : m_copies) QFile::remove(copy);
    // The backups the screen made while it was measured.
    const QDir folder = QFileInfo(m_livePath).absoluteDir();
    // Matches whole names made of six hyphen-separated two-digit groups followed by the database
    // file name; only such files in the live file's folder are removed.
    static const QRegularExpression backup(
        QStringLiteral("^\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d-\\d\\d") +
        QRegularExpression::escape(kDatabaseFileName) + QLatin1Char('$'));
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (backup.match(name).hasMatch()) QFile::remove(folder.filePath(name));
    }
}

void BackupFloor::run() {
    // The count of copies so far numbers the name, so every run writes a new file beside the
    // earlier ones.
    const QString copy = QFileInfo(m_livePath).absolutePath() +
                         QStringLiteral("/backup-floor-%1").arg(m_copies.size());
    m_copies << copy;
    QFile source(m_livePath);
    if (!source.open(QIODevice::ReadOnly)) return;
    const int fd =
        ::open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    qint64 read = 0;
    // The file is copied in 1 MiB chunks and a short write stops the copy; fsync before close puts
    // the bytes on the disk within the timed run.
    while ((read = source.read(chunk.data(), chunk.size())) > 0) {
        if (::write(fd, chunk.constData(), size_t(read)) != read) break;
    }
    ::fsync(fd);
    ::close(fd);
    openWithPassword(copy);
}

CompactionFloor::CompactionFloor(Database& live)
    : m_live(live),
      m_copyPath(QFileInfo(live.path()).absolutePath() + QStringLiteral("/compaction-floor")) {}

CompactionFloor::~CompactionFloor() {
    remove_with_journal(m_copyPath);
}

void CompactionFloor::run() {
    // NewOnly fails when the file still exists, so the old copy and its journal go first and the
    // export always starts from an empty file.
    remove_with_journal(m_copyPath);
    QFile made(m_copyPath);
    if (!made.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return;
    made.close();
    // KEY encrypts the attached file with the password; with its journal off and everything inside
    // one transaction, the export adds little write work beyond the copy itself.
    m_live.execute(QStringLiteral("ATTACH DATABASE ? AS floor_copy KEY ?"), m_copyPath,
                   kDefaultDatabasePassword);
    m_live.executeScript(QStringLiteral("PRAGMA floor_copy.journal_mode = OFF; BEGIN"));
    m_live.prepare(QStringLiteral("SELECT sqlcipher_export('floor_copy')")).run();
    m_live.executeScript(QStringLiteral("COMMIT; DETACH DATABASE floor_copy"));
    openWithPassword(m_copyPath);
}
