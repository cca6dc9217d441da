/*
 * Helpers over AppContext that play sounds, reopen the database and show message boxes through the
 * platform services. The sound switch is read from the settings row into state.sounds_off by
 * refresh_sounds_off, and play_sound checks only that cached value.
 */
#include "screenkit/AppServices.h"

#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "store/ControlRow.h"
#include "store/DataStore.h"

void play_sound(AppContext& app, const QString& wavName) {
    // Silent when sounds are off or no services are set.
    if (app.state.sounds_off != 0 || !app.services) return;
    app.services->sound->play(app.file(wavName));
}

void refresh_sounds_off(AppContext& app, const std::optional<ControlRow>& control) {
    // A missing row and a false soundsoff both give 0, sounds on.
    app.state.sounds_off = sounds_off_state(control && control->soundsoff);
}

void refresh_sounds_off(AppContext& app) {
    refresh_sounds_off(app, read_control(app.swim_db));
}

void reopen_database(AppContext& app, const QString& password, bool replaced) {
    // Counted even when the database is still open and nothing is reopened.
    if (replaced) ++app.database_replacements;
    if (app.swim_db.isOpen()) return;
    try {
        app.swim_db = open_database(app.program_folder, password);
    } catch (const DbError& error) {
        show_dao_error(app, error, QStringLiteral("open_database"));
    } catch (const DatabaseFolderMissing&) {
        app.services->messages->ok(DatabaseFolderMissing::message());
    }
}

bool confirm_deletion(AppContext& app, const QString& question, const QString& cancelled) {
    MessageService& messages = *app.services->messages;
    if (messages.yesNoDefaultNo(question, QStringLiteral("Confirm deletion."))) return true;
    messages.ok(cancelled);
    return false;
}

void show_dao_error(AppContext& app, const DbError& error, const QString& proc) {
    app.services->messages->ok(dao_error_text(error, proc));
}

void show_save_failure(AppContext& app, const QString& message, const std::exception& error) {
    // A DbError's cause comes from failure_cause; any other exception gives its what() text,
    // trimmed.
    const auto* dbError = dynamic_cast<const DbError*>(&error);
    const QString cause =
        dbError ? failure_cause(*dbError) : QString::fromLocal8Bit(error.what()).trimmed();
    // An empty cause shows the message alone.
    app.services->messages->ok(cause.isEmpty() ? message : message + QLatin1Char('\n') + cause);
}
