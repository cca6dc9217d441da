/*
 * Loads the database engine's shared library at run time and fills an Engine with a pointer to
 * each function that KESTROVA_ENGINE_FUNCTIONS names. The library is opened first, with every
 * symbol bound at once. Then each function is looked up by its full sqlite3_ name. The first one
 * missing closes the library and throws DbError, giving the loader's reason.
 */
#include "store/Engine.h"

#include <dlfcn.h>

#include <type_traits>

#include "store/DbError.h"

const char kEngineLibrary[] = KESTROVA_ENGINE_LIBRARY;

namespace {

QString loaderReason() {
    const char* why = dlerror();
    return why ? QString::fromLocal8Bit(why) : QStringLiteral("no reason given");
}

}  // namespace

// Every function is bound now, on the loading thread, rather than at its first
// call; the engine's names stay its own and reach no other library.
Engine load_engine(const char* library) {
    const QString name = QString::fromLocal8Bit(library);
    const QString source = QStringLiteral("SQLCipher load");
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The database engine %1 could not be loaded, so no database "
                                     "can be opened (%2).")
                          .arg(name, loaderReason()),
                      source);
    }
    Engine engine;
    const auto find = [&](auto& slot, const char* function) {
        // The loader's last error is cleared first, so the reason read after a failed lookup is
        // this lookup's own and not one left by an earlier call.
        dlerror();
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(handle, function));
        if (slot) return;
        const QString reason = loaderReason();
        // The library is closed before the throw, so a failed load leaves nothing mapped for the
        // next attempt.
        dlclose(handle);
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The database engine %1 has no function %2, so no database "
                                     "can be opened (%3).")
                          .arg(name, QLatin1String(function), reason),
                      source);
    };
// Each entry of the list becomes one call. For example, bind_int fills engine.bind_int from the
// symbol "sqlite3_bind_int".
#define KESTROVA_ENGINE_FIND(name) find(engine.name, "sqlite3_" #name);
    KESTROVA_ENGINE_FUNCTIONS(KESTROVA_ENGINE_FIND)
#undef KESTROVA_ENGINE_FIND
    return engine;
}
