#pragma once

// The time files' long jobs in the screen benchmark, each beside its floor:
// importing an All-Times-File of 39,000 times of a swimmer the program lacks,
// and exporting the All-Times-File of a swimmer of 39,000 times. A job runs as
// the fill of a small screen (its "Cmdgetdata" runs it once, its "txtswims"
// shows how many times it added or wrote), so the benchmark measures it as it
// measures a screen. The import is undone after each run in both (its
// transaction rolled back), so every run starts from the same database and
// neither figure holds the commit's disk write; the export writes the file
// through QSaveFile in both.

#include <QByteArray>
#include <QString>
#include <memory>

#include "screenkit/Screen.h"

struct sqlite3;
struct sqlite3_stmt;
class Database;

inline constexpr int kBenchTimeFileTimes = 39000;

std::unique_ptr<Screen> time_file_import_job(AppContext& app, QWidget* parent);
std::unique_ptr<Screen> time_file_export_job(AppContext& app, QWidget* parent);

// The least the import must do: read the file, take its lines and fields
// apart, read the program's strokes, distances and swimmers, add the swimmer,
// and look for each time before adding it, with statements prepared once and
// values bound straight from the file's bytes; then roll back. Returns the
// times added.
class TimeFileImportFloor {
public:
    explicit TimeFileImportFloor(Database& db);
    ~TimeFileImportFloor();
    int run();

private:
    sqlite3* m_db;
    QString m_path;
    sqlite3_stmt* m_strokes;
    sqlite3_stmt* m_distances;
    sqlite3_stmt* m_swimmers;
    sqlite3_stmt* m_addSwimmer;
    sqlite3_stmt* m_logged;
    sqlite3_stmt* m_insert;
};

// The least the export must do: read the swimmer's row and every time of the
// swimmer in the order logged, and write each as its line to the file as it
// is read. Returns the times written.
class TimeFileExportFloor {
public:
    explicit TimeFileExportFloor(Database& db);
    ~TimeFileExportFloor();
    int run();

private:
    sqlite3* m_db;
    QString m_path;
    sqlite3_stmt* m_swimmer;
    sqlite3_stmt* m_times;
};
