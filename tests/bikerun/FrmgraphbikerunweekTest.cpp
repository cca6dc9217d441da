/*
 * Tests the weekly bike-and-run graph screen by seeding one swimmer, the control row and leg
 * sessions into the test database, then opening the screen and reading its widgets by object name.
 * Every test seeds its sessions before it opens the screen, because the totals, table and chart
 * are already filled the moment the screen is shown. The tests cover how the leg and unit options
 * follow the settings, the read-only totals and the tab order. They also check that the options
 * redraw at once while a new date waits for Show Data, and the message shown when the chosen leg
 * has no session.
 */
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "bikerun/Frmgraphbikerunweek.h"
#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "store/TriData.h"
#include "support/Printing.h"
#include "support/ScreenDriving.h"
#include "support/ScreenTest.h"
#include "support/Seeding.h"

namespace {

// Used both as the control row's default swimmer and as the owner of every seeded session, so the
// screen opens on the swimmer whose sessions exist; the status bar and the no-session message
// repeat this exact text.
const QString kAnn = QStringLiteral("Ann Lee");

// The constructor gives every test a default of lower-case "bike" and "k"; a test that needs other
// settings calls setControl again before it opens the screen.
class BikeRunWeekGraph : public ScreenTest {
protected:
    BikeRunWeekGraph() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.setControl([](ControlRow& row) {
            row.defaultswimmer = kAnn;
            row.bikerundefault = QStringLiteral("bike");
            row.kmmile = QStringLiteral("k");
        });
    }

    // Each session carries both a kilometre and a mile distance, so the expected table value shows
    // which unit the screen chose. The seconds are the session's time, which appears in the
    // total-time box.
    void session(const QString& leg, const QDate& date, double km, double miles, qint64 seconds) {
        TriSession row = seed::legSession(kAnn, leg, date, km, miles, seconds);
        row.route = QStringLiteral("Loop");
        add_tri_session(db, row);
    }

    // The screen is owned by the returned pointer and closes when it goes out of scope, so each
    // loop pass in the first test reads the settings afresh through a new screen.
    std::unique_ptr<Frmgraphbikerunweek> open() { return showScreen<Frmgraphbikerunweek>(); }

    static bool checked(QWidget* screen, const char* option) {
        return ui::find<QRadioButton>(screen, option)->isChecked();
    }
    static void clickOption(QWidget* screen, const char* option) {
        QTest::mouseClick(ui::find<QRadioButton>(screen, option), Qt::LeftButton);
    }
    // The boxes are read in the order they sit on the screen: session count, total time, distance
    // in the window, then gross distance.
    static QStringList totals(QWidget* screen) {
        QStringList out;
        for (const char* box : {"txtswims", "txttottime", "txttotmiles", "txtgr"})
            out << ui::text(screen, box);
        return out;
    }
    // True while the Show Data button is marked as the next step, meaning the screen shows data
    // for an older choice.
    static bool showDataDue(QWidget* screen) { return ui::isNextStep(screen, "Cmdgetdata"); }
};

TEST_F(BikeRunWeekGraph, OpensOnTheLegAndUnitOfTheSettings) {
    session(kBikeLeg, QDate(2026, 12, 14), 42.5, 26.41, 5400);
    session(kRunLeg, QDate(2026, 12, 15), 10, 6.21, 3000);
    struct Case {
        QString bikerundefault;
        QString kmmile;
        const char* leg;
        QString title;
        QString distanceLabel;
        QString newest;
    };
    // Only the exact text "bike" opens on the bike leg: "Bike" and an empty value both open on
    // run. Likewise only a lower-case "k" gives kilometres, while "K" gives miles. The newest-week
    // line carries the distance from the column of the chosen unit.
    const Case cases[] = {
        {"bike", "k", "Optbike", "  KM's Logged per week in Bike Sessions.  ",
         "Bike Distance (KM's)", "Wk 51\t42.50"},
        {"Bike", "k", "Optrun", "  KM's Logged per week in Run Sessions.  ", "Run Distance (KM's)",
         "Wk 51\t10.00"},
        {"run", "m", "Optrun", "  Miles Logged per week in Run Sessions.  ", "Run Distance (Miles)",
         "Wk 51\t6.21"},
        {"", "K", "Optrun", "  Miles Logged per week in Run Sessions.  ", "Run Distance (Miles)",
         "Wk 51\t6.21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bikerundefault.toStdString() + "/" + c.kmmile.toStdString());
        program.setControl([&](ControlRow& row) {
            row.bikerundefault = c.bikerundefault;
            row.kmmile = c.kmmile;
        });
        auto s = open();
        EXPECT_TRUE(checked(s.get(), c.leg));
        EXPECT_TRUE(checked(s.get(), "optdist"));
        EXPECT_EQ(ui::text(s.get(), "Label6"), c.title);
        EXPECT_EQ(ui::text(s.get(), "Label15"), c.distanceLabel);
        EXPECT_EQ(ui::graphTableLines(s.get()).value(2), c.newest);
    }

    // This screen opens with the settings left by the last case, run in miles.
    auto s = open();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Weekly Bike and Run Data"));
    EXPECT_EQ(ui::text(s.get(), "Label1"), QStringLiteral("Name"));
    // The Name caption is there, but no separate name label is kept on this screen.
    EXPECT_FALSE(ui::has<QLabel>(s.get(), "lblname"));
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowweeklyPanel1"),
              QStringLiteral("Weekly Distances Run Ann Lee"));
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 51"));
    // Both legs have a session, so no "nothing found" message is shown for either case.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

// The totals are results to read (and select), not boxes out of use.
TEST_F(BikeRunWeekGraph, TotalsAreReadOnlyNotGreyed) {
    auto s = open();
    for (const char* box : {"txtswims", "txttottime", "txttotmiles", "txtgr"}) {
        // Enabled and read-only together keep the text selectable and not greyed, unlike a
        // disabled box.
        EXPECT_TRUE(ui::isEnabled(s.get(), box)) << box;
        EXPECT_TRUE(ui::find<QLineEdit>(s.get(), box)->isReadOnly()) << box;
    }
}

// Tab reads the screen as it stands: the swimmer and the leg, the totals under
// them, then the date and Show Data; Show Data leaves the focus on the date.
TEST_F(BikeRunWeekGraph, TabFollowsTheScreenAndShowDataGoesBackToTheDate) {
    session(kBikeLeg, QDate(2026, 12, 7), 20, 12.4, 3600);
    // The window is made active because the focus checks read the application's focus widget,
    // which needs an active window.
    auto s = showActiveScreen<Frmgraphbikerunweek>();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    // This is the full expected chain from the swimmer list. Of the leg options only the checked
    // one is a stop, and the count and distance options are not stops.
    for (const char* next :
         {"Optbike", "txtswims", "txttottime", "txttotmiles", "txtgr", "DTPicker1", "Cmdgetdata"}) {
        ui::tab();
        EXPECT_EQ(ui::focused(), next);
    }
    // Return on the focused Show Data button runs it. The focus then goes back to the date, ready
    // for the next week to be picked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "DTPicker1");
}

TEST_F(BikeRunWeekGraph, WithoutSettingsItShowsRunKilometres) {
    session(kRunLeg, QDate(2026, 12, 15), 10.5, 6.52, 3000);
    // With the control row gone there is no default swimmer, so the app state names her directly.
    // The screen then falls back to run and kilometres, which differs from an empty setting value
    // that gives miles.
    db.execute(QStringLiteral("DELETE FROM control"));
    app.state.current_swimmer = kAnn;
    auto s = open();
    EXPECT_TRUE(checked(s.get(), "Optrun"));
    EXPECT_EQ(ui::text(s.get(), "Label15"), QStringLiteral("Run Distance (KM's)"));
    EXPECT_EQ(ui::find<KitChart>(s.get(), "MSChart1")->series()[0].values.last(), 10.5);
    EXPECT_EQ(ui::graphTableLines(s.get()).value(2), QStringLiteral("Wk 51\t10.50"));
    // 3000 seconds is 50 minutes. The distance 10.5 shows as "10" in both boxes, with the half
    // rounded to the even whole number.
    EXPECT_EQ(totals(s.get()),
              (QStringList{"1", "0 Days 00 hrs 50 minutes 00 seconds", "10", "10"}));
}

TEST_F(BikeRunWeekGraph, OptionsRedrawAtOnceWhileDateWaitsForShowData) {
    session(kBikeLeg, QDate(2026, 12, 14), 40, 24.86, 5400);
    session(kBikeLeg, QDate(2026, 12, 16), 1.5, 0.93, 600);
    session(kBikeLeg, QDate(2026, 12, 21), 20, 12.43, 3600);  // after the picked week
    session(kBikeLeg, QDate(2026, 8, 30), 7, 4.35, 900);      // 16 weeks back
    session(kRunLeg, QDate(2026, 12, 7), 1.5, 0.93, 1200);
    auto s = open();
    ASSERT_TRUE(checked(s.get(), "Optbike"));
    // Only the two week-51 sessions fall in the 16-week window: 5400 + 600 seconds is 6000, shown
    // as 1 hr 40 min, and 40 + 1.5 = 41.5 shows as "42". The gross "68" matches 68.5, the sum of
    // all four bike sessions, so halves round to the even neighbour.
    EXPECT_EQ(totals(s.get()),
              (QStringList{"2", "0 Days 01 hrs 40 minutes 00 seconds", "42", "68"}));
    EXPECT_EQ(ui::graphTableLines(s.get()).mid(0, 3),
              (QStringList{"Week\tDistance", "", "Wk 51\t41.50"}));
    EXPECT_EQ(ui::graphTableLines(s.get()).value(18), QStringLiteral("Total\t42"));

    // Switching between count and distance redraws with no Show Data. Counts are written with two
    // decimals, and the distance box keeps its distance.
    clickOption(s.get(), "optcount");
    EXPECT_FALSE(showDataDue(s.get())) << "redrawn at once";
    EXPECT_EQ(ui::text(s.get(), "Label5"), QStringLiteral("Bike Sessions"));
    EXPECT_EQ(ui::text(s.get(), "lblhead"),
              QStringLiteral("Number of Bike sessions in the previous 16 weeks from week in..."));
    EXPECT_EQ(ui::graphTableLines(s.get()).mid(0, 3),
              (QStringList{"Week\tSessions", "", "Wk 51\t2.00"}));
    EXPECT_EQ(totals(s.get()).value(2), QStringLiteral("42")) << "still a distance";

    clickOption(s.get(), "Optrun");
    EXPECT_EQ(ui::text(s.get(), "Label12"), QStringLiteral("Number of Run sessions shown"));
    EXPECT_EQ(ui::text(s.get(), "lblgross"), QStringLiteral("Gross KM's"));
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowweeklyPanel1"),
              QStringLiteral("Weekly Distances Run Ann Lee"));
    EXPECT_EQ(ui::graphTableLines(s.get()).value(3), QStringLiteral("Wk 50\t1.00"));

    clickOption(s.get(), "optdist");
    EXPECT_EQ(ui::graphTableLines(s.get()).value(3), QStringLiteral("Wk 50\t1.50"));
    // The run total of 1.5 shows as "2", rounded to even.
    EXPECT_EQ(ui::graphTableLines(s.get()).value(18), QStringLiteral("Total\t2"));

    // Setting the date only marks Show Data as due. The week label and the table keep week 51
    // until the button is clicked.
    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(QDate(2026, 12, 7));
    EXPECT_TRUE(showDataDue(s.get()));
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 51"));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 50"));
    EXPECT_EQ(ui::graphTableLines(s.get()).value(2), QStringLiteral("Wk 50\t1.50"));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(BikeRunWeekGraph, NoSessionOfTheLegNamesTheLeg) {
    session(kRunLeg, QDate(2026, 12, 15), 10, 6.21, 3000);
    auto s = open();
    // The message names the leg that the settings picked and the swimmer. The distance boxes stay
    // empty, while the count and time still show zero.
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No bike sessions were found for Ann Lee"});
    EXPECT_EQ(totals(s.get()), (QStringList{"0", "0 Days 00 hrs 00 minutes 00 seconds", "", ""}));
    const QStringList lines = ui::graphTableLines(s.get());
    // With no session, the table still lists all 16 weeks at 0.00, but leaves the total empty.
    EXPECT_EQ(lines.value(2), QStringLiteral("Wk 51\t0.00"));
    EXPECT_EQ(lines.value(17), QStringLiteral("Wk 36\t0.00"));
    EXPECT_EQ(lines.value(18), QStringLiteral("Total\t"));

    fakes.messages->clear();
    // The run leg has a session, so switching to it tells nothing. Messages are cleared first, so
    // this check sees only what comes after the switch.
    clickOption(s.get(), "Optrun");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    // The fake printer refuses the next job, and the screen reports the cancelled print as a
    // message.
    fakes.printer->cancelNext();
    ui::click(s.get(), "Cmdprint");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Print cancelled."});
    QTest::keyClick(s.get(), Qt::Key_F1);
    // F1 asks the help service for the screen's own topic number.
    EXPECT_EQ(fakes.help->topics, QList<int>{690});
}

TEST_F(BikeRunWeekGraph, NothingToShowIsToldOverTheScreenOnceItIsShown) {
    QStringList toldBeforeTheUserActs;
    QString tableBehindTheBox;
    // The callback runs while the driven screen is showing, so it records what had been told by
    // then and what the table held behind the message.
    EXPECT_TRUE(driveScreen<Frmgraphbikerunweek>([&](Screen& screen) {
        toldBeforeTheUserActs = fakes.messages->texts();
        tableBehindTheBox = ui::graphTableLines(&screen).value(2);
    }));
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("No bike sessions were found for Ann Lee"));
    // The message is tied to the screen's window name, so it is shown over this screen.
    EXPECT_EQ(fakes.messages->shown[0].window, QStringLiteral("Frmgraphbikerunweek"));
    EXPECT_EQ(toldBeforeTheUserActs, fakes.messages->texts()) << "told as the screen opens";
    // Behind the box the screen already shows the empty weeks.
    EXPECT_EQ(tableBehindTheBox, QStringLiteral("Wk 51\t0.00"));
}

}  // namespace
