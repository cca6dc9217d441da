/*
 * Tests the swimming CV screen frmcv and the CvLog functions behind it. The first test calls
 * cv_has_event and cv_entry directly; the rest run on the CvTest fixture, which puts entries
 * straight into the test database and reads them back. Those tests drive the screen through the ui
 * helpers as a user would, then check the shown texts, the messages and help topics recorded by
 * the fakes, and the stored rows. They cover saving, amending and deleting, the checks run before
 * a save, character limits counted in code points, how stored notes are cut, printing to a PDF
 * file, and opening the screen from the main window.
 */
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include "common/Dates.h"
#include "store/ControlRow.h"
#include "store/CvData.h"
#include "support/ChildProcess.h"
#include "support/FromMainWindow.h"
#include "support/PdfPrinter.h"
#include "support/Printing.h"
#include "support/SwimmersScreenTest.h"
#include "swimmerlog/CvLog.h"
#include "swimmerlog/frmcv.h"

namespace {

// The date the screen tests expect as today: a new entry is dated with it, and one day after it
// counts as a date in the future.
const QDate kToday(2026, 12, 14);

// Each text is trimmed before it is stored, and an event made only of blanks counts as no event.
// The empty third text is the details, which stay empty.
TEST(CvLog, TextsAreStoredWithoutTheBlanksAroundThemAndBlanksAreNoEvent) {
    CvTexts texts{"  County Champs ", " Leeds", "", "200m ", "Fly", " 2:31.45", " strong finish "};
    EXPECT_TRUE(cv_has_event(texts));
    const CvEntry entry = cv_entry(texts, "Ann Lee", {2026, 3, 1});
    EXPECT_EQ(entry.event, "County Champs");
    EXPECT_EQ(entry.location, "Leeds");
    EXPECT_EQ(entry.distance, "200m");
    EXPECT_EQ(entry.cvtime, "2:31.45");
    EXPECT_EQ(entry.cvnote, "strong finish");
    EXPECT_EQ(entry.fullname, "Ann Lee");
    texts.event = "   ";
    EXPECT_FALSE(cv_has_event(texts));
}

// Adds helpers to the swimmers screen fixture. They reach the entry list and read or add entries
// in the database directly, without the screen.
class CvTest : public SwimmersScreenTest {
protected:
    QTableView* list(QWidget* screen) { return ui::find<QTableView>(screen, "ListView1"); }
    // The tests read an entry dated kToday at index 0, ahead of one dated 2024, so the tests
    // depend on that order.
    std::vector<CvEntry> stored(const QString& who) { return cv_entries(db, who); }
    // Only the name, date and event are set. The key returned by add_cv_entry lets a test check
    // that an amend keeps it.
    qint64 addEntry(const QString& who, const QDate& date, const QString& event) {
        CvEntry entry;
        entry.fullname = who;
        entry.cvdate = date;
        entry.event = event;
        return add_cv_entry(db, entry);
    }
};

// The March entry's key is kept so that each later amend can be shown to update that row rather
// than insert a new one.
TEST_F(CvTest, AddAmendAndDeleteAnEntry) {
    const qint64 march = addEntry(kAnn, {2024, 3, 1}, "Spring Open");
    auto screen = showActiveScreen<frmcv>();
    QWidget* s = screen.get();
    EXPECT_EQ(s->windowTitle(), "Swimming CV");
    EXPECT_EQ(ui::items(s, "CmbSwimmer"), (QStringList{kAnn, kBob}));
    EXPECT_EQ(ui::text(s, "StatusBarmpdPanel1"), "Select a swimmer for whom to maintain data.");
    EXPECT_FALSE(list(s)->isEnabled()) << "nothing is listed until asked";
    EXPECT_FALSE(ui::isEnabled(s, "Cmdhelp"));
    QTest::keyClick(s, Qt::Key_F1);
    // The help button is disabled, yet F1 still records topic 690.
    EXPECT_EQ(fakes.help->topics, QList<int>{690}) << "F1 still opens the screen's topic";

    // Only an event: the entry is saved and listed, newest first.
    ui::type(s, "txtevent", "County, Champs");  // the comma cannot be typed
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"New CV Data saved."});
    EXPECT_EQ(ui::text(s, "StatusBarmpdPanel1"), "New Swimming CV data has been saved. ");
    // Two rows: the entry just saved and the March entry already stored.
    ASSERT_EQ(list(s)->model()->rowCount(), 2);
    EXPECT_EQ(ui::rowTexts(list(s), 0),
              (QStringList{short_date(kToday), "County Champs", "", "", "", "", "", ""}));
    EXPECT_EQ(ui::text(s, "txtevent"), "") << "back in create mode with empty boxes";
    EXPECT_EQ(ui::find<QDateEdit>(s, "DTPicker")->date(), kToday);

    // An entry opened and saved unchanged keeps its date and its key.
    ui::openRow(list(s), 1);
    // Row 1 is the March entry, because the newest entry is listed first.
    EXPECT_EQ(ui::text(s, "lblmode"), "Edit mode");
    EXPECT_EQ(ui::find<QDateEdit>(s, "DTPicker")->date(), QDate(2024, 3, 1));
    EXPECT_EQ(ui::text(s, "txtevent"), "Spring Open");
    fakes.messages->clear();
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Swim CV has been amended and saved."});
    ASSERT_EQ(stored(kAnn).size(), 2u);
    // Index 1 is the older entry. It keeps the same key and date, so the save updated the row in
    // place.
    EXPECT_EQ(stored(kAnn)[1].cvid, march);
    EXPECT_EQ(stored(kAnn)[1].cvdate, QDate(2024, 3, 1));
    EXPECT_EQ(ui::text(s, "StatusBarmpdPanel1"), "The amended data has been saved.");

    // Amended with every box.
    ui::openRow(list(s), 1);
    ui::type(s, "txtlocation", "Ponds Forge");
    ui::type(s, "txtdetails", "2nd");
    ui::type(s, "txtdistance", "200m");
    ui::type(s, "txtstroke", "Fly");
    ui::type(s, "Txttime", "2:31.45");
    // The note box is a plain text box, so the keys go to it directly rather than through
    // ui::type.
    ui::find<QPlainTextEdit>(s, "Txtnote")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), "Even, splits");
    // "Even, splits" has 12 keys. The comma is refused, which leaves "Even splits", 11 characters,
    // and one Backspace leaves 10.
    EXPECT_EQ(ui::text(s, "lblchars"), "11");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(ui::text(s, "lblchars"), "10");
    ui::click(s, "CmdUpdate");
    const CvEntry amended = stored(kAnn)[1];
    EXPECT_EQ(amended.cvid, march);
    EXPECT_EQ(amended.location, "Ponds Forge");
    EXPECT_EQ(amended.details, "2nd");
    EXPECT_EQ(amended.distance, "200m");
    EXPECT_EQ(amended.stroke, "Fly");
    EXPECT_EQ(amended.cvtime, "2:31.45");
    EXPECT_EQ(amended.cvnote, "Even split");

    ui::openRow(list(s), 1);
    fakes.messages->clear();
    // The fake answers Yes to the confirmation, so the delete goes ahead.
    fakes.messages->answerYes();
    ui::click(s, "Cmddelete");
    EXPECT_EQ(fakes.messages->shown[0].title, "Confirm deletion.");
    // shown[0] is the confirmation question, so only the messages after it are compared.
    EXPECT_EQ(fakes.messages->texts().mid(1), QStringList{"CV entry has been deleted"});
    ASSERT_EQ(stored(kAnn).size(), 1u);
    EXPECT_EQ(stored(kAnn)[0].event, "County Champs");
    EXPECT_EQ(ui::text(s, "lblmode"), "Create mode");
    // Back in create mode, the delete button is hidden.
    EXPECT_FALSE(ui::isVisible(s, "Cmddelete"));
}

// The checks come in this order: swimmer, then date, then event. Each failure names the problem
// and puts the focus on the box at fault.
TEST_F(CvTest, SaveNeedsAListedSwimmerADateNotAheadAndAnEvent) {
    addOtherSwimmer();
    // The default swimmer is set to one who is stored but not offered in the list, so the list
    // starts with nothing picked.
    program.setControl([](ControlRow& row) { row.defaultswimmer = kOther; });
    auto screen = showActiveScreen<frmcv>();
    QWidget* s = screen.get();
    EXPECT_EQ(ui::text(s, "CmbSwimmer"), "") << "the imported main swimmer is not offered";
    ui::type(s, "txtevent", "Gala");
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "You must select a swimmer.");
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "CmbSwimmer"));

    ui::pick(s, "CmbSwimmer", kBob);
    ui::type(s, "txtevent", "Gala");
    // The date is set directly to one day after kToday, so only the future-date check can fail.
    ui::find<QDateEdit>(s, "DTPicker")->setDate(kToday.addDays(1));
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "The date for the entry cannot be in the future.");
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "DTPicker"));

    ui::find<QDateEdit>(s, "DTPicker")->setDate(kToday);
    // Blanks only: after trimming there is no event, as in cv_has_event.
    ui::type(s, "txtevent", "   ");
    ui::click(s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "To save a CV entry you must have at least an Event.");
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "txtevent"));
    EXPECT_TRUE(stored(kBob).empty());
    EXPECT_TRUE(stored(kOther).empty());

    // A swimmer without entries: nothing to open.
    ui::click(s, "Cmdgetdata");
    EXPECT_EQ(fakes.messages->last(), "No CV data has been logged yet for this swimmer.");
    EXPECT_FALSE(list(s)->isEnabled());
}

// Each box takes as many characters as its tool tip says: the event, location
// and key note 49, the distance, stroke and time 29, the note 249, however the
// text arrives: typed, pasted with Ctrl+V or dropped. Characters are counted as
// code points: an emoji counts once and is never cut in half. At the limit a
// selected character is replaced by the one typed over it.
TEST_F(CvTest, EachBoxTakesAsManyCharactersAsItSays) {
    auto screen = showActiveScreen<frmcv>();
    QWidget* s = screen.get();
    ui::pick(s, "CmbSwimmer", kAnn);
    // Each box with its limit. The loop leaves every box holding its dropped text, which the final
    // save checks.
    const struct {
        const char* box;
        int limit;
    } boxes[] = {{"txtevent", 49},    {"txtlocation", 49}, {"txtdetails", 49},
                 {"txtdistance", 29}, {"txtstroke", 29},   {"Txttime", 29}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        ui::type(s, b.box, QString(80, QLatin1Char('t')));
        EXPECT_EQ(ui::text(s, b.box), QString(b.limit, QLatin1Char('t'))) << "typed";
        ui::setText(s, b.box, QString(80, QLatin1Char('p')));
        EXPECT_EQ(ui::text(s, b.box), QString(b.limit, QLatin1Char('p'))) << "pasted";
        // The box is emptied first, so the drop starts from nothing rather than from the pasted
        // text.
        ui::typeIn(s, b.box, QString());
        ui::dropText(ui::find<QLineEdit>(s, b.box), QString(80, QLatin1Char('d')));
        EXPECT_EQ(ui::text(s, b.box), QString(b.limit, QLatin1Char('d'))) << "dropped";
    }

    // One character short of the limit, then two emoji pasted: one fits whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8F\x8A");  // a swimmer, two UTF-16 units
    // 48 letters leave room for exactly one code point. One emoji is two UTF-16 units, so 48 + 2 =
    // 50 units but 49 characters. The second emoji would make 50 characters and is left out whole.
    const QString ls(48, QLatin1Char('l'));
    ui::setText(s, "txtlocation", ls);
    auto* location = ui::find<QLineEdit>(s, "txtlocation");
    location->setFocus();
    QTest::keyClick(location, Qt::Key_End);
    QApplication::clipboard()->setText(emoji + emoji);
    QTest::keyClick(location, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(location->text(), ls + emoji);
    // At the limit: the emoji selected and a letter typed over it; the first
    // letter of the full event box likewise.
    QTest::keyClick(location, Qt::Key_Left, Qt::ShiftModifier);
    // Shift+Left selects the whole emoji as one character. Typing over it keeps the count at 49.
    QTest::keyClicks(location, QStringLiteral("x"));
    EXPECT_EQ(location->text(), ls + "x");
    // 60 keys are typed but only 49 are kept. Home and Shift+Right then select the first e, and
    // typing E replaces it.
    ui::typeIn(s, "txtevent", QString(60, QLatin1Char('e')));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("E"));
    EXPECT_EQ(ui::text(s, "txtevent"), "E" + QString(48, QLatin1Char('e')));

    auto* note = ui::find<QPlainTextEdit>(s, "Txtnote");
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("Start "));
    // "Start " is 6 characters, so only 243 of the 300 dropped characters fit: 6 + 243 = 249.
    ui::dropText(note->viewport(), QString(300, QLatin1Char('n')));
    EXPECT_EQ(note->toPlainText(), "Start " + QString(243, QLatin1Char('n'))) << "dropped";
    EXPECT_EQ(ui::text(s, "lblchars"), "249");
    QTest::keyClicks(note, QStringLiteral("x"));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
    // All these characters are ASCII, so the size in UTF-16 units equals the count of characters.
    // Both the typed x and the paste were refused.
    EXPECT_EQ(note->toPlainText().size(), 249) << "typed and pasted at the limit";
    QTest::keyClick(note, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClicks(note, QStringLiteral("!"));
    // The last n is selected and replaced by "!", which leaves 242 n followed by "!".
    EXPECT_EQ(note->toPlainText(), "Start " + QString(242, QLatin1Char('n')) + "!")
        << "a selected character is replaced at the limit";
    EXPECT_EQ(ui::text(s, "lblchars"), "249");

    ui::click(s, "CmdUpdate");
    ASSERT_EQ(stored(kAnn).size(), 1u);
    const CvEntry saved = stored(kAnn)[0];
    EXPECT_EQ(saved.event, "E" + QString(48, QLatin1Char('e')));
    EXPECT_EQ(saved.location, ls + "x");
    // These four boxes still hold the text last dropped on them in the loop, cut to each box's
    // limit.
    EXPECT_EQ(saved.details, QString(49, QLatin1Char('d')));
    EXPECT_EQ(saved.distance, QString(29, QLatin1Char('d')));
    EXPECT_EQ(saved.stroke, QString(29, QLatin1Char('d')));
    EXPECT_EQ(saved.cvtime, QString(29, QLatin1Char('d')));
    EXPECT_EQ(saved.cvnote, "Start " + QString(242, QLatin1Char('n')) + "!");
}

// A stored note is shown in the note box as far as the box's 249 characters
// go, counted as code points and cut between whole characters: a note of 249
// whose last is an emoji (250 UTF-16 units) shows whole.
TEST_F(CvTest, AStoredNoteShowsUpToTheNotesLimitCutAtAWholeCharacter) {
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8F\x8A");
    // 248 letters, so one emoji makes exactly 249 characters. Second case: 248 + 2 emoji = 250
    // characters, so the second emoji is cut. Third case: 249 letters + emoji = 250, so the emoji
    // goes and 249 letters remain.
    const QString ns(248, QLatin1Char('n'));
    const struct {
        const char* what;
        QString stored;
        QString shown;
    } notes[] = {
        {"249 characters, the last an emoji", ns + emoji, ns + emoji},
        {"250 characters, the last two emoji", ns + emoji + emoji, ns + emoji},
        {"250 characters, the last an emoji", ns + "n" + emoji, ns + "n"},
    };
    for (int i = 0; i < 3; ++i) {
        CvEntry entry;
        entry.fullname = kAnn;
        // The dates are 1 to 3 March, so case i is listed at row 2 - i.
        entry.cvdate = QDate(2026, 3, 1 + i);
        // The case's description is the event, so the row opened can be told apart from the
        // others.
        entry.event = QString::fromUtf8(notes[i].what);
        entry.cvnote = notes[i].stored;
        add_cv_entry(db, entry);
    }
    auto screen = showActiveScreen<frmcv>();
    QWidget* s = screen.get();
    ui::click(s, "Cmdgetdata");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(notes[i].what);
        ui::openRow(list(s), 2 - i);  // newest first
        // An assertion, so that a wrong row stops the case before its note is compared.
        ASSERT_EQ(ui::text(s, "txtevent"), QString::fromUtf8(notes[i].what));
        EXPECT_EQ(ui::text(s, "Txtnote"), notes[i].shown);
        // In every case the counter reads 249, as the shown note is always cut to 249 characters.
        EXPECT_EQ(ui::text(s, "lblchars"), "249");
    }
}

TEST_F(CvTest, PrintGoesThroughThePrintOutsScreenToAPdfFile) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The printed PDF is read back as text with pdftotext, so the test is skipped when that tool
    // is missing.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    addEntry(kAnn, {2026, 5, 1}, "Open Meet");
    addEntry(kAnn, {2026, 6, 1}, "County Champs");
    auto screen = showActiveScreen<frmcv>();
    QWidget* s = screen.get();

    // Nothing logged: said before any printer dialog; a cancelled dialog
    // prints nothing.
    ui::pick(s, "CmbSwimmer", kBob);
    ui::click(s, "cmdprint");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"No CV data has been logged yet for this swimmer."});
    // For a swimmer with nothing logged, the message comes before any printer dialog is opened.
    EXPECT_EQ(fakes.printer->dialogs, 0);
    ui::pick(s, "CmbSwimmer", kAnn);
    fakes.messages->clear();
    // The fake cancels the next dialog. That gives "Print Cancelled." and no job.
    fakes.printer->cancelNext();
    ui::click(s, "cmdprint");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Print Cancelled."});
    EXPECT_TRUE(fakes.printer->jobs.empty());

    // Printed to a PDF file from the print dialog: the listed swimmer's CV,
    // newest entry first, and the CV screen as it was.
    const QString pdf = program.path(QStringLiteral("cv.pdf"));
    // From here on, printing writes the CV to a PDF file at this path.
    fakes.services.printer = std::make_unique<PdfPrinter>(pdf);
    fakes.messages->clear();
    // Unsaved text in a box, used to check that printing leaves the screen as it was.
    ui::type(s, "txtevent", "Half typed");
    ui::click(s, "cmdprint");
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();
    const QString text = QString::fromUtf8(
        output_of(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Swim CV"))) << text.toStdString();
    EXPECT_TRUE(text.contains(kAnn)) << text.toStdString();
    // Open Meet (May) is printed after County Champs (June), which is newest first.
    EXPECT_GT(text.indexOf(QStringLiteral("Open Meet")),
              text.indexOf(QStringLiteral("County Champs")))
        << text.toStdString();
    // Needed because a missing County Champs gives -1, which would let the order check above pass.
    EXPECT_GE(text.indexOf(QStringLiteral("County Champs")), 0) << text.toStdString();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(ui::text(s, "txtevent"), "Half typed");
    EXPECT_EQ(ui::text(s, "CmbSwimmer"), kAnn);
    // Printing leaves the app's current swimmer as the one picked on the screen.
    EXPECT_EQ(app.state.current_swimmer, kAnn);
}

TEST_F(CvTest, OpensFromTheMenuAndTheToolbar) {
    expectOpensFromMainWindow(
        app, fakes, {{"mnumaincv", "cv"}, "frmcv", "Swimming CV", 690, "CmdQuitcv", kBob, kAnn});
}

}  // namespace
