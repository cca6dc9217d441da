/*
 * Picks the database password from the environment variable, then the saved setting, then the
 * built-in default. The variable and the setting must both match one pattern. A refusal returns an
 * empty password and a reason that names the source but never the value.
 */
#include "common/DatabasePassword.h"

#include <QRegularExpression>

bool is_valid_database_password(const QString& value) {
    // Anchored at both ends, so six or eight characters, or any lowercase letter, fail.
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9]{7}$"));
    return pattern.match(value).hasMatch();
}

std::optional<QString> database_password_variable() {
    if (!qEnvironmentVariableIsSet("KESTROVA_DB_PASSWORD")) return std::nullopt;
    return qEnvironmentVariable("KESTROVA_DB_PASSWORD");
}

PasswordSetting choose_database_password(const std::optional<QString>& environmentValue,
                                         const std::optional<QString>& settingValue) {
    QString source;
    QString value;
    // When the environment variable is set it wins and the setting is not read at all. An empty
    // variable is refused rather than passed on to the setting.
    if (environmentValue) {
        if (environmentValue->isEmpty()) {
            return {{},
                    QStringLiteral("The environment variable KESTROVA_DB_PASSWORD is set but "
                                   "empty. Set it to the database password (seven capital "
                                   "letters or digits), or unset it to use the saved or "
                                   "built-in password.")};
        }
        source = QStringLiteral("The environment variable KESTROVA_DB_PASSWORD");
        value = *environmentValue;
    } else if (settingValue) {
        if (settingValue->isEmpty()) {
            return {{},
                    QStringLiteral("The setting Database/Password is set but empty. Set it to "
                                   "the database password (seven capital letters or digits), "
                                   "or remove it to use the built-in password.")};
        }
        source = QStringLiteral("The setting Database/Password");
        value = *settingValue;
    } else {
        // The default is returned only when neither source is set, and it is not run through the
        // pattern.
        return {kDefaultDatabasePassword, {}};
    }
    // One check serves both sources; `source` puts the right name at the start of the message.
    if (!is_valid_database_password(value)) {
        return {{},
                source + QStringLiteral(" does not hold a valid database password: it must be "
                                        "exactly seven capital letters or digits.")};
    }
    return {value, {}};
}
