#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "FileFaults.h"
#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/FileMoves.h"
#include "store/Maintenance.h"
#include "store/Schema.h"
#include "support/Fixtures.h"
#include "support/KilledWriters.h"
#include "support/TestProgram.h"

namespace {

const QString kPassword = kDefaultDatabasePassword;
// What every utility says while another program holds the file open in
// write-ahead-log mode.
const QString kHeldInLogMode = QStringLiteral(
    "The database file could not be set back from the journal mode another program left it in "
    "to Kestrova's own, so nothing was done: The database file is locked by another program.");

qint64 count(Database& db, const QString& table) {
    Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM ") + table);
    query.next();
    return query.integer(0);
}

QStringList swimmers(Database& db) {
    QStringList names;
    Statement query = db.prepare(QStringLiteral("SELECT fullname FROM swimmers ORDER BY fullname"));
    while (query.next()) names << query.text(0);
    return names;
}

QStringList swimmersIn(const QString& path) {
    Database db = Database::open(path, kPassword);
    return swimmers(db);
}

// The journal mode a database file is kept in ("delete", "wal"): the mode a
// connection opening it takes.
QString journalModeOf(const QString& path) {
    return Database::open(path, kPassword).journalMode();
}

// Puts a database file in write-ahead-log mode, as another program may: the
// file itself keeps the mode, and every connection opening it then takes it.
void putInLogMode(const QString& path) {
    Database other = Database::open(path, kPassword);
    other.executeScript(QStringLiteral("PRAGMA journal_mode = WAL"));
}

// A database file as another program leaves it when it stops without closing
// it: in write-ahead-log mode, with what `script` changed committed to the
// log beside the file and not yet to the file itself.
void leaveInLog(const QString& path, const QString& script) {
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("copy"));
    write_file(copy, file_bytes(path));
    Database other = Database::open(copy, kPassword);
    other.executeScript(
        QStringLiteral("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; ") + script);
    write_file(path, file_bytes(copy));
    write_file(path + QStringLiteral("-wal"), file_bytes(copy + QStringLiteral("-wal")));
}

// A probe that stops a utility at one step, as a failure there would.
MaintenanceProbe stopAt(MaintenanceStep stop) {
    return [stop](MaintenanceStep step) {
        if (step == stop) throw MaintenanceError(QStringLiteral("stopped"));
    };
}

// Runs a utility that a probe stops; it must have stopped there, not before.
void expectStopped(const std::function<void()>& utility) {
    try {
        utility();
        ADD_FAILURE() << "not stopped";
    } catch (const MaintenanceError& error) {
        EXPECT_EQ(error.reason(), "stopped");
    }
}

// The steps a utility reached.
MaintenanceProbe recordInto(QList<MaintenanceStep>& steps) {
    return [&steps](MaintenanceStep step) { steps << step; };
}

// While it lives, no file of this process may grow past `bytes`, as on a disk
// that fills up: the write that reaches the limit is cut short, and the next
// one fails (EFBIG, "File too large").
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

// The reason a utility gave for stopping; empty when it did not stop.
QString refusal(const std::function<void()>& utility) {
    try {
        utility();
    } catch (const MaintenanceError& error) {
        return error.reason();
    }
    return {};
}

class MaintenanceTest : public ::testing::Test {
protected:
    MaintenanceTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addTime(QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), 100,
                        QStringLiteral("SC"), 6512, QDate(2026, 3, 1));
    }

    Database& live() { return program.db(); }
    QString livePath() const { return database_path(program.folder()); }
    QString inFolder(const QString& name) const { return program.path(name); }
    void reopen() {
        if (!live().isOpen()) live() = open_database(program.folder(), kPassword);
    }
    // The folder's files, apart from the live one and those named.
    QStringList strayFiles(const QStringList& expected = {}) const {
        QStringList files = QDir(program.folder()).entryList(QDir::Files | QDir::System);
        files.removeAll(kDatabaseFileName);
        for (const QString& name : expected) files.removeAll(name);
        return files;
    }
    // Adds `rows` CV entries with long details: table pages deep in the file,
    // which no step but reading the CV touches.
    void addCvEntries(int rows) {
        Transaction tx(live());
        for (int i = 0; i < rows; ++i) {
            live().execute(QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, details) "
                                          "VALUES (?, ?, ?, ?)"),
                           QStringLiteral("Ann Lee"), QDate(2020, 1, 1).addDays(i),
                           QStringLiteral("Gala %1").arg(i),
                           QString(200, QLatin1Char('a' + i % 26)));
        }
        tx.commit();
    }
    // Each utility on the live file: a backup to `target`, a restore of
    // `good` keeping a safety copy `safety`, a compaction.
    struct Utility {
        const char* what;
        std::function<void()> run;
    };
    std::vector<Utility> everyUtility(const QString& good, const QString& target,
                                      const QString& safety) {
        return {
            {"a backup", [this, target] { back_up_database(live(), target, kPassword); }},
            {"a restore",
             [this, good, safety] { restore_database(live(), good, safety, kPassword); }},
            {"a compaction", [this] { compact_database(live(), kPassword); }},
        };
    }
    // A backup of the live database as it is now.
    QString backUp(const QString& name) {
        const QString path = inFolder(name);
        back_up_database(live(), path, kPassword);
        return path;
    }

    TestProgram program;
};

TEST(BackupNames, TheMomentThenTheLiveFilesName) {
    EXPECT_EQ(backup_file_name(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
              "05-03-26-14-07-09swimming.MDB");
    EXPECT_EQ(backup_file_name(QDateTime(QDate(2031, 12, 31), QTime(0, 0, 0))),
              "31-12-31-00-00-00swimming.MDB");
    for (const auto& [name, ok] : {std::pair{"/x/05-03-26-14-07-09swimming.MDB", true},
                                   {"/x/swimming.MDB", true},
                                   {"/x/05-03-26-14-07-09swimming.mdb", false},
                                   {"/x/05-03-26-14-07-09swimming.MDB.part", false},
                                   {"/x/backup.db", false}}) {
        EXPECT_EQ(is_backup_name(QString::fromUtf8(name)), ok) << name;
    }
    EXPECT_EQ(compaction_file_path("/x/swimming.MDB"), "/x/tmpswimming.MDB");
}

TEST_F(MaintenanceTest, ABackupOpensWithThePasswordAndHoldsEverything) {
    live().executeScript(QStringLiteral("PRAGMA user_version = 1"));
    const QString path = inFolder(QStringLiteral("05-03-26-14-07-09swimming.MDB"));
    write_file(path, "an older backup of the same second");
    back_up_database(live(), path, kPassword);

    Database copy = Database::open(path, kPassword);
    EXPECT_EQ(swimmers(copy), QStringList{"Ann Lee"});
    EXPECT_EQ(count(copy, QStringLiteral("times")), 1);
    Statement version = copy.prepare(QStringLiteral("PRAGMA user_version"));
    ASSERT_TRUE(version.next());
    EXPECT_EQ(version.integer(0), 1);
    EXPECT_FALSE(file_bytes(path).startsWith("SQLite format 3")) << "the backup is encrypted";
    EXPECT_THROW(Database::open(path, QStringLiteral("OTHER12")), DbError);
    EXPECT_EQ(strayFiles({QFileInfo(path).fileName()}), QStringList());
}

TEST_F(MaintenanceTest, ABackupStoppedAtAnyStepLeavesAnOlderBackupOfItsNameAsItWas) {
    const QString path = inFolder(QStringLiteral("05-03-26-14-07-09swimming.MDB"));
    write_file(path, "an older backup of the same second");
    for (MaintenanceStep step : {MaintenanceStep::CopyWritten, MaintenanceStep::CopyChecked}) {
        expectStopped([&] { back_up_database(live(), path, kPassword, stopAt(step)); });
        EXPECT_EQ(file_bytes(path), "an older backup of the same second");
        EXPECT_EQ(strayFiles({QFileInfo(path).fileName()}), QStringList()) << "nothing left";
    }
}

TEST_F(MaintenanceTest, ARestoredBackupBecomesTheLiveDatabaseAndTheOldOneIsKept) {
    const QString backup = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    const QByteArray before = file_bytes(livePath());
    const QString safety = inFolder(QStringLiteral("02-03-26-10-00-00swimming.MDB"));

    restore_database(live(), backup, safety, kPassword);
    EXPECT_FALSE(live().isOpen()) << "the connection is opened again by the caller";
    reopen();
    EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
    EXPECT_EQ(file_bytes(backup).isEmpty(), false) << "the chosen backup stays";
    Database kept = Database::open(safety, kPassword);
    EXPECT_EQ(swimmers(kept), (QStringList{"Ann Lee", "Bob Ray"})) << "the safety copy";
    EXPECT_NE(file_bytes(livePath()), before);
    EXPECT_EQ(strayFiles({QFileInfo(backup).fileName(), QFileInfo(safety).fileName()}),
              QStringList());
}

TEST_F(MaintenanceTest, ARestoredOlderFileIsBroughtUpToDate) {
    const QString older = inFolder(QStringLiteral("01-01-10-08-00-00swimming.MDB"));
    {
        Database db = Database::open(older, kPassword, Database::Mode::CreateIfMissing);
        create_delivered_tables(db);
    }
    restore_database(live(), older, inFolder(QStringLiteral("safety") + kDatabaseFileName),
                     kPassword);
    reopen();
    for (const char* table : {"personaldata", "tridata", "cvdata", "routes"}) {
        EXPECT_TRUE(live().tableExists(QString::fromLatin1(table))) << table;
    }
    EXPECT_TRUE(
        live().columnExists(QStringLiteral("targets"), QStringLiteral("TARGETDESCRIPTION")));
}

// Another program may leave a backup in write-ahead-log mode, which the file
// keeps. Restored, it is taken into the program's own rollback-journal mode,
// so what is saved afterwards is in the file itself, and so in its backups;
// the chosen backup stays as it was, with nothing made beside it.
TEST_F(MaintenanceTest, ABackupInLogModeIsRestoredIntoTheProgramsOwnMode) {
    const QString chosen = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    putInLogMode(chosen);
    ASSERT_EQ(journalModeOf(chosen), "wal");
    const QByteArray chosenBytes = file_bytes(chosen);
    const QString safety = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));

    restore_database(live(), chosen, safety, kPassword);
    EXPECT_EQ(journalModeOf(livePath()), "delete") << "set back as it is restored";
    reopen();
    program.addSwimmer(QStringLiteral("Walter"), QStringLiteral("Wal"));
    const QString backup = backUp(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    EXPECT_EQ(swimmersIn(backup), (QStringList{"Ann Lee", "Walter Wal"}));
    EXPECT_EQ(file_bytes(chosen), chosenBytes) << "the chosen backup is not changed";
    EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName(), QFileInfo(safety).fileName(),
                          QFileInfo(backup).fileName()}),
              QStringList())
        << "no log beside any file";
}

// A start on a file that another program left in write-ahead-log mode, with
// a save of its own still in the log beside the file: the log is folded into
// the file, which the program then keeps in its own mode; a backup holds
// both that save and the program's next one.
TEST_F(MaintenanceTest, AStartOnAFileInLogModeFoldsTheLogInAndKeepsTheProgramsOwnMode) {
    live().close();
    leaveInLog(livePath(),
               QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname) VALUES "
                              "('Lena', 'Log', 'Lena Log')"));
    {
        QTemporaryDir elsewhere;
        const QString alone = elsewhere.filePath(kDatabaseFileName);
        write_file(alone, file_bytes(livePath()));
        ASSERT_EQ(swimmersIn(alone), QStringList{"Ann Lee"})
            << "the other program's save is in the log alone";
    }

    reopen();
    EXPECT_EQ(swimmers(live()), (QStringList{"Ann Lee", "Lena Log"}));
    EXPECT_EQ(live().journalMode(), "delete");
    EXPECT_EQ(strayFiles(), QStringList()) << "the log is gone, its save in the file";
    program.addSwimmer(QStringLiteral("Walter"), QStringLiteral("Wal"));
    const QString backup = backUp(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    EXPECT_EQ(swimmersIn(backup), (QStringList{"Ann Lee", "Lena Log", "Walter Wal"}));
}

// Another program may put the live file in write-ahead-log mode while the
// program runs; the program's connection then follows, and its saves sit in
// the log. Every copy a utility makes still holds them, and leaves the file in
// the program's own mode.
TEST_F(MaintenanceTest, EveryCopyHoldsWhatWasSavedAfterAnotherProgramChangedTheJournalMode) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    struct Case {
        const char* what;
        std::function<void()> utility;
        QString copy;  // the file that must hold the save, else the live file
    };
    const Case cases[] = {
        {"a backup", [&] { back_up_database(live(), target, kPassword); }, target},
        {"a restore's safety copy", [&] { restore_database(live(), good, safety, kPassword); },
         safety},
        {"a compaction", [&] { compact_database(live(), kPassword); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putInLogMode(livePath());
        program.addSwimmer(QStringLiteral("Walter"), QStringLiteral("Wal"));
        ASSERT_GT(QFileInfo(livePath() + "-wal").size(), 0) << "the save sits in the log";
        c.utility();
        reopen();
        const QString copy = c.copy.isEmpty() ? livePath() : c.copy;
        EXPECT_TRUE(swimmersIn(copy).contains("Walter Wal"));
        EXPECT_EQ(live().journalMode(), "delete");
        EXPECT_EQ(strayFiles({QFileInfo(good).fileName(), QFileInfo(c.copy).fileName()}),
                  QStringList());
        live().execute(QStringLiteral("DELETE FROM swimmers WHERE fullname = 'Walter Wal'"));
        QFile::remove(target);
        QFile::remove(safety);
    }
}

// While another program holds the live file open in write-ahead-log mode,
// the file cannot be set back to the program's own mode: every utility stops
// before it copies or replaces anything (a copy of the file's bytes would
// lack what the log holds; a file put in its place would be read with that
// log), and the database stays as it was.
TEST_F(MaintenanceTest, WhileAnotherProgramHoldsTheFileInLogModeEveryUtilityStops) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    Database other = Database::open(livePath(), kPassword);
    // It reads the file in that mode, and keeps it open.
    other.executeScript(
        QStringLiteral("PRAGMA journal_mode = WAL; SELECT count(*) FROM sqlite_master"));
    program.addSwimmer(QStringLiteral("Walter"), QStringLiteral("Wal"));
    for (const Utility& c : everyUtility(good, target, safety)) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.run), kHeldInLogMode);
        reopen();
        EXPECT_EQ(swimmers(live()), (QStringList{"Ann Lee", "Walter Wal"}));
        EXPECT_EQ(strayFiles({QFileInfo(good).fileName(), kDatabaseFileName + "-wal",
                              kDatabaseFileName + "-shm"}),
                  QStringList());
    }
    other.close();
    EXPECT_EQ(swimmersIn(backUp(QStringLiteral("04-03-26-09-00-00swimming.MDB"))),
              (QStringList{"Ann Lee", "Walter Wal"}));
}

// While another program holds the file in the program's own mode (the
// engine's shell after BEGIN EXCLUSIVE), every utility stops and says the file
// is locked, not that its journal mode is another program's; once the other
// program lets go, each one works.
TEST_F(MaintenanceTest, WhileAnotherProgramHoldsTheFileEveryUtilityStopsAndSaysItIsLocked) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    AnotherProgramHolding other(program);
    for (const Utility& c : everyUtility(good, target, safety)) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.run),
                  "The database file is locked by another program, so nothing was done. Close "
                  "that program, then try again.");
        EXPECT_EQ(strayFiles({QFileInfo(good).fileName()}), QStringList());
    }
    other.letGo();
    reopen();
    for (const Utility& c : everyUtility(good, target, safety)) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.run), QString());
        reopen();
    }
    EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
}

// The same when the program has not read the file since the other program put
// it in that mode: its connection, still taking the file to be in the
// program's own mode, must not copy it or put a file in its place.
TEST_F(MaintenanceTest, AFileAnotherProgramPutInLogModeUnreadSinceStopsEveryUtility) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    for (const Utility& c : everyUtility(good, target, safety)) {
        SCOPED_TRACE(c.what);
        live().close();
        reopen();
        ASSERT_EQ(live().journalMode(), "delete");
        {
            Database other = Database::open(livePath(), kPassword);
            other.executeScript(QStringLiteral(
                "PRAGMA journal_mode = WAL; INSERT INTO swimmers (christianname, surname, "
                "fullname) VALUES ('Lena', 'Log', 'Lena Log')"));
            EXPECT_EQ(refusal(c.run), kHeldInLogMode);
            EXPECT_EQ(strayFiles({QFileInfo(good).fileName(), kDatabaseFileName + "-wal",
                                  kDatabaseFileName + "-shm"}),
                      QStringList());
        }
        reopen();
        EXPECT_EQ(swimmers(live()), (QStringList{"Ann Lee", "Lena Log"}));
        live().execute(QStringLiteral("DELETE FROM swimmers WHERE fullname = 'Lena Log'"));
    }
}

// A backup with a log or journal beside it that holds what the file itself
// does not (another program stopped while it changed it) is refused: a copy of
// the file alone would lose that. The backup and its log stay as they were.
TEST_F(MaintenanceTest, ABackupWithAnUnfinishedLogBesideItIsRefusedAsItIs) {
    const QString chosen = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    leaveInLog(chosen, QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname) "
                                      "VALUES ('Lena', 'Log', 'Lena Log')"));
    const QString log = chosen + "-wal";
    const QString journal = chosen + "-journal";
    const QByteArray logBytes = file_bytes(log);
    const QByteArray chosenBytes = file_bytes(chosen);
    const QByteArray before = file_bytes(livePath());
    struct Case {
        const char* what;
        QString beside;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a log holding a save", log, logBytes},
        {"the journal of a change cut short", journal,
         QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8) + QByteArray(504, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(log);
        write_file(c.beside, c.bytes);
        EXPECT_EQ(refusal([&] { restore_database(live(), chosen, safety, kPassword); }),
                  QStringLiteral("01-03-26-09-00-00swimming.MDB cannot be restored as it is: "
                                 "beside it lies %1, left by a program that was changing a "
                                 "database, so the file alone may not hold all of its data. Only "
                                 "if the program that made this backup left it there, open the "
                                 "backup once with that program and close it again, then restore "
                                 "it. If %1 came from elsewhere (another database's, copied along "
                                 "with it), move it out of the folder, then restore the backup: "
                                 "opened with it, the backup would be destroyed.")
                      .arg(QFileInfo(c.beside).fileName()));
        EXPECT_TRUE(live().isOpen());
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(file_bytes(chosen), chosenBytes);
        EXPECT_EQ(file_bytes(c.beside), c.bytes);
        EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName(), QFileInfo(c.beside).fileName()}),
                  QStringList());
    }
}

// Another database's journal of a change cut short, or its log, put beside
// the live file while the program runs (a sync program, a copy by hand): the
// connection's next read would play it into the file. Every utility first
// makes the start's check of what lies beside the file and stops, naming it,
// before it reads or replaces the file; the file and what lies beside it stay
// as they were, and once it is moved away the utility works.
TEST_F(MaintenanceTest, AnotherDatabasesJournalOrLogBesideTheLiveFileStopsEveryUtility) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    const struct {
        const char* what;
        QString suffix;
        QByteArray bytes;
        QString found;  // what the engine finds of the file with it
    } besides[] = {
        {"a journal", QStringLiteral("-journal"), another_databases_journal(),
         QStringLiteral("cannot be read with the database password")},
        {"a log", QStringLiteral("-wal"), another_databases_log(),
         QStringLiteral("is damaged: not every part of it can be read")},
    };
    for (const auto& beside : besides) {
        const QString path = livePath() + beside.suffix;
        const QString name = kDatabaseFileName + beside.suffix;
        for (const Utility& c : everyUtility(good, target, safety)) {
            SCOPED_TRACE(std::string(beside.what) + ", " + c.what);
            reopen();
            EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"}) << "read before it came";
            write_file(path, beside.bytes);
            const QByteArray before = file_bytes(livePath());

            EXPECT_EQ(refusal(c.run),
                      QStringLiteral("Nothing was done to the database file %1: beside it lies "
                                     "%2, left by a program that was changing a database, and "
                                     "with it the file %3. Both files have been left as they "
                                     "were. If %2 does not belong to this database (a copy from "
                                     "another computer or a folder kept in step by a sync "
                                     "program can leave one there), move it out of the folder, "
                                     "then try again.")
                          .arg(livePath(), name, beside.found));
            EXPECT_EQ(file_bytes(livePath()), before);
            EXPECT_EQ(file_bytes(path), beside.bytes);
            EXPECT_EQ(strayFiles({QFileInfo(good).fileName(), name}), QStringList());

            ASSERT_TRUE(QFile::remove(path));
            EXPECT_EQ(refusal(c.run), "");
            reopen();
            EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
            QFile::remove(target);
            QFile::remove(safety);
        }
    }
}

// What lies beside a backup but holds nothing the file lacks does not stop it:
// an empty log, or a journal whose change was finished (its mark cleared).
// Both stay as they were.
TEST_F(MaintenanceTest, ABackupWithAFinishedLogBesideItIsRestored) {
    const QString chosen = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    struct Case {
        const char* what;
        QString beside;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"an empty log", chosen + "-wal", QByteArray()},
        {"a finished journal", chosen + "-journal", QByteArray(512, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        write_file(c.beside, c.bytes);
        EXPECT_EQ(refusal([&] { restore_database(live(), chosen, safety, kPassword); }), "");
        reopen();
        EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
        EXPECT_EQ(file_bytes(c.beside), c.bytes);
        QFile::remove(c.beside);
        QFile::remove(safety);
    }
}

// The chosen file is opened by its address, in which these characters would
// otherwise end the path or stand for others.
TEST_F(MaintenanceTest, ABackupInAFolderWhoseNameHoldsMarksOfAnAddressIsRestored) {
    const QString safety = inFolder(QStringLiteral("safety") + kDatabaseFileName);
    for (const char* name : {"back ups", "club #1", "why?", "50%25", "%41 #b?c d"}) {
        SCOPED_TRACE(name);
        const QString folder = inFolder(QString::fromUtf8(name));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString chosen = folder + QStringLiteral("/01-03-26-09-00-00swimming.MDB");
        back_up_database(live(), chosen, kPassword);
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        EXPECT_EQ(refusal([&] { restore_database(live(), chosen, safety, kPassword); }), "");
        reopen();
        EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
        QFile::remove(safety);
    }
}

// Each check of a chosen file refuses with its own reason; the live file is
// not touched, and nothing is copied.
TEST_F(MaintenanceTest, ARefusedRestoreSaysWhyAndLeavesTheLiveFileByteForByte) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    QByteArray damaged = file_bytes(good);
    ASSERT_GT(damaged.size(), 8 * 1024);
    damaged.replace(5 * 1024, 1024, QByteArray(1024, 'x'));

    QTemporaryDir elsewhere;
    Database otherPassword =
        Database::open(elsewhere.filePath(QStringLiteral("other")), QStringLiteral("OTHER12"),
                       Database::Mode::CreateIfMissing);
    create_delivered_tables(otherPassword);
    otherPassword.close();
    Database otherTables = Database::open(elsewhere.filePath(QStringLiteral("tables")), kPassword,
                                          Database::Mode::CreateIfMissing);
    otherTables.executeScript(QStringLiteral("CREATE TABLE notes (text TEXT)"));
    otherTables.close();
    // A backup of this database that another program has added to.
    const auto added = [&](const char* name, const char* script) {
        const QString path = elsewhere.filePath(QString::fromLatin1(name));
        QFile::copy(good, path);
        Database db = Database::open(path, kPassword);
        db.executeScript(QString::fromLatin1(script));
        db.close();
        return file_bytes(path);
    };

    const QString notOurs = QStringLiteral("chosenswimming.MDB is not a Kestrova database: ");
    const QString unreadable = QStringLiteral(
        "chosenswimming.MDB cannot be read with the database password: it is damaged, it was made "
        "with another password, or it is not a Kestrova database.");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString reason;
    };
    const Case cases[] = {
        {"empty", QByteArray(), notOurs + "it is empty."},
        {"cut short", file_bytes(good).left(3000),
         "chosenswimming.MDB is not a whole database file: it is damaged, or it is not a "
         "Kestrova database."},
        {"plain SQLite", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0'),
         notOurs + "it is not encrypted."},
        {"another password", file_bytes(elsewhere.filePath(QStringLiteral("other"))), unreadable},
        {"damaged", damaged, unreadable},
        {"other tables", file_bytes(elsewhere.filePath(QStringLiteral("tables"))),
         notOurs + "it does not hold Kestrova's tables."},
        // A trigger that empties the user's times as the next time is saved.
        {"a trigger",
         added("trigger",
               "CREATE TRIGGER wipe AFTER INSERT ON times BEGIN DELETE FROM times WHERE "
               "fullname = NEW.fullname AND counter <> NEW.counter; END"),
         notOurs + "it holds the trigger \"wipe\", which Kestrova does not make."},
        {"a view", added("view", "CREATE VIEW every_time AS SELECT * FROM times"),
         notOurs + "it holds the view \"every_time\", which Kestrova does not make."},
        {"an extra table", added("table", "CREATE TABLE notes (text TEXT)"),
         notOurs + "it holds the table \"notes\", which Kestrova does not make."},
    };
    const QString chosen = inFolder(QStringLiteral("chosen") + kDatabaseFileName);
    const QString safety = inFolder(QStringLiteral("safety") + kDatabaseFileName);
    const QByteArray before = file_bytes(livePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(chosen, c.bytes);
        EXPECT_EQ(refusal([&] { restore_database(live(), chosen, safety, kPassword); }), c.reason);
        reopen();
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(file_bytes(chosen), c.bytes) << "the chosen file is not changed";
        EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName(), QFileInfo(good).fileName()}),
                  QStringList())
            << "no safety copy and no working copy";
    }
}

TEST_F(MaintenanceTest, ARestoreStoppedAtAnyStepLeavesTheLiveFileByteForByte) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    const QByteArray before = file_bytes(livePath());
    const QString safety = inFolder(QStringLiteral("safety") + kDatabaseFileName);
    for (MaintenanceStep step : {MaintenanceStep::CopyWritten, MaintenanceStep::CopyChecked,
                                 MaintenanceStep::LiveClosed}) {
        SCOPED_TRACE(int(step));
        expectStopped([&] { restore_database(live(), good, safety, kPassword, stopAt(step)); });
        reopen();
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(swimmers(live()), (QStringList{"Ann Lee", "Bob Ray"}));
        QFile::remove(safety);
        EXPECT_EQ(strayFiles({QFileInfo(good).fileName()}), QStringList());
    }
}

TEST_F(MaintenanceTest, CompactionShrinksTheFileAndKeepsEveryRow) {
    {
        Transaction tx(live());
        for (int i = 0; i < 400; ++i) {
            program.addTime(QStringLiteral("Ann Lee"), QStringLiteral("Backstroke"), 200,
                            QStringLiteral("LC"), 15000 + i, QDate(2025, 1, 1).addDays(i));
        }
        tx.commit();
    }
    live().execute(QStringLiteral("DELETE FROM times WHERE stroke = ?"),
                   QStringLiteral("Backstroke"));
    ASSERT_EQ(file_version(live()), kNewestFileVersion);
    const qint64 before = QFileInfo(livePath()).size();
    const auto indexCount = [this] {
        Statement indexes = live().prepare(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'kestrova%'"));
        return indexes.next() ? indexes.integer(0) : -1;
    };
    const qint64 indexesBefore = indexCount();
    ASSERT_GT(indexesBefore, 0);

    compact_database(live(), kPassword);
    {
        // The file itself, before an upgrade could mend it.
        Database compacted = Database::open(livePath(), kPassword);
        EXPECT_EQ(file_version(compacted), kNewestFileVersion) << "the upgrade's record is kept";
    }
    reopen();
    EXPECT_LT(QFileInfo(livePath()).size(), before);
    EXPECT_EQ(count(live(), QStringLiteral("times")), 1);
    EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
    EXPECT_EQ(indexCount(), indexesBefore) << "every index of the program is kept";
    // A new time still gets a key above every key ever given.
    const qint64 key = program.addTime(QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), 50,
                                       QStringLiteral("SC"), 3000, QDate(2026, 3, 2));
    EXPECT_EQ(key, 402);
    EXPECT_EQ(strayFiles(), QStringList());
}

TEST_F(MaintenanceTest, ACompactionStoppedAtAnyStepLeavesTheLiveFileByteForByte) {
    const QByteArray before = file_bytes(livePath());
    for (MaintenanceStep step : {MaintenanceStep::CopyWritten, MaintenanceStep::CopyChecked,
                                 MaintenanceStep::LiveClosed}) {
        SCOPED_TRACE(int(step));
        expectStopped([&] { compact_database(live(), kPassword, stopAt(step)); });
        reopen();
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(strayFiles(), QStringList()) << "the compacted copy goes";
    }
}

TEST_F(MaintenanceTest, AFileLeftByAnEarlierCompactionIsReportedAndKept) {
    const QString stale = compaction_file_path(livePath());
    write_file(stale, "maybe the only copy of someone's data");
    const QByteArray before = file_bytes(livePath());
    try {
        compact_database(live(), kPassword);
        ADD_FAILURE() << "compacted";
    } catch (const MaintenanceError& error) {
        EXPECT_TRUE(error.reason().contains(stale)) << error.reason().toStdString();
    }
    EXPECT_TRUE(live().isOpen());
    EXPECT_EQ(file_bytes(stale), "maybe the only copy of someone's data");
    EXPECT_EQ(file_bytes(livePath()), before);
}

TEST_F(MaintenanceTest, ACopyCutShortByAFullDiskSaysWhyAndLeavesTheLiveFileAsItWas) {
    addCvEntries(1500);
    const QString chosen = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    const qint64 limit = QFileInfo(chosen).size() / 2;
    const QByteArray before = file_bytes(livePath());
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"restore", [&] { restore_database(live(), chosen, safety, kPassword); }},
        {"backup", [&] { back_up_database(live(), target, kPassword); }},
        {"compaction", [&] { compact_database(live(), kPassword); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        {
            FileSizeLimit full(limit);
            reason = refusal(c.run);
        }
        EXPECT_TRUE(reason.contains(tooLarge)) << "the write's own cause: " << reason.toStdString();
        EXPECT_FALSE(reason.contains(QStringLiteral("password"))) << "the file is not blamed";
        reopen();
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName()}), QStringList()) << "nothing left";
    }
}

// A file that is not a database is refused from what its start shows, before
// any of it is copied; the limit keeps a copy begun by mistake short.
TEST_F(MaintenanceTest, AChosenFileIsCheckedBeforeItIsCopied) {
    const QString good = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    QTemporaryDir elsewhere;
    {
        Database other = Database::open(elsewhere.filePath(QStringLiteral("other")),
                                        QStringLiteral("OTHER12"), Database::Mode::CreateIfMissing);
        create_delivered_tables(other);
    }
    const qint64 twoGigabytes = qint64(2) << 30;
    const QString unreadable = QStringLiteral(
        "chosenswimming.MDB cannot be read with the database password: it is damaged, it was made "
        "with another password, or it is not a Kestrova database.");
    struct Case {
        const char* what;
        std::function<void(QFile&)> make;
        QString reason;
    };
    const Case cases[] = {
        {"2 GB of nothing", [&](QFile& file) { file.resize(twoGigabytes); }, unreadable},
        {"2 GB, random bytes first",
         [&](QFile& file) {
             QByteArray start(64 * 1024, '\0');
             for (int i = 0; i < start.size(); ++i) start[i] = char((i * 7919 + 13) % 251);
             file.write(start);
             file.resize(twoGigabytes);
         },
         unreadable},
        {"a backup cut short", [&](QFile& file) { file.write(file_bytes(good).left(3000)); },
         "chosenswimming.MDB is not a whole database file: it is damaged, or it is not a "
         "Kestrova database."},
        {"another password",
         [&](QFile& file) { file.write(file_bytes(elsewhere.filePath(QStringLiteral("other")))); },
         unreadable},
    };
    const QString chosen = inFolder(QStringLiteral("chosen") + kDatabaseFileName);
    const QString safety = inFolder(QStringLiteral("safety") + kDatabaseFileName);
    const QByteArray before = file_bytes(livePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile file(chosen);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            c.make(file);
        }
        QList<MaintenanceStep> steps;
        QString reason;
        {
            FileSizeLimit limit(1 << 20);
            reason = refusal(
                [&] { restore_database(live(), chosen, safety, kPassword, recordInto(steps)); });
        }
        EXPECT_EQ(reason, c.reason);
        EXPECT_TRUE(steps.isEmpty()) << "refused before a copy was made";
        EXPECT_TRUE(live().isOpen());
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName(), QFileInfo(good).fileName()}),
                  QStringList());
        QFile::remove(chosen);
    }
}

TEST_F(MaintenanceTest, WhatAnEarlierRunLeftIsRemovedByTheNextRunOfThatUtility) {
    const QString part = QStringLiteral("05-03-26-14-07-09swimming.MDB.part");
    const QString working = QStringLiteral("swimming.MDB.restore");
    const QString compacted = QStringLiteral("tmpswimming.MDB");
    // Each with the journal, the log and the log's index the engine may leave.
    const QStringList beside = {"-journal", "-wal", "-shm"};
    QStringList left;
    for (const QString& name : {part, working, compacted}) {
        left << name;
        for (const QString& end : beside) left << name + end;
    }
    const QStringList users = {QStringLiteral("01-03-26-09-00-00swimming.MDB"),
                               QStringLiteral("notes.part"), QStringLiteral("swimming.MDB.part"),
                               QStringLiteral("tmpswimming.MDB.txt")};
    struct Case {
        MaintenanceUtility utility;
        QStringList removed;
    };
    const Case cases[] = {
        {MaintenanceUtility::Backup, {part}},
        {MaintenanceUtility::Restore, {part, working}},
        {MaintenanceUtility::Compaction, {compacted}},
    };
    const QByteArray before = file_bytes(livePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.utility));
        for (const QString& name : left + users) write_file(inFolder(name), "left");
        EXPECT_EQ(remove_leftovers(livePath(), c.utility), c.removed);
        for (const QString& name : c.removed) {
            EXPECT_FALSE(QFile::exists(inFolder(name))) << name.toStdString();
            for (const QString& end : beside) {
                EXPECT_FALSE(QFile::exists(inFolder(name + end))) << (name + end).toStdString();
            }
        }
        for (const QString& name : users) {
            EXPECT_EQ(file_bytes(inFolder(name)), "left") << "not the program's own";
        }
        EXPECT_EQ(file_bytes(livePath()), before);
        for (const QString& name : left + users) QFile::remove(inFolder(name));
    }
    EXPECT_EQ(remove_leftovers(livePath(), MaintenanceUtility::Compaction), QStringList())
        << "nothing left, nothing said";

    // What will not go is not said to be removed, and stays as it was.
    for (const QString& name : left) write_file(inFolder(name), "left");
    {
        FileFault stays(FileCall::Remove, EACCES, QStringLiteral("MDB.part"));
        EXPECT_EQ(remove_leftovers(livePath(), MaintenanceUtility::Restore), QStringList{working});
        EXPECT_EQ(stays.failures(), 1);
    }
    EXPECT_EQ(file_bytes(inFolder(part)), "left");
}

TEST_F(MaintenanceTest, AFileOfANewerProgramIsRefusedAtStartAndAtRestoreAndLeftAsItIs) {
    const QString newer = inFolder(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    back_up_database(live(), newer, kPassword);
    {
        Database db = Database::open(newer, kPassword);
        db.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(kNewestFileVersion + 1));
    }
    const QByteArray newerBytes = file_bytes(newer);
    const QByteArray before = file_bytes(livePath());
    const QString versions = QStringLiteral("version %1").arg(kNewestFileVersion + 1);
    const QString known = QStringLiteral("version %1").arg(kNewestFileVersion);

    const QString reason = refusal([&] {
        restore_database(live(), newer, inFolder(QStringLiteral("safety") + kDatabaseFileName),
                         kPassword);
    });
    EXPECT_EQ(reason, QStringLiteral("01-03-26-09-00-00swimming.MDB cannot be restored: it was "
                                     "written by a newer version of Kestrova: it is a file of "
                                     "version %1, and this version of Kestrova reads files up to "
                                     "version %2.")
                          .arg(kNewestFileVersion + 1)
                          .arg(kNewestFileVersion));
    EXPECT_TRUE(live().isOpen());
    EXPECT_EQ(file_bytes(livePath()), before);
    EXPECT_EQ(file_bytes(newer), newerBytes);
    EXPECT_EQ(strayFiles({QFileInfo(newer).fileName()}), QStringList());

    // The same file as the live one, at start.
    live().close();
    ASSERT_TRUE(QFile::remove(livePath()));
    ASSERT_TRUE(QFile::copy(newer, livePath()));
    try {
        open_database(program.folder(), kPassword);
        ADD_FAILURE() << "opened";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.description().contains(versions) && error.description().contains(known))
            << error.what();
    }
    EXPECT_EQ(file_bytes(livePath()), newerBytes);
}

// Flips bytes inside one page of a database file, 20 pages before its end.
void damageDeepPage(const QString& path) {
    QByteArray bytes = file_bytes(path);
    const int pageSize = 1024;
    ASSERT_EQ(bytes.size() % pageSize, 0);
    const int start = (int(bytes.size()) / pageSize - 20) * pageSize;
    for (int i = start + 100; i < start + 400; ++i) bytes[i] = char(bytes[i] ^ 0x55);
    write_file(path, bytes);
}

// The damage is in a CV page near the end of the file, which neither opening
// the file nor bringing it up to date reads: only the whole-file check finds it.
TEST_F(MaintenanceTest, ABackupDamagedDeepInATableIsRefusedAndTheLiveFileKept) {
    addCvEntries(600);
    const QString backup = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    damageDeepPage(backup);
    const QByteArray before = file_bytes(livePath());

    const QString reason = refusal([&] {
        restore_database(live(), backup, inFolder(QStringLiteral("safety") + kDatabaseFileName),
                         kPassword);
    });
    EXPECT_EQ(reason,
              "01-03-26-09-00-00swimming.MDB is damaged: not every part of it can be read.");
    reopen();
    EXPECT_EQ(file_bytes(livePath()), before);
    EXPECT_EQ(strayFiles({QFileInfo(backup).fileName()}), QStringList());

    // A backup's own copy damaged on its way to the disk is never named.
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    EXPECT_FALSE(refusal([&] {
                     back_up_database(live(), target, kPassword, [&](MaintenanceStep step) {
                         if (step == MaintenanceStep::CopyWritten) damageDeepPage(target + ".part");
                     });
                 }).isEmpty());
    EXPECT_EQ(strayFiles({QFileInfo(backup).fileName()}), QStringList());
}

TEST_F(MaintenanceTest, ACompactedCopyThatLostARowIsRefused) {
    addCvEntries(50);
    const QByteArray before = file_bytes(livePath());
    const QString reason = refusal([&] {
        compact_database(live(), kPassword, [&](MaintenanceStep step) {
            if (step != MaintenanceStep::CopyWritten) return;
            Database copy = Database::open(compaction_file_path(livePath()), kPassword);
            copy.executeScript(QStringLiteral("DELETE FROM cvdata WHERE cvid = 17"));
        });
    });
    EXPECT_TRUE(reason.contains(QStringLiteral("rows"))) << reason.toStdString();
    reopen();
    EXPECT_EQ(file_bytes(livePath()), before);
    EXPECT_EQ(count(live(), QStringLiteral("cvdata")), 50);
    EXPECT_EQ(strayFiles(), QStringList()) << "the compacted copy goes";
}

// Every call by which a utility writes, syncs, closes, renames or removes a
// file may fail: each stops the utility with the failure's cause, leaves no
// file at the target and the live file byte for byte. The compacted copy is
// written by the database engine, so its writes and syncs fail in the engine.
TEST_F(MaintenanceTest, EveryFailingFileCallStopsTheUtilityWithItsCause) {
    // Large enough that the engine writes the compacted copy while it exports,
    // not only as it ends.
    addCvEntries(12000);
    const QString chosen = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    const QString working = livePath() + QStringLiteral(".restore");
    const QString compacted = compaction_file_path(livePath());
    const auto backUpToTarget = [&] { back_up_database(live(), target, kPassword); };
    const auto restoreChosen = [&] { restore_database(live(), chosen, safety, kPassword); };
    const auto compact = [&] { compact_database(live(), kPassword); };
    const auto why = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    const QString backupFile = QStringLiteral("The backup 02-03-26-09-00-00swimming.MDB");
    const QString copyFile = QStringLiteral("The copy of 01-03-26-09-00-00swimming.MDB");
    const QString unwritten = QStringLiteral(" could not be written (%1).").arg(why(EIO));
    const QString full = QStringLiteral(" could not be written: the disk is full.");
    const QString leftStale = QStringLiteral(
        "The file %1, left by an earlier attempt, could not be removed (%2). It "
        "has been left as it is, and so has the database.");
    const QString notPlaced = QStringLiteral("The new file could not be put in place as %1 (%2).");

    struct Case {
        const char* what;
        FileCall call;
        int error;
        QString nameEnd;  // of the file whose calls fail
        std::function<void()> utility;
        QString reason;
        QString stale = {};  // a file left by an earlier attempt, there before
        QStringList left = {};
    };
    const Case cases[] = {
        {"backup: a write fails", FileCall::Write, EIO, ".part", backUpToTarget,
         backupFile + unwritten},
        {"backup: the disk is full", FileCall::Write, ENOSPC, ".part", backUpToTarget,
         backupFile + full},
        {"backup: a write writes nothing", FileCall::WriteNothing, 0, ".part", backUpToTarget,
         backupFile + full},
        {"backup: fsync fails", FileCall::Fsync, EIO, ".part", backUpToTarget,
         backupFile + unwritten},
        {"backup: close fails", FileCall::Close, EIO, ".part", backUpToTarget,
         backupFile + unwritten},
        {"backup: the rename fails", FileCall::Rename, EACCES, "02-03-26-09-00-00swimming.MDB",
         backUpToTarget, notPlaced.arg(target, why(EACCES))},
        {"backup: a stale copy will not go", FileCall::Remove, EACCES, ".part", backUpToTarget,
         leftStale.arg(target + ".part", why(EACCES)), target + ".part"},
        {"restore: a write fails", FileCall::Write, EIO, ".restore", restoreChosen,
         copyFile + unwritten},
        {"restore: a write writes nothing", FileCall::WriteNothing, 0, ".restore", restoreChosen,
         copyFile + full},
        {"restore: fsync fails", FileCall::Fsync, EIO, ".restore", restoreChosen,
         copyFile + unwritten},
        {"restore: close fails", FileCall::Close, EIO, ".restore", restoreChosen,
         copyFile + unwritten},
        {"restore: the safety copy's write fails", FileCall::Write, EIO, ".part", restoreChosen,
         QStringLiteral("The backup 03-03-26-09-00-00swimming.MDB") + unwritten},
        // The last step: the safety copy is made, then the working copy is not
        // renamed over the live file.
        {"restore: the rename fails",
         FileCall::Rename,
         EACCES,
         "/" + kDatabaseFileName,
         restoreChosen,
         notPlaced.arg(livePath(), why(EACCES)),
         {},
         {safety}},
        {"restore: a stale copy will not go", FileCall::Remove, EACCES, ".restore", restoreChosen,
         leftStale.arg(working, why(EACCES)), working},
        {"compaction: close fails", FileCall::Close, EIO, "tmp" + kDatabaseFileName, compact,
         "The compacted copy" + unwritten},
        {"compaction: the rename fails", FileCall::Rename, EACCES, "/" + kDatabaseFileName, compact,
         notPlaced.arg(livePath(), why(EACCES))},
        // As the screen runs it: what an earlier compaction left is removed first.
        {"compaction: a stale copy will not go", FileCall::Remove, EACCES,
         "tmp" + kDatabaseFileName,
         [&] {
             EXPECT_EQ(remove_leftovers(livePath(), MaintenanceUtility::Compaction), QStringList())
                 << "not said to be removed";
             compact();
         },
         QStringLiteral("The file %1 is left from an earlier compaction. It has been left as it "
                        "is, and so has the database: move it out of the folder, then compact "
                        "again.")
             .arg(compacted),
         compacted},
    };
    const QByteArray before = file_bytes(livePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.stale.isEmpty()) write_file(c.stale, "left by an attempt cut short");
        {
            FileFault fault(c.call, c.error, c.nameEnd);
            EXPECT_EQ(refusal(c.utility), c.reason);
            EXPECT_GT(fault.failures(), 0) << "the failure was met";
        }
        reopen();
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_FALSE(anything_at(target)) << "no backup";
        QStringList left = c.left;
        if (!c.stale.isEmpty()) {
            EXPECT_EQ(file_bytes(c.stale), "left by an attempt cut short");
            left << QFileInfo(c.stale).fileName();
        }
        for (QString& name : left) name = QFileInfo(name).fileName();
        EXPECT_EQ(strayFiles(left << QFileInfo(chosen).fileName()), QStringList());
        for (const QString& name : left) {
            if (name != QFileInfo(chosen).fileName()) QFile::remove(inFolder(name));
        }
    }

    // The engine's own writes: of the compacted copy, and of a restore's
    // working copy as an older file is brought up to date, or as a copy in
    // write-ahead-log mode is read to be set back.
    const QString older = inFolder(QStringLiteral("01-01-10-08-00-00swimming.MDB"));
    {
        Database db = Database::open(older, kPassword, Database::Mode::CreateIfMissing);
        create_delivered_tables(db);
    }
    const QString logged = inFolder(QStringLiteral("04-03-26-09-00-00swimming.MDB"));
    QFile::copy(chosen, logged);
    putInLogMode(logged);
    struct EngineCase {
        const char* what;
        EngineCall call;
        int error;
        QString nameEnd;
        std::function<void()> utility;
        QString reason;
    };
    const EngineCase engineCases[] = {
        {"compaction: a write fails", EngineCall::Write, EIO, compacted, compact,
         "The compacted copy" + unwritten},
        {"compaction: the disk is full", EngineCall::DiskFull, 0, compacted, compact,
         "The compacted copy" + full},
        {"compaction: a sync fails", EngineCall::Sync, EIO, compacted, compact,
         "The compacted copy" + unwritten},
        {"restore: the disk is full", EngineCall::DiskFull, 0, working,
         [&] { restore_database(live(), older, safety, kPassword); },
         "The copy of 01-01-10-08-00-00swimming.MDB" + full},
        {"restore: the disk is full as a copy in log mode is read", EngineCall::IndexGrows, ENOSPC,
         working, [&] { restore_database(live(), logged, safety, kPassword); },
         "The copy of 04-03-26-09-00-00swimming.MDB" + full},
    };
    for (const EngineCase& c : engineCases) {
        SCOPED_TRACE(c.what);
        {
            EngineFileFault fault(c.call, c.error, c.nameEnd);
            live().close();
            reopen();
            EXPECT_EQ(refusal(c.utility), c.reason);
            EXPECT_GT(fault.failures(), 0) << "the failure was met";
            live().close();
        }
        reopen();
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName(), QFileInfo(older).fileName(),
                              QFileInfo(logged).fileName()}),
                  QStringList())
            << "nothing left";
    }
}

// A folder where a utility would write its file is named as a folder, and
// left as it is; so is the database.
TEST_F(MaintenanceTest, AFolderWhereAUtilityWritesStopsIt) {
    const QString chosen = backUp(QStringLiteral("01-03-26-09-00-00swimming.MDB"));
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QString safety = inFolder(QStringLiteral("03-03-26-09-00-00swimming.MDB"));
    const QString working = livePath() + QStringLiteral(".restore");
    const QString compacted = compaction_file_path(livePath());
    const auto backUpToTarget = [&] { back_up_database(live(), target, kPassword); };
    const auto restoreChosen = [&] { restore_database(live(), chosen, safety, kPassword); };
    const QString where = QStringLiteral(
        "%1 is a folder, where %2 is to be written. The folder has been left as it is, and so "
        "has the database: move it away, then try again.");
    const QString named = QStringLiteral(
        "%1 is a folder, so the backup cannot take its name. The folder has been left as it is, "
        "and so has the database.");
    struct Case {
        const char* what;
        QString folder;
        std::function<void()> utility;
        QString reason;
    };
    const Case cases[] = {
        {"the backup", target, backUpToTarget, named.arg(target)},
        {"the backup's copy", target + ".part", backUpToTarget,
         where.arg(target + ".part", "the backup's copy")},
        {"the restore's copy", working, restoreChosen,
         where.arg(working, "the copy of 01-03-26-09-00-00swimming.MDB")},
        {"the restore's safety copy", safety, restoreChosen, named.arg(safety)},
        {"the compacted copy", compacted, [&] { compact_database(live(), kPassword); },
         QStringLiteral("%1 is a folder, where the compaction writes its copy. The folder has "
                        "been left as it is, and so has the database: move it out of the folder, "
                        "then compact again.")
             .arg(compacted)},
    };
    const QByteArray before = file_bytes(livePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkdir(c.folder));
        write_file(c.folder + "/kept", "the user's");
        EXPECT_EQ(refusal(c.utility), c.reason);
        reopen();
        EXPECT_EQ(file_bytes(c.folder + "/kept"), "the user's");
        EXPECT_EQ(file_bytes(livePath()), before);
        EXPECT_EQ(strayFiles({QFileInfo(chosen).fileName()}), QStringList());
        ASSERT_TRUE(QDir(c.folder).removeRecursively());
    }

    // A folder chosen to restore.
    const QString folder = inFolder(QStringLiteral("old") + kDatabaseFileName);
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(refusal([&] { restore_database(live(), folder, safety, kPassword); }),
              folder + " is a folder.");
    EXPECT_TRUE(live().isOpen());
    EXPECT_EQ(file_bytes(livePath()), before);
}

// A backup is the live file exactly: a copy longer than it (as a stale copy
// written over would be) is refused, and a stale copy is never written into.
TEST_F(MaintenanceTest, ABackupIsTheLiveFileExactly) {
    const QString target = inFolder(QStringLiteral("02-03-26-09-00-00swimming.MDB"));
    const QByteArray before = file_bytes(livePath());
    EXPECT_EQ(refusal([&] {
                  back_up_database(live(), target, kPassword, [&](MaintenanceStep step) {
                      if (step != MaintenanceStep::CopyWritten) return;
                      QFile copy(target + ".part");
                      ASSERT_TRUE(copy.open(QIODevice::Append));
                      copy.write(QByteArray(1024, '\0'));
                  });
              }),
              "The copy does not read back as the database file: it was damaged on its way to "
              "the disk.");
    EXPECT_FALSE(anything_at(target));
    EXPECT_EQ(strayFiles(), QStringList());

    // A copy of a larger database, left by a backup of the same second that
    // was cut short, goes whole before the copy is made.
    write_file(target + ".part", before + before);
    back_up_database(live(), target, kPassword);
    EXPECT_EQ(file_bytes(target), before);
    EXPECT_EQ(strayFiles({QFileInfo(target).fileName()}), QStringList());
}

}  // namespace
