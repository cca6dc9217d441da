/*
 * Tests the encrypted database layer and the way the program opens its database file.
 * open_database lays down a new encrypted file on a first start. It refuses a wrong password, a
 * file that is not one of the program's databases, a read-only file and a dangling link, leaving
 * each byte for byte as it was. Other tests cover Database, Statement and Transaction: values
 * bound rather than written into SQL, columns found by name regardless of case, statements kept
 * and reused, nested transactions that roll back as one, and a failed commit that ends its
 * transaction. Most tests use the DatabaseTest fixture's temporary folder and the database path
 * inside it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>

#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/Engine.h"
#include "store/Schema.h"
#include "support/ChildProcess.h"
#include "support/Fixtures.h"

namespace {

// A file that cannot be opened reads as empty bytes, so a missing file compares as empty.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

class DatabaseTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The database path is always derived inside this test's temporary folder.
    QString dbPath() const { return database_path(dir.path()); }
};

// A non-empty cipher version shows that the linked engine is SQLCipher, not plain SQLite.
TEST_F(DatabaseTest, SqlCipherIsLoaded) {
    EXPECT_FALSE(Database::cipherVersion().isEmpty());
}

// The engine is loaded on its first use: a library that will not load, or
// loads without the engine's functions, fails the opening as any engine error
// does, naming the library and the loader's reason.
TEST(EngineLoading, ALibraryThatWillNotLoadOrLacksTheEngineIsADbError) {
    // One library does not exist. The other is the program's own core library, which loads but
    // holds no sqlite3_ functions. Each case lists words its error must contain: the library's
    // name and the loader's own reason.
    const struct {
        QString library;
        QStringList named;
    } cases[] = {
        {QStringLiteral("libkestrova_no_such_engine.so.0"),
         {QStringLiteral("libkestrova_no_such_engine.so.0"),
          QStringLiteral("cannot open shared object file")}},
        // Our own library loads, and holds none of the engine's functions.
        {QStringLiteral(KESTROVA_PROGRAM_DIR "/libkestrova_core.so"),
         {QStringLiteral("libkestrova_core.so has no function sqlite3_"),
          QStringLiteral("undefined symbol: sqlite3_")}},
    };
    for (const auto& [library, named] : cases) {
        try {
            load_engine(library.toLocal8Bit().constData());
            // ADD_FAILURE lets the loop go on to the next library when one is wrongly accepted.
            ADD_FAILURE() << library.toStdString() << " was taken for the engine";
        } catch (const DbError& error) {
            // Both ways of failing report SQLite's can't-open code, as any engine error would.
            EXPECT_EQ(error.number(), SQLITE_CANTOPEN);
            for (const QString& words : named) {
                EXPECT_TRUE(error.description().contains(words))
                    << error.description().toStdString();
            }
            // Every loading failure also says that no database can be opened.
            EXPECT_TRUE(error.description().contains(QStringLiteral("no database can be opened")));
        }
    }
}

// A first start in an empty folder makes the file and fills it with the delivered tables and rows.
TEST_F(DatabaseTest, FirstStartLaysDownAnEncryptedDeliveredFile) {
    Database db = open_database(dir.path(), kDefaultDatabasePassword);

    const QByteArray bytes = readAll(dbPath());
    // The header of a plain SQLite file is 16 bytes, so a file longer than that has room for one.
    ASSERT_GT(bytes.size(), 16);
    // A plain SQLite file starts with this text. An encrypted one must not.
    EXPECT_FALSE(bytes.startsWith("SQLite format 3")) << "the file must be encrypted";

    // The control table must hold exactly one row with the delivered defaults.
    Statement control = db.prepare(QStringLiteral("SELECT * FROM control"));
    ASSERT_TRUE(control.next());
    EXPECT_EQ(control.text("defaultcourse"), QStringLiteral("SC"));
    EXPECT_FALSE(control.boolean("soundsoff"));
    for (const char* flag :
         {"LogSplits", "Targetsplits", "Trainingsessions", "showdistances", "showtoolbar"}) {
        EXPECT_TRUE(control.boolean(flag)) << flag;
    }
    EXPECT_TRUE(control.text("defaultswimmer").isEmpty());
    EXPECT_TRUE(control.isNull("website1"));
    EXPECT_FALSE(control.next()) << "exactly one settings row";

    Statement strokes = db.prepare(QStringLiteral("SELECT stroke FROM strokes"));
    QStringList names;
    while (strokes.next()) names << strokes.text("STROKE");
    EXPECT_EQ(names, (QStringList{"Backstroke", "Breaststroke", "Butterfly", "Freestyle",
                                  "Individual Medley"}));
    Statement distances =
        db.prepare(QStringLiteral("SELECT group_concat(distance) FROM distances"));
    ASSERT_TRUE(distances.next());
    // group_concat joins the seven distances into one comma-separated text.
    EXPECT_EQ(distances.text(0), QStringLiteral("25,50,100,200,400,800,1500"));
}

TEST_F(DatabaseTest, WrongPasswordIsNamedAndTheFileIsLeftAlone) {
    // A first open with the right password makes the file, and it is closed before its bytes are
    // kept.
    open_database(dir.path(), kDefaultDatabasePassword).close();
    const QByteArray before = readAll(dbPath());
    try {
        open_database(dir.path(), QStringLiteral("WRONG99"));
        FAIL() << "a wrong password must not open the file";
    } catch (const DbError& error) {
        // 26 is SQLITE_NOTADB, the code SQLite gives when the key does not decrypt the file.
        EXPECT_EQ(error.number(), 26);
        EXPECT_TRUE(error.description().contains(QStringLiteral("password is wrong")));
    }
    // The failed open must not have written anything to the file.
    EXPECT_EQ(readAll(dbPath()), before);
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseIsNeverOverwritten) {
    {
        QFile file(dbPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Four KiB of 'x' is neither a plain nor an encrypted database.
        file.write(QByteArray(4096, 'x'));
    }
    const QByteArray before = readAll(dbPath());
    EXPECT_THROW(open_database(dir.path(), kDefaultDatabasePassword), DbError);
    EXPECT_EQ(readAll(dbPath()), before);
}

TEST_F(DatabaseTest, AFolderThatCannotHoldTheFileIsReported) {
    try {
        // The folder's parents do not exist, so the file can be neither opened nor created.
        open_database(dir.filePath(QStringLiteral("no/such/folder")), kDefaultDatabasePassword);
        FAIL();
    } catch (const DbError& error) {
        EXPECT_TRUE(error.description().contains(QStringLiteral("could not be opened or created")));
    }
    // A folder given as spaces alone is a different failure, DatabaseFolderMissing, not an open
    // error.
    EXPECT_THROW(open_database(QStringLiteral("  "), kDefaultDatabasePassword),
                 DatabaseFolderMissing);
}

// A file that cannot be written is refused as read-only, in whatever journal
// mode another program left it; nothing is made beside it, and what lies
// there stays as it was.
TEST_F(DatabaseTest, AReadOnlyFileIsRefused) {
    struct Case {
        const char* what;
        bool logMode;
        bool withLog;
    };
    // Each case makes the file read-only in a different journal state.
    const Case cases[] = {
        {"the program's own mode", false, false},
        // As copied from a running program to a medium that cannot be written:
        // the log and the log's index beside the file, all read-only.
        {"log mode, with its log", true, true},
        {"log mode, without a log", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString path = database_path(folder.path());
        // A proper database is made and closed first, so every case starts from a file the program
        // accepts.
        open_database(folder.path(), kDefaultDatabasePassword).close();
        QStringList readOnly = {path};
        if (c.logMode) {
            // The copies are taken while the other connection is still open. Closing the last
            // connection would normally write the log back into the file and delete it.
            QTemporaryDir running;
            {
                // Another program's save, in its log as that program runs.
                Database other = Database::open(path, kDefaultDatabasePassword);
                // wal_autocheckpoint = 0 keeps the insert in the log instead of writing it into
                // the main file.
                other.executeScript(QStringLiteral(
                    "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; INSERT INTO "
                    "templates (templatename) VALUES ('logged')"));
                // The empty suffix copies the main file itself beside its log and index.
                for (const char* end : {"", "-wal", "-shm"}) {
                    QFile::copy(path + end, running.filePath(QStringLiteral("file") + end));
                }
            }
            // Without withLog, the main file is left as the closed connection left it. WAL mode
            // stays recorded in the file, but no log lies beside it.
            if (c.withLog) {
                // The live copies replace the folder's files, so the folder looks like a database
                // that another program is still writing.
                for (const char* end : {"", "-wal", "-shm"}) {
                    QFile::remove(path + end);
                    QFile::copy(running.filePath(QStringLiteral("file") + end), path + end);
                }
                readOnly << path + "-wal" << path + "-shm";
            }
        }
        // Names, including hidden ones, and their bytes are recorded before the open, so that
        // anything added or changed can be found afterwards.
        const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        QList<QByteArray> bytes;
        for (const QString& name : files) bytes << readAll(folder.filePath(name));
        {
            // While unwritable is alive the listed files are to refuse writes. When made() is
            // false the test is skipped, as its message says.
            const Unwritable unwritable(readOnly);
            if (!unwritable.made()) {
                GTEST_SKIP() << "this user can write a read-only file, and it cannot be made "
                                "immutable here";
            }
            try {
                open_database(folder.path(), kDefaultDatabasePassword);
                ADD_FAILURE() << "opened";
            } catch (const DbError& error) {
                // Each journal state must be refused with the same read-only code and the same
                // message naming the path.
                EXPECT_EQ(error.number(), SQLITE_READONLY);
                EXPECT_EQ(error.description(),
                          QStringLiteral("The database file %1 is read-only, so nothing could be "
                                         "saved in it.")
                              .arg(path));
            }
        }
        // This check runs after unwritable has gone, so the folder's own listing is compared with
        // the one taken before.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files)
            << "nothing made beside it";
        // Both lists are in the same order, so bytes[i] belongs to files[i].
        for (int i = 0; i < files.size(); ++i) {
            EXPECT_EQ(readAll(folder.filePath(files[i])), bytes[i]) << files[i].toStdString();
        }
    }
}

TEST_F(DatabaseTest, TheSqlcipherShellOpensTheFileWithThePassword) {
    // The test needs the sqlcipher command-line shell on the PATH and is skipped without it.
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
    if (shell.isEmpty()) GTEST_SKIP() << "the sqlcipher shell is not installed";
    open_database(dir.path(), kDefaultDatabasePassword).close();
    // Without the key the shell reads no table, says so and ends with status 1.
    const auto run = [&](const QString& script, int status) {
        ChildProcess process;
        // The child must end with this status, or the run fails.
        process.expectExitCode(status);
        process.start(shell, {dbPath()});
        // The script goes to the shell's standard input. Closing that input lets the shell end
        // after the script.
        process.write(script.toUtf8());
        process.closeWriteChannel();
        process.finish();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // Given the key first, the shell reads the delivered strokes, so other tools can open the file
    // with the same password.
    EXPECT_TRUE(run(QStringLiteral("PRAGMA key = '%1';\nSELECT stroke FROM strokes LIMIT 1;\n")
                        .arg(kDefaultDatabasePassword),
                    0)
                    .contains(QStringLiteral("Backstroke")));
    EXPECT_FALSE(run(QStringLiteral("SELECT stroke FROM strokes LIMIT 1;\n"), 1)
                     .contains(QStringLiteral("Backstroke")));
}

TEST_F(DatabaseTest, ValuesAreBoundAndColumnsFoundWithoutRegardToCase) {
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    // The name holds a quote and SQL text. Once bound as a value, it must be stored as plain
    // characters.
    const QString name = QStringLiteral("Siobhan O'Neill'); DROP TABLE times; --");
    db.execute(
        QStringLiteral("INSERT INTO templates (templatename, Bignotetemplate) VALUES (?, ?)"), name,
        QStringLiteral("4 x 100"));
    Statement q = db.prepare(QStringLiteral("SELECT * FROM templates WHERE templatename = ?"));
    q.bind(1, name.toUpper());  // text compares without regard to case
    ASSERT_TRUE(q.next());
    // The mixed-case name matches neither column name's case exactly.
    const char* const mixedCase = "TemplateName";
    EXPECT_EQ(q.text(mixedCase), name);
    EXPECT_EQ(q.text("bignotetemplate"), QStringLiteral("4 x 100"));
    // The times table still exists, so the bound text was never run as SQL.
    EXPECT_TRUE(db.tableExists(QStringLiteral("TIMES")));
    // Asking for a column the row does not have throws rather than giving an empty value.
    EXPECT_THROW(q.text("nosuchcolumn"), DbError);

    // A name is found again by the caller's text, also when the caller's
    // buffer is reused for another name.
    char asked[32] = "templatename";
    // The same buffer holds different names in turn, so each answer must follow the characters it
    // holds at the time of the call.
    EXPECT_EQ(q.text(asked), name);
    qstrcpy(asked, "BIGNOTETEMPLATE");
    EXPECT_EQ(q.text(asked), QStringLiteral("4 x 100"));
    qstrcpy(asked, "templatename");
    EXPECT_EQ(q.text(asked), name);
    qstrcpy(asked, "nosuchcolumn");
    EXPECT_THROW(q.text(asked), DbError);

    // A statement assigned another one (here a kept one, read before) finds
    // that one's columns by the same names.
    const QString renamed = QStringLiteral(
        "SELECT 'x' AS other, 'y' AS more, Bignotetemplate AS templatename FROM templates");
    {
        // This statement is used and released first, so the later prepare of the same text may
        // hand back the kept one.
        Statement before = db.prepare(renamed);
        ASSERT_TRUE(before.next());
        EXPECT_EQ(before.text("more"), QStringLiteral("y"));
    }
    // In this query, "templatename" is the third column and holds Bignotetemplate. After the
    // assignment, q must find columns in the new statement, not in its old one.
    q = db.prepare(renamed);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(mixedCase), QStringLiteral("4 x 100"));
}

// Dates are read from their stored text exactly as the general ISO reading of
// its first ten characters reads them.
TEST(StoredDate, ReadsTheFirstTenCharactersAsAnIsoDate) {
    // A date is read only from the first ten characters. Anything else, or a date that does not
    // exist such as February 30 or month 13, gives a null date.
    const struct {
        const char* stored;
        QDate expected;
    } cases[] = {
        {"2024-06-28", QDate(2024, 6, 28)},
        {"2024-06-28 10:15:00", QDate(2024, 6, 28)},
        {"2024-06-28T10:15:00", QDate(2024, 6, 28)},
        {"0001-01-01", QDate(1, 1, 1)},
        {"2024-02-30", QDate()},
        {"2024-13-01", QDate()},
        {"0000-01-01", QDate()},
        {"2024-6-28", QDate()},
        {"28/06/2024", QDate()},
        {"2024-06-2x", QDate()},
        {"2024-06", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The view covers the text without its terminating zero.
        const QByteArrayView utf8(c.stored);
        EXPECT_EQ(stored_date(utf8), c.expected);
        EXPECT_EQ(stored_date(utf8),
                  QDate::fromString(QString::fromUtf8(utf8).left(10), Qt::ISODate));
    }
    // A null view reads as a null date, like the empty text.
    EXPECT_EQ(stored_date(QByteArrayView()), QDate());
}

TEST_F(DatabaseTest, EveryConnectionHoldsOneSwimmersPages) {
    open_database(dir.path(), kDefaultDatabasePassword).close();
    Database db = Database::open(dbPath(), kDefaultDatabasePassword);
    Statement cache = db.prepare(QStringLiteral("PRAGMA cache_size"));
    ASSERT_TRUE(cache.next());
    // A negative cache_size counts KiB rather than pages, so -kPageCacheKiB means kPageCacheKiB
    // KiB.
    EXPECT_EQ(cache.integer(0), -Database::kPageCacheKiB);
}

TEST_F(DatabaseTest, ATransactionIsAllOrNothing) {
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    const auto count = [&] {
        Statement q = db.prepare(QStringLiteral("SELECT count(*) FROM templates"));
        q.next();
        return q.integer(0);
    };
    try {
        // The inner Transaction is nested in the outer one. Its commit does not reach the file on
        // its own.
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO templates (templatename) VALUES ('a')"));
        {
            Transaction inner(db);
            db.execute(QStringLiteral("INSERT INTO templates (templatename) VALUES ('b')"));
            inner.commit();
        }
        // The insert into a missing table throws before the outer commit. Leaving the block ends
        // the outer transaction without its commit, and the inner rows go with it.
        db.execute(QStringLiteral("INSERT INTO no_such_table VALUES (1)"));
        tx.commit();
    } catch (const DbError&) {
    }
    // Zero rows shows that the nested commit did not outlive the failed outer transaction.
    EXPECT_EQ(count(), 0);
    {
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO templates (templatename) VALUES ('a')"));
        tx.commit();
    }
    EXPECT_EQ(count(), 1);
    // Once committed, the connection is no longer in a transaction.
    EXPECT_FALSE(db.inTransaction());
}

QStringList templateNames(const QString& path) {
    // A new connection sees only what reached the file, not what is pending in another connection.
    Database fresh = Database::open(path, kDefaultDatabasePassword);
    Statement q = fresh.prepare(QStringLiteral("SELECT templatename FROM templates ORDER BY 1"));
    QStringList names;
    while (q.next()) names << q.text(0);
    return names;
}

// Another program holds a read transaction on the file, so a save cannot
// commit; the save waits only briefly before it gives up.
struct Reader {
    explicit Reader(const QString& path) : db(Database::open(path, kDefaultDatabasePassword)) {
        // BEGIN followed by a read holds a read lock until COMMIT. In SQLite's rollback journal
        // mode, that lock stops another connection's commit from taking the lock it needs to
        // write.
        db.executeScript(QStringLiteral("BEGIN; SELECT count(*) FROM templates;"));
    }
    void release() { db.executeScript(QStringLiteral("COMMIT")); }
    Database db;
};

TEST_F(DatabaseTest, ACommitThatFailsEndsTheTransactionSoLaterSavesAreTruthful) {
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    // A 50 ms busy timeout makes the blocked commit give up quickly instead of waiting for the
    // default time.
    sqlite3_busy_timeout(db.handle(), 50);
    const auto save = [&](const char* name) {
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO templates (templatename) VALUES (?)"), name);
        {
            Transaction inner(db);  // a helper's own transaction inside the save
            db.execute(QStringLiteral("INSERT INTO templates (templatename) VALUES (?)"),
                       QStringLiteral("%1 inner").arg(QLatin1String(name)));
            inner.commit();
        }
        tx.commit();
    };

    // The reader's lock is held through the first two saves.
    Reader reader(dbPath());
    try {
        save("first");
        FAIL() << "a save that did not reach the file must say so";
    } catch (const DbError& error) {
        // The failed commit reports SQLite's busy code, and the message names the locked file.
        EXPECT_EQ(error.number(), SQLITE_BUSY);
        EXPECT_TRUE(error.description().contains("locked by another program")) << error.what();
        EXPECT_TRUE(error.description().contains(dbPath()));
    }
    // The failed commit has ended the transaction. The next save therefore starts its own instead
    // of nesting inside a dead one.
    EXPECT_FALSE(db.inTransaction()) << "the failed transaction is over";
    // The second save also fails while the reader still holds its lock, and it reports that
    // failure itself.
    EXPECT_THROW(save("second"), DbError) << "still locked: this save reports its own failure";
    EXPECT_FALSE(db.inTransaction());

    reader.release();
    // With the lock released, the third save commits both of its rows.
    save("third");
    EXPECT_FALSE(db.inTransaction());
    // Only the third save's rows are in the file. The first and second saves, both reported as
    // failed, left nothing.
    EXPECT_EQ(templateNames(dbPath()), (QStringList{"third", "third inner"}))
        << "only what was reported saved is in the file";
    // Closing the connection changes nothing, because nothing was left pending.
    db.close();
    EXPECT_EQ(templateNames(dbPath()), (QStringList{"third", "third inner"}));
}

TEST_F(DatabaseTest, AnUpgradeWhoseCommitFailsLeavesNothingOfItInTheFile) {
    {
        // CreateIfMissing makes a new file, and create_delivered_tables fills it without upgrading
        // the schema.
        Database db =
            Database::open(dbPath(), kDefaultDatabasePassword, Database::Mode::CreateIfMissing);
        create_delivered_tables(db);
    }
    const QByteArray before = readAll(dbPath());
    Database db = Database::open(dbPath(), kDefaultDatabasePassword);
    // The short busy timeout makes the upgrade's blocked commit fail quickly.
    sqlite3_busy_timeout(db.handle(), 50);
    {
        Reader reader(dbPath());
        // The upgrade fails at its commit because the reader holds its lock, and it leaves no
        // transaction open.
        EXPECT_THROW(upgrade_schema(db), DbError);
        EXPECT_FALSE(db.inTransaction());
        reader.release();
    }
    // The file is byte for byte as before, so no part of the failed upgrade was written.
    EXPECT_EQ(readAll(dbPath()), before);
    EXPECT_FALSE(db.tableExists("personaldata"));
    upgrade_schema(db);
    // Once nothing blocks it, the same upgrade adds personaldata.
    EXPECT_TRUE(db.tableExists("personaldata"));
}

TEST_F(DatabaseTest, AFirstStartCutShortLeavesNoLiveFileAndTheNextStartClearsItsRest) {
    // What a start killed while it made the delivered file leaves behind.
    const QString unfinished = temporary_database_path(dbPath());
    for (const QString& path : {unfinished, unfinished + "-journal"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both the unfinished file and its journal hold text that is not a database.
        file.write("half a database");
    }
    // This start must make the delivered file, and remove the half-made file and its journal.
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    EXPECT_TRUE(has_delivered_tables(db));
    EXPECT_FALSE(QFileInfo::exists(unfinished));
    EXPECT_FALSE(QFileInfo::exists(unfinished + "-journal"));
}

TEST_F(DatabaseTest, FilesThatAreNotKestrovaDatabasesAreLeftByteForByte) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QString reason;  // why, as the message gives it
    };
    const QString noTables = QStringLiteral("it does not hold Kestrova's tables.");
    // Each such case makes an encrypted database under the default password with the given script,
    // so the password alone cannot tell it apart.
    const auto encrypted = [](const char* script) {
        return [script](const QString& path) {
            Database other =
                Database::open(path, kDefaultDatabasePassword, Database::Mode::CreateIfMissing);
            other.executeScript(QString::fromLatin1(script));
        };
    };
    const Case cases[] = {
        {"an empty file",
         [](const QString& path) {
             // Opening for writing and closing leaves a file of zero bytes.
             QFile file(path);
             file.open(QIODevice::WriteOnly);
         },
         noTables},
        {"a plain SQLite file",
         [](const QString& path) {
             // A database opened with the plain SQLite API and no key is written unencrypted, even
             // though it holds tables named control and swimmers.
             sqlite3* plain = nullptr;
             sqlite3_open(path.toUtf8().constData(), &plain);
             sqlite3_exec(plain, "CREATE TABLE control (x); CREATE TABLE swimmers (y);", nullptr,
                          nullptr, nullptr);
             sqlite3_close(plain);
         },
         QStringLiteral("it is not encrypted.")},
        {"another program's database under the same key",
         encrypted("CREATE TABLE invoices (number INTEGER, amount REAL);"
                   "INSERT INTO invoices VALUES (1, 9.5);"),
         noTables},
        {"a database of another schema under the same key",
         encrypted("CREATE TABLE control (defaultswimmer TEXT);"
                   "CREATE TABLE swimmers (fullname TEXT); CREATE TABLE times (counter);"),
         noTables},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        const QString path = database_path(folder.path());
        c.make(path);
        const QByteArray before = readAll(path);
        try {
            open_database(folder.path(), kDefaultDatabasePassword);
            ADD_FAILURE() << c.name << " was opened";
        } catch (const DbError& error) {
            // The whole message is compared, with the path and the reason filled in, so its
            // wording is fixed.
            EXPECT_EQ(error.description(),
                      QStringLiteral("The file %1 is not a Kestrova database: %2 It has been "
                                     "left as it was; move it out of the folder to start with a "
                                     "new, empty database.")
                          .arg(path, c.reason))
                << c.name << ": " << error.what();
        }
        EXPECT_EQ(readAll(path), before) << c.name;
        // No journal may be made beside the refused file.
        EXPECT_FALSE(QFileInfo::exists(path + "-journal")) << c.name;
    }
}

TEST_F(DatabaseTest, ADanglingLinkIsReportedAndNeitherRemovedNorFollowed) {
    const QString target = dir.filePath(QStringLiteral("elsewhere/swimming.MDB"));
    // The link points into a folder that does not exist, so it dangles.
    ASSERT_TRUE(QFile::link(target, dbPath()));
    try {
        open_database(dir.path(), kDefaultDatabasePassword);
        FAIL() << "a dangling link must not be opened";
    } catch (const DbError& error) {
        // The error names the link's target and says that the target does not exist.
        EXPECT_TRUE(error.description().contains(QStringLiteral("is a link to %1, which does not "
                                                                "exist")
                                                     .arg(target)))
            << error.what();
    }
    EXPECT_EQ(QFileInfo(dbPath()).symLinkTarget(), target) << "the link is left as it was";
    EXPECT_FALSE(QFileInfo::exists(target)) << "nothing was made through the link";
    // No temporary file for a first start may be made beside the link.
    EXPECT_FALSE(QFileInfo::exists(temporary_database_path(dbPath())));
}

TEST_F(DatabaseTest, ErrorBoxTextHasTheFourExactLabels) {
    const QString text =
        dao_error_text(DbError(3024, QStringLiteral("not found"), QStringLiteral("SQLCipher")),
                       QStringLiteral("open_database"));
    // The labels are padded with spaces to the exact widths shown. Each line ends in CR LF, and
    // the text ends with a blank line.
    EXPECT_EQ(text, QStringLiteral("Error Number  :3024\r\nError Desc      :not found\r\n"
                                   "Error Source   :SQLCipher\r\nError Proc       :open_database"
                                   "\r\n\r\n"));
}

}  // namespace

namespace {

TEST(StatementReuse, KeptStatementsStayCorrect) {
    QTemporaryDir dir;
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    const QString byName = QStringLiteral("SELECT * FROM strokes WHERE stroke = ?");
    // Each call prepares the same SQL, so later calls may be handed the statement kept from an
    // earlier one.
    const auto find = [&](const QString& stroke) {
        Statement q = db.prepare(byName);
        q.bind(1, stroke);
        return q.next() ? q.text("stroke") : QString();
    };
    // The lower-case "butterfly" still finds "Butterfly", because the stroke comparison ignores
    // case.
    EXPECT_EQ(find("butterfly"), QStringLiteral("Butterfly"));
    EXPECT_EQ(find("Freestyle"), QStringLiteral("Freestyle"));
    // A reused statement keeps no binding from its last use, so an unknown stroke finds nothing.
    EXPECT_EQ(find("Crawl"), QString()) << "no binding left over from the last use";

    // The same text twice at once: each statement walks its own rows.
    Statement outer =
        db.prepare(QStringLiteral("SELECT distance FROM distances ORDER BY distance"));
    // The outer statement stays on its first row while a second statement with the same text is
    // walked.
    ASSERT_TRUE(outer.next());
    {
        Statement inner =
            db.prepare(QStringLiteral("SELECT distance FROM distances ORDER BY distance"));
        ASSERT_TRUE(inner.next());
        ASSERT_TRUE(inner.next());
        EXPECT_EQ(inner.integer("distance"), 50);
    }
    // The inner statement reached the second row, 50, but the outer one still reads its own first
    // row, 25.
    EXPECT_EQ(outer.integer("distance"), 25);

    // A kept "SELECT *" sees a column added after it was first used.
    {
        // This SELECT * is used and then released, so it may be kept for the next prepare of the
        // same text.
        Statement q = db.prepare(QStringLiteral("SELECT * FROM strokes"));
        q.next();
        q.text("stroke");
    }
    // The new column is added after that statement was first used.
    db.executeScript(QStringLiteral("ALTER TABLE strokes ADD COLUMN note TEXT"));
    Statement widened = db.prepare(QStringLiteral("SELECT * FROM strokes"));
    ASSERT_TRUE(widened.next());
    // Rows that existed before the ALTER hold NULL in the new column, and the reused statement
    // must list that column.
    EXPECT_TRUE(widened.isNull("note"));

    // Closing while a statement is still alive is harmless.
    Statement open = db.prepare(QStringLiteral("SELECT count(*) FROM times"));
    db.close();
}

}  // namespace
