#pragma once

#include <QString>
#include <optional>

// The database password: seven capital letters or digits that must match the
// database file. It is never written, logged or shown by the program.
inline const QString kDefaultDatabasePassword = QStringLiteral("KSW233R");

struct PasswordSetting {
    QString password;  // empty when refused
    QString error;     // why it was refused, without the value
};

bool is_valid_database_password(const QString& value);

// The environment's KESTROVA_DB_PASSWORD when set, else the per-user setting
// Database/Password when set, else the built-in default. Either set but empty
// is refused: it is a mistake, not a wish for the default.
PasswordSetting choose_database_password(const std::optional<QString>& environmentValue,
                                         const std::optional<QString>& settingValue);

// KESTROVA_DB_PASSWORD as the environment holds it; nothing when it is not set.
std::optional<QString> database_password_variable();
