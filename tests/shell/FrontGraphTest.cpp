/*
 * Tests the front screen's sixteen-week training graph at two levels. front_graph builds week
 * rows, a latest date and a year total for one swimmer from the seeded store and a
 * FrontGraphChoice. front_graph_texts turns a choice and a total into the captions and labels.
 * FrmMain shows both on the graph face of a stacked widget, beside a matrix face. The base fixture
 * seeds triathlon sessions and reads each leg's bars back as a column. The window fixture also
 * seeds swimmers, one time and a control row, and its tests must call open before looking up any
 * widget, since window is empty until then.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "screenkit/KitChart.h"
#include "shell/FrmMain.h"
#include "shell/FrontGraph.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "support/Seeding.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");
// The second swimmer is seeded so that the tests can show that one swimmer's sessions never reach
// another's graph.
const QString kBob = QStringLiteral("Bob Ray");

class FrontGraphTest : public ScreenTest {
protected:
    // Seeds one session of the given leg, passing km and half of km as the two distance figures;
    // the duration defaults to one hour. Swim sessions also get metres, so 1.5 km is stored as
    // 1500 metres.
    void add(const QString& leg, const QDate& date, double km, qint64 seconds = 3600,
             const QString& who = kAnn) {
        TriSession session = seed::legSession(who, leg, date, km, km / 2, seconds);
        if (leg == kSwimLeg) session.metres = km * 1000;
        add_tri_session(db, session);
    }
    // Reads one leg's value out of every row through a pointer to member, in row order, so the
    // result lines up with the bars from oldest to newest.
    static QList<double> column(const FrontGraph& graph, double FrontChartRow::*leg) {
        QList<double> values;
        for (const FrontChartRow& row : graph.rows) values << row.*leg;
        return values;
    }
    // Builds the expected column: sixteen zeros with one bar set. For example, only(12, 3.5) sets
    // the fourth bar from the end.
    static QList<double> only(int bar, double value) {
        QList<double> values(16, 0.0);
        values[bar] = value;
        return values;
    }
};

// The window is sixteen ISO weeks ending with the picked date's week. Counting back from week 3
// gives weeks 3, 2 and 1, then thirteen weeks of the year before. That is weeks 53 to 41 after a
// 53-week year, and weeks 52 to 40 after a 52-week year.
TEST_F(FrontGraphTest, SixteenRealWeeksAcrossAYearEnd) {
    struct Case {
        QDate picked;
        QString first;  // the label of the oldest bar
        QStringList last4;
    };
    const Case cases[] = {
        // 2020 has a week 53: the window steps back over it.
        {{2021, 1, 20}, "Wk 41", {"Wk 53", "Wk 1", "Wk 2", "Wk 3"}},
        // 2025 has none: no empty bar stands for a week that never was.
        {{2026, 1, 14}, "Wk 40", {"Wk 52", "Wk 1", "Wk 2", "Wk 3"}},
        // 1 January 2021 lies in week 53 of 2020.
        {{2021, 1, 1}, "Wk 38", {"Wk 50", "Wk 51", "Wk 52", "Wk 53"}},
    };
    // The last row's label must match the last window label, so that the rows and the axis labels
    // stay aligned.
    for (const Case& c : cases) {
        FrontGraphChoice choice;
        choice.picked = c.picked;
        choice.today = fakes.clock->todayValue;
        const FrontGraph graph = front_graph(db, kAnn, choice);
        ASSERT_EQ(graph.window.labels.size(), 16);
        EXPECT_EQ(graph.window.labels.first(), c.first) << c.picked.toString().toStdString();
        EXPECT_EQ(graph.window.labels.mid(12), c.last4) << c.picked.toString().toStdString();
        EXPECT_EQ(graph.rows.back().label, c.last4.last());
    }
}

TEST_F(FrontGraphTest, TheBarsTotalEachLegsRowsOfEachWeek) {
    // Both swims fall in week 53, so bar 12 must show their sum: 2.0 + 1.5 = 3.5.
    add(kSwimLeg, {2020, 12, 30}, 2.0);             // week 53 of 2020
    add(kSwimLeg, {2021, 1, 1}, 1.5);               // still week 53 of 2020
    add(kBikeLeg, {2021, 1, 5}, 40, 5400);          // week 1
    // The leg is written in capitals here, and it still counts as a run: this shows that the leg
    // match does not depend on letter case.
    add(QStringLiteral("RUN"), {2021, 1, 19}, 10);  // week 3, the leg written otherwise
    add(kBikeLeg, {2020, 10, 1}, 30);               // week 40: before the window
    add(kRunLeg, {2021, 2, 10}, 8);                 // after the chosen week
    add(kSwimLeg, {2021, 1, 12}, 9, 3600, kBob);    // another swimmer
    add(kBikeLeg, {2026, 6, 1}, 25);                // this year

    FrontGraphChoice choice;
    choice.picked = {2021, 1, 20};
    choice.leg = FrontLeg::All;
    choice.unitLabel = "KM's";
    choice.today = fakes.clock->todayValue;
    FrontGraph graph = front_graph(db, kAnn, choice);
    EXPECT_EQ(column(graph, &FrontChartRow::swim), only(12, 3.5));
    EXPECT_EQ(column(graph, &FrontChartRow::bike), only(13, 40));
    EXPECT_EQ(column(graph, &FrontChartRow::run), only(15, 10));
    // The bars are limited to the window, but latest and yearTotal are not. latest is the newest
    // session in any week, and yearTotal sums only sessions in the fake clock's calendar year,
    // here the single 25 km bike session.
    EXPECT_EQ(graph.latest, QDate(2026, 6, 1)) << "the latest of any week";
    EXPECT_EQ(graph.yearTotal, 25) << "today's calendar year, whatever the week";

    // Same data, now in time mode with a bike scale. The bike bar becomes hours divided by the
    // scale: 5400 s is 1.5 h, and 1.5 / 10 = 0.15. The miles total is 12.5, the second distance
    // figure that add passed for the 25 km session, with no scale applied.
    choice.unitLabel = "Miles";
    choice.time = true;
    choice.bikeScale = 10;
    graph = front_graph(db, kAnn, choice);
    EXPECT_EQ(column(graph, &FrontChartRow::bike), only(13, 0.15)) << "1.5 hours, by 10";
    EXPECT_EQ(graph.yearTotal, 12.5) << "a distance in miles, never scaled";

    // Choice is reset before the run-only pass, so time mode and the bike scale from the previous
    // pass do not carry over.
    choice = {};
    choice.picked = {2021, 1, 20};
    choice.leg = FrontLeg::Run;
    choice.unitLabel = "KM's";
    choice.today = fakes.clock->todayValue;
    // With one leg chosen, the other legs' columns stay zero, latest becomes the newest run even
    // though it lies after the picked week, and the year total is 0 because no run falls in the
    // current year.
    graph = front_graph(db, kAnn, choice);
    EXPECT_EQ(column(graph, &FrontChartRow::run), only(15, 10));
    EXPECT_EQ(column(graph, &FrontChartRow::bike), QList<double>(16, 0.0)) << "one leg only";
    EXPECT_EQ(graph.latest, QDate(2021, 2, 10));
    EXPECT_EQ(graph.yearTotal, 0);
}

// Each leg has its own wording, and the wording is not always capitalised alike. Time mode changes
// the axis to Hours and the caption's unit word.
TEST_F(FrontGraphTest, TheTextsOfEachLeg) {
    struct Case {
        FrontLeg leg;
        bool time;
        const char* totalLabel;
        const char* lastLabel;
        const char* details;
        const char* caption;
    };
    const Case cases[] = {
        {FrontLeg::Swim, false, "Total Swim KM's logged this year", "Last Swim logged",
         "Long Distance Swim Logging Details",
         "KM's per week Logged in Long Distance Swims for the date prior 16 weeks."},
        {FrontLeg::Bike, true, "Total Bike KM's logged this year", "Last Bike logged",
         "Bike logging Details",
         "Hours per week Logged in Bike Sessions for the date prior 16 weeks."},
        {FrontLeg::Run, false, "Total run KM's logged this year", "Last run logged",
         "run logging Details", "KM's per week Logged in Runs for the date prior 16 weeks."},
        {FrontLeg::All, false, "Total KM's logged this year", "Last session logged",
         "Swim Bike Run logging Details",
         "KM's per week Logged in Swim/Run/Bike for the date prior 16 weeks."},
    };
    for (const Case& c : cases) {
        FrontGraphChoice choice;
        choice.leg = c.leg;
        choice.time = c.time;
        choice.unitLabel = "KM's";
        const FrontGraphTexts texts = front_graph_texts(choice, 1234.6);
        EXPECT_EQ(texts.totalLabel, c.totalLabel);
        EXPECT_EQ(texts.lastLabel, c.lastLabel);
        EXPECT_EQ(texts.details, c.details);
        EXPECT_EQ(texts.caption, c.caption);
        EXPECT_EQ(texts.axis, c.time ? "Hours" : "KM's");
        // The total is rounded and then grouped in thousands: 1234.6 becomes 1,235.
        EXPECT_EQ(texts.total, "1,235");
    }
    // 0.4 rounds to 0, and a zero total leaves the box empty rather than showing "0".
    EXPECT_EQ(front_graph_texts({}, 0.4).total, "") << "nothing for a total made 0";
}

// Opens the main window on the graph in kilometres for the first swimmer. It seeds one session of
// each leg in the week before the fake clock's week 51, so each leg shows in bar 14.
class FrontGraphWindowTest : public FrontGraphTest {
protected:
    FrontGraphWindowTest() {
        program.addSwimmer("Ann", "Lee");
        program.addSwimmer("Bob", "Ray");
        program.addTime(kAnn, "Freestyle", 100, "SC", 6500, {2026, 3, 1});
        program.setControl([](ControlRow& row) {
            row.defaultswimmer = kAnn;
            row.showgraf = "Y";
            row.kmmile = "k";
        });
        add(kSwimLeg, {2026, 12, 9}, 3.0);
        add(kBikeLeg, {2026, 12, 10}, 40);
        add(kRunLeg, {2026, 12, 12}, 10);
    }
    // Replaces any earlier window with a freshly loaded one. The helpers below look widgets up
    // under this window.
    FrmMain& open() {
        window = std::make_unique<FrmMain>(app);
        EXPECT_TRUE(window->load());
        return *window;
    }
    // The graph is shown when the stacked widget's current page is the graph page rather than the
    // matrix page.
    bool graphShown() {
        return ui::find<QStackedWidget>(window.get(), "frontStack")->currentWidget() ==
               ui::find<QWidget>(window.get(), "graphPage");
    }
    KitChart* chart() { return ui::find<KitChart>(window.get(), "MSChart1"); }
    void toolbar(const char* key) { ui::find<QAction>(window.get(), key)->trigger(); }

    std::unique_ptr<FrmMain> window;
};

TEST_F(FrontGraphWindowTest, StartUpHonoursTheStoredChoiceAndTheToolbarSwitches) {
    FrmMain& w = open();
    EXPECT_TRUE(graphShown());
    EXPECT_FALSE(ui::isVisible(&w, "MSHFlexGrid1"));
    EXPECT_EQ(ui::find<QDateEdit>(&w, "DTset")->date(), fakes.clock->todayValue);
    EXPECT_EQ(ui::text(&w, "Frame2"), "Long Distance Swim Logging Details");
    EXPECT_EQ(ui::text(&w, "Label1"), "Total Swim KM's logged this year");
    // The year total for the swim leg is 3 km, the one swim seeded this year. The last-logged date
    // is shown day first.
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "3");
    EXPECT_EQ(ui::text(&w, "Txtdatelastlogged"), "09/12/2026");
    EXPECT_EQ(ui::text(&w, "Frmgraf"),
              "KM's per week Logged in Long Distance Swims for the date prior 16 weeks.");
    // Monday 14 December starts week 51; the sessions of the week before
    // stand in the last bar but one.
    ASSERT_EQ(chart()->series().size(), 3);
    EXPECT_EQ(chart()->categories().mid(14), (QStringList{"Wk 50", "Wk 51"}));
    EXPECT_EQ(chart()->series()[0].values[14], 3.0);
    EXPECT_EQ(chart()->series()[1].values[14], 0.0) << "one leg shown";
    EXPECT_EQ(chart()->series()[0].colour, QColor(0, 192, 0));
    EXPECT_EQ(chart()->series()[1].colour, QColor(0, 0, 255));
    EXPECT_EQ(chart()->series()[2].colour, QColor(255, 0, 0));
    EXPECT_EQ(app.state.front_chart[14].swim, 3.0);

    ui::click(&w, "optr");
    EXPECT_EQ(ui::text(&w, "Label3"), "Last run logged");
    EXPECT_EQ(ui::text(&w, "Frame2"), "run logging Details");
    EXPECT_EQ(chart()->series()[2].values[14], 10.0) << "the stored Run rows";
    ui::click(&w, "Optall");
    // With every leg chosen, the total is 3 + 40 + 10 = 53 and the last date moves to the run, the
    // latest session.
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "53");
    EXPECT_EQ(ui::text(&w, "Txtdatelastlogged"), "12/12/2026");

    // The matrix face swaps the header to the times recorded: one time was seeded, so the box
    // shows 1.
    toolbar("timesmatrix");
    EXPECT_FALSE(graphShown());
    EXPECT_TRUE(ui::isVisible(&w, "MSHFlexGrid1"));
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for Ann Lee");
    EXPECT_EQ(ui::text(&w, "Frame2"), "Logging Details");
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "1");
    // The graph drawn now writes nothing into the matrix's header.
    ui::find<QPushButton>(&w, "cmbgo")->click();
    EXPECT_EQ(ui::text(&w, "Label1"), "Number of times recorded in Kestrova");
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "1");

    // Switching to the second swimmer, who has no sessions, leaves the total and date boxes empty
    // and every bar zero. The stored control row keeps its "Y", because toolbar switches are not
    // persisted.
    ui::pick(&w, "Cmbswimmer", kBob);
    toolbar("sbrgraf");
    EXPECT_TRUE(graphShown());
    EXPECT_EQ(ui::text(&w, "Label1"), "Total KM's logged this year");
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "") << "Bob has none";
    EXPECT_EQ(ui::text(&w, "Txtdatelastlogged"), "");
    EXPECT_EQ(chart()->series()[0].values, QList<double>(16, 0.0));
    EXPECT_EQ(read_control(db)->showgraf, "Y") << "a switch stores nothing";
}

// A window that opens on the matrix makes the graph's chart only as the graph
// is first drawn: the chart then shows at once, drawn, and the window keeps
// the one size it has on either face.
TEST_F(FrontGraphWindowTest, OpenedOnTheMatrixTheChartIsMadeAsTheGraphFirstShows) {
    // showgraf "N" opens the window on the matrix face. The chart widget does not exist until the
    // graph face is first shown, so findChild returns null.
    program.setControl([](ControlRow& row) { row.showgraf = "N"; });
    FrmMain& w = open();
    w.show();
    QApplication::processEvents();
    ASSERT_FALSE(graphShown());
    EXPECT_EQ(w.findChild<KitChart*>(QStringLiteral("MSChart1")), nullptr);
    const QSize matrixSize = w.size();

    toolbar("sbrgraf");
    QApplication::processEvents();
    ASSERT_TRUE(graphShown());
    KitChart* made = w.findChild<KitChart*>(QStringLiteral("MSChart1"));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->isVisible());
    ASSERT_EQ(made->series().size(), 3);
    EXPECT_EQ(made->series()[0].values[14], 3.0);
    // The window's size is compared before and after each switch: making the chart late must not
    // resize the window.
    EXPECT_EQ(w.size(), matrixSize);
    toolbar("timesmatrix");
    QApplication::processEvents();
    EXPECT_EQ(w.size(), matrixSize);
}

// The graph's date is one Tab stop, as every date box of the program: Tab
// leaves it from any of its parts, and Left and Right move between them.
TEST_F(FrontGraphWindowTest, TheGraphsDateIsOneTabStop) {
    FrmMain& w = open();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* date = ui::find<QDateEdit>(&w, "DTset");
    // Focus arrives by Tab on the first section. Right and Left move between sections without
    // leaving the widget.
    date->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(ui::focused(), "DTset");
    EXPECT_EQ(date->currentSectionIndex(), 0);
    QTest::keyClick(date, Qt::Key_Right);
    EXPECT_EQ(date->currentSectionIndex(), 1);
    QTest::keyClick(date, Qt::Key_Left);
    EXPECT_EQ(date->currentSectionIndex(), 0);
    ui::tab();
    EXPECT_NE(ui::focused(), "DTset") << "Tab leaves the date from its first part";
    // Shift+Tab from the next widget comes back into the date. A second Shift+Tab from there must
    // leave it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(ui::focused(), "DTset");
    QTest::keyClick(date, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(ui::focused(), "DTset") << "Shift+Tab leaves it from its last part";
}

// Assistive technology hears the captions a sighted user reads: the graph's
// frame by its own caption, the header's boxes by the labels beside them, on
// either face of the front screen and for every leg.
TEST_F(FrontGraphWindowTest, TheAccessibleNamesFollowTheCaptions) {
    FrmMain& w = open();
    w.show();
    QApplication::processEvents();
    // Returns an empty name when Qt has no accessible interface for the widget, so a missing
    // interface fails the comparison instead of crashing.
    const auto heardWidget = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    };
    const auto heard = [&](const char* control) {
        return heardWidget(ui::find<QWidget>(&w, control));
    };
    // Every frame shown by its own caption, not by the frame around it.
    const auto expectNamedByCaptions = [&](const char* face) {
        SCOPED_TRACE(face);
        for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
            if (!frame->isVisibleTo(&w)) continue;
            EXPECT_EQ(heardWidget(frame).trimmed(), frame->title().trimmed())
                << frame->objectName().toStdString();
        }
        EXPECT_EQ(heard("txtnumberoftimes"), ui::text(&w, "Label1"));
        EXPECT_EQ(heard("Txtdatelastlogged"), ui::text(&w, "Label3"));
    };
    EXPECT_EQ(heard("txtnumberoftimes"), "Total Swim KM's logged this year");
    EXPECT_EQ(heard("Frmgraf"),
              "KM's per week Logged in Long Distance Swims for the date prior 16 weeks.");
    expectNamedByCaptions("swim graph");
    ui::click(&w, "optb");
    expectNamedByCaptions("bike graph");
    ui::click(&w, "Optall");
    expectNamedByCaptions("graph of every leg");
    // On the matrix face, the count box takes its name from the matrix header's label, not the
    // graph's.
    toolbar("timesmatrix");
    EXPECT_EQ(heard("txtnumberoftimes"), "Number of times recorded in Kestrova");
    expectNamedByCaptions("matrix");
    toolbar("sbrgraf");
    expectNamedByCaptions("graph again");
}

}  // namespace
