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

int write_whole(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = file_calls().write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR) continue;
        // A write cut short is tried again for the rest, which then fails with
        // the cause; one that writes nothing at all is a full disk.
        if (written < 0) return errno;
        if (written == 0) return ENOSPC;
        data += written;
        size -= written;
    }
    return 0;
}

int copy_file(const QString& from, const QString& to) {
    const FileCalls& calls = file_calls();
    const int source = calls.open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC, 0);
    if (source < 0) return errno;
    const int target = calls.open(QFile::encodeName(to).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    int error = target < 0 ? errno : 0;
    QByteArray chunk(qint64(1) << 20, Qt::Uninitialized);
    while (error == 0) {
        const ssize_t got = ::read(source, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) error = errno;
            break;
        }
        error = write_whole(target, chunk.constData(), got);
    }
    calls.close(source);
    if (target >= 0 && calls.close(target) != 0 && error == 0) error = errno;
    return error;
}

QStringList files_read_beside(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return {};
    const QString file = info.canonicalFilePath();
    QStringList read;
    const QString journal = file + QStringLiteral("-journal");
    if (QFileInfo(journal).size() > 0) {
        // One that cannot be read here is counted: the engine may still try.
        QFile opened(journal);
        if (!opened.open(QIODevice::ReadOnly) || opened.read(1) != QByteArray(1, '\0')) {
            read << journal;
        }
    }
    const QString log = file + QStringLiteral("-wal");
    if (QFileInfo(log).size() > 0) read << log;
    return read;
}

bool names_super_journal(const QString& journal) {
    // The name ends the journal: its length, its checksum, then the mark
    // that starts every journal.
    static const QByteArray mark("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
    return file.seek(file.size() - mark.size()) && file.read(mark.size()) == mark;
}

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
