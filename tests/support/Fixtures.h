#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

// A fixture file of a subsystem's tests: tests/<subsystem>/fixtures/<name>.
QString fixture(const QString& subsystem, const QString& name);
// That folder itself.
QString fixtures_folder(const QString& subsystem);

// The bytes of a file (empty when it cannot be read), and a file written whole.
QByteArray file_bytes(const QString& path);
void write_file(const QString& path, const QByteArray& bytes);

// Files or folders that cannot be written for as long as it stands: read-only
// by their permissions and, where this user writes all the same (root), made
// immutable with `chattr +i`. `made` says whether none can be written now (the
// flag needs the tool and a file system that keeps it).
class Unwritable {
public:
    explicit Unwritable(QStringList paths);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    bool made() const;

private:
    QStringList m_paths;
    QStringList m_immutable;
};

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
