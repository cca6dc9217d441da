#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/Maintenance.h"
#include "store/Schema.h"
#include "support/Fixtures.h"
#include "support/TestProgram.h"

namespace {

const QString kPassword = kDefaultDatabasePassword;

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

TEST_F(MaintenanceTest, ARefusedRestoreLeavesTheLiveFileByteForByte) {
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

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"damaged", damaged},
        {"another password", file_bytes(elsewhere.filePath(QStringLiteral("other")))},
        {"other tables", file_bytes(elsewhere.filePath(QStringLiteral("tables")))},
        {"empty", QByteArray()},
        {"plain SQLite", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0')},
    };
    const QString chosen = inFolder(QStringLiteral("chosen") + kDatabaseFileName);
    const QString safety = inFolder(QStringLiteral("safety") + kDatabaseFileName);
    const QByteArray before = file_bytes(livePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(chosen, c.bytes);
        try {
            restore_database(live(), chosen, safety, kPassword);
            ADD_FAILURE() << "restored";
        } catch (const MaintenanceError& error) {
            EXPECT_TRUE(error.reason().contains(QStringLiteral("chosen") + kDatabaseFileName))
                << "names the file: " << error.reason().toStdString();
        }
        EXPECT_TRUE(live().isOpen()) << "refused before the connection was touched";
        EXPECT_EQ(file_bytes(livePath()), before);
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

    // The safety copy cannot be made (a folder holds its name): nothing is replaced.
    ASSERT_TRUE(QDir(program.folder()).mkdir(QFileInfo(safety).fileName()));
    EXPECT_THROW(restore_database(live(), good, safety, kPassword), MaintenanceError);
    reopen();
    EXPECT_EQ(file_bytes(livePath()), before);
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
    live().executeScript(QStringLiteral("PRAGMA user_version = 1"));
    const qint64 before = QFileInfo(livePath()).size();
    const auto indexCount = [this] {
        Statement indexes = live().prepare(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'kestrova%'"));
        return indexes.next() ? indexes.integer(0) : -1;
    };
    const qint64 indexesBefore = indexCount();
    ASSERT_GT(indexesBefore, 0);

    compact_database(live(), kPassword);
    reopen();
    EXPECT_LT(QFileInfo(livePath()).size(), before);
    EXPECT_EQ(count(live(), QStringLiteral("times")), 1);
    EXPECT_EQ(swimmers(live()), QStringList{"Ann Lee"});
    Statement version = live().prepare(QStringLiteral("PRAGMA user_version"));
    ASSERT_TRUE(version.next());
    EXPECT_EQ(version.integer(0), 1) << "the upgrade's record is kept";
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

}  // namespace
