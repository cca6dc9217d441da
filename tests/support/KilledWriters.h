#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What writers leave beside a database file when they are killed in the middle
// of their work, each killed (SIGKILL) in a child process: nothing is closed
// or finished.

// Kills the process here, as run_killed_child (support/ChildProcess.h) has
// its work end.
void kill_here();

// Another program in write-ahead-log mode killed after a save: the swimmer
// `first` `last` is in the log beside the file at `path`, not in the file.
void leave_log(const QString& path, const QString& first, const QString& last);

// Kestrova killed in the middle of a large save in the program folder
// `folder`: part of it is in the file already, and the journal beside it holds
// what those pages were.
void leave_hot_journal(const QString& folder);

// Another Kestrova database's log or journal (`suffix`: "-wal" or
// "-journal"), as `leave` makes it beside that database (in a program folder
// of its own, which holds the swimmer Otto Other), as bytes.
QByteArray another_databases(const QString& suffix,
                             const std::function<void(const QString& folder)>& leave);

// Another database's journal of a save cut short, and its log holding a save.
QByteArray another_databases_journal();
QByteArray another_databases_log();
