#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

QString fixtures_folder(const QString& subsystem) {
    return QStringLiteral(KESTROVA_FIXTURES_DIR "/") + subsystem + QStringLiteral("/fixtures");
}

QString fixture(const QString& subsystem, const QString& name) {
    return fixtures_folder(subsystem) + QLatin1Char('/') + name;
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        ADD_FAILURE() << "could not write " << path.toStdString();
    }
}
