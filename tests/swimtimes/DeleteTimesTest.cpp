/*
 * Checks FrmDeletetimes, the screen that lists a swimmer's logged swims for one course and deletes
 * or edits the chosen one. It also checks the time_keys, times_to_amend and delete_logged_time
 * functions behind that screen. Each test seeds the times table through program.addTime or raw
 * SQL, opens the screen, and drives Get Times, the list, Delete and Edit by clicks or keys. It
 * then reads back the list cells, the status bar, the message fake and the table. The message fake
 * answers confirmations through answerYes or answerNo, and the opener fake runs a hook when a
 * screen is opened.
 */
#include <QApplication>
#include <QTableView>
#include <QTest>

#include "screenkit/Widgets.h"
#include "support/SwimListScreenTest.h"
#include "swimtimes/DeleteTimes.h"
#include "swimtimes/FrmDeletetimes.h"

namespace {

const QString kFree = QStringLiteral("Freestyle");
// The two warnings the screen shows: no swims match the selection, or Get Times is pressed without
// a swimmer.
const QString kNoneFound = QStringLiteral(
    "No times were found for this selection. Please change the selections and retry.");
const QString kMustSelect =
    QStringLiteral("To get Swim Times a swimmer, stroke and distance must be selected.");

class DeleteTimesTest : public SwimListScreenTest {
protected:
    // The screen with Ann's short-course times listed.
    FrmDeletetimes& listTimes() {
        return openListed<FrmDeletetimes>(QStringLiteral("Cmdgettimes"));
    }

    QTableView* list(FrmDeletetimes& screen) {
        return ui::find<QTableView>(&screen, QStringLiteral("ListView1"));
    }
    // Each listed row as "distance stroke date time key".
    QStringList listed(FrmDeletetimes& screen) {
        QStringList rows;
        QTableView* view = list(screen);
        for (int i = 0; i < view->model()->rowCount(); ++i) {
            QStringList cells;
            // Columns 1 to 4 are distance, stroke, date and time, and column 10 is the key,
            // matching the heading order checked in the first test.
            for (int column : {1, 2, 3, 4, 10}) cells << ui::cell(view, i, column);
            rows << cells.join(QLatin1Char(' '));
        }
        return rows;
    }
    // The headings of the columns the list shows, in their order.
    QStringList shownHeadings(FrmDeletetimes& screen) {
        QTableView* view = list(screen);
        QStringList headings;
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            // A column counts as hidden either way a view can hide it, so a zero-width key column
            // would fail the heading check.
            if (view->isColumnHidden(column) || view->columnWidth(column) == 0) continue;
            headings << view->model()->headerData(column, Qt::Horizontal).toString();
        }
        return headings;
    }
    void clickRow(FrmDeletetimes& screen, int row) { ui::clickRow(list(screen), row); }
    bool anyRowSelected(FrmDeletetimes& screen) {
        // Selection, not the current index, is what enables Delete and Edit, so the tests check
        // the selection model.
        return list(screen)->selectionModel()->hasSelection();
    }
    qint64 countTimes() {
        // Counts every stored swim whatever its swimmer or course, so the counts below include
        // swims the list does not show.
        Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM times"));
        query.next();
        return query.integer(0);
    }
    QString status(FrmDeletetimes& screen) {
        return ui::text(&screen, QStringLiteral("StatusBarshowtimesPanel1"));
    }
};

TEST_F(DeleteTimesTest, ListsTheChosenCourseNewestFirstWithKeysAndCounts) {
    // Three SC swims with distinct dates, and one LC swim that the SC listing must leave out.
    const qint64 a =
        program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1), QStringLiteral("Leeds"));
    const qint64 b = program.addTime(kAnn, kFree, 50, "SC", 3000, QDate(2026, 5, 1));
    const qint64 c =
        program.addTime(kAnn, QStringLiteral("Butterfly"), 100, "SC", 7000, QDate(2026, 4, 1));
    program.addTime(kAnn, kFree, 100, "LC", 6300, QDate(2026, 6, 1));
    // Gives the oldest swim an improvement and a NULL position, so its cells can be compared with
    // those of a swim left as added.
    db.execute(QStringLiteral("UPDATE times SET improvement = 1.25, position = NULL "
                              "WHERE counter = ?"),
               a);
    // Ann and SC become the defaults the screen preselects.
    program.setDefaults(kAnn, "SC");

    FrmDeletetimes screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    EXPECT_EQ(ui::text(&screen, "CmbSwimmer"), kAnn);
    EXPECT_EQ(ui::text(&screen, "CmbStroke"), QStringLiteral("All strokes"));
    EXPECT_EQ(ui::text(&screen, "cmbDistance"), QStringLiteral("All distances"));
    // Before Get Times the list is disabled and Get Times is marked as the next step.
    EXPECT_FALSE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(&screen, "Cmdgettimes")));
    EXPECT_EQ(status(screen),
              QStringLiteral("Select a Swimmer,stroke and distance to see all logged times."));

    ui::click(&screen, "Cmdgettimes");
    EXPECT_EQ(shownHeadings(screen),
              QStringList({"Swimmer", "Distance", "Stroke", "Date", "Time", "Improvement", "Pool",
                           "Event", "Position", "Memo", "Key"}))
        << "every column shows, the key among them";
    // Dates show day first with the newest at the top, and the key in the last column equals the
    // counter addTime returned.
    EXPECT_EQ(listed(screen), QStringList({
                                  QStringLiteral("50 Freestyle 01/05/2026 00:30.00 %1").arg(b),
                                  QStringLiteral("100 Butterfly 01/04/2026 01:10.00 %1").arg(c),
                                  QStringLiteral("100 Freestyle 01/03/2026 01:05.00 %1").arg(a),
                              }));
    // Row 2 is the oldest swim: its NULL position shows blank, while a swim left as added shows 0.
    EXPECT_EQ(ui::cell(list(screen), 2, 5), QStringLiteral("1.25"));
    EXPECT_EQ(ui::cell(list(screen), 2, 6), QStringLiteral("Leeds"));
    EXPECT_EQ(ui::cell(list(screen), 2, 8), QString()) << "no place given";
    EXPECT_EQ(ui::cell(list(screen), 0, 8), QStringLiteral("0"));
    EXPECT_FALSE(anyRowSelected(screen)) << "no row is chosen for the user";
    EXPECT_FALSE(ui::isEnabled(&screen, "Cmddelete"));
    EXPECT_FALSE(ui::isEnabled(&screen, "Cmdedit"));
    EXPECT_EQ(status(screen), QStringLiteral("3 times found for Ann Lee"));
    EXPECT_TRUE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_FALSE(is_next_step(ui::find<QAbstractButton>(&screen, "Cmdgettimes")));

    // Changing a filter marks Get Times again but leaves the old rows until it is pressed; 100
    // Freestyle SC then matches one swim.
    ui::pick(&screen, "cmbDistance", QStringLiteral("100"));
    ui::pick(&screen, "CmbStroke", kFree);
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(&screen, "Cmdgettimes")));
    EXPECT_EQ(listed(screen).size(), 3) << "the list waits for Get Times";
    ui::click(&screen, "Cmdgettimes");
    EXPECT_EQ(status(screen), QStringLiteral("1 time found for Ann Lee"));

    ui::pick(&screen, "CmbStroke", QStringLiteral("Backstroke"));
    ui::click(&screen, "Cmdgettimes");
    // A selection with no swims warns, counts zero with the singular word, disables the list and
    // marks Get Times again.
    EXPECT_EQ(fakes.messages->texts(), QStringList({kNoneFound}));
    EXPECT_EQ(status(screen), QStringLiteral("0 time found for Ann Lee"));
    EXPECT_FALSE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(&screen, "Cmdgettimes")));
}

// The list sorts the swims itself: newest first as the engine orders the
// stored date texts (however they were written, a missing date last), swims
// of one date the last logged first, with or without a stroke chosen; and it
// marks where one event's swims give way to another's.
TEST_F(DeleteTimesTest, NewestFirstIsTheEnginesOrderOfTheStoredDates) {
    // Row i gets stroke i % 2, and distance 100 when i % 3 is 0 or 50 otherwise, so event
    // boundaries fall often. The dates include repeated values, NULLs, an empty text, unpadded
    // parts, sub-second times and a day with an extra digit.
    const char* const dates[] = {"2026-03-01",
                                 "2026-03-01",
                                 nullptr,
                                 "",
                                 "2026-3-1",
                                 "2026-03-01 10:00:00.123456",
                                 "2026-03-01 10:00:00.123457",
                                 "2026-03-01 10:00:00.123456",
                                 "2026-03-01 10:00",
                                 "2026-03-011",
                                 "2026-12-31",
                                 "1999-01-01",
                                 nullptr,
                                 "2026-03-01 10:00:00.12345"};
    const QString strokes[] = {kFree, QStringLiteral("Butterfly")};
    int i = 0;
    for (const char* date : dates) {
        const qint64 key = program.addTime(kAnn, strokes[i % 2], i % 3 == 0 ? 100 : 50, "SC",
                                           6000 + 7 * (i % 5), QDate(2026, 1, 1));
        // The date text is written as given over the one addTime stored, and a nullptr entry
        // becomes NULL.
        db.execute(QStringLiteral("UPDATE times SET Date = ? WHERE counter = ?"),
                   date ? std::optional(QString::fromLatin1(date)) : std::nullopt, key);
        ++i;
    }
    // An LC swim with the latest date must not appear, because both the screen's selection and the
    // query filter on SC.
    program.addTime(kAnn, kFree, 100, "LC", 6000, QDate(2030, 1, 1));
    // A long log, sorted in parts and merged: many swims share a date.
    db.execute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
            "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
            "course) SELECT ?, CASE i % 3 WHEN 0 THEN 'Freestyle' ELSE 'Backstroke' END, "
            "50 * (1 + i % 2), date('2020-01-01', '+' || (i * 7919 % 1500) || ' days'), "
            "'01:00.00', 6000 + i % 97, 'SC' FROM n"),
        kAnn);
    // Runs once with no stroke, where "? IS NULL" lets every stroke match, and once with
    // Freestyle.
    for (const std::optional<QString>& stroke : {std::optional<QString>(), std::optional(kFree)}) {
        TimeSelection chosen;
        chosen.swimmer = kAnn;
        chosen.stroke = stroke;
        chosen.course = QStringLiteral("SC");
        // The expected order is the engine's own ORDER BY Date DESC, counter DESC over the stored
        // texts, so the test never has to state how each odd date compares.
        Statement engine = db.prepare(QStringLiteral(
            "SELECT counter, stroke, distance FROM times WHERE fullname = ? AND course = 'SC' "
            "AND (? IS NULL OR stroke = ?) ORDER BY Date DESC, counter DESC"));
        engine.bindAll(kAnn, stroke, stroke);
        std::vector<TimeKey> expected;
        QString lastStroke;
        qint64 lastDistance = 0;
        while (engine.next()) {
            // newEvent is true when the stroke or distance differs from the row above, and never
            // for the first row.
            const bool other = engine.text(1) != lastStroke || engine.integer(2) != lastDistance;
            expected.push_back({engine.integer(0), !expected.empty() && other});
            lastStroke = engine.text(1);
            lastDistance = engine.integer(2);
        }
        // time_keys must match the query row for row, in both key and boundary flag.
        const std::vector<TimeKey> keys = time_keys(db, chosen, TimeOrder::NewestFirst);
        ASSERT_EQ(keys.size(), expected.size());
        for (size_t row = 0; row < keys.size(); ++row) {
            EXPECT_EQ(keys[row].counter, expected[row].counter) << row;
            EXPECT_EQ(keys[row].newEvent, expected[row].newEvent) << row;
        }
        std::vector<qint64> counters;
        for (const TimeKey& key : expected) counters.push_back(key.counter);
        // times_to_amend must return the same counters in the same order, without the flags.
        EXPECT_EQ(times_to_amend(db, chosen), counters);
    }
}

TEST_F(DeleteTimesTest, OnlyTheUsersOwnSwimmersAreListedOrPreselected) {
    // Bob has a swim but is not in the screen's swimmer list, which holds only Ann.
    program.addTime(kBob, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    struct Case {
        QString current;
        QString defaultSwimmer;
        QString shown;
    };
    // The current swimmer is shown when the list holds it. Otherwise the default is used, but only
    // if the list holds it, and failing that nothing is chosen.
    const Case cases[] = {
        {kAnn, kBob, kAnn},
        {kBob, kAnn, kAnn},  // another user's swimmer gives way to the default
        {kBob, kBob, {}},    // ... but only to a default the list holds
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        program.setDefaults(c.defaultSwimmer, "SC");
        app.state.current_swimmer = c.current;
        // Messages are cleared for each case, so each warning check sees only that case's message.
        fakes.messages->clear();
        FrmDeletetimes screen(app);
        ASSERT_TRUE(screen.load());
        EXPECT_EQ(ui::items(&screen, "CmbSwimmer"), QStringList({kAnn}));
        EXPECT_EQ(ui::text(&screen, "CmbSwimmer"), c.shown) << c.current.toStdString();
        // With no swimmer chosen, Get Times warns.
        if (c.shown.isEmpty()) {
            ui::click(&screen, "Cmdgettimes");
            EXPECT_EQ(fakes.messages->texts(), QStringList({kMustSelect}));
        }
    }
}

TEST_F(DeleteTimesTest, DeleteAsksFirstAndNoKeepsTheSwim) {
    // Row 0 is the newer swim (6400, shown as 01:04.00) because the list is newest first.
    program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    const qint64 second = program.addTime(kAnn, kFree, 100, "SC", 6400, QDate(2026, 4, 2));
    FrmDeletetimes& screen = listTimes();
    clickRow(screen, 0);
    EXPECT_TRUE(ui::isEnabled(&screen, "Cmddelete"));
    EXPECT_TRUE(ui::isEnabled(&screen, "Cmdedit"));

    // Answering No still shows a second message, and both swims and both rows remain.
    fakes.messages->answerNo();
    ui::click(&screen, "Cmddelete");
    ASSERT_EQ(fakes.messages->shown.size(), 2);
    EXPECT_EQ(fakes.messages->shown[0].text,
              QStringLiteral("Are you sure you want to delete this Swim Time of 01:04.00\n"
                             "Logged on 02/04/2026 ?"));
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Confirm deletion."));
    EXPECT_TRUE(fakes.messages->shown[0].defaultNo) << "Return answers No";
    EXPECT_EQ(fakes.messages->shown[1].text, QStringLiteral("Deletion has been cancelled."));
    EXPECT_EQ(countTimes(), 2);
    EXPECT_EQ(listed(screen).size(), 2);

    // Yes on the clicked (older) row deletes just that swim and lists again.
    fakes.messages->clear();
    clickRow(screen, 1);
    fakes.messages->answerYes();
    ui::click(&screen, "Cmddelete");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({QStringLiteral("Are you sure you want to delete this Swim Time of "
                                          "01:05.00\nLogged on 01/03/2026 ?"),
                           QStringLiteral("Swim Time has been deleted.")}));
    // After a deletion the list is filled again from the table and nothing is left selected.
    EXPECT_EQ(listed(screen),
              QStringList({QStringLiteral("100 Freestyle 02/04/2026 01:04.00 %1").arg(second)}));
    EXPECT_EQ(status(screen), QStringLiteral("1 time found for Ann Lee"));
    EXPECT_FALSE(anyRowSelected(screen)) << "nothing selected after a deletion";
    EXPECT_FALSE(ui::isEnabled(&screen, "Cmddelete"));
}

TEST_F(DeleteTimesTest, DeletingTheOnlySwimLeavesSplitsAndOtherSwimsAlone) {
    // The deleted swim shares swimmer, stroke, distance, course, date and time with a split_times
    // row, and another LC swim carries an improvement; neither may change.
    const qint64 only = program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    const qint64 other = program.addTime(kAnn, kFree, 100, "LC", 6300, QDate(2026, 3, 1));
    db.execute(QStringLiteral("UPDATE times SET improvement = 2 WHERE counter = ?"), other);
    db.execute(QStringLiteral("INSERT INTO split_times (fullname, stroke, distance, course, Date, "
                              "swimtime, totaltimeinseconds, Amendable, split_distance, time1, "
                              "time2) VALUES (?, ?, 100, 'SC', '2026-03-01', '01:05.00', 6500, "
                              "1, 50, 3200, 3300)"),
               kAnn, kFree);
    FrmDeletetimes& screen = listTimes();
    clickRow(screen, 0);
    fakes.messages->clear();
    fakes.messages->answerYes();
    ui::click(&screen, "Cmddelete");
    // The first message is the confirmation; after the deletion the refill finds nothing and
    // warns.
    EXPECT_EQ(fakes.messages->texts().mid(1),
              QStringList({QStringLiteral("Swim Time has been deleted."), kNoneFound}));
    EXPECT_FALSE(ui::isEnabled(&screen, "ListView1"));
    EXPECT_EQ(list(screen)->model()->rowCount(), 0);

    // One query reads back three things: the swim is gone, the other swim's improvement is still
    // 2, and the split row remains.
    Statement left = db.prepare(QStringLiteral(
        "SELECT (SELECT count(*) FROM times WHERE counter = ?), "
        "(SELECT improvement FROM times WHERE counter = ?), (SELECT count(*) FROM split_times)"));
    left.bindAll(only, other);
    ASSERT_TRUE(left.next());
    EXPECT_EQ(left.integer(0), 0);
    EXPECT_EQ(left.real(1), 2.0);
    EXPECT_EQ(left.integer(2), 1);
}

TEST_F(DeleteTimesTest, ASwimThatIsAlreadyGoneIsNotReportedDeleted) {
    const qint64 gone = program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 100, "SC", 6600, QDate(2026, 2, 1));
    FrmDeletetimes& screen = listTimes();
    clickRow(screen, 0);
    // The swim is removed behind the screen after being selected, so Delete acts on a key that is
    // no longer in the table.
    db.execute(QStringLiteral("DELETE FROM times WHERE counter = ?"), gone);

    fakes.messages->clear();
    fakes.messages->answerYes();
    ui::click(&screen, "Cmddelete");
    ASSERT_EQ(fakes.messages->texts().size(), 2);
    EXPECT_NE(fakes.messages->texts()[1], QStringLiteral("Swim Time has been deleted."));
    // The second message reports the swim as not found instead of confirming a deletion.
    EXPECT_TRUE(fakes.messages->texts()[1].contains(QStringLiteral("not found")));
    EXPECT_EQ(countTimes(), 1) << "nothing else went";
    EXPECT_EQ(listed(screen).size(), 1) << "listed afresh";
    // delete_logged_time returns 0 for a key that has no swim.
    EXPECT_EQ(delete_logged_time(db, gone), 0);
}

// Delete and Edit wait for a row the user selects: not with an empty list,
// not after Get Times, and Return in the list does not press them.
TEST_F(DeleteTimesTest, DeleteAndEditNeedASelectedRow) {
    program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 100, "SC", 6600, QDate(2026, 2, 1));
    program.setDefaults(kAnn, "SC");
    FrmDeletetimes screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    // The window must be active for the key clicks below to reach the focused widget.
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    EXPECT_FALSE(ui::isEnabled(&screen, "Cmddelete"));
    EXPECT_FALSE(ui::isEnabled(&screen, "Cmdedit"));
    ui::click(&screen, "Cmdgettimes");
    EXPECT_FALSE(ui::isEnabled(&screen, "Cmddelete"));

    // Moving into the list selects nothing; the arrows select a row as a
    // click does.
    list(screen)->setFocus();
    EXPECT_FALSE(anyRowSelected(screen));
    // Down selects a row, and the Return that follows must neither confirm a deletion nor open the
    // edit screen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(anyRowSelected(screen));
    EXPECT_TRUE(ui::isEnabled(&screen, "Cmddelete"));
    EXPECT_TRUE(ui::isEnabled(&screen, "Cmdedit"));
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "Return in the list asks nothing";
    // edit_time_key stays 0 and the opener records nothing, so Edit was not triggered.
    EXPECT_EQ(app.state.edit_time_key, 0);
    EXPECT_TRUE(fakes.opener->opened.isEmpty());
}

// The focus follows the work from the keyboard: a refused Get Times points at
// the list still to pick, a listing puts the user in the list (its first row
// current, none selected, so Return deletes nothing), a deletion brings the
// list back, and the last one hands the focus to Get Times.
TEST_F(DeleteTimesTest, TheFocusFollowsTheListingAndEachDeletion) {
    program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 100, "SC", 6600, QDate(2026, 2, 1));
    program.setDefaults(kBob, "SC");  // not one of the user's own: no swimmer is preselected
    auto screen = showActiveScreen<FrmDeletetimes>();
    FrmDeletetimes& s = *screen;

    // Return on Get Times with no swimmer chosen warns and moves the focus to the swimmer list.
    ui::keyIn(&s, "Cmdgettimes", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->texts(), QStringList{kMustSelect});
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    ui::pick(&s, "CmbSwimmer", kAnn);
    ui::pick(&s, "CmbStroke", kFree);
    ui::pick(&s, "cmbDistance", "100");
    // With all three lists picked, the listing focuses the list with row 0 current but unselected,
    // so Delete stays off.
    ui::keyIn(&s, "Cmdgettimes", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "ListView1");
    EXPECT_EQ(list(s)->currentIndex().row(), 0);
    EXPECT_FALSE(anyRowSelected(s));
    EXPECT_FALSE(ui::isEnabled(&s, "Cmddelete"));
    fakes.messages->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "Return in the list deletes nothing";

    // Down picks the second swim.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Yes is queued before Delete; the deletion leaves one swim and returns the focus to the list
    // with no selection.
    fakes.messages->answerYes();
    ui::keyIn(&s, "Cmddelete", Qt::Key_Return);
    EXPECT_EQ(countTimes(), 1);
    EXPECT_EQ(ui::focused(), "ListView1") << "the list again, never Delete";
    EXPECT_FALSE(anyRowSelected(s));

    // Space selects the current row, so the last swim can be deleted from the keyboard alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(anyRowSelected(s)) << "Space picks the current row";
    fakes.messages->answerYes();
    ui::keyIn(&s, "Cmddelete", Qt::Key_Return);
    EXPECT_EQ(countTimes(), 0);
    // Deleting the last swim refills the list with nothing, warns, and moves the focus to Get
    // Times.
    EXPECT_EQ(fakes.messages->last(), kNoneFound);
    EXPECT_EQ(ui::focused(), "Cmdgettimes") << "an empty list hands the focus to its filler";
}

TEST_F(DeleteTimesTest, ApostropheInASwimmersName) {
    // The apostrophe in the name must survive both the listing filter and the deletion.
    program.addSwimmer(QStringLiteral("Niamh"), QStringLiteral("O'Neil"));
    const QString niamh = QStringLiteral("Niamh O'Neil");
    const qint64 key = program.addTime(niamh, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    // Ann's swim on the same date must be neither listed nor deleted while Niamh is chosen.
    program.addTime(kAnn, kFree, 100, "SC", 6400, QDate(2026, 3, 1));
    app.state.current_swimmer = niamh;
    FrmDeletetimes& screen = listTimes();
    EXPECT_EQ(listed(screen),
              QStringList({QStringLiteral("100 Freestyle 01/03/2026 01:05.00 %1").arg(key)}));
    EXPECT_EQ(status(screen), QStringLiteral("1 time found for Niamh O'Neil"));
    clickRow(screen, 0);
    fakes.messages->answerYes();
    ui::click(&screen, "Cmddelete");
    EXPECT_EQ(countTimes(), 1);
}

TEST_F(DeleteTimesTest, EditOpensTheSwimOnTheLogTimeScreenAndListsTheAmendedValues) {
    program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    // The older swim is row 1, and its 6800 shows as 01 minutes and 08 seconds on the log-time
    // screen.
    const qint64 key = program.addTime(kAnn, kFree, 100, "SC", 6800, QDate(2026, 2, 1));
    FrmDeletetimes& screen = listTimes();
    clickRow(screen, 1);

    qint32 keyOnOpening = 0;
    // The hook runs when frmlogtimes opens. It records the key the list put in app.state, then
    // changes the seconds to 07 before updating and quitting.
    fakes.opener->on("frmlogtimes", [&](Screen& s) {
        keyOnOpening = app.state.edit_time_key;
        EXPECT_EQ(ui::text(&s, "lblmode"), QStringLiteral(" Edit Mode "));
        EXPECT_EQ(ui::text(&s, "txtminutes"), QStringLiteral("01"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("08"));
        ui::type(&s, "Txtseconds", "07");
        ui::click(&s, "cmdupdate");
        ui::click(&s, "CmdQuit");
    });
    ui::click(&screen, "Cmdedit");
    EXPECT_EQ(keyOnOpening, key);
    EXPECT_EQ(fakes.opener->opened, QStringList({"frmlogtimes"}));
    EXPECT_EQ(app.state.edit_time_key, 0) << "set back by the log-time screen";
    // The list is refilled after the edit screen closes. key - 1 is the first swim's key, which
    // relies on the two swims being given consecutive counters.
    EXPECT_EQ(listed(screen),
              QStringList({QStringLiteral("100 Freestyle 01/03/2026 01:05.00 %1").arg(key - 1),
                           QStringLiteral("100 Freestyle 01/02/2026 01:07.00 %1").arg(key)}));
    EXPECT_EQ(countTimes(), 2) << "amended in place";
}

TEST_F(DeleteTimesTest, HelpOpensItsTopic) {
    FrmDeletetimes screen(app);
    ASSERT_TRUE(screen.load());
    ui::click(&screen, "Cmdhelp");
    // The help fake records the topic number the screen passes to it.
    EXPECT_EQ(fakes.help->topics, QList<int>({240}));
}

}  // namespace
