#include "screenkit/AppServices.h"

#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "store/DataStore.h"

void play_sound(AppContext& app, const QString& wavName) {
    if (app.state.sounds_off != 0 || !app.services) return;
    app.services->sound->play(app.file(wavName));
}

void show_dao_error(AppContext& app, const DbError& error, const QString& proc) {
    app.services->messages->ok(dao_error_text(error, proc));
}
