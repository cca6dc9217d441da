#include "store/FileMoves.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

FileCalls systemCalls() {
    FileCalls calls;
    calls.open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    calls.write = [](int fd, const void* data, size_t size) { return ::write(fd, data, size); };
    calls.fsync = [](int fd) { return ::fsync(fd); };
    calls.close = [](int fd) { return ::close(fd); };
    calls.rename = [](const char* from, const char* to) { return ::rename(from, to); };
    calls.remove = [](const char* path) { return ::unlink(path); };
    return calls;
}

FileCalls& callsInUse() {
    static FileCalls calls = systemCalls();
    return calls;
}

// Removes one file; 0 when nothing is left of it.
int removeFile(const QString& path) {
    if (file_calls().remove(QFile::encodeName(path).constData()) == 0 || errno == ENOENT) return 0;
    return errno;
}

}  // namespace

const FileCalls& file_calls() {
    return callsInUse();
}

FileCalls use_file_calls(FileCalls calls) {
    std::swap(callsInUse(), calls);
    return calls;
}

bool anything_at(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool folder_at(const QString& path) {
    return QFileInfo(path).isDir();
}

int remove_with_journal(const QString& path) {
    for (const char* beside : {"-journal", "-wal", "-shm"}) {
        removeFile(path + QLatin1String(beside));
    }
    return removeFile(path);
}

void sync_folder(const QString& folder) {
    const FileCalls& calls = file_calls();
    const int fd = calls.open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return;
    calls.fsync(fd);
    calls.close(fd);
}

int replace_file(const QString& from, const QString& to) {
    if (file_calls().rename(QFile::encodeName(from).constData(),
                            QFile::encodeName(to).constData()) != 0) {
        return errno;
    }
    sync_folder(QFileInfo(to).absolutePath());
    return 0;
}

int rename_without_replacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system without that kind of rename: a hard link is just as safe.
    if (::link(source.constData(), target.constData()) == 0) {
        file_calls().remove(source.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP) return errno;
    // Neither: the folder lock keeps other copies of Kestrova away, so a plain
    // rename after a last look is all that is left.
    if (anything_at(to)) return EEXIST;
    return file_calls().rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
