// The start on a database file with a log or journal beside it: the file's
// own, left by a writer that was killed, is folded in; another database's is
// refused before the engine can read it into the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>

#include "FileFaults.h"
#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/FileMoves.h"
#include "store/Schema.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"
#include "support/Printing.h"

namespace {

const QString kPassword = kDefaultDatabasePassword;

// Kills the process here, as a program is killed in the middle of what it
// does: nothing is closed or finished.
void killHere() {
    raise(SIGKILL);
}

QStringList swimmers(Database& db) {
    QStringList names;
    Statement query = db.prepare(QStringLiteral("SELECT fullname FROM swimmers ORDER BY fullname"));
    while (query.next()) names << query.text(0);
    return names;
}

void addSwimmer(Database& db, const QString& first, const QString& last) {
    db.execute(
        QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname) VALUES (?, ?, ?)"),
        first, last, first + QLatin1Char(' ') + last);
}

// A program in write-ahead-log mode killed after a save: the save is in the
// log beside the file, not in the file.
void leaveLog(const QString& path, const QString& first, const QString& last) {
    run_killed_child([&] {
        Database other = Database::open(path, kPassword);
        other.executeScript(
            QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0"));
        addSwimmer(other, first, last);
        killHere();
    });
}

// Kestrova killed in the middle of a large save: part of it is in the file
// already, and the journal beside it holds what those pages were.
void leaveHotJournal(const QString& folder) {
    run_killed_child([&] {
        Database db = open_database(folder, kPassword);
        db.executeScript(QStringLiteral("PRAGMA cache_size = 10"));
        Transaction save(db);
        for (int i = 0; i < 1000; ++i) {
            db.execute(QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, details) "
                                      "VALUES (?, ?, ?, ?)"),
                       QStringLiteral("Ann Lee"), QDate(2020, 1, 1).addDays(i),
                       QStringLiteral("Gala %1").arg(i), QString(200, QLatin1Char('a' + i % 26)));
        }
        killHere();
    });
}

class StartJournalTest : public ::testing::Test {
protected:
    StartJournalTest() {
        Database db = open_database(folder(), kPassword);
        addSwimmer(db, QStringLiteral("Ann"), QStringLiteral("Lee"));
    }

    QString folder() const { return m_folder.path(); }
    QString path() const { return database_path(folder()); }
    // The program folder's files, apart from the database file and those named.
    QStringList strayFiles(const QStringList& expected = {}) const {
        QStringList files = QDir(folder()).entryList(QDir::Files | QDir::System | QDir::Hidden);
        files.removeAll(kDatabaseFileName);
        for (const QString& name : expected) files.removeAll(name);
        return files;
    }
    QStringList swimmersAfterStart() {
        Database db = open_database(folder(), kPassword);
        return swimmers(db);
    }
    // What the start says as it refuses the file with `beside` beside it, the
    // engine finding the file with it as `found` says.
    QString refusal(const QString& beside, const QString& found) const {
        return QStringLiteral(
                   "The database file %1 was not opened: beside it lies %2, left by a program "
                   "that was changing a database, and with it the file %3. Both files have been "
                   "left as they were. If %2 does not belong to this database (a copy from "
                   "another computer or a folder kept in step by a sync program can leave one "
                   "there), move it out of the folder, then start Kestrova again.")
            .arg(path(), beside, found);
    }
    // What the start says when it could not check the file with `beside`.
    QString unchecked(const QString& beside, const QString& why) const {
        return QStringLiteral(
                   "The database file %1 was not opened: beside it lies %2, left by a program "
                   "that was changing a database, and the two could not be checked: %3 Both "
                   "files have been left as they were.")
            .arg(path(), beside, why);
    }
    // The description of the start's failure; empty when it opened the file.
    QString startFailure(const QString& password = kPassword) {
        try {
            open_database(folder(), password);
        } catch (const DbError& error) {
            return error.description();
        }
        return {};
    }

private:
    QTemporaryDir m_folder;
};

// Another Kestrova database's log or journal (`suffix`), as `leave` makes it
// beside that database, taken with a swimmer of its own.
QByteArray anotherDatabases(const QString& suffix,
                            const std::function<void(const QString& folder)>& leave) {
    QTemporaryDir elsewhere;
    {
        Database db = open_database(elsewhere.path(), kPassword);
        addSwimmer(db, QStringLiteral("Otto"), QStringLiteral("Other"));
    }
    leave(elsewhere.path());
    return file_bytes(database_path(elsewhere.path()) + suffix);
}

void leaveLenasLog(const QString& folder) {
    leaveLog(database_path(folder), QStringLiteral("Lena"), QStringLiteral("Log"));
}

// Another database's log or journal beside the file (a copy from another
// computer, a folder kept in step by a sync program) would be read into the
// file by the engine and destroy it: the start refuses, naming it, and
// changes neither file. Moved away, the file opens as it was.
TEST_F(StartJournalTest, AnotherDatabasesLogOrJournalIsRefusedAndBothFilesStayAsTheyWere) {
    const struct {
        const char* what;
        QString suffix;
        std::function<void(const QString& folder)> leave;
        QString found;  // what the engine finds of the file with it
    } cases[] = {
        {"a log holding a save", QStringLiteral("-wal"), leaveLenasLog,
         QStringLiteral("is damaged: not every part of it can be read")},
        {"the journal of a save cut short", QStringLiteral("-journal"), leaveHotJournal,
         QStringLiteral("cannot be read with the database password")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString beside = path() + c.suffix;
        write_file(beside, anotherDatabases(c.suffix, c.leave));
        ASSERT_TRUE(unfinished_log(path()));
        const QByteArray fileBefore = file_bytes(path());
        const QByteArray besideBefore = file_bytes(beside);
        const QString name = QFileInfo(beside).fileName();

        EXPECT_EQ(startFailure(), refusal(name, c.found));
        EXPECT_EQ(file_bytes(path()), fileBefore);
        EXPECT_EQ(file_bytes(beside), besideBefore);
        EXPECT_EQ(strayFiles({name}), QStringList());

        EXPECT_TRUE(QFile::remove(beside));
        EXPECT_EQ(swimmersAfterStart(), QStringList{"Ann Lee"});
    }
}

// The engine reads the log beside the file a link leads to, so the start
// looks there, and names it by its path.
TEST_F(StartJournalTest, ALogBesideTheFileALinkLeadsToIsCheckedThere) {
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath(QStringLiteral("kept.MDB"));
    ASSERT_TRUE(QFile::rename(path(), kept));
    ASSERT_TRUE(QFile::link(kept, path()));
    write_file(kept + "-wal", anotherDatabases(QStringLiteral("-wal"), leaveLenasLog));
    const QByteArray fileBefore = file_bytes(kept);
    const QByteArray logBefore = file_bytes(kept + "-wal");

    EXPECT_EQ(startFailure(),
              refusal(kept + "-wal", QStringLiteral("is damaged: not every part of it can be "
                                                    "read")));
    EXPECT_EQ(file_bytes(kept), fileBefore);
    EXPECT_EQ(file_bytes(kept + "-wal"), logBefore);
}

// The file's own log, left by another program in write-ahead-log mode that was
// killed after a save, and its own journal, left by Kestrova killed in the
// middle of a save (part of it already in the file), are folded in as the
// file is opened: the log's save is kept, the cut-short save undone whole.
TEST_F(StartJournalTest, TheFilesOwnLogOrJournalLeftByAKilledWriterIsFoldedIn) {
    leaveLog(path(), QStringLiteral("Lena"), QStringLiteral("Log"));
    ASSERT_EQ(unfinished_log(path()), path() + "-wal");
    {
        Database db = open_database(folder(), kPassword);
        EXPECT_EQ(swimmers(db), (QStringList{"Ann Lee", "Lena Log"}));
        EXPECT_EQ(db.journalMode(), "delete");
    }
    EXPECT_EQ(strayFiles(), QStringList()) << "the log is folded in and gone";

    const QByteArray before = file_bytes(path());
    leaveHotJournal(folder());
    ASSERT_EQ(unfinished_log(path()), path() + "-journal");
    ASSERT_NE(file_bytes(path()), before) << "part of the save is in the file";
    {
        Database db = open_database(folder(), kPassword);
        EXPECT_TRUE(db.isWhole());
        EXPECT_EQ(swimmers(db), (QStringList{"Ann Lee", "Lena Log"}));
        Statement cv = db.prepare(QStringLiteral("SELECT count(*) FROM cvdata"));
        ASSERT_TRUE(cv.next());
        EXPECT_EQ(cv.integer(0), 0) << "nothing of the save cut short";
    }
    EXPECT_EQ(strayFiles(), QStringList());
}

// With a wrong password the file fails alone, as at any start, and is refused
// for that, not for its log: moved away, the log's save would be lost.
// Neither is changed.
TEST_F(StartJournalTest, AWrongPasswordIsNamedAsSuchWithTheFilesOwnLogBesideIt) {
    leaveLog(path(), QStringLiteral("Lena"), QStringLiteral("Log"));
    const QByteArray fileBefore = file_bytes(path());
    const QByteArray logBefore = file_bytes(path() + "-wal");

    const QString failure = startFailure(QStringLiteral("WRONG99"));
    EXPECT_TRUE(failure.startsWith(
        QStringLiteral("The database file %1 cannot be read: the database password is wrong")
            .arg(path())))
        << failure.toStdString();
    EXPECT_EQ(file_bytes(path()), fileBefore);
    EXPECT_EQ(file_bytes(path() + "-wal"), logBefore);
    EXPECT_EQ(swimmersAfterStart(), (QStringList{"Ann Lee", "Lena Log"}));
}

// A start killed as it checks the file with its log leaves the check's copies
// in the program folder, and the file and the log as they were: the next
// start removes the copies, checks again and opens the file with its log.
TEST_F(StartJournalTest, AStartKilledAsItChecksLosesNothing) {
    const QString copy = log_check_path(path());
    const struct {
        const char* what;
        std::function<void(FileCalls&)> kill;  // puts the kill in the calls
    } cases[] = {
        {"as it copies the log",
         [](FileCalls& calls) {
             calls.open = [open = calls.open](const char* path, int flags, mode_t mode) {
                 const int fd = open(path, flags, mode);
                 if (QByteArray(path).endsWith(".check-wal")) killHere();
                 return fd;
             };
         }},
        {"as it removes the checked copies",
         [](FileCalls& calls) {
             calls.remove = [remove = calls.remove](const char* path) {
                 if (QByteArray(path).endsWith(".check") && QFileInfo::exists(path)) killHere();
                 return remove(path);
             };
         }},
    };
    int saves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString last = QStringLiteral("Log%1").arg(++saves);
        leaveLog(path(), QStringLiteral("Lena"), last);
        const QByteArray fileBefore = file_bytes(path());
        const QByteArray logBefore = file_bytes(path() + "-wal");

        run_killed_child([&] {
            FileCalls calls = file_calls();
            c.kill(calls);
            use_file_calls(calls);
            open_database(folder(), kPassword);
        });
        EXPECT_EQ(file_bytes(path()), fileBefore);
        EXPECT_EQ(file_bytes(path() + "-wal"), logBefore);
        EXPECT_TRUE(QFileInfo::exists(copy)) << "the kill came during the check";

        EXPECT_TRUE(swimmersAfterStart().contains(QStringLiteral("Lena ") + last));
        EXPECT_EQ(strayFiles(), QStringList());
    }
}

// A check that cannot make its copies (a full disk, a copy left by an earlier
// start that will not go) stops the start, saying why, and changes nothing;
// the part-made copies are removed.
TEST_F(StartJournalTest, ACheckThatCannotMakeItsCopiesStopsTheStartAndChangesNothing) {
    leaveLog(path(), QStringLiteral("Lena"), QStringLiteral("Log"));
    const QString copy = log_check_path(path());
    const QString log = kDatabaseFileName + "-wal";
    const QByteArray fileBefore = file_bytes(path());
    const QByteArray logBefore = file_bytes(path() + "-wal");
    {
        FileFault fault(FileCall::Write, ENOSPC, ".check-wal");
        EXPECT_EQ(startFailure(),
                  unchecked(log, QStringLiteral("a copy of them could not be made in the "
                                                "program's folder (%1).")
                                     .arg(error_text(ENOSPC))));
        EXPECT_GT(fault.failures(), 0);
    }
    EXPECT_EQ(strayFiles({log, kDatabaseFileName + "-shm"}), QStringList());
    write_file(copy + "-journal", "left by a start cut short");
    {
        FileFault fault(FileCall::Remove, EACCES, ".check-journal");
        EXPECT_EQ(startFailure(),
                  unchecked(log, QStringLiteral("the file %1, left by an earlier start, could "
                                                "not be removed.")
                                     .arg(copy + "-journal")));
    }
    EXPECT_EQ(file_bytes(path()), fileBefore);
    EXPECT_EQ(file_bytes(path() + "-wal"), logBefore);
    EXPECT_EQ(swimmersAfterStart(), (QStringList{"Ann Lee", "Lena Log"}));
    EXPECT_EQ(strayFiles(), QStringList());
}

// While another program holds the file open in write-ahead-log mode (reading
// it, or with a save of its own in its log), the start cannot set it back to
// Kestrova's own mode: it stops, saying so, and writes nothing, not even an
// older file's upgrade. Once that program has closed it, the start opens it.
TEST(StartInLogMode, WhileAnotherProgramHoldsTheFileInLogModeTheStartStopsAndChangesNothing) {
    QTemporaryDir folder;
    const QString path = database_path(folder.path());
    {
        Database older = Database::open(path, kPassword, Database::Mode::CreateIfMissing);
        create_delivered_tables(older);
    }
    for (const char* script :
         {"SELECT count(*) FROM sqlite_master",
          "INSERT INTO swimmers (christianname, surname, fullname) VALUES ('Otto', 'Other', "
          "'Otto Other')"}) {
        SCOPED_TRACE(script);
        Database other = Database::open(path, kPassword);
        other.executeScript(
            QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ") +
            QLatin1String(script));
        const QByteArray fileBefore = file_bytes(path);
        const QByteArray logBefore = file_bytes(path + "-wal");
        try {
            open_database(folder.path(), kPassword);
            ADD_FAILURE() << "opened while another program holds it in log mode";
        } catch (const DbError& error) {
            EXPECT_EQ(error.description(),
                      QStringLiteral("The database file %1 could not be set back from the "
                                     "journal mode another program left it in to Kestrova's "
                                     "own: The database file is locked by another program.")
                          .arg(path));
        }
        EXPECT_EQ(file_bytes(path), fileBefore);
        EXPECT_EQ(file_bytes(path + "-wal"), logBefore);
    }
    Database db = open_database(folder.path(), kPassword);
    EXPECT_TRUE(db.tableExists(QStringLiteral("personaldata")));
    EXPECT_EQ(swimmers(db), QStringList{"Otto Other"});
    EXPECT_EQ(db.journalMode(), "delete");
}

}  // namespace
