/*
 * Drives the training-diary screens through their widgets as a user would: the session detail
 * viewer, the range list, the edit-and-delete list, the range delete screen and the main window's
 * menu entries. The SessionScreens fixture seeds diary rows with add, counts them with count, and
 * clicks, sets dates and reads grids through helpers that pump the event loop after each step, so
 * slots have run before any check. Message boxes, help, sound and the screen opener are fakes from
 * the base fixture. They are scripted to answer yes or no, or to act on a screen as it opens. The
 * fixture's today is fixed: a later date is refused or put back to it.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include "common/Dates.h"
#include "screenkit/Widgets.h"
#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"
#include "trainingdiary/FrmAllswims.h"
#include "trainingdiary/FrmDeleteDiary.h"
#include "trainingdiary/FrmShowSessionDetail.h"
#include "trainingdiary/OpenDeleteDiary.h"
#include "trainingdiary/TrainingSessions.h"
#include "trainingdiary/frmeditdeletetraining.h"

namespace {

QDate june(int day) {
    return QDate(2026, 6, day);
}

class SessionScreens : public SwimmersScreenTest {
protected:
    // Each test starts with another swimmer added; the edit-list test shows that only kAnn and
    // kBob are offered.
    SessionScreens() { addOtherSwimmer(); }

    qint64 add(const QString& name, const QDate& date, int distance, const QString& note = {},
               const QString& start = QStringLiteral("00:00"), const QString& bignote = {}) {
        // Starts from a seeded session, then overrides note, start and bignote and fixes the
        // duration at 60. It returns the new row's key for tests that edit that row.
        DiarySession session = seed::diarySession(name, date, distance);
        session.note = note;
        session.start_time = start;
        session.bignote = bignote;
        session.duration = 60;
        return add_session(db, session);
    }

    // Counts the swimmer's rows in the diary table directly, not through any screen.
    qint64 count(const QString& name) { return seed::countRows(db, "diary", "fullname", name); }

    // A mouse click on a button, as a user makes it.
    static void press(QWidget* root, const char* name) {
        auto* button = ui::find<QAbstractButton>(root, QString::fromLatin1(name));
        // Fails at once when the button is hidden or switched off, since a user could not click it
        // then.
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        // Pumps events so queued slots and repaints have run before the next check.
        QApplication::processEvents();
    }

    static void setDate(QWidget* root, const char* name, const QDate& date) {
        // Setting the date emits the edit's change signal as a user edit would, which is what
        // clamps dates or switches buttons off in these tests.
        ui::find<QDateEdit>(root, QString::fromLatin1(name))->setDate(date);
        QApplication::processEvents();
    }

    // The display texts of a grid or list, row by row, cells joined by "|".
    static QStringList rows(QAbstractItemView* view) { return ui::joinedRows(view, "|"); }

    static void clickRow(QAbstractItemView* view, int row) {
        // Clicks the centre of the row's second cell; visualRect gives viewport coordinates, so
        // the click goes to the viewport.
        const QRect rect = view->visualRect(view->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
};

// ---- Session details -----------------------------------------------------------

TEST_F(SessionScreens, DetailsStepThroughTheSessionsAndStopAtBothEnds) {
    // Two sessions fall on the 3rd. The second has the start 7:5, which the screen must show as an
    // empty time. kBob's session lies in between and must never be stepped into.
    add(kAnn, june(1), 100, QStringLiteral("first"), QStringLiteral("06:30"),
        QStringLiteral("4 x 400 pull"));
    add(kAnn, june(3), 300);
    add(kAnn, june(3), 301, {}, QStringLiteral("7:5"));  // not a whole hh:mm
    add(kAnn, june(5), 500);
    add(kBob, june(4), 999);

    auto s = showScreen<FrmShowSessionDetail>();
    // The date opens on the day before today, with no session loaded and both steps off.
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "dtdate")->date(), QDate(2026, 12, 13));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdprevious"));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdnext"));
    EXPECT_TRUE(ui::text(s.get(), "Lbldate").isEmpty());
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);

    setDate(s.get(), "dtdate", june(3));
    press(s.get(), "Cmdgetdata");
    // No message means the date matched exactly; the first session logged that day (300 m) is
    // shown.
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(3)));
    EXPECT_EQ(ui::text(s.get(), "Txtdate"), short_date(june(3)));
    EXPECT_EQ(ui::text(s.get(), "Lbldistance"), QStringLiteral("300"));
    EXPECT_EQ(ui::text(s.get(), "Lbltime"), QStringLiteral("00:00"));
    // A session without a bignote shows a fixed placeholder in the text box.
    EXPECT_EQ(ui::find<QTextEdit>(s.get(), "RTB1")->toPlainText(),
              QStringLiteral("No Session Details recorded."));

    press(s.get(), "Cmdprevious");
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(1)));
    EXPECT_EQ(ui::text(s.get(), "Lbltime"), QStringLiteral("06:30"));
    EXPECT_EQ(ui::text(s.get(), "Lblnote"), QStringLiteral("first"));
    EXPECT_EQ(ui::find<QTextEdit>(s.get(), "RTB1")->toPlainText(), QStringLiteral("4 x 400 pull"));
    // A step past the first session gives a message, stays put and switches Previous off.
    press(s.get(), "Cmdprevious");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Already on first Training Session."));
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(1)));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdprevious"));

    // Both sessions of 3 June, in the order they were logged, then 5 June.
    press(s.get(), "Cmdnext");
    EXPECT_EQ(ui::text(s.get(), "Lbldistance"), QStringLiteral("300"));
    press(s.get(), "Cmdnext");
    EXPECT_EQ(ui::text(s.get(), "Lbldistance"), QStringLiteral("301"));
    // 7:5 is not a whole hh:mm, so the time label stays empty.
    EXPECT_EQ(ui::text(s.get(), "Lbltime"), QString()) << "a stored value that is no time";
    press(s.get(), "Cmdnext");
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(5)));
    // Next stays on at the last session until a step past it is refused.
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmdnext"));
    fakes.messages->clear();
    press(s.get(), "Cmdnext");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Already on last Training Session."});
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(5)));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdnext"));
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmdprevious"));
}

TEST_F(SessionScreens, DetailsFallBackToTheNewestAndRefuseAFutureDate) {
    add(kAnn, june(1), 100);
    add(kAnn, june(5), 500);
    auto s = showScreen<FrmShowSessionDetail>();

    setDate(s.get(), "dtdate", june(4));
    // There is no session on the 4th. Get falls back to the newest session (the 5th), not the
    // nearest earlier one (the 1st), so Next is off and Previous on.
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Specific session for this date not found. Showing the last session "
                          "recorded."});
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(5)));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdnext"));
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmdprevious"));

    fakes.messages->clear();
    // A date after today is refused on Get and the date edit is put back to today.
    setDate(s.get(), "dtdate", QDate(2026, 12, 15));
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"The Selected Date cannot be greater than today."});
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "dtdate")->date(), QDate(2026, 12, 14));

    // A swimmer without sessions: nothing to step through.
    fakes.messages->clear();
    // Picking another swimmer clears the shown session.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    EXPECT_TRUE(ui::text(s.get(), "Lbldate").isEmpty());
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No Training Sessions were found for Bob Ray"});
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdprevious"));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmdnext"));
    // With no sessions: zero logged, blank month distance and average, and today as the
    // since-date.
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("0"));
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QString());
    EXPECT_EQ(ui::text(s.get(), "Lblavmonth"), QString());
    EXPECT_EQ(ui::text(s.get(), "lblsincedate"), short_date(QDate(2026, 12, 14)));
    // Choosing the swimmer also makes it the application's current swimmer.
    EXPECT_EQ(app.state.current_swimmer, kBob);
}

TEST_F(SessionScreens, DetailsShowTheStatisticsOfTheMonthOpenedIn) {
    // Four sessions of 2250 in the current month make 9,000 at an average of 2250.00. The older
    // 1000 raises the total to 10,000 but stays out of this year's average of 2250.00, and its
    // date becomes the since-date.
    for (int day = 1; day <= 4; ++day) add(kAnn, QDate(2026, 12, day), 2250);
    add(kAnn, QDate(2025, 5, 1), 1000);
    auto s = showScreen<FrmShowSessionDetail>();
    press(s.get(), "Cmdgetdata");  // yesterday: falls back to the newest
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("9,000"));
    EXPECT_EQ(ui::text(s.get(), "lblnltm"), QStringLiteral("4"));
    EXPECT_EQ(ui::text(s.get(), "Lblavmonth"), QStringLiteral("2250.00"));
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QStringLiteral("10,000"));
    EXPECT_EQ(ui::text(s.get(), "Lblavyear"), QStringLiteral("2250.00"));
    EXPECT_EQ(ui::text(s.get(), "lblsincedate"), short_date(QDate(2025, 5, 1)));
}

// Each average ends the line of its own figures, and the total line keeps its
// wording, blanks and all.
TEST_F(SessionScreens, DetailsPutEachAverageOnItsOwnLine) {
    add(kAnn, QDate(2026, 12, 1), 2250);
    auto s = showScreen<FrmShowSessionDetail>();
    // Maps each label into the screen's coordinates, so labels under different parents can be
    // compared.
    const auto place = [&](const char* name) {
        auto* label = ui::find<QWidget>(s.get(), name);
        EXPECT_TRUE(label->isVisible()) << name;
        return QRect(label->mapTo(s.get(), QPoint(0, 0)), label->size());
    };
    const struct {
        const char* average;
        const char* sessions;
    } lines[] = {{"Lblavmonth", "lblnltm"}, {"Lblavyear", "lblnlty"}};
    for (const auto& line : lines) {
        const QRect average = place(line.average);
        const QRect sessions = place(line.sessions);
        // Centres within 3 pixels count as one line; the average must sit to the right of its
        // session count.
        EXPECT_LE(std::abs(average.center().y() - sessions.center().y()), 3) << line.average;
        EXPECT_GT(average.left(), sessions.right()) << line.average;
    }
    EXPECT_GT(place("Lblavyear").top(), place("Lblavmonth").bottom());
    QStringList endings;
    // Exactly one label contains "Since", and its padding must survive.
    for (const QLabel* label : s->findChildren<QLabel*>()) {
        if (label->text().contains(QStringLiteral("Since"))) endings << label->text();
    }
    EXPECT_EQ(endings, QStringList{QStringLiteral("sessions.                      Since ")});
}

TEST_F(SessionScreens, DetailsWorkFromTheKeyboardAndTheFocusFollowsTheSteps) {
    add(kAnn, june(1), 100);
    add(kAnn, june(3), 300);
    // The screen is made active, so focus is real and starts on the swimmer box.
    auto s = showActiveScreen<FrmShowSessionDetail>();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");

    // A date after today is refused, and the date is where it is changed.
    setDate(s.get(), "dtdate", QDate(2026, 12, 15));
    // Space on a focused button clicks it, as a keyboard user would.
    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Space);
    EXPECT_EQ(ui::focused(), "dtdate");

    // Get, then the steps: the focus goes to the step that is still possible,
    // never to a button that a refused step has switched off.
    setDate(s.get(), "dtdate", june(3));
    fakes.messages->clear();
    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Space);
    EXPECT_EQ(ui::text(s.get(), "Lbldate"), short_date(june(3)));
    // Each row gives the key sent to the focused widget, the date expected on screen (null where
    // it is not checked), and where focus must land.
    const struct {
        Qt::Key key;
        const char* shown;
        const char* focus;
    } steps[] = {
        {Qt::Key_Space, nullptr, "Cmdprevious"},  // after Get
        {Qt::Key_Space, "01/06/2026", "Cmdprevious"},
        {Qt::Key_Space, "01/06/2026", "Cmdnext"},  // "Already on first Training Session."
        {Qt::Key_Space, "03/06/2026", "Cmdnext"},
        {Qt::Key_Space, "03/06/2026", "Cmdprevious"},  // "Already on last Training Session."
    };
    bool first = true;
    for (const auto& step : steps) {
        // The first row only checks the state that Get left, so no key is sent for it.
        if (!first) QTest::keyClick(QApplication::focusWidget(), step.key);
        first = false;
        if (step.shown) {
            EXPECT_EQ(ui::text(s.get(), "Lbldate"), step.shown);
        }
        EXPECT_EQ(ui::focused(), step.focus) << step.shown;
    }
    EXPECT_EQ(fakes.messages->texts(), (QStringList{"Already on first Training Session.",
                                                    "Already on last Training Session."}));
    // F1 asks the help fake for the screen's topic from wherever focus is; Escape closes the
    // screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->topics, QList<int>{510});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
}

// The lists of the diary take the focus once filled, their first row current,
// so that the arrows read them at once; Return there deletes nothing, and Tab
// leaves them.
TEST_F(SessionScreens, EditListTakesTheFocusAndGivesItBackAfterEachDelete) {
    add(kAnn, QDate(2026, 12, 1), 1000);
    add(kAnn, QDate(2026, 12, 10), 2000);
    auto s = showActiveScreen<frmeditdeletetraining>();
    auto* list = ui::find<QTableView>(s.get(), "ListView1");
    EXPECT_EQ(ui::focused(), "CmbSwimmer");

    // Return on Get fills the list and moves focus into it with row 0 current.
    ui::keyIn(s.get(), "Cmdgetdiary", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "ListView1");
    EXPECT_EQ(list->currentIndex().row(), 0);
    // Return inside the list must start no delete, so nothing is removed without the Delete
    // button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "Return in the list starts no delete";
    EXPECT_EQ(count(kAnn), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(ui::focused(), "Cmdhelp") << "Tab leaves the list";

    // Scripts a yes for the next confirmation.
    fakes.messages->answerYes();
    ui::keyIn(s.get(), "Cmddelete", Qt::Key_Return);
    EXPECT_EQ(count(kAnn), 1);
    EXPECT_EQ(ui::focused(), "ListView1") << "the list again, its first row current";
    EXPECT_EQ(list->currentIndex().row(), 0);

    // The last session gone, the list is empty and off: the swimmer is next.
    fakes.messages->answerYes();
    // With the last session deleted the list is empty and switched off, so focus goes back to the
    // swimmer box.
    ui::keyIn(s.get(), "Cmddelete", Qt::Key_Return);
    EXPECT_EQ(count(kAnn), 0);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
}

TEST_F(SessionScreens, RangeListsTakeTheFocusAndARefusedRangeGoesBackToTheToDate) {
    add(kAnn, QDate(2026, 12, 10), 2000);
    add(kAnn, QDate(2026, 12, 12), 2500);
    {
        auto s = showActiveScreen<FrmAllswims>();
        EXPECT_EQ(ui::focused(), "CmbSwimmer");
        // A To date before the From date is refused, and focus goes to DTto so it can be
        // corrected.
        setDate(s.get(), "DTto", QDate(2026, 11, 1));  // before the from-date
        ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("To Date cannot be less than From Date."));
        EXPECT_EQ(ui::focused(), "DTto");
        setDate(s.get(), "DTto", QDate(2026, 12, 14));
        ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
        // An accepted range moves focus to the grid with row 0 current.
        EXPECT_EQ(ui::focused(), "MSHFlexGrid1");
        EXPECT_EQ(ui::find<QTableView>(s.get(), "MSHFlexGrid1")->currentIndex().row(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(ui::focused(), "Cmdhelp") << "Tab leaves the grid";
    }
    fakes.messages->clear();
    auto s = showActiveScreen<FrmDeleteDiary>();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    setDate(s.get(), "DTto", QDate(2026, 11, 1));
    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "DTto");
    setDate(s.get(), "DTto", QDate(2026, 12, 14));
    ui::keyIn(s.get(), "Cmdgetdata", Qt::Key_Return);
    // On the delete screen the grid takes focus too, so what is to go can be read before Delete is
    // reached.
    EXPECT_EQ(ui::focused(), "MSHFlexGrid1") << "what is to go is read first, not Delete";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(count(kAnn), 2) << "Return in the grid deletes nothing";

    fakes.messages->answerYes();
    ui::keyIn(s.get(), "Cmddelete", Qt::Key_Return);
    // After a range delete, Delete is off and focus goes to the swimmer box for a new selection.
    EXPECT_EQ(count(kAnn), 0);
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmddelete"));
    EXPECT_EQ(ui::focused(), "CmbSwimmer") << "a new selection is next, not Back";
}

// ---- Selected sessions list ----------------------------------------------------

TEST_F(SessionScreens, SelectedListShowsTheRangeNewestFirstWithOrWithoutNotes) {
    // A note of 100 characters plus one more must break after the 100th.
    const QString hundred(100, QLatin1Char('n'));
    // The session on the 29th lies before the default From date and is not listed.
    add(kAnn, QDate(2026, 11, 29), 100, QStringLiteral("day before"));
    add(kAnn, QDate(2026, 11, 30), 1000);
    // A note that is a single blank is not empty and counts as a note.
    add(kAnn, QDate(2026, 12, 7), 7000, QStringLiteral(" "));
    add(kAnn, QDate(2026, 12, 14), 4345, hundred + QLatin1Char('x'));

    auto s = showScreen<FrmAllswims>();
    auto* grid = ui::find<QTableView>(s.get(), "MSHFlexGrid1");
    // The From date opens 14 days before today; Lbldays shows the difference in days, not an
    // inclusive count.
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTfrom")->date(), QDate(2026, 11, 30));
    EXPECT_EQ(ui::text(s.get(), "Lbldays"), QStringLiteral("14 Days"));
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_TRUE(ui::text(s.get(), "lbltotdist").isEmpty());

    press(s.get(), "Cmdgetdata");
    // A second Get replaces the rows rather than adding to them.
    press(s.get(), "Cmdgetdata");  // a second Get lists each session once
    // Columns are date, distance, week number and note, newest first. The 101-character note
    // breaks before its last character.
    EXPECT_EQ(rows(grid),
              QStringList({short_date(QDate(2026, 12, 14)) + "|4345|51|" + hundred + "\nx",
                           short_date(QDate(2026, 12, 7)) + "|7000|50| ",
                           short_date(QDate(2026, 11, 30)) + "|1000|49|"}));
    // The total figures cover all of the swimmer's sessions, not only the listed range.
    // 4345+7000+1000+100 gives 12445 from 4 sessions, and the month's 4345+7000 gives 11345, both
    // printed without grouping.
    EXPECT_EQ(ui::text(s.get(), "lbltotdist"), QStringLiteral("12445")) << "plain digits";
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("4"));
    EXPECT_EQ(ui::text(s.get(), "lblmonthdist"), QStringLiteral("11345"));
    EXPECT_EQ(ui::text(s.get(), "lblhead"), "Training sessions from " +
                                                short_date(QDate(2026, 11, 30)) + " to " +
                                                short_date(QDate(2026, 12, 14)));
    EXPECT_EQ(ui::text(s.get(), "StatusbarshowallPanel1"),
              QStringLiteral("Distances swum by Ann Lee"));

    press(s.get(), "Chknotes");
    // Ticking notes-only marks Get as the next step but leaves the list alone until Get is
    // pressed.
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(s.get(), "Cmdgetdata")));
    EXPECT_EQ(rows(grid).size(), 3) << "the list stays until Get";
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(rows(grid).size(), 2) << "the blank note counts, the empty one does not";

    // A To date after today is put back to today.
    setDate(s.get(), "DTto", QDate(2026, 12, 20));
    EXPECT_EQ(ui::find<QDateEdit>(s.get(), "DTto")->date(), QDate(2026, 12, 14));
    EXPECT_EQ(ui::text(s.get(), "Lbldays"), QStringLiteral("14 Days"));

    // A From date after To is refused on Get and the grid keeps its rows.
    setDate(s.get(), "DTfrom", QDate(2026, 12, 15));
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"To Date cannot be less than From Date."});
    EXPECT_EQ(rows(grid).size(), 2) << "a refused Get changes nothing";

    fakes.messages->clear();
    ui::pick(s.get(), "CmbSwimmer", kBob);
    setDate(s.get(), "DTfrom", QDate(2026, 12, 1));
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No Training sessions were found for Bob Ray"});
    EXPECT_EQ(rows(grid).size(), 0);
    EXPECT_EQ(ui::text(s.get(), "lblnumlogged"), QStringLiteral("0"));
}

// A long note breaks after its 100th character, never inside one: an emoji is
// one character, though two UTF-16 units.
TEST_F(SessionScreens, ALongNoteBreaksAfterItsHundredthCharacterNeverInsideOne) {
    // A single character made of two UTF-16 units.
    const QString swimmer = QString::fromUtf8("\xF0\x9F\x8F\x8A");
    // Exactly 100 characters, so no break.
    add(kAnn, QDate(2026, 12, 14), 100, QString(99, QLatin1Char('a')) + swimmer);
    // 101 characters: the break comes after the two-unit character, not between its halves.
    add(kAnn, QDate(2026, 12, 13), 200, QString(99, QLatin1Char('b')) + swimmer + "c");
    // 100 two-unit characters take 200 units, and the break still falls after the 100th character.
    add(kAnn, QDate(2026, 12, 12), 300, swimmer.repeated(100) + "d");

    auto s = showScreen<FrmAllswims>();
    press(s.get(), "Cmdgetdata");
    auto* grid = ui::find<QTableView>(s.get(), "MSHFlexGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(ui::cell(grid, 0, 3), QString(99, QLatin1Char('a')) + swimmer) << "one line";
    EXPECT_EQ(ui::cell(grid, 1, 3), QString(99, QLatin1Char('b')) + swimmer + "\nc");
    EXPECT_EQ(ui::cell(grid, 2, 3), swimmer.repeated(100) + "\nd");
}

// ---- Editing and deleting sessions ---------------------------------------------

TEST_F(SessionScreens, EditListDeletesTheChosenSessionAndListsAgain) {
    add(kAnn, QDate(2026, 12, 1), 1000, QStringLiteral("kick"), QStringLiteral("07:15"));
    add(kAnn, QDate(2026, 12, 10), 2000);
    // Dated before the list's From date, so it appears only once every session is ticked.
    add(kAnn, QDate(2026, 1, 1), 500);  // before the from-date
    auto s = showScreen<frmeditdeletetraining>();
    auto* list = ui::find<QTableView>(s.get(), "ListView1");
    // The list stays off until Get fills it.
    EXPECT_FALSE(list->isEnabled());

    // Delete before any row is chosen asks for a choice and removes nothing.
    press(s.get(), "Cmddelete");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Please reselect the Swim that you want to Delete."});
    fakes.messages->clear();

    press(s.get(), "Cmdgetdiary");
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(ui::text(s.get(), "StatusBarshowtimesPanel1"),
              QStringLiteral("2 Training Sessions found for Ann Lee"));
    const QStringList listed = rows(list);
    ASSERT_EQ(listed.size(), 2);
    // Rows run newest first as name, date, distance, start and more; a start of 00:00 lists as
    // empty here, while 07:15 shows.
    EXPECT_TRUE(listed.at(0).startsWith("Ann Lee|" + short_date(QDate(2026, 12, 10)) + "|2000||"))
        << listed.at(0).toStdString();
    EXPECT_TRUE(listed.at(1).contains("|1000|07:15|")) << listed.at(1).toStdString();

    // Row 1 is the older session, the one with the note and the 07:15 start.
    clickRow(list, 1);
    fakes.messages->answerNo();
    press(s.get(), "Cmddelete");
    // The confirmation names the date and distance on two lines joined by CRLF.
    EXPECT_EQ(fakes.messages->shown.at(0).text,
              "Are you sure you want to delete this Training Session on " +
                  short_date(QDate(2026, 12, 1)) + "\r\nWith a Logged training distance of 1000 ?");
    EXPECT_EQ(fakes.messages->shown.at(0).title, QStringLiteral("Confirm deletion."));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Deletion has been cancelled."));
    EXPECT_EQ(count(kAnn), 3);

    fakes.messages->clear();
    fakes.messages->answerYes();
    press(s.get(), "Cmddelete");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Training Session has been deleted."));
    // Two remain, because the session before the From date was never listed; the relisted view
    // shows one.
    EXPECT_EQ(count(kAnn), 2);
    EXPECT_EQ(rows(list).size(), 1);
    // The status line uses the singular for one session.
    EXPECT_EQ(ui::text(s.get(), "StatusBarshowtimesPanel1"),
              QStringLiteral("1 Training Session found for Ann Lee"));

    // With every session ticked, the older one is listed too.
    press(s.get(), "Chkall");
    press(s.get(), "Cmdgetdiary");
    EXPECT_EQ(rows(list).size(), 2);
}

TEST_F(SessionScreens, ADeletionIsReportedEvenWhenListingAgainFails) {
    add(kAnn, QDate(2026, 12, 10), 2000);
    auto s = showScreen<frmeditdeletetraining>();
    auto* list = ui::find<QTableView>(s.get(), "ListView1");
    press(s.get(), "Cmdgetdiary");
    clickRow(list, 0);

    fakes.messages->answerYes();
    // While the report is up, the table goes away, so the listing that follows fails.
    fakes.messages->onNextOk([&](const QString&) {
        db.executeScript(QStringLiteral("ALTER TABLE diary RENAME TO diary_gone"));
    });
    press(s.get(), "Cmddelete");
    const QStringList texts = fakes.messages->texts();
    // The three messages are the confirmation, the deleted report and the relisting error, which
    // names the failing handler rather than asking for a new choice.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.at(1), QStringLiteral("Training Session has been deleted."));
    EXPECT_TRUE(texts.at(2).contains(QStringLiteral("frmeditdeletetraining.Cmdgetdiary")))
        << texts.at(2).toStdString();
    EXPECT_FALSE(texts.at(2).contains(QStringLiteral("reselect")));
    // After the failure the list is emptied and switched off, and the screen stays open.
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_TRUE(s->isVisible());

    // The table is renamed back, so the count can run and shows that the delete happened before
    // the failure.
    db.executeScript(QStringLiteral("ALTER TABLE diary_gone RENAME TO diary"));
    EXPECT_EQ(count(kAnn), 0);
}

TEST_F(SessionScreens, AmendingThroughTheEditListShowsTheAmendedRow) {
    add(kAnn, QDate(2026, 12, 8), 1500);
    const qint64 key = add(kAnn, QDate(2026, 12, 10), 2000);
    auto s = showScreen<frmeditdeletetraining>();
    auto* list = ui::find<QTableView>(s.get(), "ListView1");

    // Edit before any row is chosen asks for a choice and opens no screen.
    press(s.get(), "Cmdedit");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Please reselect the Swim that you want to edit."});
    EXPECT_TRUE(fakes.opener->opened.isEmpty());
    fakes.messages->clear();

    press(s.get(), "Cmdgetdiary");
    clickRow(list, 0);
    // The log screen is scripted as it opens. It must carry the chosen row's key and prefilled
    // distance, and then saves 2400.
    fakes.opener->on("Frmlogdistance", [&](Screen& log) {
        EXPECT_EQ(app.state.edit_session_key, key);
        EXPECT_EQ(ui::text(&log, "txtdistswum"), QStringLiteral("2000"));
        ui::type(&log, "txtdistswum", QStringLiteral("2400"));
        ui::click(&log, "cmdupdate");
        // The screen is empty after the amendment: a second Save stores nothing.
        ui::click(&log, "cmdupdate");
        ui::click(&log, "CmdQuit");
    });
    press(s.get(), "Cmdedit");
    EXPECT_EQ(fakes.opener->opened, QStringList{"Frmlogdistance"});
    EXPECT_EQ(fakes.messages->texts().last(), QStringLiteral("You must enter a distance."));
    // Back on the list the edit key is reset to 0 and no row has been added.
    EXPECT_EQ(app.state.edit_session_key, 0);
    EXPECT_EQ(count(kAnn), 2);

    const QStringList listed = rows(list);
    ASSERT_EQ(listed.size(), 2);
    // The list is refreshed with the new distance, and the amended row stays selected.
    EXPECT_TRUE(listed.at(0).contains(QStringLiteral("|2400|"))) << listed.at(0).toStdString();
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.first().row(), 0) << "the amended session stays chosen";
}

TEST_F(SessionScreens, EditListOffersOnlyOwnSwimmersAndTheDefaultOnlyWhenListed) {
    auto s = showScreen<frmeditdeletetraining>();
    // Only kAnn and kBob are offered, with kAnn chosen by default.
    EXPECT_EQ(ui::items(s.get(), "CmbSwimmer"), QStringList({kAnn, kBob}));
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);
    s.reset();

    // Points the default swimmer at one the combo box does not offer before reopening.
    program.setControl([](ControlRow& row) { row.defaultswimmer = kOther; });  // not the user's own
    s = showScreen<frmeditdeletetraining>();
    // A default that is not offered leaves the box empty, and Get then refuses.
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), QString());
    press(s.get(), "Cmdgetdiary");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"To get Training Session a swimmer must be selected."});
}

// ---- Deleting by date range ----------------------------------------------------

TEST_F(SessionScreens, RangeDeleteRemovesEverySessionListedInOneGo) {
    {
        Transaction tx(db);
        // 600 rows spread over days 1 to 14 by i % 14, inserted inside one transaction.
        for (int i = 0; i < 600; ++i) add(kAnn, QDate(2026, 12, 1 + i % 14), 100);
        tx.commit();
    }
    // One session just before the range and one for kBob must both survive the delete.
    add(kAnn, QDate(2026, 11, 29), 100);  // the day before the range
    add(kBob, QDate(2026, 12, 5), 100);
    auto s = showScreen<FrmDeleteDiary>();
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmddelete"));
    setDate(s.get(), "DTfrom", QDate(2026, 11, 30));
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(ui::find<QTableView>(s.get(), "MSHFlexGrid1")->model()->rowCount(), 600);
    EXPECT_EQ(ui::text(s.get(), "StatusbardeletePanel1"),
              QStringLiteral("Training sessions for Ann Lee"));

    fakes.messages->answerNo();
    press(s.get(), "Cmddelete");
    // No cancels, keeps Delete on and removes nothing: all 601 remain.
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Deletion cancelled."));
    EXPECT_TRUE(ui::isEnabled(s.get(), "Cmddelete"));
    EXPECT_EQ(count(kAnn), 601);

    fakes.messages->clear();
    fakes.messages->answerYes();
    press(s.get(), "Cmddelete");
    EXPECT_EQ(fakes.messages->shown.at(0).text,
              QStringLiteral("Are you sure you want to delete these training sessions ?"));
    EXPECT_EQ(fakes.messages->shown.at(0).title, QStringLiteral("Confirm deletion."));
    // One confirmation, then a count of the removed rows with a leading blank; only the 600 listed
    // go.
    EXPECT_EQ(fakes.messages->last(), QStringLiteral(" 600 entries have been removed."));
    EXPECT_EQ(count(kAnn), 1);
    EXPECT_EQ(count(kBob), 1);
    // Delete is off after a delete, and a new Get finds nothing left in the range.
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmddelete"));

    fakes.messages->clear();
    press(s.get(), "Cmdgetdata");
    EXPECT_EQ(fakes.messages->texts(), QStringList{"No Training sessions were found for Ann Lee"});
}

TEST_F(SessionScreens, RangeDeleteThatFailsRemovesNothing) {
    for (int day = 1; day <= 10; ++day) add(kAnn, QDate(2026, 12, day), 100 * day);
    auto s = showScreen<FrmDeleteDiary>();
    press(s.get(), "Cmdgetdata");
    // A temporary trigger aborts the delete at the row with distance 500, part way through the
    // ten.
    db.executeScript(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON diary "
                       "WHEN old.distance = 500 BEGIN SELECT RAISE(ABORT, 'refused'); "
                       "END;"));
    fakes.messages->answerYes();
    press(s.get(), "Cmddelete");
    // The failure message states that nothing was removed and adds the database's reason. All ten
    // rows remain, no transaction is left open and the screen stays up.
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral("The training sessions could not be deleted, so none was removed.\n"
                             "refused"));
    EXPECT_EQ(count(kAnn), 10);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(s->isVisible());
}

TEST_F(SessionScreens, RangeDeleteIsSwitchedOffByAnyChangeAndOpensWithItsSound) {
    add(kAnn, QDate(2026, 12, 10), 100);
    auto s = showScreen<FrmDeleteDiary>();
    press(s.get(), "Cmdgetdata");
    ASSERT_TRUE(ui::isEnabled(s.get(), "Cmddelete"));
    // Any change to the dates switches Delete off; moving From to the 2nd makes 12 days to today.
    setDate(s.get(), "DTfrom", QDate(2026, 12, 2));
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmddelete"));
    EXPECT_EQ(ui::text(s.get(), "Lbldays"), QStringLiteral("12 Days"));
    press(s.get(), "Cmdgetdata");
    // Changing the swimmer switches Delete off as well.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    EXPECT_FALSE(ui::isEnabled(s.get(), "Cmddelete"));
    fakes.messages->clear();
    press(s.get(), "Cmdgetdata");
    // An empty range gives two messages in this order.
    EXPECT_EQ(
        fakes.messages->texts(),
        QStringList({"No diary entries found", "No Training sessions were found for Bob Ray"}));
    s.reset();

    fakes.sound->played.clear();
    // Opening through open_deletediary goes via the opener and plays one sound whose file name
    // ends in boo.wav.
    open_deletediary(app, nullptr);
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmDeleteDiary"});
    ASSERT_EQ(fakes.sound->played.size(), 1);
    EXPECT_TRUE(fakes.sound->played.first().endsWith(QStringLiteral("boo.wav")));
}

// ---- From the main window ------------------------------------------------------

TEST_F(SessionScreens, TheMainWindowOpensTheScreensAndItsTotalsFollow) {
    add(kAnn, QDate(2026, 12, 10), 2000);
    add(kAnn, QDate(2026, 12, 11), 3000);
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    // Main-window totals use grouping: 2000 + 3000 shows as 5,000.
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QStringLiteral("5,000"));

    // Fails if a menu action is missing or switched off, then triggers it and pumps events.
    const auto trigger = [&](const char* entry) {
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_TRUE(action) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        QApplication::processEvents();
    };
    trigger("mnuspecificsession");
    trigger("mnushowalldistances");
    // Scripts the edit screen to list, pick row 0 (the newest, 3000 m), confirm its deletion and
    // quit.
    fakes.opener->on("frmeditdeletetraining", [&](Screen& s) {
        press(&s, "Cmdgetdiary");
        clickRow(ui::find<QTableView>(&s, "ListView1"), 0);
        fakes.messages->answerYes();
        press(&s, "Cmddelete");
        press(&s, "CmdQuit");
    });
    trigger("mnueditdeletetraining");
    EXPECT_EQ(fakes.opener->opened,
              QStringList({"FrmShowSessionDetail", "FrmAllswims", "frmeditdeletetraining"}));
    // Only the 2000 session is left, and the main window's total follows it once the edit screen
    // closes.
    EXPECT_EQ(ui::text(&window, "lbltotdist"), QStringLiteral("2,000"));
}

}  // namespace
