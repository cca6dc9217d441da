#include "common/ProgramFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>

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

ProgramFolderLock::ProgramFolderLock() = default;
ProgramFolderLock::~ProgramFolderLock() = default;

QString ProgramFolderLock::claim(const QString& folder) {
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
