/*
 * Checks plan_weeks, which turns a starting date into four week columns, then drives the
 * target-planning screen built on the same fixture. The constructor adds two swimmers and sets the
 * first as default, with bike as the default leg. The screen tests cover opening on the current
 * week and the settings' leg, limits on the target, distance and pulse boxes, targets kept across
 * save, clear, leg and swimmer changes, sessions saved without route or note, tab order, and
 * opening from a hidden main window button.
 */
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "bikerun/BikeRunPlan.h"
#include "bikerun/frmbikerunplan.h"
#include "common/Dates.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Fixtures.h"
#include "support/Seeding.h"
#include "support/TriLogScreenTest.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");
const QString kBob = QStringLiteral("Bob Ray");

// There are always four weeks, seven days apart, starting at the Monday on or before the start
// date. Labels use the week-of-year number, so after week 52 or 53 they wrap to "Wk 1". Early
// January can still fall in the previous year's week 53.
TEST(PlanWeeks, FourWeeksFromTheMondayOfTheStartingDate) {
    struct Case {
        QDate start;
        QStringList labels;
        QDate firstMonday;
    };
    const Case cases[] = {
        {QDate(2008, 2, 4), {"Wk 6", "Wk 7", "Wk 8", "Wk 9"}, QDate(2008, 2, 4)},
        {QDate(2008, 2, 10), {"Wk 6", "Wk 7", "Wk 8", "Wk 9"}, QDate(2008, 2, 4)},  // a Sunday
        // The last week of a 52-week year runs on into week 1 of the next.
        {QDate(2025, 12, 24), {"Wk 52", "Wk 1", "Wk 2", "Wk 3"}, QDate(2025, 12, 22)},
        // A 53-week year has its week 53.
        {QDate(2026, 12, 21), {"Wk 52", "Wk 53", "Wk 1", "Wk 2"}, QDate(2026, 12, 21)},
        // The first days of January in the last year's week 53.
        {QDate(2021, 1, 1), {"Wk 53", "Wk 1", "Wk 2", "Wk 3"}, QDate(2020, 12, 28)},
    };
    for (const Case& c : cases) {
        const QVector<PlanWeek> weeks = plan_weeks(c.start);
        ASSERT_EQ(weeks.size(), 4);
        QStringList labels;
        for (int i = 0; i < 4; ++i) {
            labels << weeks[i].label;
            EXPECT_EQ(weeks[i].monday, c.firstMonday.addDays(7 * i));
        }
        EXPECT_EQ(labels, c.labels) << c.start.toString(Qt::ISODate).toStdString();
    }
}

class FrmbikerunplanTest : public TriLogScreenTest<frmbikerunplan> {
protected:
    FrmbikerunplanTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        program.setControl([](ControlRow& row) {
            row.defaultswimmer = kAnn;
            row.bikerundefault = QStringLiteral("bike");
        });
    }
    // Joins each week's label and its date box, using the suffixes _0 to _3.
    static QStringList weekColumns(QWidget* s) {
        QStringList columns;
        for (int i = 0; i < 4; ++i) {
            columns << box(s, qPrintable(QStringLiteral("Lblweekno_%1").arg(i))) + " " +
                           box(s, qPrintable(QStringLiteral("Txtws_%1").arg(i)));
        }
        return columns;
    }
    static QStringList targets(QWidget* s) {
        QStringList texts;
        for (int i = 0; i < 4; ++i) {
            texts << box(s, qPrintable(QStringLiteral("Txtswimtarg_%1").arg(i)));
        }
        return texts;
    }
};

// Text1 to Text3 hold the month, year and week of the picked Monday, and the application state
// takes the same month. The route and note boxes do not exist on this screen. Setting another date
// recomputes the week columns.
TEST_F(FrmbikerunplanTest, OpensOnThisWeekAndTheLegOfTheSettings) {
    auto s = open();
    EXPECT_EQ(s->windowTitle(), "Maintain Swim Bike or Run Targets");
    EXPECT_EQ(s->helpContext(), 690);
    EXPECT_EQ(box(s.get(), "lblmode"), "Bike Create mode");
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPicker1")->date(), QDate(2026, 12, 14));
    EXPECT_EQ(weekColumns(s.get()), (QStringList{"Wk 51 " + short_date(QDate(2026, 12, 14)),
                                                 "Wk 52 " + short_date(QDate(2026, 12, 21)),
                                                 "Wk 53 " + short_date(QDate(2026, 12, 28)),
                                                 "Wk 1 " + short_date(QDate(2027, 1, 4))}));
    EXPECT_EQ(box(s.get(), "Text1"), "12");
    EXPECT_EQ(box(s.get(), "Text2"), "2026");
    EXPECT_EQ(box(s.get(), "Text3"), "51");
    EXPECT_EQ(app.state.plan_month, 12);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Txtswimtarg_0") << "the first target";
    EXPECT_FALSE(ui::isEnabled(s.get(), "Txtws_0"));
    EXPECT_FALSE(ui::has<QWidget>(s.get(), "txtroute"));
    EXPECT_FALSE(ui::has<QWidget>(s.get(), "Txtnote"));

    ui::find<QDateEdit>(s.get(), "DTPicker1")->setDate(QDate(2008, 2, 10));
    EXPECT_EQ(weekColumns(s.get()).first(), "Wk 6 " + short_date(QDate(2008, 2, 4)));
}

// Extra digits, a second decimal and non-digit keys are dropped as typed. 99 passes, but 99.5 is
// refused on leaving: the box is emptied and the focus stays in it.
TEST_F(FrmbikerunplanTest, ATargetTakesTwoDigitsAndOneDecimalAndStaysEditable) {
    auto s = open();
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    const Case cases[] = {
        {"12.5", "12.5", nullptr},
        {"12.57", "12.5", nullptr},  // one decimal only
        {"123", "12", nullptr},      // two digits only
        {"1a2", "12", nullptr},
        {"99", "99", nullptr},
        {"99.5", "", "Please enter a distance between 0 and 99 ."},
        {".5", ".5", nullptr},
    };
    for (const Case& c : cases) {
        fakes.messages->clear();
        typeIn(s.get(), "Txtswimtarg_1", QString::fromLatin1(c.typed));
        tab();
        EXPECT_EQ(box(s.get(), "Txtswimtarg_1"), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(fakes.messages->last(), c.message ? QString::fromLatin1(c.message) : QString());
        if (c.message) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), "Txtswimtarg_1")
                << "the focus stays in the refused box";
        }
    }
    typeIn(s.get(), "Txtswimtarg_2", "12.5");
    // Three backspaces remove "2.5" from "12.5", so typing "3.5" gives "13.5".
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "3.5");
    EXPECT_EQ(box(s.get(), "Txtswimtarg_2"), "13.5") << "Backspace still works";
}

// A comma typed in the kilometre box or a target box is the decimal point
// under a locale that writes one, and a second mark is refused; under en_GB
// and en_US it is refused. A target pasted with a comma takes the point too.
TEST_F(FrmbikerunplanTest, ACommaTypedUnderADecimalCommaLocaleIsThePoint) {
    struct Case {
        const char* locale;
        const char* km;
        const char* target;
    };
    // The same comma rule as the session screen, applied to a target box and the kilometre box.
    const Case cases[] = {{"en_GB", "125", "15"}, {"en_US", "125", "15"}, {"de_DE", "12.5", "1.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        auto s = open();
        typeIn(s.get(), "Txtswimtarg_1", "1,5,");
        EXPECT_EQ(box(s.get(), "Txtswimtarg_1"), QString::fromLatin1(c.target));
        typeIn(s.get(), "Txtkliks", "12,5,");
        EXPECT_EQ(box(s.get(), "Txtkliks"), QString::fromLatin1(c.km));
        tab();
        typeIn(s.get(), "txtmins", "40");
        fakes.messages->clear();
        ui::click(s.get(), "CmdUpdate");
        EXPECT_EQ(fakes.messages->texts(), QStringList({"New Data saved."}));
        const TriSession newest = seed::newestTriSession(db, kAnn, kBikeLeg);
        ASSERT_NE(newest.triid, 0);
        EXPECT_EQ(newest.kilometres, QString::fromLatin1(c.km).toDouble());
    }
    const DefaultLocale german{QLocale(QStringLiteral("de_DE"))};
    auto s = open();
    typeIn(s.get(), "Txtswimtarg_2", "");
    // The pasted "2,5" goes through the same rule and becomes "2.5".
    QApplication::clipboard()->setText(QStringLiteral("2,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box(s.get(), "Txtswimtarg_2"), QStringLiteral("2.5")) << "pasted";
}

// Saving, clearing, switching to Run and picking another swimmer all leave the four targets as
// typed.
TEST_F(FrmbikerunplanTest, TargetsStayThroughSaveClearLegAndSwimmer) {
    auto s = open();
    for (int i = 0; i < 4; ++i) {
        typeIn(s.get(), qPrintable(QStringLiteral("Txtswimtarg_%1").arg(i)),
               QString::number(10 + i));
    }
    typeIn(s.get(), "txtmins", "40");
    ui::click(s.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "New Data saved.");
    ui::click(s.get(), "cmdclear");
    ui::mouseClick(s.get(), "Optrun");
    ui::pick(s.get(), "CmbSwimmer", kBob);
    EXPECT_EQ(targets(s.get()), (QStringList{"10", "11", "12", "13"}));
}

TEST_F(FrmbikerunplanTest, TheMaximumPulseIsCheckedAsOnTheBikeAndRunScreen) {
    auto s = open();
    // Non-digits are dropped as typed. 231 is above the upper bound of 230, so it is refused and
    // cleared on leaving.
    typeIn(s.get(), "Txtmax", "1x7y1");
    EXPECT_EQ(box(s.get(), "Txtmax"), "171") << "digits only";
    typeIn(s.get(), "Txtmax", "231");
    tab();
    EXPECT_EQ(fakes.messages->last(), "Please enter a pulse between 30 and 230 bpm.");
    EXPECT_EQ(box(s.get(), "Txtmax"), QString());
}

// This screen has no route or note boxes, so a new session stores them empty; 50 minutes are
// stored as 3000 seconds. Amending the seeded row keeps its stored route and note while its time
// changes to 2100 seconds.
TEST_F(FrmbikerunplanTest, ANewSessionHasNoRouteOrNoteAndAnAmendedOneKeepsItsOwn) {
    TriSession logged = seed::legSession(kAnn, kBikeLeg, QDate(2026, 5, 1), 10, 10 / 1.6093, 1800);
    logged.route = QStringLiteral("O'Neill's Loop");
    logged.note = QStringLiteral("windy");
    const qint64 key = add_tri_session(db, logged);
    auto s = open();

    typeIn(s.get(), "Txtkliks", "20");
    typeIn(s.get(), "txtmins", "50");
    ui::click(s.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), "New Data saved.");
    const QVector<TriSession> sessions = list_tri_sessions(db, kAnn, kBikeLeg);
    ASSERT_EQ(sessions.size(), 2);
    // The list order is not assumed; the rows are told apart by key.
    const TriSession& added = sessions[0].triid == key ? sessions[1] : sessions[0];
    EXPECT_EQ(added.route, QString());
    EXPECT_EQ(added.note, QString());
    EXPECT_EQ(added.seconds, 3000);

    const int row = sessions[0].triid == key ? 0 : 1;
    openRow(s.get(), row);
    EXPECT_EQ(box(s.get(), "lblmode"), "Bike Edit mode");
    typeIn(s.get(), "txtmins", "35");
    fakes.messages->clear();
    ui::click(s.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Data has been amended and saved."});
    const TriSession amended = *read_tri_session(db, key);
    EXPECT_EQ(amended.route, "O'Neill's Loop");
    EXPECT_EQ(amended.note, "windy");
    EXPECT_EQ(amended.seconds, 35 * 60);
}

// Tab reads the screen from its top: the athlete and the leg, then the target
// weeks, then the session entry, its list and the buttons.
TEST_F(FrmbikerunplanTest, TabFollowsTheScreenFromTheAthleteDown) {
    auto s = open();
    // Fourteen tabs from the swimmer box must visit the listed controls in this order.
    ui::find<QWidget>(s.get(), "CmbSwimmer")->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int i = 0; i < 14; ++i) {
        tab();
        walked << ui::focused();
    }
    EXPECT_EQ(walked,
              QStringList({"Optbike", "Cmdgetdata", "DTPicker1", "Txtswimtarg_0", "Txtswimtarg_1",
                           "Txtswimtarg_2", "Txtswimtarg_3", "Text1", "Text2", "Text3", "DTPicker",
                           "Txtkliks", "txtmiles", "txthrs"}));
}

// No user action opens the plan: its button is hidden and disabled. Its
// handler opens the screen with no sound and no refresh afterwards.
TEST_F(FrmbikerunplanTest, TheHiddenButtonOfTheMainWindowOpensIt) {
    // The fake opener runs the hook when the screen opens, and the hook picks another swimmer. The
    // application state follows that pick, but the main window's own swimmer box is not refreshed,
    // and no sound plays.
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    auto* command1 = ui::find<QPushButton>(&window, "Command1");
    EXPECT_FALSE(command1->isVisible());
    EXPECT_FALSE(command1->isEnabled());
    fakes.sound->played.clear();
    fakes.opener->on("frmbikerunplan", [&](Screen& s) {
        EXPECT_EQ(s.windowTitle(), "Maintain Swim Bike or Run Targets");
        ui::pick(&s, "CmbSwimmer", kBob);
    });
    emit command1->clicked();
    EXPECT_EQ(fakes.opener->opened, QStringList{"frmbikerunplan"});
    EXPECT_TRUE(fakes.sound->played.isEmpty());
    EXPECT_EQ(app.state.current_swimmer, kBob);
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kAnn) << "no refresh";
}

}  // namespace
