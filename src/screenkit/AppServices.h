#pragma once

#include <QString>
#include <exception>

class DbError;
struct AppContext;

// Plays one of the program's sounds unless sounds are off.
void play_sound(AppContext& app, const QString& wavName);

// Asks `question` in a Yes/No box titled "Confirm deletion." whose Return
// answer is No. No shows `cancelled` in an OK box. True when the answer is Yes.
bool confirm_deletion(AppContext& app, const QString& question,
                      const QString& cancelled = QStringLiteral("Deletion cancelled."));

// The standard database error box for a caught failure; `proc` names the
// failing step.
void show_dao_error(AppContext& app, const DbError& error, const QString& proc);

// A save that failed: the screen's own `message`, and on a line below it why
// (the database locked by another program, the disk full, ...).
void show_save_failure(AppContext& app, const QString& message, const std::exception& error);
