/*
 * Drives the two import screens through the shell's fakes. The time-file screen reads a chosen
 * file, shows its text and first three lines, then adds the file's swimmer and times. The
 * target-times screen reads a target file and, after a yes/no question, replaces one swimmer's
 * targets. ImportScreens writes files into the program's folder, primes the fake file dialog
 * before pressing the read button, and queries the store with count; TargetImport extends it by
 * seeding one target each for kAnn and kBob. Each test checks the messages shown, the progress
 * bar, which buttons are enabled, where focus lands, and the rows left in the database.
 */
#include <QAction>
#include <QDateEdit>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "shell/FrmMain.h"
#include "store/Database.h"
#include "support/FromMainWindow.h"
#include "support/Printing.h"
#include "support/SwimmersScreenTest.h"
#include "timefiles/Frmimport.h"
#include "timefiles/frmimporttargettimes.h"

namespace {

// Every read that stops short ends with this message in the tests below, and it is the only
// message after the target question is answered No; a refusal made at Save does not show it.
const QString kCancelled = QStringLiteral("Import cancelled.");

// Siân's All-Times-File as another user's export writes it.
const QByteArray kSiânFile =
    "File created by Kestrova on 2026-12-14-10:30:05\r\n"
    "File sent by - Coach Kim\r\n"
    "All Times for Si\xC3\xA2n O'Neill\r\n"
    "O'Neill,Si\xC3\xA2n,Si\xC3\xA2n O'Neill,2010-05-01,F,false,,\r\n"
    "Si\xC3\xA2n O'Neill,Freestyle,100,2026-11-28,01:05.30,6530,<b>Town</b>,,0,,no,no,no,SC,0\r\n"
    "Si\xC3\xA2n O'Neill,Backstroke,50,2026-09-01,00:35.00,3500,,,0,,no,no,no,LC,0\r\n";

// Fixture for both screens, built on SwimmersScreenTest's program, db and fakes; its store already
// holds kAnn and kBob, the two names the swimmer lists below show.
class ImportScreens : public SwimmersScreenTest {
protected:
    // Writes the bytes into the program's folder and returns the path; a failed open only marks
    // the test failed and the path is returned anyway, so the step that reads it fails as well.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = program.path(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Returns the first column of the first row as an int, or -1 when there is no row; every query
    // passed here is a count(*), which always yields one row.
    int count(const QString& sql) {
        Statement q = db.prepare(sql);
        return q.next() ? int(q.integer(0)) : -1;
    }

    // Presses the read button with the dialog answered (nothing: cancelled).
    void getFile(QWidget* s, const std::optional<QString>& path) {
        // The fake dialog is primed before the click because the read button asks for its file
        // while the click is handled; an empty QString answers the dialog with no name, which
        // differs from cancelling it.
        if (path) {
            fakes.files->answer(*path);
        } else {
            fakes.files->cancel();
        }
        ui::click(s, "Cmdimport");
    }

    static QWidget* focused() { return QApplication::focusWidget(); }
    // The status-bar panel keeps the last import's counts after the message box is gone.
    static QString status(QWidget* s) { return ui::text(s, "StatusBarimportPanel1"); }
    // The progress bar, empty at 1 and full at 10.
    static int progress(QWidget* s) { return ui::find<QProgressBar>(s, "ProgressBar1")->value(); }
};

// One file followed from read to add: the shown text, the heading lines, the swimmer and time
// messages, and the screen reset afterwards.
TEST_F(ImportScreens, ATimeFileIsReadShownAndImported) {
    auto s = showActiveScreen<Frmimport>();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Import a Time File."));
    EXPECT_EQ(ui::text(s.get(), "lblheading"),
              QStringLiteral("  Import Time-File - Best or All.  "));
    EXPECT_EQ(s->helpContext(), 250);
    EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));
    EXPECT_FALSE(ui::isEnabled(s.get(), "txtfile"));
    // Focus starts on the read button, so Return there reads a file; after a read it moves to the
    // add button, and after an add to CmdQuit.
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "Cmdimport"));

    getFile(s.get(), write(QStringLiteral("sian.ATF"), kSiânFile));
    const FileRequest& request = fakes.files->requests.last();
    EXPECT_EQ(request.title, QStringLiteral("Select the Time file."));
    EXPECT_EQ(request.filter, QStringLiteral("Time-Files - All or Best. (*.btf *.atf)"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("btf"));
    // Reading records ten pauses of 100 each on the fake clock; the target screen below records
    // ten of 50.
    EXPECT_EQ(fakes.clock->pauses, QList<int>(10, 100));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    // The file's text is shown as it stands, never as markup.
    auto* contents = ui::find<QPlainTextEdit>(s.get(), "txtfile");
    EXPECT_TRUE(contents->isEnabled() && contents->isReadOnly());
    // Expected text: the CRLF line ends become LF, chopped(1) drops the last newline, and the bold
    // tags in the pool field stay visible as characters.
    EXPECT_EQ(contents->toPlainText(),
              QString::fromUtf8(kSiânFile).replace("\r\n", "\n").chopped(1));
    EXPECT_EQ(ui::text(s.get(), "Txtline1"),
              QStringLiteral("File created by Kestrova on 2026-12-14-10:30:05"));
    EXPECT_EQ(ui::text(s.get(), "Txtline2"), QStringLiteral("File sent by - Coach Kim"));
    EXPECT_EQ(ui::text(s.get(), "Txtline3"), QStringLiteral("All Times for Si\u00E2n O'Neill"));
    // With a file read, the read button stays off until the add puts the screen back.
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdimport"));
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "CmdAdd"));

    // Return on the focused add button performs the add, which also proves focus moved there.
    QTest::keyClick(focused(), Qt::Key_Return);
    const QString counts =
        QStringLiteral("2 New Times have been added. --- 0 Times already existed.");
    // The swimmer is new to the store, so the new-swimmer message comes first and both of the
    // file's times count as added.
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{QStringLiteral("The new swimmer Si\u00E2n O'Neill has been added to "
                                          "your system."),
                           counts}));
    EXPECT_EQ(status(s.get()), counts);
    // The pool is stored exactly as written, tags included, and the row's Amendable is 0, so the
    // imported time is not marked as the user's own.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM times WHERE pool = '<b>Town</b>' AND "
                                   "Amendable = 0")),
              1);
    // Back to waiting for a file, the focus on the way out.
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmdimport"));
    EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));
    // Reset: the text and heading lines are cleared and the bar is back at its empty value of 1.
    EXPECT_EQ(ui::text(s.get(), "txtfile"), QString());
    EXPECT_EQ(ui::text(s.get(), "Txtline3"), QString());
    EXPECT_EQ(ui::find<QProgressBar>(s.get(), "ProgressBar1")->value(), 1);
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "CmdQuit"));
}

// Every way a read can stop: each case must leave the same waiting screen, and no time may reach
// the store.
TEST_F(ImportScreens, AReadThatGoesNoFurtherSaysWhyAndLeavesTheScreenWaiting) {
    struct Case {
        const char* what;
        std::optional<QString> chosen;
        QStringList messages;
    };
    const QString badCourse =
        write(QStringLiteral("bad.btf"), QByteArray(kSiânFile).replace(",LC,", ",XC,"));
    // Same file with the swimmer renamed to one of the user's own, which is refused on reading.
    const QString own = write(QStringLiteral("ann.btf"),
                              QByteArray(kSiânFile).replace("Si\xC3\xA2n O'Neill", "Ann Lee"));
    // nullopt cancels the dialog and an empty QString answers it with no name. The .txt path is
    // never written, yet it still draws the not-a-Time-File message.
    const std::vector<Case> cases = {
        {"cancelled", std::nullopt, {kCancelled}},
        {"no name", QString(), {QStringLiteral("No file selected."), kCancelled}},
        {"another kind of file",
         program.path(QStringLiteral("sian.txt")),
         {QStringLiteral("You have not selected a Time-File."), kCancelled}},
        {"a bad line",
         badCourse,
         {QStringLiteral("This file cannot be imported: line 6 is not right. The course \"XC\" "
                         "is not SC, LC or SY."),
          kCancelled}},
        {"one of the user's own swimmers",
         own,
         {QStringLiteral("This file is for Ann Lee, one of your own swimmers. Times from another "
                         "user's file are never added to your own swimmers, so nothing has been "
                         "imported."),
          kCancelled}},
    };
    auto s = showActiveScreen<Frmimport>();
    // One screen serves every case, so each case also checks that the one before it left nothing
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes.messages->clear();
        // The bar is empty again by the time the cancellation is told.
        int shownWith = -1;
        fakes.messages->onNextOk([&](const QString&) { shownWith = progress(s.get()); });
        getFile(s.get(), c.chosen);
        EXPECT_EQ(fakes.messages->texts(), c.messages);
        EXPECT_EQ(shownWith, 1);
        EXPECT_EQ(progress(s.get()), 1);
        EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));
        EXPECT_EQ(ui::text(s.get(), "txtfile"), QString());
        EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "Cmdimport"));
    }
    // None of the five reads stored a time.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM times")), 0);

    // A file read whole and refused at Save (its swimmer became one of the
    // user's own meanwhile) empties the bar too.
    fakes.messages->clear();
    // Read whole, the bar stands full at 10; the own swimmer is then added between the read and
    // Save, so the check must be made again when CmdAdd is pressed.
    getFile(s.get(), write(QStringLiteral("sian.btf"), kSiânFile));
    EXPECT_EQ(progress(s.get()), 10);
    program.addSwimmer(QStringLiteral("Si\u00E2n"), QStringLiteral("O'Neill"));
    ui::click(s.get(), "CmdAdd");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{QStringLiteral("This file is for Si\u00E2n O'Neill, one of your own "
                                         "swimmers. Times from another user's file are never "
                                         "added to your own swimmers, so nothing has been "
                                         "imported.")});
    // A refusal at Save shows only its own message, without kCancelled, yet it still empties the
    // bar and turns Add off.
    EXPECT_EQ(progress(s.get()), 1);
    EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM times")), 0);
}

// The import runs inside the main window's menu action; afterwards the window's swimmer list must
// include the added swimmer.
TEST_F(ImportScreens, TheMainWindowListsTheSwimmerAnImportAdded) {
    const QString path = write(QStringLiteral("sian.btf"), kSiânFile);
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    // When Frmimport is opened, the opener fake runs this script on the screen in the user's
    // place: read, add, then quit.
    fakes.opener->on(QStringLiteral("Frmimport"), [&](Screen& s) {
        getFile(&s, path);
        ui::click(&s, "CmdAdd");
        ui::click(&s, "CmdQuit");
    });
    // Cleared so that only the sound of this menu action is counted.
    fakes.sound->played.clear();
    window.findChild<QAction*>(QStringLiteral("mnuimport"))->trigger();
    // Lets anything queued by the trigger run before the checks.
    QApplication::processEvents();
    EXPECT_EQ(fakes.opener->opened, QStringList{QStringLiteral("Frmimport")});
    EXPECT_EQ(fakes.sound->played, QStringList{QStringLiteral("Underwater menu popup.wav")});
    // The new swimmer is appended after the fixture's two, and the selection stays on kAnn.
    EXPECT_EQ(ui::items(&window, "Cmbswimmer"),
              (QStringList{kAnn, kBob, QStringLiteral("Si\u00E2n O'Neill")}));
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kAnn);
}

// ---------------------------------------------------------------------------
// Target times

// A full set of targets: every event of the three courses, 87 lines.
QByteArray fullTargetFile() {
    // A heading line, then one CRLF-ended line per target: stroke, distance, time, total and
    // course.
    QByteArray file = "Targets for the season\r\n";
    int n = 0;
    // 3 courses x 5 strokes x 7 distances give 105 combinations in loop order. n counts the lines
    // written, so only the first 87 are kept, the last being Butterfly 100 in SY.
    for (const char* course : {"SC", "LC", "SY"}) {
        for (const char* stroke :
             {"Backstroke", "Breaststroke", "Butterfly", "Freestyle", "Individual Medley"}) {
            for (int distance : {25, 50, 100, 200, 400, 800, 1500}) {
                // break leaves only the distance loop; once n is 87, each later inner loop stops
                // at its first pass.
                if (n == 87) break;
                // Totals run from 1000 to 1086. Total 1023 is written as 00:10.23: seconds are
                // total/100 and hundredths are total%100, each zero-padded to two digits.
                const int total = 1000 + n++;
                file += QStringLiteral("%1,%2,00:%3.%4,%5,%6\r\n")
                            .arg(QLatin1String(stroke))
                            .arg(distance)
                            .arg(total / 100, 2, 10, QLatin1Char('0'))
                            .arg(total % 100, 2, 10, QLatin1Char('0'))
                            .arg(total)
                            .arg(QLatin1String(course))
                            .toLatin1();
            }
        }
    }
    return file;
}

class TargetImport : public ImportScreens {
protected:
    // Seeds one target each for kAnn and kBob at the same event, so a test can tell replaced
    // targets from untouched ones.
    TargetImport() {
        // Ann's old target, and Bob's, which no import of Ann's touches.
        for (const QString& name : {kAnn, kBob}) {
            db.execute(
                QStringLiteral("INSERT INTO targets (fullname, stroke, distance, course, "
                               "Date, targettime, totaltimeinseconds) VALUES "
                               "(?, 'Freestyle', 100, 'SC', '2026-12-20', '01:00.00', 6000)"),
                name);
        }
    }

    // Returns one swimmer's targets in insertion order, six columns joined with '|'; the total
    // reads back with a decimal, as in 6000.0.
    QStringList targets(const QString& name) {
        Statement q = db.prepare(QStringLiteral(
            "SELECT stroke, distance, course, Date, targettime, totaltimeinseconds FROM targets "
            "WHERE fullname = ? ORDER BY rowid"));
        q.bindAll(name);
        QStringList rows;
        while (q.next()) {
            QStringList row;
            for (int c = 0; c < 6; ++c) row << q.text(c);
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Reads the file and answers the question.
    void importTargets(QWidget* s, const QString& path, bool yes = true) {
        getFile(s, path);
        yes ? fakes.messages->answerYes() : fakes.messages->answerNo();
        ui::click(s, "CmdAdd");
    }
};

// A full file, plus one later line for an event it already has, replaces kAnn's old target and
// leaves kBob's.
TEST_F(TargetImport, AFullSetReplacesTheSwimmersTargets) {
    auto s = showActiveScreen<frmimporttargettimes>();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Import Target Times."));
    EXPECT_EQ(s->helpContext(), 310);
    // Both of the fixture's swimmers are listed, with kAnn chosen first.
    EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), (QStringList{kAnn, kBob}));
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPickertargetdate")->date(), QDate(2026, 12, 14));
    EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));

    // A later line of the same event holds; blanks around a field are passed
    // over.
    QByteArray file = fullTargetFile() + " freestyle , 100 ,01:02.00, 6200 ,sc\r\n";
    // The date picked here, not any date in the file, is stored on every target.
    ui::find<QDateEdit>(s.get(), "DTPickertargetdate")->setDate(QDate(2027, 3, 1));
    getFile(s.get(), write(QStringLiteral("season.TAR"), file));
    const FileRequest& request = fakes.files->requests.last();
    EXPECT_EQ(request.title, QStringLiteral("Select the Target Times file."));
    EXPECT_EQ(request.filter, QStringLiteral("Target Times. (*.tar)"));
    // Ten pauses of 50 here, against ten of 100 for a time file.
    EXPECT_EQ(fakes.clock->pauses, QList<int>(10, 50));
    EXPECT_EQ(ui::text(s.get(), "Txtline1"), QStringLiteral("Targets for the season"));
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "CmdAdd"));

    fakes.messages->answerYes();
    QTest::keyClick(focused(), Qt::Key_Return);
    // First comes the confirmation, with No as the default button, then the result.
    ASSERT_EQ(fakes.messages->shown.size(), 2);
    EXPECT_EQ(fakes.messages->shown[0].text,
              QStringLiteral("This process will delete all existing targets for this swimmer and "
                             "add new targets.\r\n Are you sure you want to continue ?"));
    EXPECT_EQ(fakes.messages->shown[0].title,
              QStringLiteral("Confirm Import of new Target Times."));
    EXPECT_TRUE(fakes.messages->shown[0].defaultNo);
    // The message says New Targets while the status omits New; both end in a space.
    EXPECT_EQ(fakes.messages->shown[1].text, QStringLiteral("87 New Targets have been saved. "));
    EXPECT_EQ(status(s.get()), QStringLiteral("87 Targets have been saved. "));
    const QStringList ann = targets(kAnn);
    ASSERT_EQ(ann.size(), 87);
    // The first generated line, total 1000 shown as 00:10.00, is stored with the picked date.
    EXPECT_EQ(ann.first(), QStringLiteral("Backstroke|25|SC|2027-03-01|00:10.00|1000.0"));
    EXPECT_TRUE(ann.contains(QStringLiteral("Freestyle|100|SC|2027-03-01|01:02.00|6200.0")));
    // kBob's row is untouched: the delete is limited to the chosen swimmer.
    EXPECT_EQ(targets(kBob),
              QStringList{QStringLiteral("Freestyle|100|SC|2026-12-20|01:00.00|6000.0")});
    // After saving, Add turns off and focus moves to CmdQuit.
    EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "CmdQuit"));
}

// Each refusal, whether on reading or at Save, keeps kAnn's seeded target.
TEST_F(TargetImport, ARefusalKeepsTheOldTargets) {
    const QString old = QStringLiteral("Freestyle|100|SC|2026-12-20|01:00.00|6000.0");
    const QString good =
        write(QStringLiteral("good.tar"), "Heading\r\nFreestyle,50,00:30.00,3000,LC\r\n");
    auto s = showActiveScreen<frmimporttargettimes>();

    // A bad line refuses the file as it is read.
    getFile(s.get(),
            write(QStringLiteral("bad.tar"),
                  "Heading\r\nFreestyle,50,00:30.00,3000,LC\r\nFreestyle,50,00:30.00\r\n"));
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{QStringLiteral("This file cannot be imported: line 3 is not right. The "
                                          "target line has 3 fields where 5 are needed."),
                           kCancelled}));
    EXPECT_FALSE(ui::isEnabled(s.get(), "CmdAdd"));
    EXPECT_EQ(ui::find<QProgressBar>(s.get(), "ProgressBar1")->value(), 1) << "empty again";

    // No: nothing changes, and the file stays read.
    fakes.messages->clear();
    // Answering No keeps the read file, so Add stays on for the attempts below.
    importTargets(s.get(), good, false);
    EXPECT_EQ(fakes.messages->last(), kCancelled);
    EXPECT_TRUE(ui::isEnabled(s.get(), "CmdAdd"));

    // A date in the past is refused at Save too.
    fakes.messages->clear();
    ui::find<QDateEdit>(s.get(), "DTPickertargetdate")->setDate(QDate(2026, 12, 13));
    ui::click(s.get(), "CmdAdd");
    // Only one message appears: the date is checked before the yes/no question is asked.
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{QStringLiteral("The date for the event cannot be in the past.")});
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "DTPickertargetdate"));

    // A store that cannot be written keeps the old targets.
    fakes.messages->clear();
    ui::find<QDateEdit>(s.get(), "DTPickertargetdate")->setDate(QDate(2026, 12, 14));
    {
        // While reader is alive the save fails; the braces end its life before the checks.
        AnotherProgramReading reader(program);
        fakes.messages->answerYes();
        ui::click(s.get(), "CmdAdd");
    }
    EXPECT_TRUE(fakes.messages->last().startsWith(QStringLiteral("Error in import process.\n")));
    // The old target survives, so the delete and the inserts stand or fall together.
    EXPECT_EQ(targets(kAnn), QStringList{old});
    // Add stays on after the failure, so the same file could be saved again.
    EXPECT_TRUE(ui::isEnabled(s.get(), "CmdAdd"));
}

// A swimmer outside the user's own is never offered, and a heading-only file clears a chosen
// swimmer's targets.
TEST_F(TargetImport, OnlyAListedSwimmerOfTheUsersOwnGetsTargets) {
    // The settings' swimmer is not one of the user's own: the list waits.
    addOtherSwimmer();
    // kOther is both the default swimmer and the current one, yet the combo stays blank because
    // kOther is not one of the listed swimmers.
    program.setControl([](ControlRow& row) { row.defaultswimmer = kOther; });
    app.state.current_swimmer = kOther;
    auto s = showActiveScreen<frmimporttargettimes>();
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), QString());
    getFile(s.get(), write(QStringLiteral("t.tar"), "Heading\r\n"));
    ui::click(s.get(), "CmdAdd");
    EXPECT_EQ(fakes.messages->texts(), QStringList{QStringLiteral("You must select a swimmer.")});
    EXPECT_EQ(focused(), ui::find<QWidget>(s.get(), "CmbSwimmer"));
    // Still only the two seeded targets.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM targets")), 2);

    // A heading alone clears the chosen swimmer's targets.
    fakes.messages->clear();
    // The file holds only its heading, so saving for kBob deletes his target and adds none.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    fakes.messages->answerYes();
    ui::click(s.get(), "CmdAdd");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("0 New Targets have been saved. "));
    EXPECT_EQ(targets(kBob), QStringList());
    // kAnn's seeded target is untouched.
    EXPECT_EQ(targets(kAnn).size(), 1);
}

// Shared check that the mnuimporttargets action opens this screen; the helper compares the given
// title, help context and sound, among its other arguments.
TEST_F(TargetImport, OpensFromTheMainWindow) {
    expectOpensFromMainWindow(app, fakes,
                              {{QStringLiteral("mnuimporttargets")},
                               QStringLiteral("frmimporttargettimes"),
                               QStringLiteral("Import Target Times."),
                               310,
                               QStringLiteral("CmdQuit"),
                               kBob,
                               kAnn,
                               QStringLiteral("Underwater menu popup.wav")});
}

}  // namespace
