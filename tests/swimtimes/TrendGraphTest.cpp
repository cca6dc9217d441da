/*
 * Tests the improvement-trend graph in two ways. First make_trend is tested alone with worked
 * cases. Then the Frmgraphtimes screen is tested: its chart, list, labels and options, and its
 * opening from the main window. Swim totals are in hundredths and appear as seconds with two
 * decimals, so 6540 becomes 65.40. make_trend takes swims newest first, with an optional best and
 * target, and returns chart points, list rows and an optional zoom range; the screen shows these
 * after Cmdgettimes.
 */
#include <QAction>
#include <QApplication>
#include <QTableView>

#include "screenkit/KitChart.h"
#include "shell/FrmMain.h"
#include "store/Targets.h"
#include "support/SwimmersScreenTest.h"
#include "swimtimes/Frmgraphtimes.h"
#include "swimtimes/TrendGraph.h"

namespace {

const QString kFree = QStringLiteral("Freestyle");

// Dates go back one week per swim from 1 June 2026, so the first total is the newest swim.
std::vector<EventSwim> newestFirst(std::initializer_list<qint64> totals) {
    std::vector<EventSwim> swims;
    QDate date(2026, 6, 1);
    for (qint64 total : totals) {
        swims.push_back({date, total});
        date = date.addDays(-7);
    }
    return swims;
}

QStringList labels(const Trend& trend) {
    QStringList out;
    for (const ChartRow& point : trend.points) {
        // Gives rows such as "Swim 1 65.40", with the value to two decimals.
        out << QStringLiteral("%1 %2").arg(point.label).arg(point.value, 0, 'f', 2);
    }
    return out;
}

QStringList listRows(const Trend& trend) {
    QStringList out;
    for (const TrendListRow& row : trend.rows) out << (row.swim + QLatin1Char(' ') + row.time());
    return out;
}

// The points are oldest first, the list newest first under Target and Best,
// and the zoom bounds start at the newest swim and widen only for a value
// beyond them.
TEST(TrendGraph, PointsListAndZoomRange) {
    struct Case {
        const char* name;
        std::vector<EventSwim> swims;
        std::optional<float> target;
        QStringList points;
        QStringList rows;
        std::optional<std::pair<qint64, qint64>> zoom;
    };
    const Case cases[] = {
        {"four swims, oldest 65.40",
         newestFirst({6360, 6480, 6290, 6540}),
         std::nullopt,
         {"Swim 1 65.40", "Swim 2 62.90", "Swim 3 64.80", "Swim 4 63.60"},
         {"Best 62.90", " ", "Swim 4 63.60", "Swim 3 64.80", "Swim 2 62.90", "Swim 1 65.40"},
         std::make_pair(qint64(62), qint64(66))},
        {"one swim: halves go to the even neighbour",
         newestFirst({7150}),
         7000.0f,
         {"Swim 1 71.50"},
         {"Target 70.00", "Best 71.50", " ", "Swim 1 71.50"},
         std::make_pair(qint64(70), qint64(72))},
        {"a target of 0 is not listed; a bound reached exactly stays",
         newestFirst({6000, 5900, 6100}),
         0.0f,
         {"Swim 1 61.00", "Swim 2 59.00", "Swim 3 60.00"},
         {"Best 59.00", " ", "Swim 3 60.00", "Swim 2 59.00", "Swim 1 61.00"},
         std::make_pair(qint64(59), qint64(61))},
        {"a target with no swims", {}, 6000.0f, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<BestTime> best;
        // Best is the smallest total of the case's swims and stays empty when there are none.
        if (!c.swims.empty()) {
            best = BestTime{};
            best->total = float(std::min_element(c.swims.begin(), c.swims.end(),
                                                 [](const EventSwim& a, const EventSwim& b) {
                                                     return a.total < b.total;
                                                 })
                                    ->total);
        }
        std::optional<TargetTime> target;
        // A target of 0 is still passed in, so its absence from the list comes from make_trend
        // itself.
        if (c.target) {
            target = TargetTime{};
            target->total = *c.target;
        }
        const Trend trend = make_trend(c.swims, best, target);
        EXPECT_EQ(labels(trend), c.points);
        EXPECT_EQ(listRows(trend), c.rows);
        // In case one the lowest value, 62.90, and the highest, 65.40, give whole-second bounds of
        // 62 and 66.
        EXPECT_EQ(trend.zoom, c.zoom);
    }
}

class TrendScreen : public SwimmersScreenTest {
protected:
    void addFourSwims() {
        // The same totals as the first make_trend case, here dated oldest first.
        program.addTime(kAnn, kFree, 100, "SC", 6540, QDate(2026, 1, 10));
        program.addTime(kAnn, kFree, 100, "SC", 6290, QDate(2026, 2, 10));
        program.addTime(kAnn, kFree, 100, "SC", 6480, QDate(2026, 3, 10));
        program.addTime(kAnn, kFree, 100, "SC", 6360, QDate(2026, 4, 10));
        // Never drawn, listed or counted: another course, another swimmer.
        program.addTime(kAnn, kFree, 100, "LC", 6100, QDate(2026, 4, 11));
        program.addTime(kBob, kFree, 100, "SC", 6000, QDate(2026, 4, 11));
    }
    void chooseFree100(QWidget* s) {
        ui::pick(s, "CmbStroke", kFree);
        ui::pick(s, "cmbDistance", QStringLiteral("100"));
    }
    static QStringList chartPoints(QWidget* s) {
        KitChart* chart = ui::graphChart(s);
        QStringList out;
        const QStringList categories = chart->categories();
        // With no series yet there are no values, and so no points.
        const QList<double> values =
            chart->series().isEmpty() ? QList<double>{} : chart->series().first().values;
        // Pairs each category with its value, stopping at the shorter list.
        for (qsizetype i = 0; i < categories.size() && i < values.size(); ++i) {
            out << QStringLiteral("%1 %2").arg(categories[i]).arg(values[i], 0, 'f', 2);
        }
        return out;
    }
};

TEST_F(TrendScreen, GetTimesDrawsListsAndZoomsTheEvent) {
    addFourSwims();
    // A target of 6100 hundredths for this event, listed first as 61.00.
    save_target(db, {kAnn, kFree, 100, "SC", QDate(2027, 3, 1), "01:01.00", 6100, {}});
    auto s = showActiveScreen<Frmgraphtimes>();
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);
    EXPECT_EQ(ui::text(s.get(), "CmbStroke"), QStringLiteral("Backstroke")) << "first stroke";
    EXPECT_TRUE(ui::isNextStep(s.get(), "Cmdgettimes"));
    chooseFree100(s.get());
    ui::mouseClick(s.get(), "Cmdgettimes");

    EXPECT_EQ(chartPoints(s.get()),
              (QStringList{"Swim 1 65.40", "Swim 2 62.90", "Swim 3 64.80", "Swim 4 63.60"}));
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Line);
    EXPECT_FALSE(ui::graphChart(s.get())->zoom());
    auto* list = ui::find<QTableView>(s.get(), "ListView1");
    // Target and Best head the list, then an empty row, then the swims newest first. Best carries
    // the date of the 6290 swim.
    EXPECT_EQ(ui::tableTexts(list),
              (QStringList{"Target | 01/03/2027 | 61.00", "Best | 10/02/2026 | 62.90", " |  | ",
                           "Swim 4 | 10/04/2026 | 63.60", "Swim 3 | 10/03/2026 | 64.80",
                           "Swim 2 | 10/02/2026 | 62.90", "Swim 1 | 10/01/2026 | 65.40"}));
    EXPECT_EQ(ui::text(s.get(), "lblpb"), QStringLiteral("01:02.90"));
    EXPECT_EQ(ui::text(s.get(), "Lbpbdate"), QStringLiteral("10/02/2026"));
    EXPECT_EQ(ui::text(s.get(), "lblnumberoftimes"), QStringLiteral("4"));
    EXPECT_EQ(ui::text(s.get(), "StatusBarshowtimesPanel1"),
              QStringLiteral("4 times found for Ann Lee"));
    EXPECT_FALSE(ui::isNextStep(s.get(), "Cmdgettimes"));

    // With more than one swim, Zoom and Bars redraw at once.
    ui::click(s.get(), "Chkzoom");
    // The same bounds as the first make_trend case; the target of 61.00 does not widen them.
    EXPECT_EQ(ui::graphChart(s.get())->zoom(), std::make_pair(62.0, 66.0));
    ui::click(s.get(), "OptBar");
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Bars);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(TrendScreen, OneSwimRedrawsOnlyAtGetTimes) {
    program.addTime(kAnn, kFree, 100, "SC", 7150, QDate(2026, 5, 1));
    auto s = showActiveScreen<Frmgraphtimes>();
    chooseFree100(s.get());
    ui::click(s.get(), "Cmdgettimes");
    EXPECT_EQ(ui::text(s.get(), "StatusBarshowtimesPanel1"),
              QStringLiteral("1 time found for Ann Lee"));
    EXPECT_EQ(ui::tableTexts(ui::find<QTableView>(s.get(), "ListView1")).first(),
              QStringLiteral("Best | 01/05/2026 | 71.50"))
        << "no target: the list starts with Best";

    // With one swim, Zoom and Bars are only noted: the chart keeps its line and has no zoom.
    ui::click(s.get(), "Chkzoom");
    ui::click(s.get(), "OptBar");
    EXPECT_FALSE(ui::graphChart(s.get())->zoom());
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Line);
    // Getting times again draws with both settings: bars, and bounds of 70 to 72 for the one swim
    // of 71.50.
    ui::click(s.get(), "Cmdgettimes");
    EXPECT_EQ(ui::graphChart(s.get())->zoom(), std::make_pair(70.0, 72.0));
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Bars);
}

TEST_F(TrendScreen, AnEventWithoutSwimsClearsListLabelsAndChart) {
    addFourSwims();
    // The only target is for the 200, which has no swims.
    save_target(db, {kAnn, kFree, 200, "SC", QDate(2027, 3, 1), "02:20.00", 14000, {}});
    auto s = showActiveScreen<Frmgraphtimes>();
    chooseFree100(s.get());
    ui::click(s.get(), "Cmdgettimes");
    ASSERT_EQ(chartPoints(s.get()).size(), 4);

    ui::pick(s.get(), "cmbDistance", QStringLiteral("200"));
    EXPECT_TRUE(ui::isNextStep(s.get(), "Cmdgettimes"));
    ui::click(s.get(), "Cmdgettimes");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"No times were found for this selection. Please retry."});
    EXPECT_EQ(ui::find<QTableView>(s.get(), "ListView1")->model()->rowCount(), 0);
    EXPECT_EQ(ui::text(s.get(), "lblpb"), QString());
    EXPECT_EQ(ui::text(s.get(), "lblnumberoftimes"), QString());
    EXPECT_TRUE(chartPoints(s.get()).isEmpty()) << "the last event's points are not left standing";
    EXPECT_TRUE(ui::isNextStep(s.get(), "Cmdgettimes"));
    // The screen's own count is back to zero as well.
    EXPECT_EQ(s->trendCount(), 0);
}

TEST_F(TrendScreen, EnlargeTwiceGivesTheNormalSizeBack) {
    auto s = showActiveScreen<Frmgraphtimes>();
    KitChart* chart = ui::graphChart(s.get());
    // The size before enlarging, kept to compare after the second click.
    const QSize normal = chart->minimumSize();
    ui::click(s.get(), "cmdenlarge");
    EXPECT_TRUE(chart->isEnlarged());
    EXPECT_EQ(ui::text(s.get(), "cmdenlarge"), QStringLiteral("&Normal Size"));
    EXPECT_FALSE(ui::isVisible(s.get(), "ListView1"));
    // The enlarged window still fits within 1024 by 768.
    EXPECT_LE(s->frameGeometry().width(), 1024);
    EXPECT_LE(s->frameGeometry().height(), 768);
    ui::click(s.get(), "cmdenlarge");
    EXPECT_EQ(chart->minimumSize(), normal);
    EXPECT_EQ(ui::text(s.get(), "cmdenlarge"), QStringLiteral("&Enlarge Graph"));
}

TEST_F(TrendScreen, OnlyOwnSwimmersAChoiceIsNeededAndOnlyTheSwimmerIsHandedOn) {
    addOtherSwimmer();
    // The default swimmer is set to the added swimmer, whom CmbSwimmer does not offer.
    program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Zed Other"); });
    auto s = showActiveScreen<Frmgraphtimes>();
    EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), (QStringList{kAnn, kBob}));
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), QString()) << "the default is not listed";
    ui::click(s.get(), "Cmdgettimes");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"To show data a swimmer, stroke and distance must be selected."});
    ui::pick(s.get(), "CmbSwimmer", kBob);
    // The picked swimmer goes to app.state at once.
    EXPECT_EQ(app.state.current_swimmer, kBob);
    // The event picked here is no hand-over: the time list would list it.
    chooseFree100(s.get());
    ui::click(s.get(), "Optlc");
    EXPECT_EQ(app.state.current_stroke, QString());
    EXPECT_EQ(app.state.current_distance, QString());
    EXPECT_EQ(app.state.current_course, QString());
}

TEST_F(TrendScreen, OpensFromTheMenuAndTheTrendsButton) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    // Both the menu entry and the trends action open the screen, each with the popup sound.
    for (const char* trigger : {"mnutrends", "trends"}) {
        SCOPED_TRACE(trigger);
        fakes.sound->played.clear();
        fakes.opener->on("Frmgraphtimes", [&](Screen& s) {
            EXPECT_EQ(s.windowTitle(), QStringLiteral("Show Improvement trends."));
            EXPECT_EQ(s.helpContext(), 230);
            ui::pick(&s, "CmbSwimmer", kBob);
            ui::click(&s, "CmdQuit");
        });
        window.findChild<QAction*>(QString::fromLatin1(trigger))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
        EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kBob) << "the main window follows the pick";
        // Puts the main window back on Ann, so the next pass sees the pick change it again.
        ui::pick(&window, "Cmbswimmer", kAnn);
    }
    EXPECT_EQ(fakes.opener->opened, (QStringList{"Frmgraphtimes", "Frmgraphtimes"}));
}

}  // namespace
