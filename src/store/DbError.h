#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine: the number, description and source that the
// standard database error box shows.
class DbError : public std::runtime_error {
public:
    DbError(int number, const QString& description, const QString& source);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }

private:
    int m_number;
    QString m_description;
    QString m_source;
};
