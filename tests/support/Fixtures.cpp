/*
 * Test file helpers: fixture paths under the build-time fixtures root, whole-file reads and
 * writes, and Unwritable, which takes away write access when it is built and gives it back when it
 * is destroyed. Where permissions alone do not stop writing, it also sets the immutable flag with
 * chattr, and it clears that flag first when it gives access back.
 */
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "support/ChildProcess.h"

QString fixtures_folder(const QString& subsystem) {
    return QStringLiteral(KESTROVA_FIXTURES_DIR "/") + subsystem + QStringLiteral("/fixtures");
}

QString fixture(const QString& subsystem, const QString& name) {
    return fixtures_folder(subsystem) + QLatin1Char('/') + name;
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives the same empty array as an empty file does.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "could not write " << path.toStdString();
    }
}

namespace {

bool writable(const QString& path) {
    // access checks with the real user identity, so root still sees write access after the
    // permission bits are cleared.
    return ::access(QFile::encodeName(path).constData(), W_OK) == 0;
}

QString chattr() {
    return QStandardPaths::findExecutable(QStringLiteral("chattr"));
}

}  // namespace

Unwritable::Unwritable(QStringList paths) : m_paths(std::move(paths)) {
    for (const QString& path : m_paths) {
        const bool folder = QFileInfo(path).isDir();
        QFile::setPermissions(path, folder ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        // Only a zero exit of chattr marks the path, so the destructor clears only the flags it
        // set itself.
        if (writable(path) && !chattr().isEmpty() &&
            QProcess::execute(chattr(), {QStringLiteral("+i"), path}) == 0) {
            m_immutable << path;
        }
    }
}

Unwritable::~Unwritable() {
    for (const QString& path : m_paths) {
        // What cannot be made writable again fails the test that made it so.
        if (m_immutable.contains(path)) output_of(chattr(), {QStringLiteral("-i"), path});
        const bool folder = QFileInfo(path).isDir();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                        (folder ? QFile::ExeOwner : QFile::Permissions()));
    }
}

bool Unwritable::made() const {
    // An empty path list also counts as made.
    return std::none_of(m_paths.begin(), m_paths.end(), writable);
}
