// The start on a database file with a log or journal beside it: the file's
// own, left by a writer that was killed, is folded in; another database's is
// refused before the engine can read it into the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>

#include "FileFaults.h"
#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/FileMoves.h"
#include "store/Schema.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"
#include "support/KilledWriters.h"
#include "support/Printing.h"

namespace {

const QString kPassword = kDefaultDatabasePassword;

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

// Another database's log or journal beside the file (a copy from another
// computer, a folder kept in step by a sync program) would be read into the
// file by the engine and destroy it: the start refuses, naming it, and
// changes neither file. Moved away, the file opens as it was.
TEST_F(StartJournalTest, AnotherDatabasesLogOrJournalIsRefusedAndBothFilesStayAsTheyWere) {
    const struct {
        const char* what;
        QString suffix;
        std::function<QByteArray()> bytes;
        QString found;  // what the engine finds of the file with it
    } cases[] = {
        {"a log holding a save", QStringLiteral("-wal"), another_databases_log,
         QStringLiteral("is damaged: not every part of it can be read")},
        {"the journal of a save cut short", QStringLiteral("-journal"), another_databases_journal,
         QStringLiteral("cannot be read with the database password")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString beside = path() + c.suffix;
        write_file(beside, c.bytes());
        ASSERT_EQ(files_read_beside(path()), QStringList{beside});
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

// What can lie beside the file as the log or as the journal.
enum class Beside { Nothing, Own, Another, Garbage, Empty };

const char* besideName(Beside beside) {
    switch (beside) {
        case Beside::Nothing:
            return "nothing";
        case Beside::Own:
            return "its own";
        case Beside::Another:
            return "another database's";
        case Beside::Garbage:
            return "garbage";
        case Beside::Empty:
            return "an empty file";
    }
    return "";
}

// 64 KB that are no log or journal, starting with a byte that is not 0.
QByteArray garbage() {
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    QRandomGenerator random(59);
    for (char& byte : bytes) byte = char(random.bounded(256));
    bytes[0] = '\x5a';
    return bytes;
}

// Every pairing of what may lie beside the file as its log and as its
// journal, each of them its own (left by a killed writer), another
// database's, garbage or empty: the start either opens the file with every
// row it holds (the cut-short save of its own journal undone, the save of its
// own log kept), or refuses it, naming each file beside it that the engine
// would read, and every file stays byte for byte as it was.
TEST_F(StartJournalTest, WhateverLiesBesideTheFileItOpensWholeOrIsRefusedUnchanged) {
    const QByteArray base = file_bytes(path());
    // The file's own journal: Kestrova killed in the middle of a large save,
    // part of which is in the file already.
    QByteArray cutShort;
    QByteArray ownJournal;
    {
        QTemporaryDir copy;
        write_file(database_path(copy.path()), base);
        leave_hot_journal(copy.path());
        cutShort = file_bytes(database_path(copy.path()));
        ownJournal = file_bytes(database_path(copy.path()) + "-journal");
    }
    ASSERT_NE(cutShort, base);
    // The file's own log: another program in log mode killed after a save.
    QByteArray ownLog;
    {
        QTemporaryDir copy;
        write_file(database_path(copy.path()), base);
        leave_log(database_path(copy.path()), QStringLiteral("Lena"), QStringLiteral("Log"));
        ownLog = file_bytes(database_path(copy.path()) + "-wal");
    }
    const std::map<Beside, QByteArray> logs = {{Beside::Own, ownLog},
                                               {Beside::Another, another_databases_log()},
                                               {Beside::Garbage, garbage()},
                                               {Beside::Empty, QByteArray()}};
    const std::map<Beside, QByteArray> journals = {{Beside::Own, ownJournal},
                                                   {Beside::Another, another_databases_journal()},
                                                   {Beside::Garbage, garbage()},
                                                   {Beside::Empty, QByteArray()}};
    const QString log = path() + "-wal";
    const QString journal = path() + "-journal";
    const QString logName = kDatabaseFileName + "-wal";
    const QString journalName = kDatabaseFileName + "-journal";

    const Beside kinds[] = {Beside::Nothing, Beside::Own, Beside::Another, Beside::Garbage,
                            Beside::Empty};
    int opened = 0;
    int refused = 0;
    for (const Beside logKind : kinds) {
        for (const Beside journalKind : kinds) {
            SCOPED_TRACE(std::string("log: ") + besideName(logKind) +
                         ", journal: " + besideName(journalKind));
            for (const QString& name : strayFiles()) QFile::remove(folder() + "/" + name);
            write_file(path(), journalKind == Beside::Own ? cutShort : base);
            if (logKind != Beside::Nothing) write_file(log, logs.at(logKind));
            if (journalKind != Beside::Nothing) write_file(journal, journals.at(journalKind));
            const QByteArray fileBefore = file_bytes(path());
            const QByteArray logBefore = file_bytes(log);
            const QByteArray journalBefore = file_bytes(journal);
            const QStringList besideBefore = strayFiles();

            const bool another = logKind == Beside::Another || journalKind == Beside::Another;
            try {
                Database db = open_database(folder(), kPassword);
                ++opened;
                EXPECT_FALSE(another) << "opened with another database's file beside it";
                EXPECT_TRUE(db.isWhole());
                const QStringList expected = logKind == Beside::Own
                                                 ? QStringList{"Ann Lee", "Lena Log"}
                                                 : QStringList{"Ann Lee"};
                EXPECT_EQ(swimmers(db), expected);
                Statement cv = db.prepare(QStringLiteral("SELECT count(*) FROM cvdata"));
                ASSERT_TRUE(cv.next());
                EXPECT_EQ(cv.integer(0), 0) << "nothing of the save cut short";
            } catch (const DbError& error) {
                ++refused;
                EXPECT_TRUE(another) << error.description().toStdString();
                // Each file the engine would read is named; an empty one it
                // does not read.
                const QString text = error.description();
                EXPECT_EQ(text.contains(logName), !logBefore.isEmpty()) << text.toStdString();
                EXPECT_EQ(text.contains(journalName), !journalBefore.isEmpty())
                    << text.toStdString();
                EXPECT_EQ(file_bytes(path()), fileBefore);
                EXPECT_EQ(file_bytes(log), logBefore);
                EXPECT_EQ(file_bytes(journal), journalBefore);
                EXPECT_EQ(strayFiles(), besideBefore) << "nothing made or removed beside it";
            }
        }
    }
    EXPECT_EQ(opened, 16);
    EXPECT_EQ(refused, 9);
}

// The name of a super-journal put at the end of `journal`, as the engine
// ends the journal of a change to several databases at once: the page it
// stands for, the name, its length, its checksum and the journal's mark.
QByteArray withSuperJournal(QByteArray journal, const QByteArray& name) {
    const auto bigEndian = [](quint32 value) {
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i) bytes[i] = char(value >> (24 - 8 * i));
        return bytes;
    };
    quint32 checksum = 0;
    for (const char c : name) checksum += quint8(c);
    journal.append(QByteArray((512 - journal.size() % 512) % 512, '\0'));
    journal += bigEndian((1u << 30) / 1024 + 1) + name + bigEndian(quint32(name.size())) +
               bigEndian(checksum) + QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return journal;
}

// A journal that names a super-journal makes the engine remove the file it
// names once it has played the journal back, whatever file that is (here a
// letter of the user's): the start refuses it without letting the engine
// read it, not even a copy, and every file stays as it was.
TEST_F(StartJournalTest, AJournalNamingAnotherFileForTheEngineToRemoveIsRefusedUnread) {
    QTemporaryDir elsewhere;
    const QString letter = elsewhere.filePath(QStringLiteral("letter.txt"));
    write_file(letter, "Dear club,");
    leave_hot_journal(folder());
    const QString journal = path() + "-journal";
    write_file(journal, withSuperJournal(file_bytes(journal), QFile::encodeName(letter)));
    const QByteArray fileBefore = file_bytes(path());
    const QByteArray journalBefore = file_bytes(journal);

    const QString name = kDatabaseFileName + "-journal";
    EXPECT_EQ(startFailure(),
              QStringLiteral("The database file %1 was not opened: beside it lies %2, left by a "
                             "program that was changing a database, and %2 names another file, "
                             "which the database engine would remove as it read %2. Both files "
                             "have been left as they were. If %2 does not belong to this "
                             "database (a copy from another computer or a folder kept in step "
                             "by a sync program can leave one there), move it out of the "
                             "folder, then start Kestrova again.")
                  .arg(path(), name));
    EXPECT_EQ(file_bytes(letter), "Dear club,");
    EXPECT_EQ(file_bytes(path()), fileBefore);
    EXPECT_EQ(file_bytes(journal), journalBefore);
    EXPECT_EQ(strayFiles({name}), QStringList());
}

// The engine reads the log beside the file a link leads to, so the start
// looks there, and names it by its path.
TEST_F(StartJournalTest, ALogBesideTheFileALinkLeadsToIsCheckedThere) {
    QTemporaryDir elsewhere;
    const QString kept = elsewhere.filePath(QStringLiteral("kept.MDB"));
    ASSERT_TRUE(QFile::rename(path(), kept));
    ASSERT_TRUE(QFile::link(kept, path()));
    write_file(kept + "-wal", another_databases_log());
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
    leave_log(path(), QStringLiteral("Lena"), QStringLiteral("Log"));
    ASSERT_EQ(files_read_beside(path()), QStringList{path() + "-wal"});
    {
        Database db = open_database(folder(), kPassword);
        EXPECT_EQ(swimmers(db), (QStringList{"Ann Lee", "Lena Log"}));
        EXPECT_EQ(db.journalMode(), "delete");
    }
    EXPECT_EQ(strayFiles(), QStringList()) << "the log is folded in and gone";

    const QByteArray before = file_bytes(path());
    leave_hot_journal(folder());
    ASSERT_EQ(files_read_beside(path()), QStringList{path() + "-journal"});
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
    leave_log(path(), QStringLiteral("Lena"), QStringLiteral("Log"));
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
                 if (QByteArray(path).endsWith(".check-wal")) kill_here();
                 return fd;
             };
         }},
        {"as it removes the checked copies",
         [](FileCalls& calls) {
             calls.remove = [remove = calls.remove](const char* path) {
                 if (QByteArray(path).endsWith(".check") && QFileInfo::exists(path)) kill_here();
                 return remove(path);
             };
         }},
    };
    int saves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString last = QStringLiteral("Log%1").arg(++saves);
        leave_log(path(), QStringLiteral("Lena"), last);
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
// the part-made copies are removed. On a full disk it says how much room the
// copies need, in MB as file sizes are shown (in the locale's figures), and
// where.
TEST_F(StartJournalTest, ACheckThatCannotMakeItsCopiesStopsTheStartAndChangesNothing) {
    {
        // Some 1.1 MB, so the room asked for is more than a rounding.
        Database db = open_database(folder(), kPassword);
        Transaction save(db);
        for (int i = 0; i < 3000; ++i) {
            db.execute(QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, details) "
                                      "VALUES (?, ?, ?, ?)"),
                       QStringLiteral("Ann Lee"), QDate(2020, 1, 1), QStringLiteral("Gala"),
                       QString(240, QLatin1Char('a' + i % 26)));
        }
        save.commit();
    }
    leave_log(path(), QStringLiteral("Lena"), QStringLiteral("Log"));
    const QString copy = log_check_path(path());
    const QString log = kDatabaseFileName + "-wal";
    const QByteArray fileBefore = file_bytes(path());
    const QByteArray logBefore = file_bytes(path() + "-wal");
    const qint64 bytes = fileBefore.size() + logBefore.size();
    const double needed = std::ceil(double(bytes) * 10 / (1024 * 1024)) / 10;
    ASSERT_GT(needed, 1.0);
    for (const auto& [locale, separator] :
         {std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom), '.'},
          std::pair{QLocale(QLocale::German, QLocale::Germany), ','}}) {
        SCOPED_TRACE(locale.name().toStdString());
        const DefaultLocale shown(locale);
        FileFault fault(FileCall::Write, ENOSPC, ".check-wal");
        EXPECT_EQ(startFailure(),
                  unchecked(log, QStringLiteral("the check copies them into the program's "
                                                "folder first, and the disk is full.")) +
                      QStringLiteral(" Make room for %1 MB in %2, then start Kestrova again.")
                          .arg(QString::number(needed, 'f', 1).replace('.', separator), folder()));
        EXPECT_GT(fault.failures(), 0);
    }
    {
        FileFault fault(FileCall::Write, EIO, ".check");
        EXPECT_EQ(startFailure(),
                  unchecked(log, QStringLiteral("a copy of them could not be made in the "
                                                "program's folder (%1).")
                                     .arg(error_text(EIO))));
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
