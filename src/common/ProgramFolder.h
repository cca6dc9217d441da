#pragma once

#include <QString>
#include <functional>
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

// How long ago something happened, in words: "40 seconds", "25 minutes",
// "3 hours", "12 days".
QString age_text(qint64 seconds);

// Holds a program folder for this copy of Kestrova for as long as it lives, so
// that a second copy started on the same folder ends instead of opening (or
// making) the database beside it. A lock left on this computer by a copy that
// was killed is taken over; a live copy's lock never is.
class ProgramFolderLock {
public:
    // Asked when the folder's lock names another computer (a folder on a USB
    // stick or a shared drive, or a computer since renamed): whether to take
    // the lock over. Only the user can know whether that copy still runs.
    using TakeOverQuestion = std::function<bool(const QString& question)>;

    ProgramFolderLock();
    ~ProgramFolderLock();
    ProgramFolderLock(const ProgramFolderLock&) = delete;
    ProgramFolderLock& operator=(const ProgramFolderLock&) = delete;

    // Takes `folder`; the message to show when that is not possible (the folder
    // cannot be used, another copy runs on it, or the lock of another computer
    // was not taken over), empty when it is held. Without `askTakeOver` another
    // computer's lock is left alone.
    QString claim(const QString& folder, const TakeOverQuestion& askTakeOver = {});
    bool held() const;
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};
