#pragma once

// The floors of the database utilities, for the screens benchmark: the least
// engine and file work that gives what a backup and a compaction give.

#include <QString>
#include <QStringList>

class Database;

// A backup's floor: the live file's bytes copied to a new file beside it and
// put on the disk, and the copy opened with the password (the key derived and
// its first pages read). Each copy stays until the floor goes, as the screen's
// backups stay (a file system writes a new file slower beside many than in
// the place of one just removed); with the floor go the screen's backups too.
class BackupFloor {
public:
    explicit BackupFloor(Database& live);
    ~BackupFloor();
    BackupFloor(const BackupFloor&) = delete;
    BackupFloor& operator=(const BackupFloor&) = delete;
    void run();

private:
    QString m_livePath;
    QStringList m_copies;
};

// A compaction's floor: the engine's export of the live database into a new
// encrypted file in one transaction, and the new file opened with the
// password. The file goes as the next call starts, and with the floor.
class CompactionFloor {
public:
    explicit CompactionFloor(Database& live);
    ~CompactionFloor();
    CompactionFloor(const CompactionFloor&) = delete;
    CompactionFloor& operator=(const CompactionFloor&) = delete;
    void run();

private:
    Database& m_live;
    QString m_copyPath;
};
