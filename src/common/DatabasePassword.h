#pragma once

#include <QString>

// The database password: seven capital letters or digits that must match the
// database file. It is never written, logged or shown by the program.
inline const QString kDefaultDatabasePassword = QStringLiteral("KSW233R");

struct PasswordSetting {
    QString password;  // empty when refused
    QString error;     // why it was refused, without the value
};

bool is_valid_database_password(const QString& value);

// The environment's KESTROVA_DB_PASSWORD when set, else the per-user setting
// Database/Password when set, else the built-in default.
PasswordSetting choose_database_password(const QString& environmentValue,
                                         const QString& settingValue);
