/*
 * Drives the export-sessions screen. Sessions are seeded straight into the diary table, the screen
 * is opened, and its buttons are pressed through the ui helpers while fakes record the message
 * boxes, file dialogs, print jobs, help topics and sounds. Get Session Details builds a plain-text
 * report in RTB1. Save writes that report as a rich-text file, and Print sends it to the printer.
 * Get must come first, and the tests check that order, the exact report text, the bytes written
 * and what each refusal says. The expected dates assume today is 14/12/2026.
 */
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "platform/QtServices.h"
#include "screenkit/Widgets.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "support/ChildProcess.h"
#include "support/PdfPrinter.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"
#include "trainingdiary/FrmExportSessions.h"
#include "trainingdiary/RtfReader.h"
#include "trainingdiary/SessionFile.h"
#include "trainingdiary/TrainingSessions.h"

namespace {

class ExportSessionsTest : public SwimmersScreenTest {
protected:
    // Fixes the start time, duration, course, pool and coach, so each session's detail block in
    // the report has known text. The note and bignote default to empty, which gives the empty
    // lines under Short Note and Session record in the expected report.
    void addSession(const QString& who, const QDate& date, qint64 metres, const QString& note = {},
                    const QString& bignote = {}) {
        DiarySession session = seed::diarySession(who, date, metres);
        session.note = note;
        session.bignote = bignote;
        session.start_time = QStringLiteral("06:15");
        session.duration = 45;
        session.course = QStringLiteral("LC");
        session.pool = QStringLiteral("Town");
        session.coach = QStringLiteral("Jo");
        add_session(db, session);
    }

    std::unique_ptr<FrmExportSessions> open() { return showScreen<FrmExportSessions>(); }

    // Compares the report box's plain text only, so the report's formatting is never part of an
    // expectation.
    static QString report(QWidget* s) { return ui::find<QTextEdit>(s, "RTB1")->toPlainText(); }
    // True when the screen marks the named button as the next step the user should take.
    static bool due(QWidget* s, const char* name) {
        return ui::isNextStep(s, QString::fromLatin1(name));
    }
};

TEST_F(ExportSessionsTest, OpensOnTheLastWeekOfTheDefaultSwimmer) {
    auto s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Export Training Sessions."));
    EXPECT_LE(s->width(), 1024);
    EXPECT_LE(s->height(), 740);
    // The range opens on the week ending today: From is today less seven days, so both ends are
    // included.
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTfrom")->date(), QDate(2026, 12, 7));
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTto")->date(), QDate(2026, 12, 14));
    EXPECT_EQ(ui::text(s.get(), "Lbldays"), QStringLiteral("7 Days"));
    EXPECT_EQ(ui::text(s.get(), "Txtsender"), kAnn);
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowallPanel1"),
              QStringLiteral("Select a swimmer, date range, click Get Session Details then Save "
                             "the file."));
    // Before a report exists only Get is due, and Save and Print stay disabled.
    EXPECT_TRUE(due(s.get(), "Cmdgetdata"));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdsave"));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdprint"));

    // A To date after today goes back to today.
    ui::find<QDateEdit>(s.get(), "DTto")->setDate(QDate(2026, 12, 30));
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTto")->date(), QDate(2026, 12, 14));
    ui::find<QDateEdit>(s.get(), "DTfrom")->setDate(QDate(2026, 12, 20));
    // With From on 20/12 and To on 14/12 the label shows 14 − 20 = −6 days at once. Only Get
    // refuses the range.
    EXPECT_EQ(ui::text(s.get(), "Lbldays"), QStringLiteral("-6 Days"));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"The To Date cannot be less than the From Date."});
}

TEST_F(ExportSessionsTest, WritesTheExactSessionFileAndReadsItBack) {
    addSession(kAnn, QDate(2026, 12, 6), 999);  // the day before From
    addSession(kAnn, QDate(2026, 12, 7), 2500, QStringLiteral("{Pull} 4\\100 K\u00F6pfe"),
               QStringLiteral("warm up\nmain set\nswim down"));
    addSession(kAnn, QDate(2026, 12, 14), 1000);
    // A session of the other swimmer inside the range. It must appear neither in the report nor in
    // its totals.
    addSession(kBob, QDate(2026, 12, 8), 3000);
    auto s = open();
    ui::type(s.get(), "Txtsender", QStringLiteral("Coach Kim"));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_FALSE(due(s.get(), "Cmdgetdata"));
    EXPECT_TRUE(due(s.get(), "Cmdsave"));
    EXPECT_TRUE(due(s.get(), "Cmdprint"));
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowallPanel1"),
              QStringLiteral("Click on the Save Session File to save the file."));

    // Each session block opens with a row of 82 plus signs and closes with 82 equals signs.
    const QString plus(82, '+');
    const QString equals(82, '=');
    // The summary counts every session of the swimmer, not only those in the range: 999 + 2500 +
    // 1000 = 4,499 m from 3 sessions since 06/12/2026. The 06/12 session still gets no detail
    // block. session_file_end returns lines ending in CR LF, while the report box holds LF only,
    // hence the replace.
    const QString expected =
        QStringLiteral(
            "\nFile created by Kestrova on 14/12/2026-10:30:00\n"
            "File sent by - Coach Kim\n"
            "Training sessions for Ann Lee from 07/12/2026 to 14/12/2026\n\n\n"
            "Summary Session Data\n"
            "Total Distance = 4,499 m  from 3 sessions since 06/12/2026\n"
            "This year Distance = 4,499 m  from 3 sessions\n"
            "This month Distance = 4,499 m  from 3 sessions\n\n\n\n") +
        plus +
        QStringLiteral(
            "\nSession data for: 07/12/2026 Time: 06:15 at Pool: Town(LC)  with "
            "Coach: Jo\nMonth number 12 Week number 50\n\n"
            "Distance (m) 2500    Duration (minutes) 45\n\nShort Note.\n"
            "{Pull} 4\\100 K\u00F6pfe\n\nSession record.\n"
            "warm up\nmain set\nswim down\n") +
        equals + QStringLiteral("\n\n\n") + plus +
        QStringLiteral(
            "\nSession data for: 14/12/2026 Time: 06:15 at Pool: Town(LC)  with "
            "Coach: Jo\nMonth number 12 Week number 51\n\n"
            "Distance (m) 1000    Duration (minutes) 45\n\nShort Note.\n\n\n"
            "Session record.\n\n") +
        equals + QStringLiteral("\n\n") +
        QString(session_file_end()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(report(s.get()), expected);

    // Saved with ".rtf" added; the bytes escape the braces, the backslash and
    // the accented letter, and read back to the same text.
    const QString path = program.path(QStringLiteral("ann"));
    // The dialog's answer has no extension, so the file checked below is the answer with ".rtf"
    // appended.
    fakes.files->answer(path);
    ui::click(s.get(), "Cmdsave");
    EXPECT_EQ(fakes.files->requests.last().title, QStringLiteral("Save the Session File."));
    // The dialog is offered a file name built from the swimmer's name.
    EXPECT_EQ(fakes.files->requests.last().startFolder, QStringLiteral("Ann Lee_Session_File.rtf"));
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Session File saved sucessfully. "});
    EXPECT_FALSE(due(s.get(), "Cmdsave"));
    QFile file(path + QStringLiteral(".rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss"));
    EXPECT_TRUE(bytes.contains("Short Note.\\par\r\n\\{Pull\\} 4\\\\100 K\\u246?pfe\\par\r\n"));
    EXPECT_TRUE(bytes.endsWith("kestrova.example/}\r\n"));
    EXPECT_EQ(read_rtf(bytes).document.plainText(), expected);
}

// The file holds the report's own characters: a no-break space stays one.
TEST_F(ExportSessionsTest, TheSavedFileKeepsANoBreakSpace) {
    addSession(kAnn, QDate(2026, 12, 10), 1000, QStringLiteral("4\u00A0x\u00A0100"));
    auto s = open();
    ui::click(s.get(), "Cmdgetdata");
    ASSERT_TRUE(report(s.get()).contains(QStringLiteral("\nShort Note.\n4")));
    // This answer already ends in ".rtf", and the file is read at that very path with nothing
    // appended.
    const QString path = program.path(QStringLiteral("ann.rtf"));
    fakes.files->answer(path);
    ui::click(s.get(), "Cmdsave");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Session File saved sucessfully. "});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("Short Note.\\par\r\n4\\u160?x\\u160?100\\par\r\n"));
    QStringList lines;
    for (const RtfParagraph& line : read_rtf(bytes).document.paragraphs) lines << line.text();
    EXPECT_TRUE(lines.contains(QStringLiteral("4\u00A0x\u00A0100")));
}

TEST_F(ExportSessionsTest, AFailedSaveSaysWhyAndCancelSaysCancelled) {
    addSession(kAnn, QDate(2026, 12, 10), 1000);
    auto s = open();
    ui::click(s.get(), "Cmdgetdata");
    // The first Save is cancelled at the dialog. The second names a folder that does not exist, so
    // the write fails.
    fakes.files->cancel();
    ui::click(s.get(), "Cmdsave");
    fakes.files->answer(program.path(QStringLiteral("no/such/folder/x.rtf")));
    ui::click(s.get(), "Cmdsave");
    ASSERT_EQ(fakes.messages->shown.size(), 2);
    EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("Save cancelled."));
    // A failed write shows the cancel text, a line break and a reason. "Save cancelled.\n" is 16
    // characters, so a longer text proves that a reason follows.
    EXPECT_TRUE(fakes.messages->shown[1].text.startsWith(QStringLiteral("Save cancelled.\n")));
    EXPECT_GT(fakes.messages->shown[1].text.size(), 16);
    // Save stays due after both outcomes, so the user can try again.
    EXPECT_TRUE(due(s.get(), "Cmdsave"));
}

TEST_F(ExportSessionsTest, NoSessionsEmptyRangeAndTheSenderCheck) {
    addSession(kAnn, QDate(2026, 11, 1), 1000);
    auto s = open();
    // Sessions, none in the range: head and end, Save and Print enabled.
    ui::click(s.get(), "Cmdgetdata");
    // The only session is in November, so the month's figures print as an empty distance and 0
    // sessions. The head and the end of the report are still written.
    EXPECT_TRUE(
        report(s.get()).contains(QStringLiteral("This month Distance =  m  from 0 sessions")));
    EXPECT_TRUE(report(s.get()).contains(QStringLiteral("\n\n\n End of File\n\n")));
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmdsave"));

    // An empty sender leaves the report as it was.
    const QString before = report(s.get());
    // The sender is checked at Get, before anything is rebuilt.
    ui::type(s.get(), "Txtsender", QString());
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"The Sender name is missing. Please enter one."});
    EXPECT_EQ(report(s.get()), before);

    // Bob has no session at all.
    fakes.messages->clear();
    // Picking another swimmer empties the report and disables Save at once, before any Get.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    EXPECT_EQ(report(s.get()), QString());
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdsave"));
    ui::type(s.get(), "Txtsender", QStringLiteral("Bob"));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No Session Entries were found for Bob Ray"});
    EXPECT_EQ(report(s.get()), QString());
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdprint"));
}

TEST_F(ExportSessionsTest, AReadErrorIsToldOnce) {
    addSession(kAnn, QDate(2026, 12, 10), 1000);
    auto s = open();
    // Dropping the table after the screen has opened makes the read at Get fail. Exactly one
    // message must carry the database's own error text.
    db.executeScript(QStringLiteral("DROP TABLE diary"));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Error reading training sessions.\nno such table: diary"});
    EXPECT_EQ(report(s.get()), QString());
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdsave"));
}

TEST_F(ExportSessionsTest, PrintsTheReportOrTheSelection) {
    addSession(kAnn, QDate(2026, 12, 10), 1000, QStringLiteral("kick sets"));
    auto s = open();
    ui::click(s.get(), "Cmdgetdata");
    ui::click(s.get(), "Cmdprint");
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    // With no selection, the print job gets every line of the report.
    EXPECT_EQ(fakes.printer->jobs[0]->lines, report(s.get()).split('\n'));

    auto* box = ui::find<QTextEdit>(s.get(), "RTB1");
    // With the note selected, Print sends only the selected text.
    QTextCursor cursor = box->document()->find(QStringLiteral("kick sets"));
    box->setTextCursor(cursor);
    ui::click(s.get(), "Cmdprint");
    EXPECT_EQ(fakes.printer->jobs[1]->lines, QStringList{"kick sets"});

    // The fake printer's next job is cancelled, which the screen reports as a message.
    fakes.printer->cancelNext();
    ui::click(s.get(), "Cmdprint");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Print cancelled."});
}

TEST_F(ExportSessionsTest, PrintToPdfReadsBack) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The test depends on an external tool and is skipped when that tool is absent.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    addSession(kAnn, QDate(2026, 12, 10), 1000, QStringLiteral("kick sets"));
    const QString pdf = program.path(QStringLiteral("report.pdf"));
    // A PDF printer replaces the fake printer before the screen opens, so Print writes a real file
    // that pdftotext then turns back into text.
    fakes.services.printer = std::make_unique<PdfPrinter>(pdf);
    auto s = open();
    ui::click(s.get(), "Cmdgetdata");
    ui::click(s.get(), "Cmdprint");
    const QString text = QString::fromUtf8(
        output_of(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    // Txtsender is never typed here, so the sender is the default shown at opening, the swimmer's
    // own name.
    EXPECT_TRUE(text.contains(QStringLiteral("File sent by - Ann Lee"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Session data for: 10/12/2026 Time: 06:15")));
    EXPECT_TRUE(text.contains(QStringLiteral("kick sets")));
    EXPECT_TRUE(text.contains(QStringLiteral("End of File")));
}

// From the keyboard: each refusal puts the focus where the fault is, and a
// built report hands it to Save, the next step.
TEST_F(ExportSessionsTest, TheFocusFollowsTheRoadToSave) {
    addSession(kAnn, QDate(2026, 12, 10), 2500);
    // The screen must be the active window so that focus and key events act as they would for a
    // user.
    auto s = showActiveScreen<FrmExportSessions>();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    auto* to = ui::find<QDateEdit>(s.get(), "DTto");
    to->setDate(QDate(2026, 12, 1));  // before the from-date
    // Return on Get with To before From is refused, and the focus moves to the To box.
    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "DTto");
    to->setDate(QDate(2026, 12, 14));

    ui::typeIn(s.get(), "Txtsender", QString());
    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral("The Sender name is missing. Please enter one."));
    EXPECT_EQ(ui::focused(), "Txtsender");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Coach"));

    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
    EXPECT_TRUE(report(s.get()).contains(QStringLiteral("File sent by - Coach")));
    EXPECT_EQ(ui::focused(), "Cmdsave");
    fakes.files->cancel();
    // Return on the focused Save starts the save. The cancelled dialog's message proves that Save
    // ran.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Save cancelled.")) << "Return saves";
}

TEST_F(ExportSessionsTest, MainWindowOpensItAndKeysWork) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    fakes.sound->played.clear();
    // Runs while the screen is open. F1 asks for help, and Escape closes the screen even with the
    // focus on a button.
    fakes.opener->on("FrmExportSessions", [](Screen& s) {
        QTest::keyClick(&s, Qt::Key_F1);
        ui::find<QPushButton>(&s, "Cmdgetdata")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    QAction* entry = window.findChild<QAction*>(QStringLiteral("mnuexporttrain"));
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmExportSessions"});
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    // F1 on this screen asks for help topic 520.
    EXPECT_EQ(fakes.help->topics, QList<int>{520});
}

}  // namespace
