#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryFile>
#include <algorithm>

QString program_folder() {
    const QString home = qEnvironmentVariable("KESTROVA_HOME").trimmed();
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString program_folder_problem(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        return QStringLiteral(
                   "Kestrova's program folder %1 does not exist. Create it, or set "
                   "KESTROVA_HOME to the folder that holds the database.")
            .arg(folder);
    }
    // Permission bits do not tell (root writes anywhere, a read-only mount
    // shows writable bits): only a real file does.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".kestrova-probe-XXXXXX")));
    if (!probe.open()) {
        return QStringLiteral(
                   "Kestrova cannot write in its program folder %1 (%2). The database and "
                   "its backups are kept there: make the folder writable, or set "
                   "KESTROVA_HOME to a folder you can write to.")
            .arg(folder, probe.errorString());
    }
    return {};
}

QString age_text(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);  // a clock set ahead elsewhere
    if (seconds < 2 * 60) return QStringLiteral("%1 seconds").arg(seconds);
    if (seconds < 2 * 3600) return QStringLiteral("%1 minutes").arg(seconds / 60);
    if (seconds < 2 * 86400) return QStringLiteral("%1 hours").arg(seconds / 3600);
    return QStringLiteral("%1 days").arg(seconds / 86400);
}

namespace {

// The computer a lock file names when it is not this one; empty when it names
// this computer, or none.
QString otherComputer(QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString program;
    if (!lock.getLockInfo(&pid, &host, &program)) return {};
    if (host.isEmpty() || host == QSysInfo::machineHostName()) return {};
    return host;
}

}  // namespace

ProgramFolderLock::ProgramFolderLock() = default;
ProgramFolderLock::~ProgramFolderLock() = default;

QString ProgramFolderLock::claim(const QString& folder, const TakeOverQuestion& askTakeOver) {
    release();
    const QString problem = program_folder_problem(folder);
    if (!problem.isEmpty()) return problem;
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(kFolderLockFileName));
    // Held for the whole run, so it must never be taken for stale by age.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError &&
        !lock->getLockInfo(nullptr, nullptr, nullptr)) {
        // A lock file without an owner: its maker was killed between making it
        // and writing its name in. Once it is some seconds old it is nobody's.
        const QFileInfo info(lock->fileName());
        if (info.exists() && info.lastModified().secsTo(QDateTime::currentDateTime()) > 5) {
            lock->removeStaleLockFile();
            taken = lock->tryLock(0);
        }
    }
    const QString computer =
        !taken && lock->error() == QLockFile::LockFailedError ? otherComputer(*lock) : QString();
    if (!computer.isEmpty()) {
        // Whether the copy there still runs cannot be seen from here.
        const QFileInfo info(lock->fileName());
        const QString where =
            QStringLiteral(
                "Kestrova's program folder %1 is locked by Kestrova on the computer "
                "\"%2\" (the lock was made %3 ago)")
                .arg(folder, computer,
                     age_text(info.lastModified().secsTo(QDateTime::currentDateTime())));
        const QString question =
            where + QStringLiteral(
                        ".\n\nIf Kestrova is no longer running on that computer (it ended in a "
                        "crash, or the folder was moved), take the lock over. If it may still "
                        "be running there, answer No: two copies working on one database can "
                        "lose data.\n\nTake over the lock?");
        if (!askTakeOver || !askTakeOver(question)) {
            return where + QStringLiteral("; this copy ends.");
        }
        lock->removeStaleLockFile();
        taken = lock->tryLock(0);
    }
    if (taken) {
        m_lock = std::move(lock);
        return {};
    }
    if (lock->error() == QLockFile::LockFailedError) {
        return QStringLiteral(
                   "Kestrova is already running with the program folder %1. Only one copy "
                   "can work on its database at a time; this one ends.")
            .arg(folder);
    }
    return QStringLiteral("Kestrova could not make its lock file %1 in its program folder.")
        .arg(lock->fileName());
}

bool ProgramFolderLock::held() const {
    return m_lock && m_lock->isLocked();
}

void ProgramFolderLock::release() {
    m_lock.reset();
}
