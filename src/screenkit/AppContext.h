#pragma once

#include <QString>

#include "common/ProgramState.h"
#include "store/Database.h"

struct Services;

// What every screen and shared procedure works with: the program's folder, the
// open database, the program-wide state and the platform services. There is one
// for the program; tests make their own.
struct AppContext {
    QString program_folder;
    Database swim_db;
    ProgramState state;
    Services* services = nullptr;
    // How many times a restore has put another file in place of the database
    // (reopen_database): whoever opens a screen compares it before and after,
    // and shows the database anew when it changed.
    int database_replacements = 0;

    // A file kept in the program's folder.
    QString file(const QString& name) const { return program_folder + QLatin1Char('/') + name; }
};
