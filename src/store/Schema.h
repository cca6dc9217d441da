#pragma once

#include <QString>
#include <optional>

class Database;

// The name of the live database file in the program's folder. The file system
// is case-sensitive, so this one constant names it everywhere.
inline const QString kDatabaseFileName = QStringLiteral("swimming.MDB");

// Lays down the database as it is delivered: the ten original tables, the one
// `control` row with its nine original columns, the five strokes and seven
// distances. The schema upgrade then brings it up to date like any older file.
void create_delivered_tables(Database& db);

// The version of a database file, kept in its user_version: what the upgrade
// has done to it beyond its tables and columns. 0 for a file no upgrade has
// touched; kNewestFileVersion for one this program has brought up to date. A
// higher one was written by a newer Kestrova, which may store what this one
// does not know how to keep.
inline constexpr int kNewestFileVersion = 1;
int file_version(Database& db);

// Why a file of `version` (above kNewestFileVersion) is refused, as the end of
// a sentence that names the file: "it was written by a newer version of
// Kestrova: ...".
QString newer_file_text(int version);

// Whether a database holds the ten delivered tables: only such a file is ours to
// upgrade and write to.
bool has_delivered_tables(Database& db);

// What a database holds beyond what Kestrova makes. Every object of its
// catalogue is compared, by its type, name, table and statement, with what
// Kestrova's files hold, of any version: its tables (each with any of the
// columns a version gave it, as Kestrova defines them), its indexes, and the
// engine's table of key counters. So a trigger, a view, a virtual table, a
// table or index of another name, and one of Kestrova's names made otherwise
// (another column, a constraint, another table's index) are all found. The
// engine makes nothing else in Kestrova's files: no automatic index (no table
// of Kestrova's has a UNIQUE constraint or a key that is not its row number)
// and no statistics table (Kestrova never runs ANALYZE), so those are found
// too. Answers the first found in words, for a message ("the trigger "wipe",
// which Kestrova does not make", with how many more there are), or nothing.
std::optional<QString> foreign_schema_objects(Database& db);

// Brings an open database up to date, when it is one this program may write to
// (it holds the delivered tables, nothing that foreign_schema_objects finds,
// and is no newer than kNewestFileVersion; else DbError, and the file is not
// touched): creates the four later tables and adds the later columns where
// they are missing, creates the lookup indexes, stores course codes in
// capitals and keeps one `targets` row per event and one `split_targets` row
// per event and split distance (the newest). Silent about what already
// exists; an up-to-date file is not written to at all. Runs as one
// transaction and throws DbError on a real failure, leaving the file as it
// was.
void upgrade_schema(Database& db);
