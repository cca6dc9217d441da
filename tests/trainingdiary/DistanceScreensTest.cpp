/*
 * Drives the weekly and monthly distance screens through their widgets, checking what they show on
 * opening, after a new date or swimmer is picked, and after Show Data. The fixture builds on
 * SwimmersScreenTest, adds a further swimmer and seeds diary sessions straight into the database;
 * pickDate sets the date editor without redrawing. The fakes record messages, print jobs, help
 * topics, sounds and opened screens, so each test reads what the screen asked for. The tests also
 * cover dates typed in several locales, printing, focus, keyboard help, Escape, and opening the
 * screens from the main window.
 */
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenDriving.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/TrainingSessions.h"
#include "trainingdiary/frmshowdistances.h"

namespace {

class DistanceScreensTest : public SwimmersScreenTest {
protected:
    DistanceScreensTest() { addOtherSwimmer(); }

    // Writes the session to the database before any screen is shown, so the screen's first read
    // sees it.
    void addSession(const QString& who, const QDate& date, qint64 metres) {
        add_session(db, seed::diarySession(who, date, metres));
    }

    // Sets the date directly; the screens then wait for Show Data before redrawing, as the
    // year-end test checks.
    static void pickDate(QWidget* screen, const QDate& date) {
        ui::find<QDateEdit>(screen, "DTPicker1")->setDate(date);
    }
};

TEST_F(DistanceScreensTest, WeeklyOpensOnTheCurrentWeekOfTheDefaultSwimmer) {
    // The screen opens on a date in week 51 of 2026: 2000 and 1500 fill the last two bars, while
    // the 900 on the 21st lies in a later week.
    addSession(kAnn, QDate(2026, 12, 14), 2000);
    addSession(kAnn, QDate(2026, 12, 13), 1500);
    addSession(kAnn, QDate(2026, 12, 21), 900);  // after the picked week
    addSession(kBob, QDate(2026, 12, 14), 400);
    auto s = showScreen<Frmweeklydistance>();

    EXPECT_EQ(s->windowTitle(), QStringLiteral("Show weekly Training distances"));
    expectWeeklyGraphOpening(s.get());
    // The statistics labels count all of Ann's sessions, the one after the window included: 2000 +
    // 1500 + 900 = 4,400 over three sessions, the earliest on 13 December; Bob's 400 is left out.
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("4,400"));
    EXPECT_EQ(ui::text(s.get(), "lblnltm"), QStringLiteral("3"));
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QStringLiteral("4,400"));
    EXPECT_EQ(ui::text(s.get(), "lblsincedate"), QStringLiteral("13/12/2026"));

    // Index 0 is the header, index 1 is blank, indexes 2 to 17 are the sixteen weeks newest first,
    // and index 18 is the Total, which covers only the window: 2000 + 1500 = 3,500.
    const QStringList lines = ui::graphTableLines(s.get());
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"Week\tDistance", "", "Wk 51\t2,000", "Wk 50\t1,500"}));
    EXPECT_EQ(lines.value(18), QStringLiteral("Total\t3,500"));
    EXPECT_EQ(ui::graphChart(s.get())->categories().last(), QStringLiteral("Wk 51"));
    EXPECT_EQ(ui::graphChart(s.get())->series()[0].values.last(), 2000);
    // The drawn rows are also kept in the application state.
    EXPECT_EQ(app.state.week_chart.back().label, QStringLiteral("Wk 51"));
    EXPECT_EQ(app.state.week_chart.back().value, 2000);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(DistanceScreensTest, WeeklyAcrossYearEndsNeedsShowData) {
    addSession(kAnn, QDate(2008, 12, 31), 1000);  // week 1 of 2009
    addSession(kAnn, QDate(2010, 1, 3), 2000);    // week 53 of 2009
    auto s = showScreen<Frmweeklydistance>();
    // Opening draws at once, so Show Data is not yet marked as the next step.
    EXPECT_FALSE(ui::isNextStep(s.get(), "Cmdgetdata"));

    // Picking a date only marks Show Data as the next step; the week label keeps the opening week
    // until the click.
    pickDate(s.get(), QDate(2010, 1, 3));
    EXPECT_TRUE(ui::isNextStep(s.get(), "Cmdgetdata"));
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 51")) << "nothing redrawn yet";
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_FALSE(ui::isNextStep(s.get(), "Cmdgetdata"));
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 53"));
    EXPECT_EQ(ui::graphTableLines(s.get()).value(2), QStringLiteral("Wk 53\t2,000"));
    // The statistics follow the month and year of the picked date, January 2010, so only the 2000
    // session counts.
    EXPECT_EQ(ui::text(s.get(), "lblyeardist"), QStringLiteral("2,000"))
        << "the statistics of January 2010";
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("2,000"));

    // 2 January 2009 is in week 1 of 2009; the last three of the sixteen bars step back through
    // weeks 51 and 52 of 2008, since 2008 has no week 53.
    pickDate(s.get(), QDate(2009, 1, 2));
    ui::click(s.get(), "Cmdgetdata");
    const QStringList categories = ui::graphChart(s.get())->categories();
    EXPECT_EQ(categories.mid(13), (QStringList{"Wk 51", "Wk 52", "Wk 1"})) << "no Wk 53 in 2008";
    EXPECT_EQ(ui::graphChart(s.get())->series()[0].values.last(), 1000);
}

// The week is the one typed: Home and a whole date typed over the shown one
// replace it, in any locale's order and with any separator; a date that is no
// date is refused and Show Data draws nothing with it.
TEST_F(DistanceScreensTest, TheWeekTypedIsTheWeekShown) {
    // Friday 3 April 1998 is in ISO week 14, so every typed form must land there.
    addSession(kAnn, QDate(1998, 4, 3), 1200);
    const struct {
        const char* locale;
        const char* keys;
    } cases[] = {
        {"en_GB", "{Home}03/04/1998"}, {"en_US", "{Home}4-3-98"}, {"de_DE", "{Home}3/4/1998"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.keys);
        const DefaultLocale inLocale{QLocale(QString::fromLatin1(c.locale))};
        auto s = showActiveScreen<Frmweeklydistance>();
        ui::typeIntoDate(ui::find<QDateEdit>(s.get(), "DTPicker1"), QDateTimeEdit::NoSection,
                         QString::fromLatin1(c.keys));
        ui::click(s.get(), "Cmdgetdata");
        EXPECT_TRUE(fakes.messages->shown.isEmpty());
        EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTPicker1")->date(), QDate(1998, 4, 3));
        // Only the prefix is checked, since the thousands separator in 1,200 varies with the
        // locale.
        EXPECT_TRUE(ui::graphTableLines(s.get()).value(2).startsWith(QStringLiteral("Wk 14\t1")));
    }

    // 31 February does not exist: the message quotes the typed text, focus returns to the date,
    // and the week label keeps its opening value.
    auto s = showActiveScreen<Frmweeklydistance>();
    ui::typeIntoDate(ui::find<QDateEdit>(s.get(), "DTPicker1"), QDateTimeEdit::NoSection,
                     QStringLiteral("{Ctrl+A}31/02/1999"));
    ui::click(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"\"31/02/1999\" is not a date. Type the day, month and year, such as "
                          "25/04/1998."});
    EXPECT_EQ(ui::focused(), "DTPicker1");
    EXPECT_EQ(ui::text(s.get(), "Lblweek"), QStringLiteral("Week 51")) << "nothing redrawn";
}

TEST_F(DistanceScreensTest, NoSessionTellsSoAndAnotherSwimmerWaitsForShowData) {
    // Ann has a session, so the screen opens with her figures; Bob has none.
    addSession(kAnn, QDate(2026, 12, 1), 800);
    auto s = showScreen<Frmweeklydistance>();
    // A pick from the keyboard chooses the next swimmer; nothing is redrawn.
    ui::find<QComboBox>(s.get(), "CmbSwimmer")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kBob);
    // The current swimmer in the application state changes at once, while lblname keeps the
    // swimmer last drawn until Show Data.
    EXPECT_EQ(app.state.current_swimmer, kBob);
    EXPECT_EQ(ui::text(s.get(), "lblname"), kAnn);
    ui::click(s.get(), "Cmdgetdata");
    // With no sessions the figures clear: a blank total, a count of 0 and an empty Total figure in
    // the table.
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No distances were found for Bob Ray"});
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QString());
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("0"));
    EXPECT_EQ(ui::text(s.get(), "lblsincedate"), QStringLiteral("14/12/2026"));
    EXPECT_EQ(ui::graphTableLines(s.get()).value(18), QStringLiteral("Total\t"));
}

TEST_F(DistanceScreensTest, OnlyOwnSwimmersAndTheDefaultOnlyWhenListed) {
    // The default swimmer is set to one missing from the list, so the combo opens empty and the
    // no-distances message names nobody.
    program.setControl([](ControlRow& row) { row.defaultswimmer = kOther; });
    auto s = showScreen<Frmweeklydistance>();
    EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), (QStringList{kAnn, kBob}));
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), QString());
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No distances were found for "});
}

TEST_F(DistanceScreensTest, PrintsItsPictureOrSaysPrintCancelled) {
    addSession(kAnn, QDate(2026, 12, 1), 800);
    auto s = showScreen<Frmweeklydistance>();
    // One click gives one landscape job with one image and no message.
    ui::click(s.get(), "Cmdprint");
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    EXPECT_EQ(fakes.printer->jobs[0]->orientation, QPageLayout::Landscape);
    EXPECT_EQ(fakes.printer->jobs[0]->images, 1);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    // A cancelled print dialog and a failed print both end in the same Print cancelled message.
    fakes.printer->cancelNext();
    ui::click(s.get(), "Cmdprint");
    fakes.printer->failNext();
    ui::click(s.get(), "Cmdprint");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{"Print cancelled.", "Print cancelled."}));
}

TEST_F(DistanceScreensTest, MonthlyShowsTwelveMonths) {
    // The 700 on 31 March 2025 is a year before the picked month, so it falls outside April 2025
    // to March 2026.
    addSession(kAnn, QDate(2026, 3, 2), 10000);
    addSession(kAnn, QDate(2026, 3, 20), 2500);
    addSession(kAnn, QDate(2025, 3, 31), 700);  // twelve months back
    auto s = showScreen<frmshowdistances>();
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Show monthly Training distances."));
    EXPECT_FALSE(ui::has<QLabel>(s.get(), "Lblweek"));
    pickDate(s.get(), QDate(2026, 3, 15));
    ui::click(s.get(), "Cmdgetdata");
    // Index 2 is March, the picked month, down to index 13 for April 2025, which is empty; index
    // 14 is the Total.
    const QStringList lines = ui::graphTableLines(s.get());
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"Month\tDistance", "", "Mar\t12,500"}));
    EXPECT_EQ(lines.value(13), QStringLiteral("Apr\t"));
    EXPECT_EQ(lines.value(14), QStringLiteral("Total\t12,500"));
    EXPECT_EQ(ui::graphChart(s.get())->categories().first(), QStringLiteral("Apr"));
    EXPECT_EQ(app.state.month_chart.back().value, 12500);
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowdistancesPanel1"),
              QStringLiteral("Distances swum by Ann Lee"));
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("12,500"));
}

// Show Data leaves the focus on the date, which the user changes to look again.
TEST_F(DistanceScreensTest, ShowDataHandsTheFocusToTheDate) {
    // Both screens open active so keyboard focus can be checked; each starts with focus on the
    // swimmer list.
    addSession(kAnn, QDate(2026, 12, 1), 800);
    const std::unique_ptr<Screen> screens[] = {showActiveScreen<Frmweeklydistance>(),
                                               showActiveScreen<frmshowdistances>()};
    for (const auto& s : screens) {
        s->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.get()));
        EXPECT_EQ(ui::focused(), "CmbSwimmer") << s->objectName().toStdString();
        // Return on Show Data redraws, moves focus to the date and clears the next-step mark.
        ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
        EXPECT_EQ(ui::focused(), "DTPicker1") << s->objectName().toStdString();
        EXPECT_FALSE(ui::isNextStep(s.get(), "Cmdgetdata"));
    }
}

TEST_F(DistanceScreensTest, KeyboardHelpAndEscape) {
    // Both screens must fit within 1024 by 740.
    for (const QSize size :
         {showScreen<Frmweeklydistance>()->size(), showScreen<frmshowdistances>()->size()}) {
        EXPECT_LE(size.width(), 1024);
        EXPECT_LE(size.height(), 740);
    }
    auto s = showScreen<frmshowdistances>();
    // F1 and the Help button both open help topic 510.
    QTest::keyClick(s.get(), Qt::Key_F1);
    ui::click(s.get(), "Cmdhelp");
    EXPECT_EQ(fakes.help->topics, (QList<int>{510, 510}));
    // Escape closes the screen even while focus is on a button.
    ui::find<QPushButton>(s.get(), "Cmdgetdata")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
}

// Loads the main window, then clears the sounds played while loading, so only the three triggers
// count.
TEST_F(DistanceScreensTest, MainWindowOpensTheGraphsFromMenuAndToolbar) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    fakes.sound->played.clear();
    // mnuweekly and weekly both open the weekly screen and mnushowdistances opens the monthly one;
    // the three triggers play three sounds.
    for (const char* entry : {"mnuweekly", "weekly", "mnushowdistances"}) {
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_TRUE(action) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
    }
    EXPECT_EQ(fakes.opener->opened,
              (QStringList{"Frmweeklydistance", "Frmweeklydistance", "frmshowdistances"}));
    EXPECT_EQ(fakes.sound->played.size(), 3);
}

}  // namespace
