#pragma once

#include <QByteArray>
#include <QString>

// A fixture file of a subsystem's tests: tests/<subsystem>/fixtures/<name>.
QString fixture(const QString& subsystem, const QString& name);
// That folder itself.
QString fixtures_folder(const QString& subsystem);

// The bytes of a file (empty when it cannot be read), and a file written whole.
QByteArray file_bytes(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);
