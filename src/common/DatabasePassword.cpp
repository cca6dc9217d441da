#include "common/DatabasePassword.h"

#include <QRegularExpression>

bool is_valid_database_password(const QString& value) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9]{7}$"));
    return pattern.match(value).hasMatch();
}

PasswordSetting choose_database_password(const QString& environmentValue,
                                         const QString& settingValue) {
    QString source;
    QString value;
    if (!environmentValue.isEmpty()) {
        source = QStringLiteral("The environment variable KESTROVA_DB_PASSWORD");
        value = environmentValue;
    } else if (!settingValue.isEmpty()) {
        source = QStringLiteral("The setting Database/Password");
        value = settingValue;
    } else {
        return {kDefaultDatabasePassword, {}};
    }
    if (!is_valid_database_password(value)) {
        return {{},
                source + QStringLiteral(" does not hold a valid database password: it must be "
                                        "exactly seven capital letters or digits.")};
    }
    return {value, {}};
}
