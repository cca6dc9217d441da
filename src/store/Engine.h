#pragma once

#include <sqlite3.h>

// The database engine (SQLCipher, with the OpenSSL library it needs) is loaded
// by the store on its first use rather than linked: the program's start does
// not map it, and the database is first opened on a thread of its own while
// the splash screen stands, so that thread pays for loading it. Every call of
// the store into the engine goes through engine().

// The engine's functions the store calls, named without their sqlite3_
// prefix. One list, so that the table and its loading cannot disagree.
#define KESTROVA_ENGINE_FUNCTIONS(X) \
    X(bind_double)                   \
    X(bind_int)                      \
    X(bind_int64)                    \
    X(bind_null)                     \
    X(bind_text)                     \
    X(busy_timeout)                  \
    X(changes)                       \
    X(clear_bindings)                \
    X(close_v2)                      \
    X(column_bytes)                  \
    X(column_count)                  \
    X(column_double)                 \
    X(column_int64)                  \
    X(column_name)                   \
    X(column_text)                   \
    X(column_type)                   \
    X(db_readonly)                   \
    X(errmsg)                        \
    X(errstr)                        \
    X(exec)                          \
    X(extended_errcode)              \
    X(file_control)                  \
    X(finalize)                      \
    X(free)                          \
    X(get_autocommit)                \
    X(key)                           \
    X(last_insert_rowid)             \
    X(open_v2)                       \
    X(prepare_v2)                    \
    X(reset)                         \
    X(step)                          \
    X(system_errno)

struct Engine {
#define KESTROVA_ENGINE_SLOT(name) decltype(&::sqlite3_##name) name = nullptr;
    KESTROVA_ENGINE_FUNCTIONS(KESTROVA_ENGINE_SLOT)
#undef KESTROVA_ENGINE_SLOT
};

// The engine's library as the system's loader knows it (its soname), found
// when the build was configured.
extern const char kEngineLibrary[];

// Loads `library` (a soname, found by the system's loader search, or a path)
// and looks up every function of Engine in it. Throws DbError naming the
// library and the loader's reason when it will not load or lacks a function.
Engine load_engine(const char* library);

// The engine, loaded on the first call from whichever thread makes it; a
// caller meanwhile waits for that load. A failed load throws DbError and is
// tried again by the next call.
inline const Engine& engine() {
    static const Engine loaded = load_engine(kEngineLibrary);
    return loaded;
}
