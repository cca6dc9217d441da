/*
 * Builds the texts of the database utilities screen and works out which database password applies.
 * The password comes from choose_database_password, given the environment's value and the per-user
 * setting.
 */
#include "shell/DatabaseUtilities.h"

#include "platform/Services.h"

PasswordSetting database_password_setting(SettingsService& settings) {
    // Left empty when the setting is absent, so a missing setting stays distinct from one stored
    // as an empty string.
    std::optional<QString> stored;
    if (settings.contains(kDatabasePasswordSetting)) {
        stored = settings.value(kDatabasePasswordSetting);
    }
    return choose_database_password(database_password_variable(), stored);
}

QString backup_label_text(const QString& programFolder) {
    return QStringLiteral("This option creates a backup of the database into the directory ") +
           programFolder +
           QStringLiteral(
               " with a unique name that shows the date and time that the backup was "
               "run.");
}

QString backup_done_text(const QString& backupPath) {
    return QStringLiteral("Backup Complete.\n The database has been backed up to ") + backupPath;
}

QString failure_text(const QString& message, const QString& reason) {
    // An empty reason gives the message alone. Otherwise, for example: "Compact and repair
    // FAILED." then, on the next line, "file locked".
    return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}

QString leftovers_text(const QStringList& removed, MaintenanceUtility utility) {
    QString run;
    switch (utility) {
        case MaintenanceUtility::Backup:
            run = QStringLiteral("backup");
            break;
        case MaintenanceUtility::Restore:
            run = QStringLiteral("restore");
            break;
        case MaintenanceUtility::Compaction:
            run = QStringLiteral("compaction");
            break;
    }
    // A single file is named. Any other count is given as a number: three files left by a backup
    // give "Removed 3 files left by an earlier backup that did not finish."
    if (removed.size() == 1) {
        return QStringLiteral("Removed %1, left by an earlier %2 that did not finish.")
            .arg(removed.first(), run);
    }
    return QStringLiteral("Removed %1 files left by an earlier %2 that did not finish.")
        .arg(removed.size())
        .arg(run);
}
