#pragma once

#include <QString>

class DbError;
struct AppContext;

// Plays one of the program's sounds unless sounds are off.
void play_sound(AppContext& app, const QString& wavName);

// The standard database error box for a caught failure; `proc` names the
// failing step.
void show_dao_error(AppContext& app, const DbError& error, const QString& proc);
