/*
 * Tests the database utilities screen Frmdatabase: backing up, restoring, and compacting and
 * repairing the live database file, plus how a restore started from the main window's menu
 * refreshes that window. The fixture fixes the fake clock, so every backup or safety copy is named
 * by a predictable stamp in front of the database file name, written as day, month, year, hour,
 * minute and second with two digits each, joined by hyphens. A restore is driven by queuing either
 * an answer or a cancel on the file-dialog fake and then clicking Restore. Tests check the message
 * boxes, the status bar, the focus and the live file's bytes, which must stay the same whenever an
 * operation is refused.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "common/DatabasePassword.h"
#include "shell/FrmMain.h"
#include "shell/Frmdatabase.h"
#include "store/DataStore.h"
#include "store/Maintenance.h"
#include "store/Schema.h"
#include "store/Swimmers.h"
#include "support/Fixtures.h"
#include "support/KilledWriters.h"
#include "support/SwimmersScreenTest.h"

namespace {

class DatabaseUtilities : public SwimmersScreenTest {
protected:
    // Every stamp the screen makes in these tests comes from this fixed moment.
    DatabaseUtilities() {
        fakes.clock->todayValue = QDate(2026, 3, 5);
        fakes.clock->timeValue = QTime(14, 7, 9);
    }

    QString livePath() const { return database_path(program.folder()); }
    // Returned with native separators, because the screen's messages show paths in that form.
    QString backupPath(const QString& stamp) const {
        return QDir::toNativeSeparators(program.path(stamp + kDatabaseFileName));
    }
    // The focused control's name.
    static QString focused() {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Restores `chosen` on a shown screen; the boxes it showed.
    QStringList restore(Frmdatabase& s, const std::optional<QString>& chosen) {
        fakes.messages->clear();
        if (chosen) {
            fakes.files->answer(*chosen);
        } else {
            fakes.files->cancel();
        }
        ui::click(&s, "Cmdrestore");
        return fakes.messages->texts();
    }
};

TEST_F(DatabaseUtilities, TheScreenAsItOpens) {
    auto s = showActiveScreen<Frmdatabase>();
    EXPECT_EQ(s->windowTitle(), "Database utilites.");
    EXPECT_EQ(ui::text(s.get(), "lblheading"), "  Database utilities.  ");
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"), "Database utilites.");
    EXPECT_EQ(ui::text(s.get(), "Lblbackup"),
              "This option creates a backup of the database into the directory " +
                  QDir::toNativeSeparators(program.folder()) +
                  " with a unique name that shows the date and time that the backup was run.");
    EXPECT_EQ(ui::text(s.get(), "Cmdbackup"), "&Back up Database.");
    EXPECT_EQ(ui::text(s.get(), "Cmdrestore"), "&Restore Database.");
    EXPECT_EQ(ui::text(s.get(), "cmdrepair"), "&Repair and Compact Database.");
    ui::click(s.get(), "Cmdhelp");
    // The Help button and F1 both open topic 700.
    QTest::keyClick(s.get(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->topics, (QList<int>{700, 700}));
}

TEST_F(DatabaseUtilities, ABackupIsNamedByTheMomentAndOpensWithThePassword) {
    auto s = showActiveScreen<Frmdatabase>();
    ui::click(s.get(), "Cmdbackup");
    const QString backup = backupPath(QStringLiteral("05-03-26-14-07-09"));
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Backup Complete.\n The database has been backed up to " + backup});
    // The copy opens with the default password, so a backup keeps the live file's password.
    Database copy = Database::open(backup, kDefaultDatabasePassword);
    EXPECT_EQ(swimmer_names(copy, SwimmerFilter::All, SwimmerOrder::ByName),
              (QStringList{kAnn, kBob}));
    // After a successful backup, the focus moves to Back.
    EXPECT_EQ(focused(), "CmdQuit") << "done: Back is next";
    // The live database stays open after the backup.
    EXPECT_TRUE(db.isOpen());
    EXPECT_TRUE(s->isVisible());
}

TEST_F(DatabaseUtilities, ARefusedRestoreSaysWhyAndLeavesTheLiveFileByteForByte) {
    auto s = showActiveScreen<Frmdatabase>();
    const QByteArray before = file_bytes(livePath());
    // The first bad candidate is a real database, named like a backup but made with another
    // password.
    const QString otherPassword =
        program.path(QStringLiteral("01-01-26-00-00-00") + kDatabaseFileName);
    {
        Database other = Database::open(otherPassword, QStringLiteral("OTHER12"),
                                        Database::Mode::CreateIfMissing);
        create_delivered_tables(other);
    }
    const QString damaged = program.path(QStringLiteral("02-01-26-00-00-00") + kDatabaseFileName);
    back_up_database(db, damaged, kDefaultDatabasePassword);
    QByteArray bytes = file_bytes(damaged);
    // The second is a real backup with 2000 bytes from offset 3000 overwritten with zeros.
    bytes.replace(3000, 2000, QByteArray(2000, '\0'));
    write_file(damaged, bytes);
    // The third is never created; its name alone does not fit the backup pattern.
    const QString renamed = program.path(QStringLiteral("my backup.db"));
    // A backup another program has given a trigger that empties a swimmer's
    // times as the next one is saved.
    const QString triggered = program.path(QStringLiteral("03-01-26-00-00-00") + kDatabaseFileName);
    back_up_database(db, triggered, kDefaultDatabasePassword);
    Database::open(triggered, kDefaultDatabasePassword)
        .executeScript(QStringLiteral(
            "CREATE TRIGGER wipe AFTER INSERT ON times BEGIN DELETE FROM times WHERE fullname = "
            "NEW.fullname AND counter <> NEW.counter; END"));

    // A cancelled dialog gives a single box.
    EXPECT_EQ(restore(*s, std::nullopt), QStringList{"Restore Cancelled."});
    // The screen first echoes the chosen path and then the refusal.
    EXPECT_EQ(restore(*s, renamed),
              (QStringList{QDir::toNativeSeparators(renamed),
                           "You may only select a valid backup of the kestrova database - called "
                           "(date-time)swimming.MDB. Restore cancelled."}));
    // For these two, only the opening of the refusal is pinned, plus the fact that a reason
    // follows, because the reason comes from the database layer.
    for (const QString& chosen : {otherPassword, damaged}) {
        const QStringList shown = restore(*s, chosen);
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[0], QDir::toNativeSeparators(chosen));
        EXPECT_TRUE(shown[1].startsWith("Restore Cancelled.\n")) << shown[1].toStdString();
        EXPECT_GT(shown[1].size(), QStringLiteral("Restore Cancelled.\n").size()) << "and why";
    }
    // The trigger is refused by name, because the screen will not restore a schema object that the
    // program itself does not create.
    EXPECT_EQ(restore(*s, triggered),
              (QStringList{QDir::toNativeSeparators(triggered),
                           "Restore Cancelled.\n03-01-26-00-00-00swimming.MDB is not a Kestrova "
                           "database: it holds the trigger \"wipe\", which Kestrova does not "
                           "make."}));
    // None of the refusals touched the live file.
    EXPECT_EQ(file_bytes(livePath()), before);
    EXPECT_EQ(swimmer_names(db, SwimmerFilter::All, SwimmerOrder::ByName),
              (QStringList{kAnn, kBob}))
        << "the database is open and as it was";
    EXPECT_EQ(focused(), "Cmdrestore") << "not done: the user may try another file";
    // A safety copy would carry the fixed clock's stamp, so its absence proves none was made.
    EXPECT_FALSE(
        QFile::exists(program.path(QStringLiteral("05-03-26-14-07-09") + kDatabaseFileName)))
        << "no safety copy of a restore that was refused";
}

// Another database's journal of a change cut short, put beside the live file
// while the screen stands: each button says so, naming it, and changes
// nothing; once it is moved away, the backup is made.
TEST_F(DatabaseUtilities, AnotherDatabasesJournalBesideTheLiveFileStopsEachButton) {
    auto s = showActiveScreen<Frmdatabase>();
    const QString good = program.path(QStringLiteral("01-03-26-09-00-00") + kDatabaseFileName);
    back_up_database(db, good, kDefaultDatabasePassword);
    // The journal sits at the live path with "-journal" appended.
    const QString journal = livePath() + "-journal";
    write_file(journal, another_databases_journal());
    const QByteArray journalBytes = file_bytes(journal);
    const QByteArray before = file_bytes(livePath());
    // The live path is put in with arg, so the text names the actual file.
    const QString why =
        QStringLiteral(
            "Nothing was done to the database file %1: beside it lies "
            "swimming.MDB-journal, left by a program that was changing a database, and "
            "with it the file cannot be read with the database password. Both files "
            "have been left as they were. If swimming.MDB-journal does not belong to "
            "this database (a copy from another computer or a folder kept in step by a "
            "sync program can leave one there), move it out of the folder, then try "
            "again.")
            .arg(livePath());

    fakes.messages->clear();
    ui::click(s.get(), "Cmdbackup");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Error occured during Backup.\n" + why});
    // After a refusal, the focus stays on the button just tried.
    EXPECT_EQ(focused(), "Cmdbackup");
    EXPECT_EQ(restore(*s, good),
              (QStringList{QDir::toNativeSeparators(good), "Restore Cancelled.\n" + why}));
    fakes.messages->clear();
    ui::click(s.get(), "cmdrepair");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Compact and repair FAILED.\n" + why});
    EXPECT_EQ(file_bytes(livePath()), before);
    // Neither the live file nor the journal is changed by any of the three buttons.
    EXPECT_EQ(file_bytes(journal), journalBytes);

    // With the journal moved away, the same backup succeeds.
    ASSERT_TRUE(QFile::remove(journal));
    fakes.messages->clear();
    ui::click(s.get(), "Cmdbackup");
    EXPECT_TRUE(fakes.messages->last().startsWith("Backup Complete."))
        << fakes.messages->last().toStdString();
    EXPECT_EQ(swimmer_names(db, SwimmerFilter::All, SwimmerOrder::ByName),
              (QStringList{kAnn, kBob}));
}

// A backup restored from the main window's menu: the window then lists the
// swimmers of the restored database, not those it showed before.
TEST_F(DatabaseUtilities, ARestoredBackupIsShownOnTheMainWindowAnew) {
    const QString backup = program.path(QStringLiteral("01-03-26-09-00-00") + kDatabaseFileName);
    back_up_database(db, backup, kDefaultDatabasePassword);
    // Cy is added after the backup, so the restored database does not hold him.
    program.addSwimmer(QStringLiteral("Cy"), QStringLiteral("Dent"));
    // Cy is made the current swimmer to show that the restore resets it.
    app.state.current_swimmer = QStringLiteral("Cy Dent");
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    EXPECT_EQ(ui::items(&window, "Cmbswimmer"), (QStringList{kAnn, kBob, "Cy Dent"}));

    fakes.opener->on("Frmdatabase", [&](Screen& s) {
        QApplication::setActiveWindow(&s);
        fakes.files->answer(backup);
        ui::click(&s, "Cmdrestore");
        EXPECT_EQ(fakes.messages->last(), "Restore complete OK.");
        ui::click(&s, "CmdQuit");
    });
    window.findChild<QAction*>("mnudatabase")->trigger();
    EXPECT_EQ(fakes.opener->opened, QStringList{"Frmdatabase"});
    EXPECT_EQ(ui::items(&window, "Cmbswimmer"), (QStringList{kAnn, kBob}));
    // The selection and the current swimmer come from the restored database's control row.
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kAnn) << "the settings' main swimmer";
    EXPECT_EQ(app.state.current_swimmer, kAnn);

    // Before restoring, the screen kept the live database under a backup name stamped with the
    // fixed moment, and it still holds Cy.
    Database safety =
        Database::open(program.path(QStringLiteral("05-03-26-14-07-09") + kDatabaseFileName),
                       kDefaultDatabasePassword);
    EXPECT_EQ(swimmer_names(safety, SwimmerFilter::All, SwimmerOrder::Stored),
              (QStringList{kAnn, kBob, "Cy Dent"}))
        << "the database as it was before, kept under a backup's name";
}

TEST_F(DatabaseUtilities, CompactionAndWhatAnEarlierRunLeftBehind) {
    auto s = showActiveScreen<Frmdatabase>();
    ui::click(s.get(), "cmdrepair");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Compacted and repaired OK."});
    EXPECT_EQ(swimmer_names(db, SwimmerFilter::All, SwimmerOrder::ByName),
              (QStringList{kAnn, kBob}))
        << "open again on the compacted file";
    EXPECT_EQ(focused(), "CmdQuit");
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"), "Database utilites.");

    // A compaction killed before its end left its new file: the next one
    // removes it, says so, and compacts.
    const QString stale = program.path(QStringLiteral("tmp") + kDatabaseFileName);
    write_file(stale, "left by a compaction that was killed");
    fakes.messages->clear();
    ui::click(s.get(), "cmdrepair");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Compacted and repaired OK."});
    // The removal is reported in the status bar and not in a box, and only the success box is
    // shown.
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"),
              "Removed tmpswimming.MDB, left by an earlier compaction that did not finish.");
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_EQ(swimmer_names(db, SwimmerFilter::All, SwimmerOrder::ByName),
              (QStringList{kAnn, kBob}));

    // A killed backup's part-made copy goes at the next backup; a name the
    // program does not make stays.
    const QString part = program.path(QStringLiteral("01-03-26-09-00-00swimming.MDB.part"));
    const QString users = program.path(QStringLiteral("my swimming.MDB.part"));
    write_file(part, "half a backup");
    write_file(users, "the user's own");
    fakes.messages->clear();
    ui::click(s.get(), "Cmdbackup");
    EXPECT_TRUE(fakes.messages->last().startsWith("Backup Complete."));
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"),
              "Removed 01-03-26-09-00-00swimming.MDB.part, left by an earlier backup that did "
              "not finish.");
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_EQ(file_bytes(users), "the user's own");

    // Nothing left: the status line is as the screen opened.
    ui::click(s.get(), "cmdrepair");
    EXPECT_EQ(ui::text(s.get(), "StatusBarexportPanel1"), "Database utilites.");

    // What cannot be removed (a folder of that name) still stops the compaction.
    ASSERT_TRUE(QDir(program.folder()).mkdir(QStringLiteral("tmp") + kDatabaseFileName));
    const QByteArray before = file_bytes(livePath());
    fakes.messages->clear();
    ui::click(s.get(), "cmdrepair");
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_EQ(fakes.messages->last(),
              "Compact and repair FAILED.\n" + stale +
                  " is a folder, where the compaction writes its copy. The folder has been left "
                  "as it is, and so has the database: move it out of the folder, then compact "
                  "again.");
    EXPECT_EQ(file_bytes(livePath()), before);
    EXPECT_EQ(focused(), "cmdrepair");
}

}  // namespace
