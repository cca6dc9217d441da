/*
 * Makes file-system calls fail in tests at two levels: the program's own file calls and the SQLite
 * engine's file layer. FileFault swaps the process-wide FileCalls table for lambdas that fail the
 * chosen call on matching files and otherwise forward to the saved calls; its destructor puts the
 * saved table back. EngineFileFault registers, as the default VFS, a copy of the default VFS whose
 * xOpen wraps each file in a FaultyFile. Each wrapper method checks the shared engineFault
 * settings before forwarding to the real file, so a second EngineFileFault overwrites the first's
 * settings.
 */
#include "FileFaults.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

// ------------------------------------------------------------ the program's

FileFault::FileFault(FileCall call, int error, QString nameEnd)
    : m_call(call), m_error(error), m_nameEnd(nameEnd.toUtf8()) {
    // calls is edited into the faulty table, while real keeps the untouched copy every lambda
    // forwards to. The lambdas capture this, so the object must stay alive while the table is in
    // use.
    FileCalls calls = file_calls();
    const FileCalls real = calls;
    calls.open = [this, real](const char* path, int flags, mode_t mode) {
        const int fd = real.open(path, flags, mode);
        // Only successful opens are recorded, keyed by descriptor, because write, fsync and close
        // see only the descriptor. A reused descriptor overwrites its old path.
        if (fd >= 0) m_paths[fd] = path;
        return fd;
    };
    calls.write = [this, real](int fd, const void* data, size_t size) -> ssize_t {
        if (m_call == FileCall::Write && hitsFile(fd)) return fail();
        // No byte is written and errno is left alone, yet this still counts as a failure.
        if (m_call == FileCall::WriteNothing && hitsFile(fd)) {
            ++m_failures;
            return 0;
        }
        return real.write(fd, data, size);
    };
    calls.fsync = [this, real](int fd) {
        if (m_call == FileCall::Fsync && hitsFile(fd)) return fail();
        return real.fsync(fd);
    };
    calls.close = [this, real](int fd) {
        // This is decided before the erase, since hitsFile needs the path still in m_paths. The
        // real close always runs, and on a hit the injected error replaces its result.
        const bool faulty = m_call == FileCall::Close && hitsFile(fd);
        m_paths.erase(fd);
        const int closed = real.close(fd);
        return faulty ? fail() : closed;
    };
    calls.rename = [this, real](const char* from, const char* to) {
        // Only the destination name is matched; with the suffix ".db", "x.tmp" to "x.db" fails but
        // "x.db" to "x.tmp" does not.
        if (m_call == FileCall::Rename && hits(to)) return fail();
        return real.rename(from, to);
    };
    calls.remove = [this, real](const char* path) {
        if (m_call == FileCall::Remove && hits(path)) return fail();
        return real.remove(path);
    };
    // use_file_calls hands back the table it replaced, which the destructor restores.
    m_saved = use_file_calls(std::move(calls));
}

FileFault::~FileFault() {
    use_file_calls(std::move(m_saved));
}

bool FileFault::hits(const char* path) const {
    return QByteArray(path).endsWith(m_nameEnd);
}

bool FileFault::hitsFile(int fd) const {
    const auto found = m_paths.find(fd);
    return found != m_paths.end() && hits(found->second.constData());
}

// Counts the failure, sets errno and returns -1, as the failing POSIX call would.
int FileFault::fail() {
    ++m_failures;
    errno = m_error;
    return -1;
}

// ------------------------------------------------------------- the engine's

namespace {

// These are the shared settings of the live EngineFileFault; active is cleared by its destructor
// while the layer may still be in use.
struct EngineFault {
    bool active = false;
    EngineCall call = EngineCall::Write;
    int error = 0;
    QByteArray nameEnd;
    int failures = 0;
};

EngineFault engineFault;
sqlite3_vfs* realVfs = nullptr;
// This is built once from the default VFS on first construction and reused by later objects.
sqlite3_vfs faultyVfs;

// A file of the faulty layer: the real file follows it in the same memory.
struct FaultyFile {
    // base must come first so that the engine's sqlite3_file pointer can be cast to FaultyFile.
    sqlite3_file base;
    sqlite3_file* real;
    bool named;     // its name ends as the fault says
    int lastError;  // the error number of its last failure made here
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->real;
}

bool faulty(sqlite3_file* file, EngineCall call) {
    const auto* own = reinterpret_cast<FaultyFile*>(file);
    return engineFault.active && own->named && engineFault.call == call;
}

// DiskFull leaves lastError at 0, so SQLITE_FCNTL_LAST_ERRNO falls through to the real file and no
// injected error number is reported; the other kinds store the error for that query.
int failWith(sqlite3_file* file, int code) {
    ++engineFault.failures;
    reinterpret_cast<FaultyFile*>(file)->lastError =
        engineFault.call == EngineCall::DiskFull ? 0 : engineFault.error;
    return code;
}

int faultyClose(sqlite3_file* file) {
    return real(file)->pMethods->xClose(real(file));
}
int faultyRead(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), data, amount, offset);
}
int faultyWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (faulty(file, EngineCall::Write)) return failWith(file, SQLITE_IOERR_WRITE);
    if (faulty(file, EngineCall::DiskFull)) return failWith(file, SQLITE_FULL);
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}
int faultyTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return real(file)->pMethods->xTruncate(real(file), size);
}
int faultySync(sqlite3_file* file, int flags) {
    if (faulty(file, EngineCall::Sync)) return failWith(file, SQLITE_IOERR_FSYNC);
    return real(file)->pMethods->xSync(real(file), flags);
}
int faultyFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}
int faultyLock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}
int faultyUnlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}
int faultyCheckReservedLock(sqlite3_file* file, int* out) {
    return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int faultyFileControl(sqlite3_file* file, int op, void* arg) {
    const auto* own = reinterpret_cast<FaultyFile*>(file);
    // The engine asks for the last error number through this control; the injected one answers
    // only after this layer has failed the file.
    if (op == SQLITE_FCNTL_LAST_ERRNO && own->lastError != 0) {
        *static_cast<int*>(arg) = own->lastError;
        return SQLITE_OK;
    }
    return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int faultySectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}
int faultyDeviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int faultyShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** at) {
    // Only a map that may grow the -shm file (extend nonzero) fails; mapping existing regions
    // passes through. errno is set as well, so the error appears as the system's.
    if (extend && faulty(file, EngineCall::IndexGrows)) {
        const int code = failWith(file, SQLITE_IOERR_SHMSIZE);
        errno = engineFault.error;
        return code;
    }
    return real(file)->pMethods->xShmMap(real(file), page, size, extend, at);
}
int faultyShmLock(sqlite3_file* file, int offset, int n, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void faultyShmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}
int faultyShmUnmap(sqlite3_file* file, int remove) {
    return real(file)->pMethods->xShmUnmap(real(file), remove);
}
int faultyFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** at) {
    return real(file)->pMethods->xFetch(real(file), offset, amount, at);
}
int faultyUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* at) {
    return real(file)->pMethods->xUnfetch(real(file), offset, at);
}

// Version 3 includes the shared-memory and fetch entries, each forwarding to the real file unless
// it is faulted.
const sqlite3_io_methods faultyMethods = {
    3,
    faultyClose,
    faultyRead,
    faultyWrite,
    faultyTruncate,
    faultySync,
    faultyFileSize,
    faultyLock,
    faultyUnlock,
    faultyCheckReservedLock,
    faultyFileControl,
    faultySectorSize,
    faultyDeviceCharacteristics,
    faultyShmMap,
    faultyShmLock,
    faultyShmBarrier,
    faultyShmUnmap,
    faultyFetch,
    faultyUnfetch,
};

int faultyOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* own = reinterpret_cast<FaultyFile*>(file);
    // The real file's storage lies directly after this struct, inside the block sized by szOsFile.
    own->real = reinterpret_cast<sqlite3_file*>(own + 1);
    // The name is tested once, at open, so a fault applies only to files opened while it is set.
    own->named = name && QByteArray(name).endsWith(engineFault.nameEnd);
    own->lastError = 0;
    const int rc = realVfs->xOpen(realVfs, name, own->real, flags, outFlags);
    // Every file the unix layer opens has methods of this version.
    own->base.pMethods =
        own->real->pMethods && own->real->pMethods->iVersion >= 3 ? &faultyMethods : nullptr;
    // A real file with methods older than version 3 is closed and the open refused. If the real
    // open left no methods, base.pMethods stays null and rc is returned unchanged.
    if (own->real->pMethods && !own->base.pMethods) {
        own->real->pMethods->xClose(own->real);
        return SQLITE_CANTOPEN;
    }
    return rc;
}

}  // namespace

EngineFileFault::EngineFileFault(EngineCall call, int error, const QString& nameEnd) {
    if (!realVfs) {
        // Copying the default VFS keeps all of its methods except xOpen; pNext is cleared before
        // this copy is linked in.
        realVfs = sqlite3_vfs_find(nullptr);
        faultyVfs = *realVfs;
        faultyVfs.pNext = nullptr;
        faultyVfs.zName = "kestrova_faults";
        // This leaves room for the wrapper followed by the real file.
        faultyVfs.szOsFile = int(sizeof(FaultyFile)) + realVfs->szOsFile;
        faultyVfs.xOpen = faultyOpen;
    }
    // The failure count restarts with each object.
    engineFault = {true, call, error, nameEnd.toUtf8(), 0};
    // makeDflt 1 makes this the VFS used by connections opened from now on.
    if (sqlite3_vfs_register(&faultyVfs, 1) != SQLITE_OK) {
        throw std::runtime_error("the faulty file layer could not be registered");
    }
}

EngineFileFault::~EngineFileFault() {
    // A connection opened meanwhile keeps the layer, now without failures.
    engineFault.active = false;
    // The layer is dropped from lookups; faultyVfs and realVfs are kept for the next object.
    sqlite3_vfs_unregister(&faultyVfs);
}

int EngineFileFault::failures() const {
    return engineFault.failures;
}
