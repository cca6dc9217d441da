/*
 * Drives the bike and run analysis list screen and its graph screen through their widgets, found
 * by object name. The fixture stores Ann's sessions through a chainable Session builder and sets
 * the leg and unit of the settings row before each screen opens. Helpers click, type into boxes
 * after clearing them, and read the list, the three total boxes and the chart's first series. The
 * tests cover how the screens open from the settings, every filter of the list, totals and speeds
 * in either unit, the locale's decimal separator, empty results, the route box, when Show Data is
 * due, the arrows, the chart's quantities, Enlarge and the focus.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <memory>

#include "bikerun/Frmbikerunanalysis.h"
#include "bikerun/Frmbikerunanalysisgraph.h"
#include "common/Dates.h"
#include "screenkit/KitChart.h"
#include "screenkit/UpDownArrows.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Fixtures.h"
#include "support/ScreenDriving.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"

namespace {

// Every session of these tests falls in March 2026, so a case can name it by its day.
QDate march(int day) {
    return QDate(2026, 3, day);
}

// A session to store, described by what matters to a test.
struct Session {
    QString leg_ = kBikeLeg;
    QDate date_ = march(1);
    double km_ = 10;
    // By default kilometres and miles describe the same distance; a test sets them apart only when
    // the unit matters.
    double miles_ = 10 / 1.6093;
    qint64 seconds_ = 1800;
    QString route_;
    std::optional<double> avhr_;
    std::optional<double> maxhr_;
    QString note_;

    // Each setter returns the session through the comma operator, so calls chain.
    Session& leg(const QString& v) { return leg_ = v, *this; }
    Session& date(const QDate& v) { return date_ = v, *this; }
    Session& km(double v) { return km_ = v, *this; }
    Session& miles(double v) { return miles_ = v, *this; }
    Session& seconds(qint64 v) { return seconds_ = v, *this; }
    Session& route(const QString& v) { return route_ = v, *this; }
    Session& avhr(double v) { return avhr_ = v, *this; }
    Session& maxhr(double v) { return maxhr_ = v, *this; }
    Session& note(const QString& v) { return note_ = v, *this; }
};

class BikeRunAnalysisTest : public SwimmersScreenTest {
protected:
    // Every test opens on Bike in kilometres unless it sets other values.
    BikeRunAnalysisTest() { settings(QStringLiteral("bike"), QStringLiteral("k")); }

    void settings(const QString& bikeOrRun, const QString& kmOrMile) {
        program.setControl([&](ControlRow& row) {
            row.bikerundefault = bikeOrRun;
            row.kmmile = kmOrMile;
        });
    }

    void add(const Session& s) {
        TriSession session = seed::legSession(kAnn, s.leg_, s.date_, s.km_, s.miles_, s.seconds_);
        // Every row shows "00:30.00" as its time text, whatever its seconds; the speed and the
        // total time still come from the seconds.
        session.time_text = QStringLiteral("00:30.00");
        session.route = s.route_;
        session.avhr = s.avhr_;
        session.maxhr = s.maxhr_;
        session.note = s.note_;
        add_tri_session(db, session);
    }

    static void clickOn(QWidget* screen, const char* name) {
        ui::mouseClick(screen, QString::fromLatin1(name));
        // Pending events are handled before the test reads the screen back.
        QApplication::processEvents();
    }
    static void showData(QWidget* screen) { clickOn(screen, "Cmdgetdata"); }
    static bool due(QWidget* screen) { return ui::isNextStep(screen, "Cmdgetdata"); }
    static void typeIn(QWidget* screen, const char* name, const QString& text) {
        auto* box = ui::find<QWidget>(screen, QString::fromLatin1(name));
        box->setFocus(Qt::TabFocusReason);
        // Select all, then Backspace, empties the box, so typing "" leaves it empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    static QStringList rows(QWidget* screen) {
        return ui::tableTexts(ui::find<QTableView>(screen, "ListView1"));
    }
    static QStringList column(QWidget* screen, int c) {
        auto* view = ui::find<QTableView>(screen, "ListView1");
        QStringList texts;
        for (int r = 0; r < view->model()->rowCount(); ++r) texts << ui::cell(view, r, c);
        return texts;
    }
    static QStringList totals(QWidget* screen) {
        return {ui::text(screen, "txtswims"), ui::text(screen, "txttotmiles"),
                ui::text(screen, "txttottime")};
    }
    static QList<double> plotted(QWidget* screen) {
        const QList<KitChart::Series> series = ui::graphChart(screen)->series();
        // A chart with no series reads as no values, the same as an empty series.
        return series.isEmpty() ? QList<double>{} : series.first().values;
    }
};

TEST_F(BikeRunAnalysisTest, OpensOnTheLegAndUnitOfTheSettings) {
    struct Case {
        const char* bikeOrRun;
        const char* kmOrMile;
        const char* option;
        const char* frame;
        const char* allDistances;
        const char* total;
        int step, fromMax, toMax;
    };
    // Only "bike" opens Bike and only "k" gives kilometres: "Bike", "" and "run" open Run, and
    // "m", "K" and "" give miles. Kilometres step by 5, miles by 1.
    const Case cases[] = {
        {"bike", "k", "Optbike", "Distance range in KM's", "All Bikes", "Total Distance(KM's)", 5,
         250, 600},
        {"Bike", "m", "Optrun", "Distance range in Miles", "All Runs", "Total Distance(Miles)", 1,
         20, 200},
        {"", "K", "Optrun", "Distance range in Miles", "All Runs", "Total Distance(Miles)", 1, 20,
         200},
        {"run", "", "Optrun", "Distance range in Miles", "All Runs", "Total Distance(Miles)", 1, 20,
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bikeOrRun);
        settings(QString::fromLatin1(c.bikeOrRun), QString::fromLatin1(c.kmOrMile));
        auto s = showActiveScreen<Frmbikerunanalysis>();
        EXPECT_TRUE(ui::find<QRadioButton>(s.get(), QString::fromLatin1(c.option))->isChecked());
        EXPECT_EQ(ui::text(s.get(), "Frame3"), QString::fromLatin1(c.frame));
        EXPECT_EQ(ui::text(s.get(), "chkalldistances"), QString::fromLatin1(c.allDistances));
        EXPECT_EQ(ui::text(s.get(), "Label15"), QString::fromLatin1(c.total));
        auto* from = ui::find<UpDownArrows>(s.get(), "UpDownfrom");
        auto* to = ui::find<UpDownArrows>(s.get(), "UpDownto");
        EXPECT_EQ(from->step(), c.step);
        EXPECT_EQ(to->step(), c.step);
        EXPECT_EQ(from->maximum(), c.fromMax);
        EXPECT_EQ(to->maximum(), c.toMax);
        EXPECT_TRUE(ui::find<QCheckBox>(s.get(), "Chkalldates")->isChecked());
        EXPECT_TRUE(ui::find<QCheckBox>(s.get(), "chkalldistances")->isChecked());
        EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPickerfrom")->date(), QDate(2026, 11, 16));
        EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPickerto")->date(), QDate(2026, 12, 14));
        EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);
        EXPECT_TRUE(due(s.get()));
        EXPECT_EQ(rows(s.get()), QStringList{});
    }

    // Without a settings row: Run, in kilometres.
    db.execute("DELETE FROM control");
    // Unlike a row with empty fields, which gives miles, no settings row at all gives kilometres.
    auto s = showActiveScreen<Frmbikerunanalysisgraph>();
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "Optrun")->isChecked());
    EXPECT_EQ(ui::text(s.get(), "Frame3"), QStringLiteral("Distance range in KM's"));
    EXPECT_EQ(ui::text(s.get(), "Opttime"), QStringLiteral("Run Time"));
    EXPECT_EQ(ui::text(s.get(), "Label12"), QStringLiteral("Number of Runs shown"));
}

TEST_F(BikeRunAnalysisTest, ListsTheSessionsThatPassEveryFilterNewestFirst) {
    // A stored pulse of 0 shows as "0", while a session without a pulse shows an empty cell.
    add(Session()
            .date(march(1))
            .km(30)
            .miles(18.64)
            .seconds(3600)
            .route("Hill")
            .avhr(0)
            .maxhr(171.5)
            .note("windy"));
    add(Session().date(march(8)).km(20).miles(12.43).seconds(2400).route("hill"));
    add(Session().date(march(15)).km(10).miles(6.21).seconds(1200).route("Lake"));
    add(Session().leg(kRunLeg).date(march(9)).km(5));
    add_route(db, {"Lake", 10, 6.21}, kBikeLeg);
    add_route(db, {"Hill", 30, 18.64}, kBikeLeg);
    auto s = showActiveScreen<Frmbikerunanalysis>();
    EXPECT_EQ(ui::items(s.get(), "Cmbroute"), QStringList({"All Bike routes.", "Hill", "Lake"}));
    EXPECT_EQ(ui::text(s.get(), "Cmbroute"), QStringLiteral("All Bike routes."));

    showData(s.get());
    EXPECT_FALSE(due(s.get()));
    // Newest first; each speed is 30.00 because 30 km took 3600 s, 20 km 2400 s and 10 km 1200 s.
    EXPECT_EQ(rows(s.get()),
              QStringList({"15/03/2026 | Lake | 10.00 | 6.21 | 00:30.00 | 30.00 |  |  | ",
                           "08/03/2026 | hill | 20.00 | 12.43 | 00:30.00 | 30.00 |  |  | ",
                           "01/03/2026 | Hill | 30.00 | 18.64 | 00:30.00 | 30.00 | 0 | 171.5 | "
                           "windy"}));
    // 30 + 20 + 10 km and 3600 + 2400 + 1200 seconds; the run session stays out.
    EXPECT_EQ(totals(s.get()), QStringList({"3", "60.00", "0 Days 02 hrs 00 minutes 00 seconds"}));

    struct Case {
        const char* what;
        std::function<void(QWidget*)> set;
        QStringList dates;
    };
    // Each case opens a fresh screen, so no filter carries over to the next.
    const std::vector<Case> cases = {
        {"a date range keeps both its ends",
         [](QWidget* w) {
             ui::find<QDateEdit>(w, "DTPickerfrom")->setDate(march(8));
             ui::find<QDateEdit>(w, "DTPickerto")->setDate(march(15));
             // Chkalldates is ticked on opening, so this click unticks it and the picked dates
             // apply.
             clickOn(w, "Chkalldates");
         },
         {"15/03/2026", "08/03/2026"}},
        {"a from-date after the to-date keeps nothing",
         [](QWidget* w) {
             ui::find<QDateEdit>(w, "DTPickerfrom")->setDate(march(16));
             ui::find<QDateEdit>(w, "DTPickerto")->setDate(march(15));
             clickOn(w, "Chkalldates");
         },
         {}},
        {"a distance range keeps both its ends",
         [](QWidget* w) {
             // Unticking All distances lets the boxes apply; 20 to 30 km keeps both ends.
             clickOn(w, "chkalldistances");
             typeIn(w, "txtfromdist", "20");
             typeIn(w, "txttodist", "30");
         },
         {"08/03/2026", "01/03/2026"}},
        {"empty distance boxes count 0", [](QWidget* w) { clickOn(w, "chkalldistances"); }, {}},
        {"a route picked keeps that route in its own case",
         [](QWidget* w) {
             // Down from "All Bike routes." reaches "Hill", which keeps only the "Hill" ride and
             // not the "hill" one.
             ui::keyIn(w, "Cmbroute", Qt::Key_Down);  // "Hill"
         },
         {"01/03/2026"}},
        {"a route typed filters alike",
         [](QWidget* w) { typeIn(w, "Cmbroute", "hill"); },
         {"08/03/2026"}},
        {"an emptied route box means every route",
         [](QWidget* w) { typeIn(w, "Cmbroute", ""); },
         {"15/03/2026", "08/03/2026", "01/03/2026"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = showActiveScreen<Frmbikerunanalysis>();
        c.set(w.get());
        showData(w.get());
        EXPECT_EQ(column(w.get(), 0), c.dates);
        EXPECT_EQ(ui::text(w.get(), "txtswims"), QString::number(c.dates.size()));
        // An empty result still leaves the list enabled, unlike a swimmer with no sessions of the
        // leg at all.
        if (c.dates.isEmpty()) {
            EXPECT_EQ(totals(w.get()),
                      QStringList({"0", "0.00", "0 Days 00 hrs 00 minutes 00 seconds"}));
            EXPECT_TRUE(ui::isEnabled(w.get(), "ListView1"));
        }
    }
}

TEST_F(BikeRunAnalysisTest, SpeedAndTotalsInTheUnitOfTheSettings) {
    settings(QStringLiteral("bike"), QStringLiteral("m"));
    // Totals are added at full precision and rounded once: 10.005 + 10.005
    // miles show 20.01, not 20.02.
    add(Session().date(march(1)).km(16.1).miles(10.005).seconds(5400));
    // 5400 + 81000 + 0 seconds make 86399, one second short of a day, so the days stay 0.
    add(Session().date(march(2)).km(16.1).miles(10.005).seconds(86399 - 5400));
    add(Session().date(march(3)).km(1).miles(0.62).seconds(0));
    auto s = showActiveScreen<Frmbikerunanalysis>();
    showData(s.get());
    // Newest first in miles per hour: 0.62 miles in 0 s has none, 10.005 miles in 22.5 hours gives
    // 0.44, and 10.005 miles in 1.5 hours gives 6.67.
    EXPECT_EQ(column(s.get(), 5), QStringList({"", "0.44", "6.67"}))
        << "a session of no seconds has no speed";
    // 10.005 + 10.005 + 0.62 miles.
    EXPECT_EQ(totals(s.get()), QStringList({"3", "20.63", "0 Days 23 hrs 59 minutes 59 seconds"}));

    clickOn(s.get(), "chkalldistances");
    typeIn(s.get(), "txtfromdist", "10");
    // In miles only the two 10.005-mile rides lie between 10 and 11; their 16.1 km would not.
    typeIn(s.get(), "txttodist", "11");
    showData(s.get());
    EXPECT_EQ(column(s.get(), 0), QStringList({"02/03/2026", "01/03/2026"}))
        << "the miles column is tested in miles";
    EXPECT_EQ(totals(s.get()), QStringList({"2", "20.01", "0 Days 23 hrs 59 minutes 59 seconds"}));
}

// Every figure of the list and the totals has the locale's decimal separator,
// the stored pulses too.
TEST_F(BikeRunAnalysisTest, FiguresHaveTheLocalesDecimalSeparator) {
    // 10.5 km in half an hour shows a speed of 21 with two decimals.
    add(Session().km(10.5).miles(6.5).seconds(1800).avhr(140.5).maxhr(171.5));
    for (const char* name : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(name);
        // The default locale is switched for each case, and every figure below is built with that
        // locale's separator.
        const DefaultLocale locale{QLocale(QLatin1String(name))};
        const QString point = QLocale().decimalPoint();
        auto s = showActiveScreen<Frmbikerunanalysis>();
        showData(s.get());
        EXPECT_EQ(rows(s.get()), QStringList{short_date(march(1)) + " |  | 10" + point + "50 | 6" +
                                             point + "50 | 00:30.00 | 21" + point + "00 | 140" +
                                             point + "5 | 171" + point + "5 | "});
        EXPECT_EQ(totals(s.get()).value(1), "10" + point + "50");
    }
}

TEST_F(BikeRunAnalysisTest, ASwimmerWithoutSessionsOfTheLegIsToldSoAndNothingStaysUp) {
    add(Session().date(march(1)).km(11.5));
    auto s = showActiveScreen<Frmbikerunanalysisgraph>();
    showData(s.get());
    // The run checks below mean little if the bike graph did not draw first.
    ASSERT_EQ(plotted(s.get()), QList<double>({11.5}));

    // Ann has only a bike session, so Run finds nothing.
    clickOn(s.get(), "Optrun");
    EXPECT_TRUE(due(s.get()));
    showData(s.get());
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({"No run sessions have been logged yet for this swimmer."}));
    EXPECT_FALSE(due(s.get()));
    // With no session of the leg at all, the list is disabled and the chart loses its categories,
    // title and values.
    EXPECT_FALSE(ui::isEnabled(s.get(), "ListView1"));
    EXPECT_EQ(totals(s.get()), QStringList({"0", "0.00", "0 Days 00 hrs 00 minutes 00 seconds"}));
    EXPECT_TRUE(ui::graphChart(s.get())->categories().isEmpty());
    EXPECT_EQ(ui::graphChart(s.get())->valueTitle(), QString());
    EXPECT_TRUE(plotted(s.get()).isEmpty());

    // Bars, Line and Zoom have nothing to draw until a Show Data finds some.
    clickOn(s.get(), "Optline");
    clickOn(s.get(), "Chkzoom");
    EXPECT_TRUE(plotted(s.get()).isEmpty());
    EXPECT_FALSE(ui::graphChart(s.get())->zoom());

    clickOn(s.get(), "Optbike");
    showData(s.get());
    EXPECT_EQ(plotted(s.get()), QList<double>({11.5}));
    EXPECT_TRUE(ui::isEnabled(s.get(), "ListView1"));
    // The Line style and Zoom clicked while the chart was empty stay in force once data comes.
    EXPECT_EQ(ui::graphChart(s.get())->zoom(), std::make_pair(10.0, 12.0));
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Line);

    // Filters that keep nothing clear the chart as well.
    clickOn(s.get(), "chkalldistances");
    fakes.messages->clear();
    showData(s.get());
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_TRUE(plotted(s.get()).isEmpty());
    EXPECT_EQ(ui::text(s.get(), "txtswims"), QStringLiteral("0"));
}

TEST_F(BikeRunAnalysisTest, TheRouteBoxFollowsTheLegAndItsLibrary) {
    add(Session().date(march(1)).route("Canal"));
    add(Session().date(march(2)).route("Park"));
    add(Session().leg(kRunLeg).date(march(3)).route("Park"));
    // The library's routes are listed as stored: "park" in lower case and "Bridge" twice.
    add_route(db, {"park", 5, 3.1}, kRunLeg);
    add_route(db, {"Bridge", 5, 3.1}, kRunLeg);
    add_route(db, {"Bridge", 5, 3.1}, kRunLeg);

    // No bike route in the library: the box is idle and every ride is shown.
    auto s = showActiveScreen<Frmbikerunanalysis>();
    auto* routes = ui::find<QComboBox>(s.get(), "Cmbroute");
    EXPECT_FALSE(routes->isEnabled());
    EXPECT_EQ(routes->count(), 0);
    EXPECT_EQ(routes->currentText(), QString());
    showData(s.get());
    EXPECT_EQ(ui::text(s.get(), "txtswims"), QStringLiteral("2"));

    // Switching to Run fills the box, puts All Run routes. in it and ticks
    // the distance box again.
    clickOn(s.get(), "chkalldistances");
    showData(s.get());
    clickOn(s.get(), "Optrun");
    EXPECT_TRUE(routes->isEnabled());
    EXPECT_EQ(ui::items(s.get(), "Cmbroute"),
              QStringList({"All Run routes.", "Bridge", "Bridge", "park"}));
    EXPECT_EQ(routes->currentText(), QStringLiteral("All Run routes."));
    EXPECT_TRUE(ui::find<QCheckBox>(s.get(), "chkalldistances")->isChecked());
    EXPECT_EQ(ui::text(s.get(), "chkalldistances"), QStringLiteral("All Runs"));

    // Picking a route leaves the distance box as it is; typing ticks it.
    clickOn(s.get(), "chkalldistances");
    typeIn(s.get(), "txttodist", "100");
    // Three Downs from "All Run routes." pass both "Bridge" entries to reach "park".
    ui::keyIn(s.get(), "Cmbroute", Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(routes->currentText(), QStringLiteral("park"));
    EXPECT_FALSE(ui::find<QCheckBox>(s.get(), "chkalldistances")->isChecked());
    showData(s.get());
    EXPECT_EQ(rows(s.get()).size(), 0) << "route names match in their own case";
    // Typed "Park" matches the run session of 3 March, and typing ticks All distances, so the 0 to
    // 100 range no longer applies.
    typeIn(s.get(), "Cmbroute", "Park");
    EXPECT_TRUE(ui::find<QCheckBox>(s.get(), "chkalldistances")->isChecked());
    EXPECT_TRUE(due(s.get()));
    showData(s.get());
    EXPECT_EQ(column(s.get(), 0), QStringList({"03/03/2026"}));
}

TEST_F(BikeRunAnalysisTest, ShowDataIsGreenWhileTheListIsDue) {
    add(Session());
    auto s = showActiveScreen<Frmbikerunanalysis>();
    struct Step {
        const char* what;
        std::function<void(QWidget*)> act;
        bool due;
    };
    // The distance boxes do not make the list due while All distances is ticked, as it is on
    // opening.
    const std::vector<Step> steps = {
        {"typing a distance", [](QWidget* w) { typeIn(w, "txttodist", "7"); }, false},
        {"the arrows", [](QWidget* w) { ui::keyIn(w, "txtfromdist", Qt::Key_Up); }, false},
        {"a swimmer picked", [](QWidget* w) { ui::keyIn(w, "CmbSwimmer", Qt::Key_Down); }, true},
        {"a date", [](QWidget* w) { ui::keyIn(w, "DTPickerto", Qt::Key_Down); }, true},
        {"all dates", [](QWidget* w) { clickOn(w, "Chkalldates"); }, true},
        {"all distances", [](QWidget* w) { clickOn(w, "chkalldistances"); }, true},
        {"the leg", [](QWidget* w) { clickOn(w, "Optrun"); }, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step starts just after a Show Data, so whether the list is due comes from that step
        // alone.
        showData(s.get());
        fakes.messages->clear();
        ASSERT_FALSE(due(s.get()));
        step.act(s.get());
        EXPECT_EQ(due(s.get()), step.due);
    }
    EXPECT_EQ(ui::text(s.get(), "StatusBarmpdPanel1"), QStringLiteral("Select a swimmer."));
}

TEST_F(BikeRunAnalysisTest, TheArrowsStepTheBoxWithinTheLegsRange) {
    auto s = showActiveScreen<Frmbikerunanalysis>();  // Bike: steps of 5, from up to 250
    ui::keyIn(s.get(), "txtfromdist", Qt::Key_Up);
    QTest::mouseClick(ui::find<QWidget>(s.get(), "UpDownfromUp"), Qt::LeftButton);
    // Up key then Up button: 0, 5, 10 in the Bike steps of 5.
    EXPECT_EQ(ui::text(s.get(), "txtfromdist"), QStringLiteral("10"));
    typeIn(s.get(), "txtfromdist", "990");
    EXPECT_EQ(ui::text(s.get(), "txtfromdist"), QStringLiteral("990")) << "typed beyond the arrows";
    ui::keyIn(s.get(), "txtfromdist", Qt::Key_Down);
    // A Down from a typed 990 lands on the 250 maximum rather than 985.
    EXPECT_EQ(ui::text(s.get(), "txtfromdist"), QStringLiteral("250"));
    typeIn(s.get(), "txtfromdist", "7x");
    EXPECT_EQ(ui::text(s.get(), "txtfromdist"), QStringLiteral("7")) << "digits only";

    clickOn(s.get(), "Optrun");
    ui::keyIn(s.get(), "txttodist", Qt::Key_Up);
    // Run steps by 1, so one Up from empty gives 1.
    EXPECT_EQ(ui::text(s.get(), "txttodist"), QStringLiteral("1"));

    ui::keyIn(s.get(), "Cmdhelp", Qt::Key_Return);
    // The help key opens topic 690.
    EXPECT_EQ(fakes.help->topics, QList<int>({690}));
}

TEST_F(BikeRunAnalysisTest, HelpSaysWhatItDoesOnBothScreens) {
    const std::unique_ptr<Screen> screens[] = {showScreen<Frmbikerunanalysis>(),
                                               showScreen<Frmbikerunanalysisgraph>()};
    for (const auto& s : screens) {
        EXPECT_EQ(ui::find<QWidget>(s.get(), "Cmdhelp")->toolTip(),
                  QStringLiteral("Click for help on this screen."));
    }
}

TEST_F(BikeRunAnalysisTest, TheChartShowsTheListOldestFirstInTheChosenQuantity) {
    add(Session().date(march(15)).km(5.2).seconds(5400).avhr(145.5));
    add(Session().date(march(8)).km(5.6).seconds(3600));
    add(Session().date(march(1)).km(5.0).seconds(1800).avhr(144.5));
    auto s = showActiveScreen<Frmbikerunanalysisgraph>();
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "optdist")->isChecked());
    EXPECT_TRUE(ui::find<QRadioButton>(s.get(), "OptBar")->isChecked());
    EXPECT_EQ(ui::text(s.get(), "Opttime"), QStringLiteral("Bike Time"));
    clickOn(s.get(), "Chkzoom");
    EXPECT_TRUE(plotted(s.get()).isEmpty()) << "nothing is drawn before Show Data";

    showData(s.get());
    EXPECT_EQ(column(s.get(), 0), QStringList({"15/03/2026", "08/03/2026", "01/03/2026"}));
    // The list is newest first and the chart oldest first.
    EXPECT_EQ(ui::graphChart(s.get())->categories(),
              QStringList({"01/03/2026", "08/03/2026", "15/03/2026"}));
    EXPECT_EQ(plotted(s.get()), QList<double>({5.0, 5.6, 5.2}));
    EXPECT_EQ(ui::graphChart(s.get())->valueTitle(), QStringLiteral("Distance"));
    // The zoom closes in on the values, 5.0 to 5.6, with the range 4 to 6.
    EXPECT_EQ(ui::graphChart(s.get())->zoom(), std::make_pair(4.0, 6.0));
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Bars);

    // A new quantity waits for Show Data, title included.
    clickOn(s.get(), "Optspeed");
    EXPECT_TRUE(due(s.get()));
    clickOn(s.get(), "Optline");
    EXPECT_EQ(ui::graphChart(s.get())->style(), KitChart::Style::Line);
    EXPECT_EQ(ui::graphChart(s.get())->valueTitle(), QStringLiteral("Distance"));
    EXPECT_EQ(plotted(s.get()), QList<double>({5.0, 5.6, 5.2}));
    clickOn(s.get(), "Chkzoom");
    EXPECT_FALSE(ui::graphChart(s.get())->zoom());

    showData(s.get());
    // 5.0 km in 0.5 h, 5.6 km in 1 h, and 5.2 km in 1.5 h.
    EXPECT_EQ(ui::graphChart(s.get())->valueTitle(), QStringLiteral("KM'sper hour"));
    const QList<double> speeds = plotted(s.get());
    ASSERT_EQ(speeds.size(), 3);
    EXPECT_DOUBLE_EQ(speeds[0], 10.0);
    EXPECT_DOUBLE_EQ(speeds[1], 5.6);
    EXPECT_DOUBLE_EQ(speeds[2], 5.2 / 1.5);

    clickOn(s.get(), "Opttime");
    showData(s.get());
    EXPECT_EQ(ui::graphChart(s.get())->valueTitle(), QStringLiteral("Minutes"));
    // 1800, 3600 and 5400 seconds in minutes, oldest first.
    EXPECT_EQ(plotted(s.get()), QList<double>({30, 60, 90}));

    // Pulses are made whole, halves to even; a session with no pulse is
    // neither plotted nor pulls the zoom towards 0.
    clickOn(s.get(), "optpulse");
    clickOn(s.get(), "Chkzoom");
    showData(s.get());
    EXPECT_EQ(ui::graphChart(s.get())->valueTitle(), QStringLiteral("Av Heart Rate"));
    // 145.5 rounds to 146 and 144.5 to 144, both halves going to the even number.
    EXPECT_EQ(column(s.get(), 6), QStringList({"146", "", "144"}));
    EXPECT_EQ(ui::graphChart(s.get())->categories(),
              QStringList({"01/03/2026", "08/03/2026", "15/03/2026"}));
    const QList<double> pulses = plotted(s.get());
    ASSERT_EQ(pulses.size(), 3);
    EXPECT_EQ(pulses[0], 144);
    EXPECT_TRUE(std::isnan(pulses[1])) << "a gap, not 0";
    EXPECT_EQ(pulses[2], 146);
    EXPECT_EQ(ui::graphChart(s.get())->zoom(), std::make_pair(143.0, 147.0));
}

TEST_F(BikeRunAnalysisTest, EnlargeCoversTheListAndNormalSizeGivesItBack) {
    add(Session());
    auto s = showActiveScreen<Frmbikerunanalysisgraph>();
    showData(s.get());
    const QList<double> drawn = plotted(s.get());
    clickOn(s.get(), "cmdenlarge");
    // Enlarged, the chart takes the enlarged height and the list is hidden.
    EXPECT_TRUE(ui::graphChart(s.get())->isEnlarged());
    EXPECT_EQ(ui::graphChart(s.get())->minimumHeight(),
              ui::graphChart(s.get())->enlargedSize().height());
    EXPECT_FALSE(ui::isVisible(s.get(), "ListView1"));
    EXPECT_EQ(ui::text(s.get(), "cmdenlarge"), QStringLiteral("&Normal Size"));
    clickOn(s.get(), "cmdenlarge");
    EXPECT_EQ(ui::graphChart(s.get())->minimumHeight(),
              ui::graphChart(s.get())->normalSize().height());
    EXPECT_TRUE(ui::isVisible(s.get(), "ListView1"));
    EXPECT_EQ(ui::text(s.get(), "cmdenlarge"), QStringLiteral("&Enlarge Graph"));
    EXPECT_EQ(plotted(s.get()), drawn);

    // A new visit starts with no chart data.
    s.reset();
    auto again = showActiveScreen<Frmbikerunanalysisgraph>();
    clickOn(again.get(), "Optline");
    EXPECT_TRUE(plotted(again.get()).isEmpty());
}

// Show Data hands the focus to the list, its first row current, and Tab
// leaves the list again.
TEST_F(BikeRunAnalysisTest, ShowDataHandsTheFocusToTheListAndTabLeavesIt) {
    add(Session().date(QDate(2026, 12, 1)));
    add(Session().date(QDate(2026, 12, 8)));
    const std::unique_ptr<Screen> screens[] = {showActiveScreen<Frmbikerunanalysis>(),
                                               showActiveScreen<Frmbikerunanalysisgraph>()};
    for (const auto& screen : screens) {
        ui::expectShowDataEntersList(screen.get());
        // A fatal failure on the first screen stops the loop before the second.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
