/*
 * Drives the bike-and-run session screen through a fixture that holds a database, fake message
 * boxes and program settings. The constructor adds two swimmers, the second outside the user's
 * own, makes the first the default and sets bike as the default leg. Each test opens the screen,
 * types, tabs or clicks, then checks the messages shown and the rows stored. The tests cover the
 * leg taken from settings, distance conversion and bounds, pulse storage, locale decimal marks,
 * moving a session between legs, the route library and a route write that fails.
 */
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

#include "bikerun/frmbikerun.h"
#include "common/Dates.h"
#include "common/Distances.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/TriLogScreenTest.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");
const QString kRoute = QStringLiteral("O'Neill's Loop");

class FrmbikerunTest : public TriLogScreenTest<frmbikerun> {
protected:
    FrmbikerunTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
        setDefault(QStringLiteral("bike"));
    }

    // Tests call this again before open(), because the screen reads the control row only when it
    // opens.
    void setDefault(const QString& bikeOrRun) {
        program.setControl([&](ControlRow& row) {
            row.defaultswimmer = kAnn;
            row.bikerundefault = bikeOrRun;
        });
    }

    // Uses a real mouse click, so the radio button's own handler runs and relabels the mode.
    static void chooseLeg(QWidget* screen, const char* option) {
        ui::mouseClick(screen, QString::fromLatin1(option));
    }

    // Seeds 10 km and 1800 seconds, which the screen shows as 30 minutes. Dividing by 1.6093 gives
    // miles the way the screen does: 1000 km become 621.388181196794 miles. The key is returned so
    // a test can follow the same row after a leg move.
    qint64 addSession(const QString& leg, const QDate& date, const QString& route = {}) {
        TriSession session = seed::legSession(kAnn, leg, date, 10, 10 / 1.6093, 1800);
        session.route = route;
        return add_tri_session(db, session);
    }
};

// Only the exact "bike" opens on Bike, where the seeded session is listed with no message. The Run
// leg has no sessions, so it shows one note and disables its list. The mode label, the note frame
// title and the route placeholder all take the leg's name.
TEST_F(FrmbikerunTest, OpensOnTheLegOfTheSettingsWithItsSessionsListed) {
    struct Case {
        const char* setting;
        const char* leg;
    };
    addSession(kBikeLeg, QDate(2026, 5, 1));
    for (const Case& c : {Case{"bike", "Bike"}, Case{"Bike", "Run"}, Case{"", "Run"}}) {
        setDefault(QString::fromLatin1(c.setting));
        // Cleared for each case so that the Run case sees only the note raised by this opening.
        fakes.messages->clear();
        auto screen = open();
        const QString leg = QString::fromLatin1(c.leg);
        EXPECT_EQ(box(screen.get(), "lblmode"), leg + QStringLiteral(" Create mode"));
        EXPECT_EQ(ui::find<QGroupBox>(screen.get(), "Frame3")->title(),
                  QStringLiteral("Note about ") + QStringLiteral("this ") + leg);
        EXPECT_EQ(ui::items(screen.get(), "CmbSwimmer"), QStringList({kAnn}));
        EXPECT_EQ(list(screen.get())->model()->headerData(6, Qt::Horizontal).toString(),
                  QStringLiteral("Max HR"));
        if (leg == kBikeLeg) {
            EXPECT_TRUE(fakes.messages->shown.isEmpty());
            EXPECT_EQ(list(screen.get())->model()->rowCount(), 1);
        } else {
            EXPECT_EQ(fakes.messages->texts(),
                      QStringList({"No Run sessions have been logged yet."}));
            EXPECT_FALSE(list(screen.get())->isEnabled());
        }
        EXPECT_EQ(ui::find<QComboBox>(screen.get(), "Cmbroute")->placeholderText(),
                  QStringLiteral("No ") + leg + QStringLiteral(" routes exist yet"));
    }
}

// The default swimmer is not among the user's own, so the box opens with nothing picked. Even so,
// every control must still carry an accessible name.
TEST_F(FrmbikerunTest, ASwimmerListWaitingForAPickSaysSoToAssistiveTechnology) {
    program.setControl([](ControlRow& row) {
        row.defaultswimmer = QStringLiteral("Zed Other");  // not one of the user's own
    });
    auto screen = open();
    EXPECT_EQ(box(screen.get(), "CmbSwimmer"), QString());
    EXPECT_EQ(ui::unnamedControls(screen.get()), QStringList());
}

// Leaving a valid box fills the other: 600 miles times 1.6093 give 965.58 km, and 6.2 miles give
// 9.97766. A refused value empties both boxes and names the bound in its message.
TEST_F(FrmbikerunTest, ADistanceBoxFillsTheOtherOrIsRefused) {
    struct Case {
        const char* name;
        const char* typed;
        const char* message;
        const char* km;
        const char* miles;
    };
    const Case cases[] = {
        {"Txtkliks", "1000", nullptr, "1000", "621.388181196794"},
        {"Txtkliks", "1000.5", "Please enter a distance less than 1000 KM's", "", ""},
        {"txtmiles", "600", nullptr, "965.58", "600"},
        {"txtmiles", "601", "Please enter a milage less than 600.00", "", ""},
        {"txtmiles", "6.2", nullptr, "9.97766", "6.2"},
    };
    for (const Case& c : cases) {
        auto screen = open();
        fakes.messages->clear();
        typeIn(screen.get(), c.name, QString::fromLatin1(c.typed));
        tab();
        // last() is expected to be empty when nothing was shown.
        EXPECT_EQ(fakes.messages->last(), c.message ? QString::fromLatin1(c.message) : QString());
        EXPECT_EQ(box(screen.get(), "Txtkliks"), QString::fromLatin1(c.km)) << c.typed;
        EXPECT_EQ(box(screen.get(), "txtmiles"), QString::fromLatin1(c.miles)) << c.typed;
    }
}

// 1000 km are 621.39 miles, above the 600 a typed mileage may be: the miles
// the screen filled in are not checked as typed, and the session is saved.
TEST_F(FrmbikerunTest, AThousandKilometresAreSavedWithTheMilesTheyFillIn) {
    auto screen = open();
    typeIn(screen.get(), "Txtkliks", "1000");
    tab();
    tab();  // through the miles box the screen filled
    typeIn(screen.get(), "txtmins", "40");
    fakes.messages->clear();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
    const QVector<TriSession> sessions = list_tri_sessions(db, kAnn, kBikeLeg);
    ASSERT_EQ(sessions.size(), 1);
    // The miles are kept at full precision, not rounded to the display.
    EXPECT_EQ(sessions[0].kilometres, 1000);
    EXPECT_EQ(decimal_text(sessions[0].miles), QStringLiteral("621.388181196794"));
}

// A comma typed in the mile or kilometre box is the decimal point under a
// locale that writes one, and a second mark is refused; under en_GB and en_US
// it is refused. The session is stored with the point.
TEST_F(FrmbikerunTest, ACommaTypedUnderADecimalCommaLocaleIsThePoint) {
    struct Case {
        const char* locale;
        const char* km;
        const char* miles;
    };
    // Under en_GB and en_US each comma is dropped, so "12,5," becomes "125". Under de_DE the first
    // comma becomes a point and the trailing one is refused, giving "12.5".
    const Case cases[] = {{"en_GB", "125", "55"}, {"en_US", "125", "55"}, {"de_DE", "12.5", "5.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        auto screen = open();
        typeIn(screen.get(), "Txtkliks", "12,5,");
        EXPECT_EQ(box(screen.get(), "Txtkliks"), QString::fromLatin1(c.km));
        typeIn(screen.get(), "txtmiles", "5,5,");
        EXPECT_EQ(box(screen.get(), "txtmiles"), QString::fromLatin1(c.miles));
        tab();
        typeIn(screen.get(), "txtmins", "40");
        fakes.messages->clear();
        ui::click(screen.get(), "CmdUpdate");
        EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
        const TriSession newest = seed::newestTriSession(db, kAnn, kBikeLeg);
        // A triid of 0 means no session was found for the swimmer and leg.
        ASSERT_NE(newest.triid, 0);
        EXPECT_EQ(newest.miles, QString::fromLatin1(c.miles).toDouble());
    }
}

// A pulse of 29 is under the lower bound of 30, so it is refused and cleared. The session then
// saves with both pulses stored as no value, not zero. The 5 minutes are stored as 300 seconds and
// as "00:05.00", and the average pulse cell (column 5) of the list stays empty.
TEST_F(FrmbikerunTest, AnEmptyPulseIsStoredAsNoValueAndLoadsBackEmpty) {
    auto screen = open();
    typeIn(screen.get(), "txtmins", "5");
    typeIn(screen.get(), "Txtavg", "29");
    tab();
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral("Please enter a pulse between 30 and 230 bpm."));
    EXPECT_EQ(box(screen.get(), "Txtavg"), QString());
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Data saved."));

    const QVector<TriSession> sessions = list_tri_sessions(db, kAnn, kBikeLeg);
    ASSERT_EQ(sessions.size(), 1);
    EXPECT_EQ(sessions[0].avhr, std::nullopt);
    EXPECT_EQ(sessions[0].maxhr, std::nullopt);
    EXPECT_EQ(sessions[0].time_text, QStringLiteral("00:05.00"));
    EXPECT_EQ(sessions[0].seconds, 300);
    EXPECT_EQ(sessions[0].kilometres, 0);
    EXPECT_EQ(sessions[0].metres, 0);
    EXPECT_EQ(list(screen.get())->model()->index(0, 5).data().toString(), QString());

    fakes.messages->clear();
    // Amending the row keeps the missing average as no value while it gains a maximum, so an
    // update writes no value rather than zero.
    openRow(screen.get(), 0);
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Bike Edit mode"));
    EXPECT_EQ(box(screen.get(), "Txtavg"), QString());
    typeIn(screen.get(), "Txtavg", "");
    tab();  // leaving the empty box is never refused
    typeIn(screen.get(), "Txtmax", "171");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Data has been amended and saved."}));
    const TriSession amended = *read_tri_session(db, sessions[0].triid);
    EXPECT_EQ(amended.avhr, std::nullopt);
    EXPECT_EQ(amended.maxhr, 171.0);
}

// The list shows distances and pulses in the locale's decimal separator; the
// boxes of a row opened take the point.
TEST_F(FrmbikerunTest, TheListHasTheLocalesDecimalSeparatorAndTheBoxesThePoint) {
    // Fractions make the separator visible. List cells use QLocale().decimalPoint(), giving "10,5"
    // under de_DE, while the boxes of an opened row always use a point.
    TriSession ride = seed::legSession(kAnn, kBikeLeg, QDate(2026, 5, 1), 10.5, 6.5, 1800);
    ride.avhr = 140.5;
    ride.maxhr = 171;
    add_tri_session(db, ride);
    for (const char* name : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(name);
        const DefaultLocale locale{QLocale(QLatin1String(name))};
        const QString point = QLocale().decimalPoint();
        auto screen = open();
        EXPECT_EQ(ui::tableTexts(list(screen.get())),
                  QStringList{short_date(QDate(2026, 5, 1)) + " |  | 10" + point + "5 | 6" + point +
                              "5 | 00:30.00 | 140" + point + "5 | 171 | "});
        openRow(screen.get(), 0);
        EXPECT_EQ(box(screen.get(), "Txtkliks") + " " + box(screen.get(), "Txtavg"),
                  QStringLiteral("10.5 140.5"));
    }
}

// Switching the leg keeps the boxes and relabels the mode. Saving rewrites the same row under Run,
// with the same key, so it leaves the bike list and joins the run list.
TEST_F(FrmbikerunTest, ALegSwitchWhileAmendingMovesTheSessionToTheOtherLeg) {
    const qint64 key = addSession(kBikeLeg, QDate(2026, 5, 1), kRoute);
    auto screen = open();
    openRow(screen.get(), 0);
    EXPECT_EQ(box(screen.get(), "txtroute"), kRoute);
    chooseLeg(screen.get(), "Optrun");
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Run Edit mode"));
    EXPECT_EQ(box(screen.get(), "txtmins"), QStringLiteral("30")) << "the boxes stay";
    fakes.messages->clear();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Data has been amended and saved."}));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kBikeLeg).isEmpty());
    const QVector<TriSession> runs = list_tri_sessions(db, kAnn, kRunLeg);
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].triid, key);
    EXPECT_EQ(list(screen.get())->model()->rowCount(), 1) << "listed among the runs";
}

// A run route does not appear among the Bike routes. Saving a new typed name first asks, then adds
// the route with the session's 12.5 km, reports it and only then saves the session.
TEST_F(FrmbikerunTest, ANewRouteIsOfferedOnceAndStoredWithTheSession) {
    add_route(db, {QStringLiteral("Abbey Hill"), 30, 18.6}, kRunLeg);
    auto screen = open();
    fakes.messages->clear();
    EXPECT_EQ(ui::items(screen.get(), "Cmbroute"), QStringList());
    typeIn(screen.get(), "txtroute", kRoute);
    typeIn(screen.get(), "Txtkliks", "12.5");
    typeIn(screen.get(), "txtmins", "40");
    fakes.messages->answerYes();
    ui::click(screen.get(), "CmdUpdate");
    ASSERT_GE(fakes.messages->shown.size(), 3);
    EXPECT_EQ(fakes.messages->shown[0].text,
              QStringLiteral("Do you want to add this route to your Bike route library ?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Confirm route addition."));
    EXPECT_EQ(fakes.messages->shown[1].text, QStringLiteral("Bike route added"));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Data saved."));
    EXPECT_EQ(route_names(db, kBikeLeg), QStringList({kRoute}));
    EXPECT_EQ(find_route(db, kRoute, kBikeLeg)->kilometres, 12.5);
    EXPECT_EQ(ui::items(screen.get(), "Cmbroute"), QStringList({kRoute}));

    // The same name in other letters is not offered again.
    fakes.messages->clear();
    // The same name in capitals still matches the stored route, so the question is not asked
    // again.
    typeIn(screen.get(), "txtroute", kRoute.toUpper());
    typeIn(screen.get(), "txtmins", "41");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
    EXPECT_EQ(route_names(db, kBikeLeg).size(), 1);
    EXPECT_EQ(list_tri_sessions(db, kAnn, kBikeLeg).size(), 2);

    // A blank name is never offered.
    fakes.messages->clear();
    typeIn(screen.get(), "txtroute", "  ");
    typeIn(screen.get(), "txtmins", "42");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
}

// The same name exists under both legs, but picking and deleting touch only the bike route. A
// picked route fills the name and both distances and is never offered again.
TEST_F(FrmbikerunTest, PickingAndDeletingARouteOfTheLegOnly) {
    add_route(db, {kRoute, 12.5, 7.76735225253216}, kBikeLeg);
    add_route(db, {kRoute, 5, 3.1}, kRunLeg);
    auto screen = open();
    ui::pick(screen.get(), "Cmbroute", kRoute);
    EXPECT_EQ(box(screen.get(), "txtroute"), kRoute);
    EXPECT_EQ(box(screen.get(), "Txtkliks"), QStringLiteral("12.5"));
    EXPECT_EQ(box(screen.get(), "txtmiles"), QStringLiteral("7.76735225253216"));
    typeIn(screen.get(), "txtmins", "40");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_FALSE(fakes.messages->texts().contains(
        QStringLiteral("Do you want to add this route to your Bike route library ?")))
        << "a picked route is not offered";

    ui::pick(screen.get(), "Cmbroute", kRoute);
    // Answering No leaves the route in place. The second attempt uses Return on the button instead
    // of a click.
    fakes.messages->answerNo();
    ui::click(screen.get(), "Cmddeleteroute");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Deletion cancelled."));
    fakes.messages->answerYes();
    ui::keyIn(screen.get(), "Cmddeleteroute", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Route has been deleted"));
    // Delete Route is off again, and no bike route is left to pick: the focus
    // goes on to the new route's box.
    EXPECT_EQ(ui::focused(), "txtroute");
    EXPECT_TRUE(route_names(db, kBikeLeg).isEmpty());
    EXPECT_EQ(route_names(db, kRunLeg), QStringList({kRoute}));
    EXPECT_EQ(box(screen.get(), "txtroute"), QString());
    EXPECT_FALSE(ui::isEnabled(screen.get(), "Cmbroute"));
    EXPECT_EQ(list_tri_sessions(db, kAnn, kBikeLeg)[0].route, kRoute) << "sessions keep the name";
}

// The trigger aborts every insert into routes, so accepting the offer makes the save fail. The
// session is not stored either, and the boxes keep what was typed. Declining on the retry skips
// the route, and exactly one session is stored.
TEST_F(FrmbikerunTest, AFailedRouteWriteStoresNeitherAndASecondSaveStoresOnce) {
    db.executeScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON routes "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    auto screen = open();
    typeIn(screen.get(), "txtroute", kRoute);
    typeIn(screen.get(), "txtmins", "40");
    fakes.messages->answerYes();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Error saving data.\nrefused"));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kBikeLeg).isEmpty());
    EXPECT_EQ(box(screen.get(), "txtmins"), QStringLiteral("40")) << "the entry stays";

    fakes.messages->answerNo();
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Data saved."));
    EXPECT_EQ(list_tri_sessions(db, kAnn, kBikeLeg).size(), 1);
}

TEST_F(FrmbikerunTest, OpensFromTheMainWindowWhichThenShowsTheSwimmerPickedThere) {
    // A second own swimmer, so that a swimmer other than the default can be picked on the opened
    // screen.
    program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    expectOpensFromMain({"mnubikerun", "tri"}, "frmbikerun", "Maintain Bike or Run Sessions",
                        "Bob Ray", kAnn);
}

}  // namespace
