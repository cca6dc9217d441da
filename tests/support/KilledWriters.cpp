/*
 * Leaves logs and journals behind by running a writer in a child process and killing it in the
 * middle of its work. another_databases makes a separate program folder holding one swimmer, lets
 * `leave` act on it, then returns the file with the given suffix as bytes.
 */
#include "support/KilledWriters.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>
#include <csignal>

#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"

namespace {

const QString kPassword = kDefaultDatabasePassword;

void addSwimmer(Database& db, const QString& first, const QString& last) {
    db.execute(
        QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname) VALUES (?, ?, ?)"),
        first, last, first + QLatin1Char(' ') + last);
}

}  // namespace

void kill_here() {
    // SIGKILL cannot be caught, so no destructor and no database close runs.
    raise(SIGKILL);
}

void leave_log(const QString& path, const QString& first, const QString& last) {
    run_killed_child([&] {
        Database other = Database::open(path, kPassword);
        // With automatic checkpoints off, the new row stays in the log, not in the main file.
        other.executeScript(
            QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0"));
        addSwimmer(other, first, last);
        kill_here();
    });
}

void leave_hot_journal(const QString& folder) {
    run_killed_child([&] {
        Database db = open_database(folder, kPassword);
        // A tiny page cache makes the open transaction spill pages into the file before it ends,
        // which is what gives the journal its old pages.
        db.executeScript(QStringLiteral("PRAGMA cache_size = 10"));
        Transaction save(db);
        // The transaction is never committed, because the kill comes first.
        for (int i = 0; i < 1000; ++i) {
            db.execute(QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, details) "
                                      "VALUES (?, ?, ?, ?)"),
                       QStringLiteral("Ann Lee"), QDate(2020, 1, 1).addDays(i),
                       QStringLiteral("Gala %1").arg(i), QString(200, QLatin1Char('a' + i % 26)));
        }
        kill_here();
    });
}

QByteArray another_databases(const QString& suffix,
                             const std::function<void(const QString& folder)>& leave) {
    QTemporaryDir elsewhere;
    {
        Database db = open_database(elsewhere.path(), kPassword);
        addSwimmer(db, QStringLiteral("Otto"), QStringLiteral("Other"));
    }
    leave(elsewhere.path());
    // Empty when the writer left no such file.
    return file_bytes(database_path(elsewhere.path()) + suffix);
}

QByteArray another_databases_journal() {
    return another_databases(QStringLiteral("-journal"), leave_hot_journal);
}

QByteArray another_databases_log() {
    return another_databases(QStringLiteral("-wal"), [](const QString& folder) {
        leave_log(database_path(folder), QStringLiteral("Lena"), QStringLiteral("Log"));
    });
}
