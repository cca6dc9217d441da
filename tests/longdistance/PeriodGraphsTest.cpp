/*
 * Tests drive the weekly and monthly long-distance graph screens end to end. Each test seeds swim
 * sessions through the fixture, shows a screen, works it with clicks, keys and date changes, then
 * compares labels, the four totals boxes, the graph table lines and the chart with exact strings.
 * Show Data ("Cmdgetdata") being marked as the next step is how the tests see that an option, date
 * or swimmer changed but nothing has been fetched yet. The fakes record shown messages, help
 * topics and printer outcomes, so cancel, fail and PDF output can be checked without a real
 * printer.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmgraphlongdistmon.h"
#include "platform/QtServices.h"
#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "store/TriData.h"
#include "support/ChildProcess.h"
#include "support/PdfPrinter.h"
#include "support/Printing.h"
#include "support/ScreenDriving.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"

namespace {

// Fixture over SwimmersScreenTest, which supplies db, app, program, fakes, the swimmers kAnn and
// kBob and the showScreen helpers used below.
class LongDistanceGraphs : public SwimmersScreenTest {
protected:
    // Seeds one session for a swimmer. When miles is given it overwrites session.miles before the
    // row is stored, so a test can fix the miles total exactly: 0.625 + 0.625 + 1.0 gives the 2.25
    // expected in the first test.
    void swim(const QDate& date, double metres, qint64 seconds, const QString& who = kAnn,
              std::optional<double> miles = std::nullopt) {
        TriSession session = seed::swim(who, date, metres, seconds);
        if (miles) session.miles = *miles;
        add_tri_session(db, session);
    }

    // True while Show Data is flagged as the next step, meaning the screen holds changes that have
    // not been fetched.
    static bool showDataDue(QWidget* screen) { return ui::isNextStep(screen, "Cmdgetdata"); }
    // Reads the boxes in the order swims, distance, miles, time; every expected list in this file
    // relies on that order.
    static QStringList totals(QWidget* screen) {
        QStringList out;
        for (const char* box : {"txtswims", "txttotdist", "txttotmiles", "txttottime"})
            out << ui::text(screen, box);
        return out;
    }
};

// Picks the current week and checks that the screen opens with Ann's swims already shown.
TEST_F(LongDistanceGraphs, WeeklyOpensOnTheCurrentWeekWithTotals) {
    swim(QDate(2026, 12, 14), 1000.5, 1800, kAnn, 0.625);
    swim(QDate(2026, 12, 20), 1000.5, 1201, kAnn, 0.625);
    swim(QDate(2026, 12, 7), 1609.3, 2000, kAnn, 1.0);
    // The Wk 51 chart value stays 2,001 below, so this later swim is not counted.
    swim(QDate(2026, 12, 21), 5000, 3600);  // after the picked week
    // Another swimmer's swim on a counted day, kept out of Ann's figures.
    swim(QDate(2026, 12, 14), 400, 300, kBob);
    // The control row's soundsoff flag is expected to surface as -1 in app.state.sounds_off once
    // the screen opens.
    program.setControl([](ControlRow& row) { row.soundsoff = true; });
    auto s = showScreen<Frmgraphlongdistance>();

    EXPECT_EQ(s->windowTitle(), QStringLiteral("Long Distance Graphs"));
    EXPECT_EQ(app.state.sounds_off, -1);
    expectWeeklyGraphOpening(s.get());
    EXPECT_EQ(ui::text(s.get(), "Label5"), QStringLiteral("Distance"));
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optdist")->isChecked());
    // 1000.5 + 1000.5 + 1609.3 m in full is 3,610; 5001 s, made whole once.
    EXPECT_EQ(totals(s.get()),
              (QStringList{"3", "3,610", "2.25", "0 Days 01 hrs 23 minutes 21 seconds"}));
    // The table is newest first after a header and a blank line: Wk 51 holds 1000.5 + 1000.5 =
    // 2,001 and Wk 50 holds 1,609.
    EXPECT_EQ(ui::graphTableLines(s.get()).mid(0, 4),
              (QStringList{"Week\tDistance", "", "Wk 51\t2,001", "Wk 50\t1,609"}));
    // Two heading lines plus 16 week rows put the Total line at index 18.
    EXPECT_EQ(ui::graphTableLines(s.get()).value(18), QStringLiteral("Total\t3,610"));
    // The chart runs oldest first, and 16 weeks ending at Wk 51 start at Wk 36 (51 − 15).
    EXPECT_EQ(ui::graphChart(s.get())->categories().first(), QStringLiteral("Wk 36"));
    EXPECT_EQ(ui::graphChart(s.get())->series()[0].values.last(), 2001);
    EXPECT_EQ(app.state.week_chart.back().label, QStringLiteral("Wk 51"));
    // A fresh opening has already fetched, so Show Data is not pending.
    EXPECT_FALSE(showDataDue(s.get()));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// The totals are results to read (and select), not boxes out of use.
TEST_F(LongDistanceGraphs, TotalsAreReadOnlyNotGreyed) {
    // Both screens are built at once, so each check below runs on the weekly and the monthly
    // screen.
    const std::unique_ptr<Screen> screens[] = {showScreen<Frmgraphlongdistance>(),
                                               showScreen<Frmgraphlongdistmon>()};
    for (const auto& s : screens) {
        for (const char* box : {"txtswims", "txttotdist", "txttotmiles", "txttottime"}) {
            // Enabled and read-only together: the text can still be selected but not edited.
            EXPECT_TRUE(ui::isEnabled(s.get(), box)) << box;
            EXPECT_TRUE(ui::find<QLineEdit>(s.get(), box)->isReadOnly()) << box;
        }
    }
}

// Tab reads the screen as it stands: the swimmer, the totals under it, then the
// date and Show Data; Show Data leaves the focus on the date, to look again.
TEST_F(LongDistanceGraphs, TabFollowsTheScreenAndShowDataGoesBackToTheDate) {
    // One swim so each screen has data behind it when Show Data runs.
    swim(QDate(2026, 12, 7), 1500, 1800);
    const std::unique_ptr<Screen> screens[] = {showActiveScreen<Frmgraphlongdistance>(),
                                               showActiveScreen<Frmgraphlongdistmon>()};
    for (const auto& s : screens) {
        // Focus is only reported in an active window, so each screen is activated and waited for
        // before the tab walk.
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
        EXPECT_EQ(ui::focused(), "CmbSwimmer");
        for (const char* next :
             {"txtswims", "txttotdist", "txttotmiles", "txttottime", "DTPicker1", "Cmdgetdata"}) {
            ui::tab();
            EXPECT_EQ(ui::focused(), next) << s->objectName().toStdString();
        }
        // After the last Tab the focus is on Show Data, so Return fires it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ui::focused(), "DTPicker1") << s->objectName().toStdString();
    }
}

// Checks that changing the option, the date or the swimmer only flags Show Data, and that the
// screen redraws only when it is clicked.
TEST_F(LongDistanceGraphs, OptionsDateAndSwimmerWaitForShowData) {
    swim(QDate(2026, 12, 14), 1000, 600);
    swim(QDate(2026, 12, 15), 500, 600);
    swim(QDate(2026, 1, 3), 700, 600);  // week 1 of 2026
    auto s = showScreen<Frmgraphlongdistance>();
    // Snapshot taken before any change, to prove the option switch alone redraws nothing.
    const QStringList before = ui::graphTableLines(s.get());

    // Swims from the keyboard: the arrow moves to the next option and picks it.
    ui::find<QRadioButton>(s.get(), "optdist")->setFocus();
    // On the radio group, Right moves to and checks the next option, optcount.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optcount")->isChecked());
    EXPECT_EQ(ui::text(s.get(), "Label5"), QStringLiteral("No' of Swims"));
    EXPECT_EQ(ui::text(s.get(), "lblhead"),
              QStringLiteral("Number of swims in the previous 16 weeks from week in..."));
    EXPECT_TRUE(showDataDue(s.get()));
    EXPECT_EQ(ui::graphTableLines(s.get()), before) << "nothing redrawn yet";

    ui::click(s.get(), "Cmdgetdata");
    EXPECT_FALSE(showDataDue(s.get()));
    // Week 51 holds the two swims of 14 and 15 December.
    EXPECT_EQ(ui::graphTableLines(s.get()).mid(0, 3), (QStringList{"Week\tSwims", "", "Wk 51\t2"}));
    EXPECT_EQ(ui::graphChart(s.get())->series()[0].values.last(), 2);
    // The count option changes only the graph; the totals still show swim count and metres, 1000 +
    // 500 = 1,500.
    EXPECT_EQ(totals(s.get()).mid(0, 2), (QStringList{"2", "1,500"})) << "still distances";

    // A date across the year end: week 1 of 2026 after the 52 weeks of 2025.
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(QDate(2026, 1, 3));
    EXPECT_TRUE(showDataDue(s.get()));
    // The week label still shows the old week until Show Data is clicked; it turns to Week 1 at
    // the later check.
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 51"));
    ui::find<QComboBox>(s.get(), "CmbSwimmer")->setFocus();
    // Down on the swimmer combo moves to Bob and sets app.state.current_swimmer at once; Up goes
    // back to Ann before Show Data.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(app.state.current_swimmer, kBob);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(ui::text(s.get(), "lblname"), kAnn);
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 1"));
    // The last two of the 16 chart categories show the wrap from week 52 of 2025 to week 1 of
    // 2026.
    EXPECT_EQ(ui::graphChart(s.get())->categories().mid(14), (QStringList{"Wk 52", "Wk 1"}));
    // The 3 January swim is the only one in Wk 1, so its count is 1.
    EXPECT_EQ(ui::graphTableLines(s.get()).value(2), QStringLiteral("Wk 1\t1"));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// Runs both screens for a swimmer with no swims and checks the empty table and totals that exist
// while the message is shown.
TEST_F(LongDistanceGraphs, NoSwimsShowTheEmptyResultThenTellSo) {
    struct Case {
        const char* screen;
        bool dueWhileTold;  // the monthly screen tells before Show Data loses its colour
        // Whole table length: the Total line is second to last, so one more line follows it.
        int tableLines;
    };
    for (const Case c :
         {Case{"Frmgraphlongdistance", false, 20}, Case{"Frmgraphlongdistmon", true, 16}}) {
        SCOPED_TRACE(c.screen);
        std::unique_ptr<TriPeriodScreen> s;
        if (QLatin1String(c.screen) == QLatin1String("Frmgraphlongdistance"))
            s = std::make_unique<Frmgraphlongdistance>(app);
        else
            s = std::make_unique<Frmgraphlongdistmon>(app);
        ASSERT_TRUE(s->load());
        s->show();
        ui::pick(s.get(), "CmbSwimmer", kBob);
        fakes.messages->clear();
        // Starts as the opposite of the expected value, so the check fails if the message callback
        // never runs.
        bool due = !c.dueWhileTold;
        QStringList shownTotals;
        // The callback runs when the message is acknowledged and records the screen state at that
        // moment.
        fakes.messages->onNextOk([&](const QString&) {
            due = showDataDue(s.get());
            shownTotals = totals(s.get());
        });
        ui::click(s.get(), "Cmdgetdata");
        EXPECT_EQ(fakes.messages->texts(), QStringList{"No distances were found for Bob Ray"});
        EXPECT_EQ(due, c.dueWhileTold);
        // The distance box is left empty, while the counts and the time show zero.
        EXPECT_EQ(shownTotals, (QStringList{"0", "", "0", "0 Days 00 hrs 00 minutes 00 seconds"}));
        const QStringList lines = ui::graphTableLines(s.get());
        ASSERT_EQ(lines.size(), c.tableLines);
        EXPECT_EQ(lines.value(c.tableLines - 2), QStringLiteral("Total\t"));
        // From the first period row through the Total line (indices 2 to tableLines − 2), every
        // line ends in a tab with no figure after it.
        for (const QString& line : lines.mid(2, c.tableLines - 3))
            EXPECT_TRUE(line.endsWith('\t')) << line.toStdString();
    }
}

// With 31 January 2026 picked, the monthly screen covers February 2025 to January 2026.
TEST_F(LongDistanceGraphs, MonthlyPickedJanuaryCoversTheYearBefore) {
    swim(QDate(2026, 1, 20), 2000, 1800);
    swim(QDate(2026, 1, 2), 500, 600);
    swim(QDate(2025, 2, 28), 300, 600);  // the oldest month shown
    // Thirteen months back, so outside the twelve shown; the 2,800 total below leaves its 900 m
    // out.
    swim(QDate(2025, 1, 31), 900, 600);  // the same month a year before
    auto s = showScreen<Frmgraphlongdistmon>();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Graph Monthly Long Distance Sessions"));
    // The monthly screen has no week label at all.
    EXPECT_FALSE(ui::has<QLabel>(s.get(), "Lblweek"));
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowdistancesPanel1"),
              QStringLiteral("Distances swum by Ann Lee"));

    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(QDate(2026, 1, 31));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(ui::graphChart(s.get())->categories(),
              (QStringList{"Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                           "Dec", "Jan"}));
    // January 2026 sums 2000 + 500 = 2,500; the chart ends on it and starts on February's 300.
    EXPECT_EQ(app.state.month_chart.back().value, 2500);
    EXPECT_EQ(app.state.month_chart.front().value, 300);
    const QStringList lines = ui::graphTableLines(s.get());
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Month\tDistance", "", "Jan\t2,500"}));
    // Feb is the twelfth month row at index 2 + 11 = 13, and the total is 2,500 + 300 = 2,800.
    EXPECT_EQ(lines.mid(13, 2), (QStringList{"Feb\t300", "Total\t2,800"}));
    EXPECT_EQ(totals(s.get()).mid(0, 2), (QStringList{"3", "2,800"}));

    // A real mouse click on the option, where the weekly test used the arrow key.
    QTest::mouseClick(ui::find<QRadioButton>(s.get(), "optcount"), Qt::LeftButton);
    EXPECT_EQ(ui::text(s.get(), "lblhead"),
              QStringLiteral("Number of swims in the previous 12 months from..."));
    // `lines` was read before the click, so the table must be unchanged until Show Data.
    EXPECT_EQ(lines, ui::graphTableLines(s.get())) << "an option only changes the captions";
    ui::click(s.get(), "Cmdgetdata");
    // January 2026 has two swims, on the 2nd and the 20th.
    EXPECT_EQ(ui::graphTableLines(s.get()).value(2), QStringLiteral("Jan\t2"));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(LongDistanceGraphs, HelpAndPrintCancelled) {
    swim(QDate(2026, 12, 1), 1000, 600);
    auto s = showScreen<Frmgraphlongdistmon>();
    // F1 and the Help button each record one request for the same topic.
    QTest::keyClick(s.get(), Qt::Key_F1);
    ui::click(s.get(), "Cmdhelp");
    EXPECT_EQ(fakes.help->topics, (QList<int>{690, 690}));
    // A cancelled print and a failed print are both expected to show the same "Print cancelled."
    // message.
    fakes.printer->cancelNext();
    ui::click(s.get(), "Cmdprint");
    fakes.printer->failNext();
    ui::click(s.get(), "Cmdprint");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{"Print cancelled.", "Print cancelled."}));
}

// Runs a program and decodes its captured output as UTF-8.
QString run(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(output_of(program, arguments));
}

// Prints the weekly screen to a real PDF and inspects it with the poppler command-line tools.
TEST_F(LongDistanceGraphs, PrintToPdfReadsBackAsOneLandscapePicture) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    // Both tools are needed, so the test is skipped rather than failed when either is absent from
    // PATH.
    if (pdfinfo.isEmpty() || pdfimages.isEmpty()) GTEST_SKIP() << "poppler tools are missing";
    swim(QDate(2026, 12, 14), 1500, 1800);
    const QString pdf = program.path(QStringLiteral("weekly.pdf"));
    // Replaces the fake printer for this test only, so Cmdprint writes the PDF file.
    fakes.services.printer = std::make_unique<PdfPrinter>(pdf);
    auto s = showScreen<Frmgraphlongdistance>();
    ui::click(s.get(), "Cmdprint");
    // Printing reports nothing on success; any message text is streamed into the failure output.
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();

    const QString info = run(pdfinfo, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Long Distance Graphs"))))
        << info.toStdString();
    // pdfinfo prints "Page size: W x H", so landscape means the first figure is larger than the
    // second.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    ASSERT_TRUE(size.hasMatch()) << info.toStdString();
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble()) << "landscape";
    // One picture of the screen, wider than tall, on the page.
    const QString list = run(pdfimages, {QStringLiteral("-list"), pdf});
    QList<QStringList> images;
    // pdfimages -list starts with two heading lines; in each later row, field 2 is the type, and
    // only "image" rows count, not masks.
    for (const QString& line : list.split('\n', Qt::SkipEmptyParts).mid(2)) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.value(2) == QLatin1String("image")) images << fields;
    }
    ASSERT_EQ(images.size(), 1) << list.toStdString();
    const QStringList& fields = images[0];
    // Fields 3 and 4 are the width and height in pixels, so the picture must be wider than tall
    // and more than 800 pixels wide.
    EXPECT_GT(fields.value(3).toInt(), fields.value(4).toInt());
    EXPECT_GT(fields.value(3).toInt(), 800);
}

}  // namespace
