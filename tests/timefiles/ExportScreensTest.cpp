/*
 * Tests the Best-Time-File and All-Times-File export screens, and the import of what they write
 * when a name breaks the name rule. The fixture seeds Siân O'Neill with a grade plus another
 * swimmer and makes her current; logTimes() adds her times and one for kAnn. create() types a
 * sender, queues an answer or a cancel on the fake file dialog and presses Cmddestination. Results
 * are checked on the written bytes, the fake message log, the file-dialog requests and the folder
 * listing. Together they show what a refused or failed export leaves behind.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include "common/SaveFile.h"
#include "support/FromMainWindow.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"
#include "timefiles/FrmExportalltimes.h"
#include "timefiles/Frmimport.h"
#include "timefiles/frmexport.h"

namespace {

// The name holds a non-ASCII letter and an apostrophe, so the expected files show her name as
// UTF-8 bytes, with the apostrophe written as it is.
const QString kSiân = QStringLiteral("Si\u00E2n O'Neill");
// Every refused or abandoned export here ends on this message.
const QString kCancelled = QStringLiteral("Operation cancelled.");

class ExportScreens : public SwimmersScreenTest {
protected:
    ExportScreens() {
        program.addSwimmer(QStringLiteral("Si\u00E2n"), QStringLiteral("O'Neill"));
        // The grade set here is the last field of the swimmer line in both files.
        db.execute(QStringLiteral("UPDATE swimmers SET Grade = 'U14' WHERE fullname = ?"), kSiân);
        // The swimmer added here is the one the swimmer lists leave out.
        addOtherSwimmer();
        app.state.current_swimmer = kSiân;
    }

    // Siân's log: a best and a slower 100 freestyle, a 1500 backstroke (not a
    // standard event) in short course, a 50 breaststroke in long course.
    void logTimes() {
        // The returned counter picks out this row alone, so only the best time carries the event,
        // position, memo and improvement.
        const qint64 best = program.addTime(kSiân, QStringLiteral("Freestyle"), 100, "SC", 6530,
                                            QDate(2026, 11, 28), QStringLiteral("Caf\u00E9 Baths"));
        db.execute(QStringLiteral("UPDATE times SET event = 'County', position = 2, memo = 'PB', "
                                  "improvement = ? WHERE counter = ?"),
                   double(130.0f / 100.0f), best);
        program.addTime(kSiân, QStringLiteral("Freestyle"), 100, "SC", 6600, QDate(2026, 10, 3));
        program.addTime(kSiân, QStringLiteral("Backstroke"), 1500, "SC", 123456, QDate(2026, 9, 1));
        program.addTime(kSiân, QStringLiteral("Breaststroke"), 50, "LC", 3500, QDate(2026, 8, 2),
                        QStringLiteral("Town"));
        // Ann's time is in the same event and course, so a file that showed it would be mixing in
        // another swimmer's times.
        program.addTime(kAnn, QStringLiteral("Freestyle"), 100, "SC", 7000, QDate(2026, 8, 2));
    }

    // Types the sender, presses the create button and answers the dialog.
    void create(QWidget* s, const QString& sender, const std::optional<QString>& path) {
        ui::type(s, "Txtsender", sender);
        // A queued cancel that no dialog takes stays waiting for the next press, as the refusal
        // test relies on.
        if (path) {
            fakes.files->answer(*path);
        } else {
            fakes.files->cancel();
        }
        ui::click(s, "Cmddestination");
    }

    static QByteArray contents(const QString& path) {
        QFile file(path);
        // A missing file reads as empty bytes, so a check on it fails by content instead of
        // throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList folderFiles() const {
        // Listing the folder before and after an export shows that no partial or temporary file
        // was left.
        return QDir(program.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    static QString status(QWidget* s) { return ui::text(s, "StatusBarexportPanel1"); }
};

// With no swimmer chosen each export opens on the swimmer list, and a refused
// create points at what is missing: the sender first, then the swimmer.
TEST_F(ExportScreens, WithoutASwimmerTheFocusPointsAtWhatIsMissing) {
    // With a current swimmer outside the list and no default, the swimmer combo opens with nothing
    // picked.
    app.state.current_swimmer = kOther;  // not one of the user's own
    program.setControl([](ControlRow& row) { row.defaultswimmer.clear(); });
    const std::function<std::unique_ptr<Screen>()> screens[] = {
        [this] { return showActiveScreen<frmexport>(); },
        [this] { return showActiveScreen<FrmExportalltimes>(); },
    };
    for (const auto& open : screens) {
        std::unique_ptr<Screen> screen = open();
        QWidget* s = screen.get();
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_EQ(ui::focused(), "CmbSwimmer");
        // With the sender empty, the sender check comes first and moves the focus to Txtsender.
        ui::keyIn(s, "Cmddestination", Qt::Key_Return);
        EXPECT_EQ(ui::focused(), "Txtsender");
        QTest::keyClicks(QApplication::focusWidget(), "Ann");
        // The log is cleared so the count covers only the second press: one refusal, the focus
        // back on the combo, and no file dialog.
        fakes.messages->clear();
        ui::keyIn(s, "Cmddestination", Qt::Key_Return);
        EXPECT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_EQ(ui::focused(), "CmbSwimmer");
        EXPECT_TRUE(fakes.files->requests.isEmpty()) << "no file is asked for";
    }
}

TEST_F(ExportScreens, EachOpensOnTheUsersOwnSwimmersWithTheSenderPreset) {
    struct Case {
        std::function<std::unique_ptr<Screen>(AppContext&)> open;
        QString title;
        QString heading;
        QString hint;
    };
    const std::vector<Case> cases = {
        {[](AppContext& a) { return ui::showActiveScreen<frmexport>(a); },
         QStringLiteral("Create a Best-Time-File."), QStringLiteral("  Create a Best-Time-File.  "),
         QStringLiteral("Select a swimmer to send times for")},
        {[](AppContext& a) { return ui::showActiveScreen<FrmExportalltimes>(a); },
         QStringLiteral("Export all Swim Times."), QStringLiteral("  Create All-Times File.  "),
         QStringLiteral("Select the swimmer who's times you want to export.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        app.state.current_swimmer = kSiân;
        std::unique_ptr<Screen> s = c.open(app);
        EXPECT_EQ(s->windowTitle(), c.title);
        EXPECT_EQ(ui::text(s.get(), "lblheading"), c.heading);
        // Both screens use help context 250.
        EXPECT_EQ(s->helpContext(), 250);
        // The imported swimmer Zed Other cannot be sent on.
        EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), (QStringList{kAnn, kBob, kSiân}));
        EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kSiân);
        EXPECT_EQ(ui::text(s.get(), "Txtsender"), kSiân);
        EXPECT_EQ(status(s.get()), c.hint);
        // The progress bar rests at 1 between exports; the best-time test shows it back at 1 after
        // writing.
        EXPECT_EQ(ui::find<QProgressBar>(s.get(), "ProgressBar1")->value(), 1);
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "Cmddestination"));

        // Another swimmer leaves the sender as it is; commas cannot be typed.
        ui::pick(s.get(), "CmbSwimmer", kBob);
        EXPECT_EQ(app.state.current_swimmer, kBob);
        EXPECT_EQ(ui::text(s.get(), "Txtsender"), kSiân);
        ui::type(s.get(), "Txtsender", QStringLiteral("Kim, coach"));
        EXPECT_EQ(ui::text(s.get(), "Txtsender"), QStringLiteral("Kim coach"));
    }
}

TEST_F(ExportScreens, TheBestTimeFileHoldsEachEventsBestCourseByCourse) {
    logTimes();
    auto s = showActiveScreen<frmexport>();
    // The path has no extension: the dialog's default "btf" is added, so the file is read back at
    // path plus ".btf". The suggested name is the full name plus ".btf".
    const QString path = program.path(QStringLiteral("sian"));
    create(s.get(), QStringLiteral("Coach Kim"), path);

    const FileRequest& request = fakes.files->requests.last();
    EXPECT_EQ(request.title,
              QStringLiteral("Select where you are going to save the Best-Times-File."));
    EXPECT_EQ(request.filter, QStringLiteral("Best-Times-File (*.btf)"));
    EXPECT_EQ(request.startFolder, QStringLiteral("Si\u00E2n O'Neill.btf"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("btf"));

    // One line per event best, short course before long: 123456 hundredths is 1234.56 s, written
    // 20:34.56. The 100 freestyle keeps only 6530, not 6600, and Ann's time is left out. Each line
    // ends in CRLF.
    const QByteArray expected =
        "File created by Kestrova on 2026-12-14-10:30:00\r\n"
        "File sent by - Coach Kim\r\n"
        "Best Times for Si\xC3\xA2n O'Neill\r\n"
        "O'Neill,Si\xC3\xA2n,Si\xC3\xA2n O'Neill,2010-05-01,F,false,,U14\r\n"
        "Si\xC3\xA2n O'Neill,Backstroke,1500,2026-09-01,20:34.56,123456,,,0,,no,no,no,SC,0\r\n"
        "Si\xC3\xA2n O'Neill,Freestyle,100,2026-11-28,01:05.30,6530,Caf\xC3\xA9 Baths,County,2,PB,"
        "no,no,no,SC,1.3\r\n"
        "Si\xC3\xA2n O'Neill,Breaststroke,50,2026-08-02,00:35.00,3500,Town,,0,,no,no,no,LC,0\r\n";
    EXPECT_EQ(contents(path + QStringLiteral(".btf")), expected);
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Best-Time-File sucessfully created."});
    EXPECT_EQ(status(s.get()), QStringLiteral("3 times written to ") +
                                   QDir::toNativeSeparators(path + QStringLiteral(".btf")));
    // Writing records ten pauses of 100 on the fake clock; afterwards the bar is back at 1 and the
    // focus is on CmdQuit.
    EXPECT_EQ(fakes.clock->pauses, QList<int>(10, 100));
    EXPECT_EQ(ui::find<QProgressBar>(s.get(), "ProgressBar1")->value(), 1);
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "CmdQuit"));
}

TEST_F(ExportScreens, TheAllTimesFileHoldsEveryTimeInTheOrderLogged) {
    logTimes();
    auto s = showActiveScreen<FrmExportalltimes>();
    // This path already ends in ".atf" and is written as given, with no extension added twice.
    const QString path = program.path(QStringLiteral("all.atf"));
    create(s.get(), QStringLiteral("Coach Kim"), path);

    EXPECT_EQ(fakes.files->requests.last().filter, QStringLiteral("All-Times-File (*.atf)"));
    // Every time appears in the order added, so both 100 freestyle swims are there, 6530 and then
    // 6600.
    const QByteArray expected =
        "File created by Kestrova on 2026-12-14-10:30:00\r\n"
        "File sent by - Coach Kim\r\n"
        "All Times for Si\xC3\xA2n O'Neill\r\n"
        "O'Neill,Si\xC3\xA2n,Si\xC3\xA2n O'Neill,2010-05-01,F,false,,U14\r\n"
        "Si\xC3\xA2n O'Neill,Freestyle,100,2026-11-28,01:05.30,6530,Caf\xC3\xA9 Baths,County,2,PB,"
        "no,no,no,SC,1.3\r\n"
        "Si\xC3\xA2n O'Neill,Freestyle,100,2026-10-03,01:06.00,6600,,,0,,no,no,no,SC,0\r\n"
        "Si\xC3\xA2n O'Neill,Backstroke,1500,2026-09-01,20:34.56,123456,,,0,,no,no,no,SC,0\r\n"
        "Si\xC3\xA2n O'Neill,Breaststroke,50,2026-08-02,00:35.00,3500,Town,,0,,no,no,no,LC,0\r\n";
    EXPECT_EQ(contents(path), expected);
    EXPECT_EQ(fakes.messages->texts(), QStringList{"All-Time-File sucessfully created."});
    EXPECT_EQ(status(s.get()),
              QStringLiteral("4 times written to ") + QDir::toNativeSeparators(path));
}

// The All-Times-File is written as the log is read, so a value it cannot carry
// is found once the file is chosen: the message names it and nothing is
// written, an existing file of that name kept as it was. The best times are
// checked before a file is chosen.
TEST_F(ExportScreens, AValueTheFileCannotCarryIsRefusedByNameAndNothingIsWritten) {
    logTimes();
    struct Case {
        const char* what;
        QString swimmer;  // the one exported
        QString refusal;
    };
    // %1 takes the value that was refused.
    const QString tail = QStringLiteral(
        ", which a time file cannot carry: \"%1\". Change it, then create the "
        "file again.");
    // Only the 50 breaststroke row gets the comma, so the refusal names that swim.
    db.execute(QStringLiteral("UPDATE times SET pool = 'Town, North' WHERE distance = 50"));
    // A swimmer stored before a comma could no longer be pasted into a name;
    // no screen changes a name, so the message does not ask for a change.
    const QString lee = QStringLiteral("Lee, Ann Plaintextova");
    // The helper stores a name that the screens' name rule would refuse.
    program.addSwimmer(QStringLiteral("Lee, Ann"), QStringLiteral("Plaintextova"));
    program.addTime(lee, QStringLiteral("Freestyle"), 100, "SC", 6530, QDate(2026, 11, 28));
    const Case cases[] = {
        {"a pool with a comma", kSiân,
         QStringLiteral("The pool of the 50 Breaststroke (LC) swim of 02/08/2026 holds a comma") +
             tail.arg(QStringLiteral("Town, North"))},
        {"a name with a comma", lee,
         QStringLiteral("The full name of the swimmer holds a comma, which a time file cannot "
                        "carry: \"%1\". A swimmer's name cannot be changed, so this swimmer's "
                        "times cannot be sent in a time file; Print-Outs can print them.")
             .arg(lee)},
    };
    const QString path = program.path(QStringLiteral("all.atf"));
    // The file exists beforehand, so each run must leave its bytes as "old file".
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.state.current_swimmer = c.swimmer;
        fakes.messages->clear();
        fakes.files->requests.clear();
        auto s = showActiveScreen<FrmExportalltimes>();
        ASSERT_EQ(ui::text(s.get(), "CmbSwimmer"), c.swimmer);
        // The yes answers the replace question, which is the first message and is skipped by
        // mid(1); the refusal therefore comes after the file was chosen.
        fakes.messages->answerYes();
        create(s.get(), QStringLiteral("Coach Kim"), path);
        EXPECT_EQ(fakes.messages->texts().mid(1), (QStringList{c.refusal, kCancelled}));
        EXPECT_EQ(contents(path), QByteArray("old file"));
        // The wider pattern would also catch a leftover file whose name begins with all.atf; only
        // the original may remain.
        EXPECT_EQ(QDir(program.folder()).entryList({QStringLiteral("*.atf*")}),
                  QStringList{QStringLiteral("all.atf")});

        fakes.messages->clear();
        auto best = showActiveScreen<frmexport>();
        create(best.get(), QStringLiteral("Coach Kim"), path);
        EXPECT_EQ(fakes.messages->texts(), (QStringList{c.refusal, kCancelled}));
        // Requests are cleared each round, so the one request is the all-times screen's: the
        // best-time screen refuses before asking for a file.
        EXPECT_EQ(fakes.files->requests.size(), 1) << "no second file is chosen";
    }
}

// A swimmer stored before names were held to the name rule, with a character
// in the name that shows nothing, is exported as stored, since no screen can
// change a name; the import of that file refuses it, naming the character.
TEST_F(ExportScreens, ANameStoredBeforeTheNameRuleIsExportedAsStored) {
    struct Case {
        const char* what;
        QString first;
        QString refusal;  // the import's
    };
    const Case cases[] = {
        // Stored while names were held to the text rule alone.
        {"a combining grapheme joiner", QStringLiteral("Zacharias\u034F"),
         QStringLiteral("This file cannot be imported: line 4 is not right. The first name "
                        "holds an invisible character (U+034F).")},
        // Stored before names were held to any rule.
        {"a zero-width space", QStringLiteral("Yara\u200B"),
         QStringLiteral("This file cannot be imported: line 3 is not right. The line holds an "
                        "invisible character (U+200B).")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = c.first + QStringLiteral(" Plaintextova");
        // Each round adds a new swimmer with the same surname; the earlier one stays stored, but
        // the current swimmer moves to the new one.
        program.addSwimmer(c.first, QStringLiteral("Plaintextova"));
        program.addTime(name, QStringLiteral("Freestyle"), 100, "SC", 6530, QDate(2026, 11, 28));
        app.state.current_swimmer = name;
        // The expected tail is the name line, the swimmer line with an empty grade, then the time
        // line; it is compared after " for ", which both file headers share.
        const QByteArray utf8 = name.toUtf8();
        const QByteArray lines = utf8 + "\r\nPlaintextova," + c.first.toUtf8() + "," + utf8 +
                                 ",2010-05-01,F,false,,\r\n" + utf8 +
                                 ",Freestyle,100,2026-11-28,01:05.30,6530,,,0,,no,no,no,SC,0\r\n";
        const std::pair<std::function<std::unique_ptr<Screen>()>, QString> screens[] = {
            {[this] { return showActiveScreen<frmexport>(); }, QStringLiteral("sent.btf")},
            {[this] { return showActiveScreen<FrmExportalltimes>(); }, QStringLiteral("sent.atf")},
        };
        for (const auto& [open, file] : screens) {
            std::unique_ptr<Screen> s = open();
            SCOPED_TRACE(s->objectName().toStdString());
            ASSERT_EQ(ui::text(s.get(), "CmbSwimmer"), name);
            fakes.messages->clear();
            const QString path = program.path(file);
            // The file is removed first so no replace question shows, which leaves the success
            // message as the only one.
            QFile::remove(path);
            create(s.get(), QStringLiteral("Coach Kim"), path);
            EXPECT_EQ(fakes.messages->texts().size(), 1);
            EXPECT_TRUE(fakes.messages->last().endsWith(QStringLiteral(" sucessfully created.")))
                << fakes.messages->last().toStdString();
            EXPECT_TRUE(contents(path).endsWith(" for " + lines)) << contents(path).toStdString();

            fakes.messages->clear();
            // Importing the file just written refuses it, naming the character's code point, then
            // cancels.
            auto import = showActiveScreen<Frmimport>();
            fakes.files->answer(path);
            ui::click(import.get(), "Cmdimport");
            EXPECT_EQ(fakes.messages->texts(),
                      (QStringList{c.refusal, QStringLiteral("Import cancelled.")}));
        }
    }
}

// A memo typed with Enter, or holding a tab, no longer stops the export, nor
// does an emoji with its presentation selector, as phone keyboards type it.
TEST_F(ExportScreens, AMemoIsExportedOnOneLineAsItWasTyped) {
    logTimes();
    struct Case {
        const char* what;
        QString memo;
        QByteArray line;  // how the time's line ends
    };
    // Each line break and tab becomes one space: "good turns\r\nslow\tfinish" is written as "good
    // turns slow finish".
    const Case cases[] = {
        {"several lines and a tab", QStringLiteral("good turns\r\nslow\tfinish"),
         "00:35.00,3500,Town,,0,good turns slow finish,no,no,no,LC,0\r\n"},
        {"an emoji with its presentation selector", QStringLiteral("\u2764\uFE0F turns"),
         "00:35.00,3500,Town,,0,\xE2\x9D\xA4\xEF\xB8\x8F turns,no,no,no,LC,0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.execute(QStringLiteral("UPDATE times SET memo = ? WHERE distance = 50"), c.memo);
        fakes.messages->clear();
        auto s = showActiveScreen<FrmExportalltimes>();
        // The case index gives each round a new name, "0.atf" then "1.atf", so no replace question
        // comes up.
        const QString path = program.path(QString::number(&c - cases) + QStringLiteral(".atf"));
        create(s.get(), QStringLiteral("Coach Kim"), path);
        EXPECT_EQ(fakes.messages->texts(), QStringList{"All-Time-File sucessfully created."});
        EXPECT_TRUE(contents(path).endsWith(c.line)) << contents(path).toStdString();
    }
}

TEST_F(ExportScreens, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    logTimes();
    const QString path = program.path(QStringLiteral("sian.btf"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();
    auto s = showActiveScreen<frmexport>();

    // A no to the replace question gives two messages, the question and the cancellation, and
    // leaves the file untouched.
    fakes.messages->answerNo();
    create(s.get(), QStringLiteral("Kim"), path);
    ASSERT_EQ(fakes.messages->shown.size(), 2);
    EXPECT_EQ(fakes.messages->shown[0].text,
              QDir::toNativeSeparators(path) +
                  QStringLiteral(" already exists.\nDo you want to replace it?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Replace file."));
    // The question opens with No as its default button.
    EXPECT_TRUE(fakes.messages->shown[0].defaultNo);
    EXPECT_EQ(fakes.messages->shown[1].text, kCancelled);
    EXPECT_EQ(contents(path), QByteArray("old file"));

    fakes.messages->clear();
    fakes.messages->answerYes();
    // The first press used up the queued file answer, so the retry needs a new one.
    fakes.files->answer(path);
    ui::click(s.get(), "Cmddestination");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Best-Time-File sucessfully created."));
    EXPECT_TRUE(contents(path).startsWith("File created by Kestrova on "));
}

TEST_F(ExportScreens, AFailedWriteSaysWhyAndLeavesNothingBehind) {
    logTimes();
    auto s = showActiveScreen<frmexport>();
    const QStringList before = folderFiles();
    // The folder does not exist, so the write fails without any dialog beyond the file request.
    const QString path = program.path(QStringLiteral("no/such/folder/sian.btf"));
    create(s.get(), QStringLiteral("Kim"), path);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    const QString told = fakes.messages->last();
    EXPECT_TRUE(told.startsWith(QStringLiteral("The Best-Times-File could not be written to ") +
                                QDir::toNativeSeparators(path) + QStringLiteral(":\n")))
        << told.toStdString();
    // Text after the first newline has to be non-empty, meaning the failure gives a reason.
    EXPECT_GT(told.size(), told.indexOf(QLatin1Char('\n')) + 1) << "the reason is given";
    EXPECT_NE(told, kCancelled);
    // The listing matches the one taken before, so the failed write left no file.
    EXPECT_EQ(folderFiles(), before);
    EXPECT_EQ(status(s.get()), QStringLiteral("Select a swimmer to send times for"));

    // A write that fails as it is committed keeps the old file whole.
    const QString existing = program.path(QStringLiteral("kept.btf"));
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old file");
    old.close();
    fakes.messages->clear();
    fakes.messages->answerYes();
    // The next commit is made to fail, so the write gets as far as replacing and stops there; the
    // existing file still reads "old file".
    fail_next_save_commits();
    fakes.files->answer(existing);
    ui::click(s.get(), "Cmddestination");
    EXPECT_TRUE(fakes.messages->last().startsWith(
        QStringLiteral("The Best-Times-File could not be written to ")));
    EXPECT_EQ(contents(existing), QByteArray("old file"));
}

TEST_F(ExportScreens, EachRefusalEndsTheExportWithNothingWritten) {
    logTimes();
    auto s = showActiveScreen<frmexport>();
    const QStringList before = folderFiles();

    // No sender: its message alone, and the focus in the box.
    create(s.get(), QString(), std::nullopt);
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"You must enter your name in the sender box before the Best-Times-File "
                          "can be created."});
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(s.get(), "Txtsender"));
    // The dialog's prepared cancel is still waiting for the next press.
    fakes.messages->clear();

    // A cancelled dialog: only the cancellation.
    ui::type(s.get(), "Txtsender", QStringLiteral("Kim"));
    ui::click(s.get(), "Cmddestination");
    EXPECT_EQ(fakes.messages->texts(), QStringList{kCancelled});
    fakes.messages->clear();

    // The database and its backups are never replaced.
    for (const QString& name :
         {QStringLiteral("swimming.MDB"), QStringLiteral("14-12-26-10-30-00swimming.mdb")}) {
        fakes.files->answer(program.path(name));
        ui::click(s.get(), "Cmddestination");
        EXPECT_EQ(
            fakes.messages->texts(),
            (QStringList{"You must select a valid location for the Best-Times-File.", kCancelled}));
        fakes.messages->clear();
    }
    EXPECT_EQ(seed::countRows(db, QStringLiteral("times")), 5) << "the database is whole";

    // A swimmer without times: no dialog at all.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    // Bob has no times, so the refusal comes before any dialog and the request count stays where
    // it was.
    const qsizetype dialogs = fakes.files->requests.size();
    ui::click(s.get(), "Cmddestination");
    EXPECT_EQ(
        fakes.messages->texts(),
        (QStringList{"There are no Personal Best Times to prepare for this swimmer.", kCancelled}));
    EXPECT_EQ(fakes.files->requests.size(), dialogs);
    EXPECT_EQ(folderFiles(), before);
}

TEST_F(ExportScreens, TheMainWindowOpensBothFromTheirMenuEntries) {
    // One description is reused for both screens; the opened list is cleared so the second check
    // sees only the second screen, and the swimmer changes to Siân.
    MainWindowOpening opening;
    opening.swimmer = kBob;
    opening.before = kAnn;
    opening.quitButton = QStringLiteral("CmdQuit");
    opening.helpContext = 250;
    opening.sound = QStringLiteral("Underwater menu popup.wav");
    opening.actions = {QStringLiteral("mnusend")};
    opening.screen = QStringLiteral("frmexport");
    opening.title = QStringLiteral("Create a Best-Time-File.");
    expectOpensFromMainWindow(app, fakes, opening);

    fakes.opener->opened.clear();
    opening.actions = {QStringLiteral("mnuexportalltimes")};
    opening.screen = QStringLiteral("FrmExportalltimes");
    opening.title = QStringLiteral("Export all Swim Times.");
    opening.swimmer = kSiân;
    expectOpensFromMainWindow(app, fakes, opening);
}

}  // namespace
