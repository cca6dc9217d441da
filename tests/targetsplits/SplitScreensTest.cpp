/*
 * Tests for the four split screens and the ways into them: the logged-split display with its
 * modes, orders and printing, the deletion list, and the two target tables. Each test writes its
 * rows with the splitfixture helpers, opens a screen on the shared app, drives it through ui
 * helpers or QTest keys, then reads the grids, status bars and app.state. Fakes stand in for the
 * screen opener, popup menus, message boxes, printer, help and sound, and record what each was
 * asked to do. Answers such as answerYes or a chosen popup entry must be set up before the click
 * that uses them.
 */
#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "platform/QtServices.h"
#include "screenkit/Widgets.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "support/ChildProcess.h"
#include "support/PdfPrinter.h"
#include "support/SwimListScreenTest.h"
#include "swimtimes/FrmShowtimes.h"
#include "targetsplits/Frmdeletesplits.h"
#include "targetsplits/Frmshowsplits.h"
#include "targetsplits/Frmshowtargetsplits.h"
#include "targetsplits/SplitFixture.h"
#include "targetsplits/frmShowTargets.h"

namespace {

using namespace splitfixture;

const QString kFree = QStringLiteral("Freestyle");
const QString kBack = QStringLiteral("Backstroke");
const QString kSC = QStringLiteral("SC");
// The message the deletion screen gives when a listing finds no sets, including after the last set
// is deleted.
const QString kNotFound = QStringLiteral(
    "No Split times were found for this selection. Please change the selections "
    "and retry.");

// The rows a view shows, each as its cells joined by "|".
QStringList shownRows(QWidget* screen, const char* view) {
    return ui::joinedRows(ui::find<QTableView>(screen, view), "|");
}

// A status bar's first panel is named after the bar plus "Panel1", so "StatusBarshowtimes" reads
// the widget "StatusBarshowtimesPanel1".
QString status(QWidget* screen, const QString& bar) {
    return ui::text(screen, bar + QStringLiteral("Panel1"));
}

// True while the button is marked as the next step to take; tests expect it set after a change of
// choice and cleared once the button has been used.
bool due(QWidget* screen, const char* button) {
    return ui::isNextStep(screen, button);
}

// The texts of a list's column as the user reads them: each non-empty cell,
// marked " (cut)" when the column is narrower than its text needs in the
// list's font, margins included; nothing when the column is hidden.
QStringList readInColumn(QWidget* screen, const char* list, int column) {
    auto* view = ui::find<QTableView>(screen, list);
    QStringList read;
    // A hidden column gives an empty list, so a test expecting stroke names fails rather than
    // passing on nothing.
    if (view->isColumnHidden(column)) return read;
    // The focus frame's horizontal margin plus one pixel, counted on both sides of the text when
    // the needed width is worked out below.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QString text = view->model()->index(row, column).data().toString();
        // Empty cells, such as the blank separator rows of the target table, are not counted as
        // text.
        if (text.isEmpty()) continue;
        const int needed = view->fontMetrics().horizontalAdvance(text) + 2 * margin;
        // A column exactly as wide as the text plus both margins counts as read whole; one pixel
        // less adds " (cut)".
        read << (view->columnWidth(column) >= needed ? text : text + QStringLiteral(" (cut)"));
    }
    return read;
}

// Shared fixture for the split screen tests; addAnnsSplits gives several tests the same mix of
// target, logged and zero-total sets.
class SplitScreens : public SwimListScreenTest {
protected:
    // Ann's 200 freestyle short course with 100 splits: a target, two swims
    // and one stored without its total; and a 50-split swim.
    void addAnnsSplits() {
        // Times are in hundredths of a second: 6000 + 6200 = 12200, shown as 02:02.00.
        addTargetSplits(db, kAnn, kFree, 200, kSC, 100, {2026, 6, 1}, values({6000, 6200}));
        addLogged(db, kAnn, kFree, 200, kSC, 100, {2026, 11, 1}, values({6400, 6600}));
        addLogged(db, kAnn, kFree, 200, kSC, 100, {2026, 3, 1}, values({6000, 6300}));
        // The explicit total of 0 is stored in place of the 13200 sum, so this set shows 00:00.00
        // and has no percentages.
        addLogged(db, kAnn, kFree, 200, kSC, 100, {2026, 12, 1}, values({6500, 6700}), 0);
        // A 50-split swim of the same event: 2980 + 3100 + 3200 + 3300 = 12580, shown as 02:05.80,
        // listed only when 50 splits are chosen.
        addLogged(db, kAnn, kFree, 200, kSC, 50, {2026, 5, 1}, values({2980, 3100, 3200, 3300}));
    }
};

// Leading cells of each expected grid row: stroke (or TARGET SPLITS), distance, date, total, split
// distance; the split cells follow.
const QString kTarget = QStringLiteral("TARGET SPLITS|200|01/06/2026|02:02.00|100|");
const QString kNov = QStringLiteral("Freestyle|200|01/11/2026|02:10.00|100|");
// 6000 + 6300 = 12300 gives 02:03.00; the November set is 6400 + 6600 = 13000, shown as 02:10.00.
const QString kMar = QStringLiteral("Freestyle|200|01/03/2026|02:03.00|100|");
const QString kDec = QStringLiteral("Freestyle|200|01/12/2026|00:00.00|100|");
// The grid's first row is always blank, five empty cells joined by "|".
const QString kEmptyRow = QStringLiteral("|||||");

TEST_F(SplitScreens, DisplayModesAndOrdersAsTheUserChangesThem) {
    addAnnsSplits();
    program.setDefaults(kAnn, kSC);
    Frmshowsplits screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"),
              "Use this screen to show your logged split times.");
    EXPECT_EQ(ui::items(&screen, "cmbDistance"), (QStringList{"100", "200", "400", "800", "1500"}));
    // The display screen lists every swimmer, unlike the deletion screen, which lists only the
    // user's own.
    EXPECT_EQ(ui::items(&screen, "CmbSwimmer"), (QStringList{kAnn, kBob})) << "anyone's splits";
    EXPECT_TRUE(due(&screen, "cmdshowtimes"));
    EXPECT_TRUE(ui::find<QRadioButton>(&screen, "Optsplit100")->isChecked());
    EXPECT_TRUE(ui::find<QRadioButton>(&screen, "Optind")->isChecked());

    ui::pick(&screen, "CmbStroke", kFree);
    ui::pick(&screen, "cmbDistance", "200");
    ui::click(&screen, "cmdshowtimes");
    EXPECT_FALSE(due(&screen, "cmdshowtimes"));
    // In the default order the target comes first, then the logged sets by rising total: December
    // (0), March (12300), November (13000).
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1"),
              (QStringList{kEmptyRow, kTarget + "01:00.00|01:02.00|", kDec + "01:05.00|01:07.00|",
                           kMar + "01:00.00|01:03.00|", kNov + "01:04.00|01:06.00|"}));
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "3 Split Times found for Ann Lee");
    // The row counter includes the target row (4) while the found count and the status bar count
    // only the three logged sets.
    EXPECT_EQ(app.state.row_counter, 4);
    EXPECT_EQ(app.state.found_counter, 3);

    // A change of choice marks the button and leaves the grid as it was.
    ui::click(&screen, "optorderbydate");
    ui::click(&screen, "Optcum");
    EXPECT_TRUE(due(&screen, "cmdshowtimes"));
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1").size(), 5);
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1")[1], kTarget + "01:00.00|01:02.00|");
    ui::click(&screen, "cmdshowtimes");
    // Cumulative mode adds each split to the ones before it, e.g. 6500 + 6700 = 13200, shown as
    // 02:12.00; ordering by date puts December, November, March.
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1"),
              (QStringList{kEmptyRow, kTarget + "01:00.00|02:02.00|", kDec + "01:05.00|02:12.00|",
                           kNov + "01:04.00|02:10.00|", kMar + "01:00.00|02:03.00|"}));

    ui::click(&screen, "OPTPERCENT");
    ui::click(&screen, "cmdshowtimes");
    // Percent mode divides each split by the set's total: 6400 / 13000 = 49.23%. The zero-total
    // December set shows n/a, and the target row keeps its plain times.
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1"),
              (QStringList{kEmptyRow, kTarget + "01:00.00|01:02.00|", kDec + "n/a",
                           kNov + "49.23%|50.77%|", kMar + "48.78%|51.22%|"}));

    // 50 splits: four of them, each without minutes under a minute.
    ui::click(&screen, "Optsplit50");
    ui::click(&screen, "Optind");
    ui::click(&screen, "cmdshowtimes");
    // Only the 50-split swim matches; 2980 is shown as 29.80 because times under a minute drop the
    // minutes.
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1"),
              (QStringList{kEmptyRow,
                           "Freestyle|200|01/05/2026|02:05.80|50|"
                           "29.80|31.00|32.00|33.00|"}));
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "1 Split Times found for Ann Lee");

    // Target splits alone list nothing.
    ui::pick(&screen, "cmbDistance", "400");
    // A 400 target with no logged swim is added after picking the distance, to show that target
    // splits alone do not count as found.
    addTargetSplits(db, kAnn, kFree, 400, kSC, 50, {2026, 6, 1}, values({3000}));
    ui::click(&screen, "cmdshowtimes");
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1"), QStringList{kEmptyRow});
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "No Split Time found for Ann Lee");
}

// Show takes the user into the grid, on the first listed set; with none
// listed the swimmer list is where to go next.
TEST_F(SplitScreens, ShowLeadsIntoTheGridOrBackToTheSwimmer) {
    addAnnsSplits();
    program.setDefaults(kAnn, kSC);
    // showActiveScreen makes the screen the active window, so focus moves can be checked through
    // ui::focused.
    auto screen = showActiveScreen<Frmshowsplits>();
    QWidget* s = screen.get();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    ui::pick(s, "CmbStroke", kFree);
    ui::pick(s, "cmbDistance", "200");
    ui::keyIn(s, "cmdshowtimes", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "MSFlexGrid1");
    auto* grid = ui::find<QTableView>(s, "MSFlexGrid1");
    // Row 0 is the blank row, so the first listed set is row 1.
    EXPECT_EQ(grid->currentIndex().row(), 1) << "under the grid's empty row";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 2);

    // No 1500 sets exist, so Show finds nothing and the focus goes back to the swimmer list.
    ui::pick(s, "cmbDistance", "1500");
    ui::keyIn(s, "cmdshowtimes", Qt::Key_Return);
    EXPECT_EQ(status(s, "StatusBarshowtimes"), "No Split Time found for Ann Lee");
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
}

TEST_F(SplitScreens, TheTimeListHandsItsRowOverAndGetsItsCountBack) {
    addAnnsSplits();
    // A plain logged time for the same 200 freestyle event gives the time list a row to hand over;
    // the 25 backstroke is there to be refused.
    program.addTime(kAnn, kFree, 200, kSC, 12300, {2026, 3, 1});
    program.addTime(kAnn, kBack, 25, kSC, 1500, {2026, 3, 2});
    FrmShowtimes& list = openListed<FrmShowtimes>(QStringLiteral("cmdshowtimes"));
    // The time list's own row count, checked later to be restored after the split screen has used
    // the counter.
    const qint32 listRows = app.state.row_counter;
    auto* grid = ui::find<QTableView>(&list, "MSFlexGrid1");
    int freestyleRow = -1;
    int backstrokeRow = -1;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        // Column 2 of the time list holds the stroke; the last matching row of each stroke is
        // kept.
        if (ui::cell(grid, row, 2) == kFree) freestyleRow = row;
        if (ui::cell(grid, row, 2) == kBack) backstrokeRow = row;
    }
    ASSERT_GE(freestyleRow, 0);

    // Runs when the opener is asked for the split screen: it must arrive with the event picked and
    // already shown, yet with Show still marked as due.
    fakes.opener->on("Frmshowsplits", [](Screen& screen) {
        EXPECT_EQ(ui::text(&screen, "CmbStroke"), kFree);
        EXPECT_EQ(ui::text(&screen, "cmbDistance"), "200");
        EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "3 Split Times found for Ann Lee");
        EXPECT_EQ(shownRows(&screen, "MSFlexGrid1").size(), 5);
        EXPECT_TRUE(due(&screen, "cmdshowtimes")) << "opens with the button due";
    });
    // The popup answer must be queued before the click that brings up the popup.
    fakes.popups->choose(QStringLiteral("&Show Split Time for this event."));
    ui::clickRow(grid, freestyleRow);
    EXPECT_EQ(fakes.opener->opened, QStringList{"Frmshowsplits"});
    EXPECT_EQ(app.state.row_counter, listRows) << "the time list's count is given back";
    EXPECT_EQ(app.state.current_stroke, kFree);
    EXPECT_EQ(app.state.current_distance, "200");

    // A 25 and an empty row are refused.
    for (int row : {backstrokeRow, 0}) {
        fakes.messages->clear();
        fakes.popups->choose(QStringLiteral("&Show Split Time for this event."));
        ui::clickRow(grid, row);
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{"Please click on a row that has a distance and stroke in, or for a "
                              "swim greater than 25 M."});
    }
    EXPECT_EQ(fakes.opener->opened.size(), 1);
}

TEST_F(SplitScreens, AHandedOverEventOutsideTheListsIsUsedAsItIs) {
    // A 50 m event, which is not among the distance list's entries, handed over through app.state.
    addLogged(db, kAnn, kFree, 50, kSC, 50, {2026, 3, 1}, values({2900}));
    app.state.current_swimmer = kAnn;
    app.state.current_stroke = kFree;
    app.state.current_distance = "50";
    Frmshowsplits screen(app);
    ASSERT_TRUE(screen.load());
    // 50 with the opening's 100 splits: no split to show, nothing found.
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "No Split Time found for Ann Lee");
    // With 50 splits chosen the one 2900 split of the 50 m swim is listed.
    ui::click(&screen, "Optsplit50");
    ui::click(&screen, "cmdshowtimes");
    EXPECT_EQ(shownRows(&screen, "MSFlexGrid1"),
              (QStringList{kEmptyRow, "Freestyle|50|01/03/2026|00:29.00|50|29.00|"}));
}

TEST_F(SplitScreens, PrintsTheListInLandscapeEveryTime) {
    addAnnsSplits();
    app.state.current_swimmer = kAnn;
    app.state.current_stroke = kFree;
    app.state.current_distance = "200";
    Frmshowsplits screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();

    // Printing twice checks that each job is set to landscape, not only the first.
    ui::click(&screen, "cmdprint");
    ui::click(&screen, "cmdprint");
    ASSERT_EQ(fakes.printer->jobs.size(), 2u);
    for (const auto& job : fakes.printer->jobs) {
        EXPECT_EQ(job->orientation, QPageLayout::Landscape);
        EXPECT_TRUE(job->ended);
        // Print lines carry the row cells joined by tabs, followed by the split cells joined by
        // "|".
        EXPECT_TRUE(
            job->lines.contains("TARGET SPLITS\t200\t01/06/2026\t02:02.00\t100\t"
                                "01:00.00|01:02.00|"))
            << job->lines.join('\n').toStdString();
    }
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    const QString failed =
        QStringLiteral("Print cancelled - or printer cannot support this screen dump.");
    // A cancelled job and a failed job both end with the same message, one for each.
    fakes.printer->cancelNext();
    ui::click(&screen, "cmdprint");
    fakes.printer->failNext();
    ui::click(&screen, "cmdprint");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{failed, failed}));
}

TEST_F(SplitScreens, PrintToPdfReadsBack) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // pdftotext is needed to read the PDF back as text, so the test is skipped where it is not
    // found.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    addAnnsSplits();
    app.state.current_swimmer = kAnn;
    app.state.current_stroke = kFree;
    app.state.current_distance = "200";
    const QString pdf = program.path(QStringLiteral("splits.pdf"));
    auto printer = std::make_unique<PdfPrinter>(pdf);
    PdfPrinter* pdfPrinter = printer.get();
    // The PdfPrinter takes the place of the fake printer; the raw pointer keeps access after
    // ownership moves into the services.
    fakes.services.printer = std::move(printer);
    Frmshowsplits screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    ui::click(&screen, "cmdprint");
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();
    // Exactly one print was made, and it was set to landscape.
    EXPECT_EQ(pdfPrinter->orientations, QList<QPageLayout::Orientation>{QPageLayout::Landscape});

    const QString text = QString::fromUtf8(
        output_of(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Logged Split Times."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3 Split Times found for Ann Lee")));
    EXPECT_TRUE(text.contains(QStringLiteral("TARGET SPLITS")));
    EXPECT_TRUE(text.contains(QStringLiteral("01:04.00|01:06.00|")));
}

class DeleteSplits : public SplitScreens {
protected:
    void open(Frmdeletesplits& screen) {
        ASSERT_TRUE(screen.load());
        screen.show();
        // Lets the events queued by show run before the test starts driving the screen.
        QApplication::processEvents();
    }
    // A double click on a row of the list is what asks to delete that set.
    static void doubleClickRow(Frmdeletesplits& screen, int row) {
        ui::doubleClickRow(ui::find<QTableView>(&screen, "ListView1"), row);
    }
    // Ann's one set of splits, a 400 freestyle short course, listed on the screen.
    void listOneSet(Frmdeletesplits& screen) {
        // 3000 + 3100 + 3100 + 3000 = 12200, Ann's only set; the default course SC matches it.
        addLogged(db, kAnn, kFree, 400, kSC, 50, {2026, 3, 1}, values({3000, 3100, 3100, 3000}));
        program.setDefaults(kAnn, kSC);
        open(screen);
        ui::pick(&screen, "CmbStroke", kFree);
        ui::pick(&screen, "cmbDistance", "400");
        ui::click(&screen, "Cmdgettimes");
    }
};

TEST_F(DeleteSplits, OwnSwimmersOnlyAndTheDefaultOnlyWhenListed) {
    // Bob is the default swimmer but not one of the user's own, so the swimmer list is left
    // unpicked while the LC default still selects its course button.
    program.setDefaults(kBob, "LC");
    app.state.current_swimmer = kBob;
    Frmdeletesplits screen(app);
    open(screen);
    EXPECT_EQ(ui::items(&screen, "CmbSwimmer"), QStringList{kAnn});
    EXPECT_EQ(ui::text(&screen, "CmbSwimmer"), QString()) << "Bob Ray is not the user's";
    EXPECT_TRUE(ui::find<QRadioButton>(&screen, "Optlc")->isChecked());
    EXPECT_TRUE(ui::find<QRadioButton>(&screen, "Optsplit50")->isChecked());
    // The list stays disabled until a listing has found sets.
    EXPECT_FALSE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_TRUE(due(&screen, "Cmdgettimes"));
    ui::click(&screen, "Cmdgettimes");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"To get SplitTimes a swimmer, stroke ,distance and split distance must "
                          "be selected."});
}

// Whichever stroke is listed, its name is read whole in the list.
TEST_F(DeleteSplits, TheStrokeIsShownWhole) {
    // A 100 event gets two 50 splits and a 200 gets four, so each split count fits its distance.
    const struct {
        QString stroke;
        int distance;
    } events[] = {{kBack, 100}, {kFree, 100}, {QStringLiteral("Individual Medley"), 200}};
    for (const auto& event : events) {
        const SplitValues splits =
            event.distance == 100 ? values({3000, 3100}) : values({3000, 3100, 3200, 3300});
        addLogged(db, kAnn, event.stroke, event.distance, kSC, 50, {2026, 3, 1}, splits);
    }
    program.setDefaults(kAnn, kSC);
    Frmdeletesplits screen(app);
    open(screen);
    for (const auto& event : events) {
        SCOPED_TRACE(event.stroke.toStdString());
        ui::pick(&screen, "CmbStroke", event.stroke);
        ui::pick(&screen, "cmbDistance", QString::number(event.distance));
        ui::click(&screen, "Cmdgettimes");
        // Column 1 of the deletion list is the stroke; column 0 is the distance.
        EXPECT_EQ(readInColumn(&screen, "ListView1", 1), QStringList{event.stroke});
    }
}

TEST_F(DeleteSplits, AskThenDeleteOneSetAndListAgain) {
    addAnnsSplits();
    program.setDefaults(kAnn, kSC);
    Frmdeletesplits screen(app);
    open(screen);
    ui::pick(&screen, "CmbStroke", kFree);
    ui::pick(&screen, "cmbDistance", "200");
    ui::click(&screen, "Optsplit100");
    ui::click(&screen, "Cmdgettimes");
    // 100 splits at 200 freestyle match the three logged sets; the 50-split swim is left out.
    ASSERT_EQ(shownRows(&screen, "ListView1").size(), 3);
    EXPECT_TRUE(shownRows(&screen, "ListView1")[1].startsWith(
        "200|Freestyle|01/11/2026|02:10.00|100|01:04.00   01:06.00   |"));
    EXPECT_TRUE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_FALSE(due(&screen, "Cmdgettimes"));
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "3 Split Times found for Ann Lee");

    const QString question = QStringLiteral(
        "Are you sure you want to delete this Split Time of 02:10.00\nLogged on 01/11/2026 ?");
    // A No answer gives the cancelled message and leaves all three sets listed.
    fakes.messages->answerNo();
    doubleClickRow(screen, 1);
    ASSERT_FALSE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(fakes.messages->shown[0].text, question);
    EXPECT_EQ(fakes.messages->shown[0].title, "Confirm deletion.");
    EXPECT_EQ(fakes.messages->last(), "Deletion has been cancelled.");
    EXPECT_EQ(shownRows(&screen, "ListView1").size(), 3);

    fakes.messages->clear();
    fakes.messages->answerYes();
    doubleClickRow(screen, 1);
    EXPECT_EQ(fakes.messages->texts(), (QStringList{question, "Split Time has been deleted."}));
    const QStringList left = shownRows(&screen, "ListView1");
    ASSERT_EQ(left.size(), 2);
    for (const QString& row : left) EXPECT_FALSE(row.contains("01/11/2026"));
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "2 Split Times found for Ann Lee");

    // The deleted set is gone from the split display too.
    const SplitGrid grid = fill_split_grid(db, {kAnn, kFree, 200, kSC, 100}, SplitOrder::ByDate,
                                           SplitMode::Individual);
    EXPECT_EQ(grid.found, 2);
    for (const SplitGridRow& row : grid.rows) EXPECT_NE(row.date, QDate(2026, 11, 1));
}

TEST_F(DeleteSplits, DeletingTheLastSetLeavesAnEmptyDisabledList) {
    Frmdeletesplits screen(app);
    listOneSet(screen);
    ASSERT_EQ(shownRows(&screen, "ListView1").size(), 1);
    fakes.messages->answerYes();
    doubleClickRow(screen, 0);
    // The first message is the question; after the confirmation comes the not-found message from
    // listing again.
    EXPECT_EQ(fakes.messages->texts().mid(1),
              (QStringList{"Split Time has been deleted.", kNotFound}));
    EXPECT_TRUE(shownRows(&screen, "ListView1").isEmpty());
    EXPECT_FALSE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_EQ(status(&screen, "StatusBarshowtimes"), "No Split Time found for Ann Lee");
}

// From the keyboard: a refused Get Times points at the list still to pick, the
// listing puts the user in the list on its first set, Return there asks about
// that set, a deletion brings the list back, and the last one hands the focus
// to Get Times.
TEST_F(DeleteSplits, TheFocusFollowsTheListingAndEachDeletion) {
    addAnnsSplits();
    // Bob is not among the user's swimmers, so Get Times is refused and points the user at the
    // swimmer list.
    program.setDefaults(kBob, kSC);  // not one of the user's own: no swimmer is chosen
    auto screen = showActiveScreen<Frmdeletesplits>();
    QWidget* s = screen.get();
    ui::keyIn(s, "Cmdgettimes", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    ui::pick(s, "CmbSwimmer", kAnn);
    ui::pick(s, "CmbStroke", kFree);
    ui::pick(s, "cmbDistance", "200");
    ui::click(s, "Optsplit100");
    fakes.messages->clear();
    ui::keyIn(s, "Cmdgettimes", Qt::Key_Return);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(ui::focused(), "ListView1");
    auto* list = ui::find<QTableView>(s, "ListView1");
    EXPECT_EQ(list->currentIndex().row(), 0);

    // Each Return on the focused list deletes the current set of the three; after the last, focus
    // moves to Get Times.
    for (int left = 2; left >= 0; --left) {
        fakes.messages->answerYes();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(shownRows(s, "ListView1").size(), left);
        EXPECT_EQ(ui::focused(), left > 0 ? "ListView1" : "Cmdgettimes");
    }
    EXPECT_EQ(fakes.messages->last(), kNotFound);
    // Checks that all three queued Yes answers were used.
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
}

TEST_F(DeleteSplits, ADeletionThatWorkedIsReportedEvenWhenListingAgainFails) {
    Frmdeletesplits screen(app);
    listOneSet(screen);
    fakes.messages->answerYes();
    // While the deletion is being reported the table goes away, so the list
    // cannot be read again.
    fakes.messages->onNextOk([this](const QString&) {
        db.executeScript(QStringLiteral("ALTER TABLE split_times RENAME TO split_times_gone"));
    });
    doubleClickRow(screen, 0);
    const QStringList shown = fakes.messages->texts();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], "Split Time has been deleted.");
    // The third message is the listing's error, which names Cmdgettimes_Click.
    EXPECT_TRUE(shown[2].contains("Cmdgettimes_Click")) << shown[2].toStdString();
    // The renamed table shows the row was deleted before the listing failed: zero rows remain.
    Statement left = db.prepare(QStringLiteral("SELECT count(*) FROM split_times_gone"));
    ASSERT_TRUE(left.next());
    EXPECT_EQ(left.integer(0), 0);
}

// The two target tables are rebuilt as the swimmer or the course is picked:
// the focus stays on the pick, to look again, and Tab leads on to the table.
TEST_F(SplitScreens, TheTargetTablesKeepTheFocusOnThePick) {
    // The target is LC only, so the course change is what the table is rebuilt for.
    addTarget(db, kAnn, kFree, 200, "LC", 12200, {2027, 7, 4});
    program.setDefaults(kAnn, kSC);
    const std::function<std::unique_ptr<Screen>()> screens[] = {
        [this] { return showActiveScreen<frmShowTargets>(); },
        [this] { return showActiveScreen<Frmshowtargetsplits>(); },
    };
    for (const auto& open : screens) {
        std::unique_ptr<Screen> screen = open();
        SCOPED_TRACE(screen->objectName().toStdString());
        EXPECT_EQ(ui::focused(), "CmbSwimmer");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The arrow key moves to the other course button and also checks it, while Tab leaves the
        // buttons for the table.
        ASSERT_EQ(ui::focused(), "optsc");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(ui::focused(), "Optlc");
        EXPECT_TRUE(ui::find<QRadioButton>(screen.get(), "Optlc")->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ui::focused(), "ListView1");
    }
}

TEST_F(SplitScreens, TargetSplitTableFollowsSwimmerAndCourse) {
    // Each split distance and course gives its own set of rows; 2900 + 3100 + 3100 + 3100 = 12200.
    addTargetSplits(db, kAnn, kFree, 200, kSC, 50, {2026, 6, 1}, values({2900, 3100, 3100, 3100}));
    addTargetSplits(db, kAnn, kFree, 200, kSC, 100, {2026, 6, 1}, values({6000, 6200}));
    addTargetSplits(db, kAnn, kFree, 200, "LC", 100, {2026, 6, 1}, values({6100, 6300}));
    addTarget(db, kAnn, kFree, 200, kSC, 12200, {2026, 7, 4});
    program.setDefaults(kAnn, kSC);
    Frmshowtargetsplits screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    // The hint stays on the status bar even though a swimmer came from the defaults.
    EXPECT_EQ(status(&screen, "StatusBartarget"), "Select a swimmer to see the Targets Splits");
    const QString event50 = "Freestyle|200|50|no time|02:02.00|04/07/2026|";
    const QString event100 = "Freestyle|200|100|no time|02:02.00|04/07/2026|";
    const QString empty = "||||||";
    // Each set gives an individual row, a cumulative row (2900, 6000, 9100, 12200) and a blank
    // row. "no time" because no time is logged; 02:02.00 and 04/07/2026 come from the SC target.
    EXPECT_EQ(shownRows(&screen, "ListView1"),
              (QStringList{event50 + "29.00   31.00   31.00   31.00   ",
                           event50 + "29.00   01:00.00   01:31.00   02:02.00   ", empty,
                           event100 + "01:00.00   01:02.00   ", event100 + "01:00.00   02:02.00   ",
                           empty}));
    ui::click(&screen, "Optlc");
    EXPECT_EQ(shownRows(&screen, "ListView1"),
              (QStringList{"Freestyle|200|100|no time|not set||01:01.00   01:03.00   ",
                           "Freestyle|200|100|no time|not set||01:01.00   02:04.00   ", empty}));
    EXPECT_EQ(status(&screen, "StatusBartarget"), "Select a swimmer to see the Targets Splits");
}

// The stroke column is read whole, so that events of one distance in
// different strokes are told apart.
TEST_F(SplitScreens, TheTargetSplitTableShowsEachStrokeWhole) {
    const QString medley = QStringLiteral("Individual Medley");
    addTargetSplits(db, kAnn, kBack, 100, kSC, 50, {2026, 6, 1}, values({3300, 3500}));
    addTargetSplits(db, kAnn, kFree, 100, kSC, 50, {2026, 6, 1}, values({3000, 3200}));
    addTargetSplits(db, kAnn, medley, 200, kSC, 50, {2026, 6, 1}, values({3400, 3900, 4000, 3500}));
    program.setDefaults(kAnn, kSC);
    auto screen = showActiveScreen<Frmshowtargetsplits>();
    // Column 0 of the target split table is the stroke; each set gives an individual and a
    // cumulative row, and the blank rows are skipped.
    EXPECT_EQ(readInColumn(screen.get(), "ListView1", 0),
              (QStringList{kBack, kBack, kFree, kFree, medley, medley}));
}

TEST_F(SplitScreens, TargetsAgainstBestTimesFollowSwimmerAndCourse) {
    // A third swimmer with no targets or times, used to check that picking a swimmer empties the
    // table.
    program.addSwimmer(QStringLiteral("Cy"), QStringLiteral("Dee"));
    program.addTime(kAnn, kFree, 100, "LC", 6450, {2026, 4, 2});
    addTarget(db, kAnn, kFree, 100, "LC", 6338, {2026, 8, 1}, QStringLiteral("County"));
    addTarget(db, kAnn, kBack, 50, kSC, 3000, {2026, 8, 1});
    program.setDefaults(kAnn, "LC");
    frmShowTargets screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    EXPECT_EQ(status(&screen, "StatusBartarget"),
              "Select a swimmer to see Targets and Best Times compared");
    EXPECT_EQ(ui::items(&screen, "CmbSwimmer"), (QStringList{kAnn, "Cy Dee"}));
    EXPECT_EQ(shownRows(&screen, "ListView1"),
              QStringList{"Freestyle|100|01:03.38|01/08/2026||01:04.50|02/04/2026|"
                          "1.12 s to go.(1.77%)|County"});
    ui::click(&screen, "optsc");
    EXPECT_EQ(shownRows(&screen, "ListView1"),
              QStringList{"Backstroke|50|00:30.00|01/08/2026||no time|||"});
    ui::pick(&screen, "CmbSwimmer", "Cy Dee");
    // Picking a swimmer here also sets the program-wide current swimmer.
    EXPECT_EQ(app.state.current_swimmer, "Cy Dee");
    EXPECT_TRUE(shownRows(&screen, "ListView1").isEmpty());
}

TEST_F(SplitScreens, KeyboardHelpAndEscape) {
    struct Case {
        std::function<std::unique_ptr<Screen>()> make;
        int topic;
    };
    // Each screen pairs with the help topic its F1 key and Help button must ask for.
    const Case cases[] = {
        {[this] { return std::make_unique<Frmshowsplits>(app); }, 340},
        {[this] { return std::make_unique<Frmshowtargetsplits>(app); }, 330},
        {[this] { return std::make_unique<frmShowTargets>(app); }, 300},
        {[this] { return std::make_unique<Frmdeletesplits>(app); }, 240},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Screen> screen = c.make();
        ASSERT_TRUE(screen->load());
        screen->show();
        QApplication::setActiveWindow(screen.get());
        fakes.help->topics.clear();
        QTest::keyClick(screen.get(), Qt::Key_F1);
        EXPECT_EQ(fakes.help->topics, QList<int>{c.topic}) << screen->objectName().toStdString();
        auto* help = ui::find<QAbstractButton>(screen.get(), "Cmdhelp");
        help->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // F1 and then the Help button each ask once, so two topics are recorded.
        EXPECT_EQ(fakes.help->topics.size(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(screen->isVisible()) << screen->objectName().toStdString();
        // Each screen's preferred size must fit within 1024 x 768.
        EXPECT_LE(screen->sizeHint().width(), 1024);
        EXPECT_LE(screen->sizeHint().height(), 768);
    }
}

TEST_F(SplitScreens, TheMainWindowOpensTheFourScreens) {
    program.setDefaults(kAnn, kSC);
    // Sets Targetsplits in the control row; the test then expects each of the four menu actions to
    // be enabled.
    program.setControl([](ControlRow& row) { row.Targetsplits = true; });
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    struct Entry {
        const char* action;
        const char* screen;
        const char* sound;
    };
    for (const Entry& e :
         {Entry{"mnushowtargets", "frmShowTargets", "Underwater menu popup.wav"},
          Entry{"mnushowtargetsplits", "Frmshowtargetsplits", "Underwater menu popup.wav"},
          Entry{"mnushowsplits", "Frmshowsplits", "Underwater menu popup.wav"},
          Entry{"mnudeletesplits", "Frmdeletesplits", "boo.wav"}}) {
        fakes.sound->played.clear();
        auto* action = ui::find<QAction>(&window, e.action);
        ASSERT_TRUE(action->isEnabled()) << e.action;
        action->trigger();
        EXPECT_EQ(fakes.opener->opened.last(), e.screen);
        EXPECT_EQ(fakes.sound->played, QStringList{e.sound}) << e.action;
    }
}

}  // namespace
