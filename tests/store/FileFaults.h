#pragma once

#include <QByteArray>
#include <QString>
#include <map>

#include "store/FileMoves.h"

// Failures of the file system, made for the database utilities' tests. Each
// kind lives as long as its object, and touches only the files whose name
// ends as it is told; every other file is written as usual.

// A call of the program's own (store/FileMoves.h: file_calls()) that fails.
enum class FileCall {
    Write,         // fails with the error
    WriteNothing,  // writes no byte and says so, as a full disk may
    Fsync,
    Close,   // the file is closed, and the close reports the error
    Rename,  // a rename to such a name
    Remove,
};

class FileFault {
public:
    FileFault(FileCall call, int error, QString nameEnd);
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
    ~FileFault();

    // How many calls failed.
    int failures() const { return m_failures; }

private:
    bool hits(const char* path) const;
    bool hitsFile(int fd) const;
    int fail();

    FileCall m_call;
    int m_error;
    QByteArray m_nameEnd;
    int m_failures = 0;
    std::map<int, QByteArray> m_paths;  // what each open file is
    FileCalls m_saved;
};

// The database engine's own writes to a file that fail: the engine's file
// layer (its VFS) wrapped for every connection opened while this lives, so a
// connection opened earlier must be opened again to meet the failure.
enum class EngineCall {
    Write,     // fails with the error, as the engine reports a failed write
    DiskFull,  // the engine's "database or disk is full", with no error number
    Sync,
    // The index the engine keeps beside a file in write-ahead-log mode (its
    // -shm) cannot grow, as on a full disk: the engine's "disk I/O error",
    // with the error as the system's.
    IndexGrows,
};

class EngineFileFault {
public:
    EngineFileFault(EngineCall call, int error, const QString& nameEnd);
    EngineFileFault(const EngineFileFault&) = delete;
    EngineFileFault& operator=(const EngineFileFault&) = delete;
    ~EngineFileFault();

    int failures() const;
};
