#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

#include "timefiles/TimeFile.h"

class Database;

class QIODevice;

// A swimmer's time file as the export screens write it.
struct TimeFileBuild {
    QByteArray bytes;  // what build_time_file wrote
    int time_lines = 0;
    // Set when a value cannot be written (it holds a comma): the message to
    // show. Nothing is to be written then.
    std::optional<QString> refusal;
};

// The lines of a Best-Time-File (the best time of every stroke and distance of
// the three courses, short course first) or an All-Times-File (every logged
// time, in the order logged) of `swimmer`, with the swimmer line from the
// swimmer's row, held in `bytes`. Throws DbError.
TimeFileBuild build_time_file(Database& db, TimeFileKind kind, const QDateTime& created,
                              const QString& sender, const QString& swimmer);

// The same lines written to `out` as the times are read, so that no log is
// ever held whole; on a refusal the device holds a part and is to be
// discarded. Throws DbError.
TimeFileBuild write_time_file(Database& db, TimeFileKind kind, const QDateTime& created,
                              const QString& sender, const QString& swimmer, QIODevice& out);

// The name the save dialog proposes: the swimmer's name made safe as a file
// name, with the kind's extension.
QString proposed_time_file_name(const QString& swimmer, TimeFileKind kind);

// The chosen path with the kind's extension added unless it ends with it
// already, in any case ("Ann.Lee" is "Ann.Lee.btf").
QString with_time_file_extension(const QString& path, TimeFileKind kind);

// Whether a path names the program's database or one of its backups (a file
// whose name ends in "swimming.mdb", in any case), which a time file must
// never replace.
bool is_database_file(const QString& path, const QString& databasePath);
