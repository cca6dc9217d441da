#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The folder that holds the database, its backups, tips.txt, the sounds and the
// help file: KESTROVA_HOME when it is set, else the executable's folder.
QString program_folder();

// The lock file that keeps a second copy of Kestrova off a program folder.
inline const QString kFolderLockFileName = QStringLiteral("kestrova.lock");

// Why Kestrova cannot work in `folder` (it does not exist, or nothing can be
// written in it), found by really making and removing a file there; empty when
// it can.
QString program_folder_problem(const QString& folder);

// Holds a program folder for this copy of Kestrova for as long as it lives, so
// that a second copy started on the same folder ends instead of opening (or
// making) the database beside it. A lock left by a copy that was killed is
// taken over.
class ProgramFolderLock {
public:
    ProgramFolderLock();
    ~ProgramFolderLock();
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Takes `folder`; the message to show when that is not possible (the folder
    // cannot be used, or another copy runs on it), empty when it is held.
    QString claim(const QString& folder);
    bool held() const;
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};
