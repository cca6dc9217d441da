#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// A fixture file of a subsystem's tests: tests/<subsystem>/fixtures/<name>.
QString fixture(const QString& subsystem, const QString& name);
// That folder itself.
QString fixtures_folder(const QString& subsystem);

// The bytes of a file (empty when it cannot be read), and a file written whole.
QByteArray file_bytes(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);

// The default locale for as long as it stands; the one before comes back
// after, also when a test fails on the way.
class DefaultLocale {
public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_before); }
    DefaultLocale(const DefaultLocale&) = delete;
    DefaultLocale& operator=(const DefaultLocale&) = delete;

private:
    QLocale m_before;
};
