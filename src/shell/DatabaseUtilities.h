#pragma once

#include <QString>

#include "common/DatabasePassword.h"
#include "store/Maintenance.h"

class SettingsService;

// The per-user setting that may hold the database password.
inline const QString kDatabasePasswordSetting = QStringLiteral("Database/Password");

// The database password as the program takes it: the environment's
// KESTROVA_DB_PASSWORD, else the per-user setting, else the built-in default.
PasswordSetting database_password_setting(SettingsService& settings);

// The texts of the database utilities screen.
QString backup_label_text(const QString& programFolder);
QString backup_done_text(const QString& backupPath);
// A failure's message, followed on its own line by why it failed (when known).
QString failure_text(const QString& message, const QString& reason);
// The status line once a utility has removed what an earlier run of it left
// (`removed`, not empty): the file's name, or how many there were.
QString leftovers_text(const QStringList& removed, MaintenanceUtility utility);

inline const QString kUtilitiesStatus = QStringLiteral("Database utilites.");

inline const QString kBackupFailed = QStringLiteral("Error occured during Backup.");
inline const QString kRestoreCancelled = QStringLiteral("Restore Cancelled.");
inline const QString kRestoreDone = QStringLiteral("Restore complete OK.");
inline const QString kCompactFailed = QStringLiteral("Compact and repair FAILED.");
inline const QString kCompactDone = QStringLiteral("Compacted and repaired OK.");
