#pragma once

#include <QString>
#include <exception>
#include <optional>

class DbError;
struct AppContext;
struct ControlRow;

// Plays one of the program's sounds unless sounds are off.
void play_sound(AppContext& app, const QString& wavName);

// The settings' sound switch as the program state keeps it (sounds_off): -1
// when sounds are off, else 0.
constexpr qint16 sounds_off_state(bool soundsoff) {
    return soundsoff ? -1 : 0;
}
// Sets state.sounds_off from the settings row; sounds are on without one.
void refresh_sounds_off(AppContext& app, const std::optional<ControlRow>& control);
// The same, reading the settings row.
void refresh_sounds_off(AppContext& app);

// Opens the program's database again after a utility closed it, saying why
// when it cannot. `replaced`: the file is another one now (a restored backup),
// which AppContext counts.
void reopen_database(AppContext& app, const QString& password, bool replaced);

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
