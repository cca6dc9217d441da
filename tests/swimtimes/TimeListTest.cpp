/*
 * Drives the time-list screen end to end against a test database. Each test adds swims through the
 * fixture's program, opens FrmShowtimes, clicks its buttons and reads the grid back through the
 * helpers below. Row 0 of the grid is the empty row under the header. Swims follow it grouped by
 * event, with a keyless empty row between events. After each listing the status bar, the app.state
 * counters and the hand-over fields are checked. Paging, failed reads, the best-times view, the
 * row popup for split logging and the hand-over of an event from app.state each have their own
 * test.
 */
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "common/Dates.h"
#include "common/SwimTime.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "support/SwimListScreenTest.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/TimeList.h"

namespace {

const QString kBack = QStringLiteral("Backstroke");
const QString kFree = QStringLiteral("Freestyle");
// Given to fakes.popups->choose and compared with the shown menu, so these must match the popup
// captions character for character, ampersands included.
const QString kLogSplits = QStringLiteral("&Log Split Times for this swim.");
const QString kShowSplits = QStringLiteral("&Show Split Time for this event.");

// The cells of a grid row joined by "|" (an empty row gives "|||||||||").
QString rowText(QTableView* grid, int row) {
    return ui::rowTexts(grid, row).join(QLatin1Char('|'));
}

int rowCount(QTableView* grid) {
    return grid->model()->rowCount();
}

// The swimmer, distance, stroke, date and time of every row below the empty
// row under the header; "-" for an empty row.
QStringList listed(QTableView* grid) {
    QStringList rows;
    // Starts at 1 to skip the header's empty row. A row with no KeyRole value in column 0 holds no
    // swim and becomes "-".
    for (int row = 1; row < rowCount(grid); ++row) {
        if (!grid->model()->index(row, 0).data(RecordTableModel::KeyRole).isValid()) {
            rows << QStringLiteral("-");
            continue;
        }
        QStringList cells;
        // Columns 1 to 4 are distance, stroke, date and time; column 0, the swimmer, is left out.
        // This gives rows such as "50 Backstroke 01/02/2026 00:33.00".
        for (int column = 1; column <= 4; ++column) cells << ui::cell(grid, row, column);
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

class TimeListTest : public SwimListScreenTest {
protected:
    // Ann's swims: one backstroke 50, three backstroke 100s, freestyle 1500 and
    // 200 (text order would put 1500 first), and swims that must never show: a
    // long-course one and one of another swimmer.
    void addAnnsSwims() {
        // Totals are in hundredths of a second: 7250 shows as 01:12.50 and 120000 as 20:00.00.
        program.addTime(kAnn, kBack, 100, "SC", 7250, QDate(2026, 3, 1));
        program.addTime(kAnn, kBack, 50, "SC", 3300, QDate(2026, 2, 1));
        program.addTime(kAnn, kBack, 100, "SC", 7100, QDate(2026, 1, 10));
        program.addTime(kAnn, kBack, 100, "SC", 7400, QDate(2026, 6, 5));
        program.addTime(kAnn, kFree, 1500, "SC", 120000, QDate(2026, 4, 4));
        program.addTime(kAnn, kFree, 200, "SC", 15000, QDate(2026, 4, 5));
        program.addTime(kAnn, kBack, 100, "LC", 6900, QDate(2026, 5, 1));
        program.addTime(kBob, kBack, 100, "SC", 6000, QDate(2026, 5, 1));
    }

    QTableView* grid(FrmShowtimes& screen) {
        return ui::find<QTableView>(&screen, QStringLiteral("MSFlexGrid1"));
    }
    QString status(FrmShowtimes& screen) {
        return ui::text(&screen, QStringLiteral("StatusBarshowtimesPanel1"));
    }
    // The list of `swimmer`'s short-course times, shown.
    FrmShowtimes& listTimes(const QString& swimmer = kAnn) {
        return openListed<FrmShowtimes>(QStringLiteral("cmdshowtimes"), swimmer);
    }
};

TEST_F(TimeListTest, ListsByTimeOrByDateWithAnEmptyRowBetweenEvents) {
    addAnnsSwims();
    program.setDefaults(kAnn, "SC");
    FrmShowtimes screen(app);
    ASSERT_TRUE(screen.load());
    screen.show();
    EXPECT_EQ(ui::text(&screen, "CmbSwimmer"), kAnn);
    EXPECT_TRUE(ui::items(&screen, "CmbSwimmer").contains(kBob)) << "every swimmer is listed";
    EXPECT_EQ(status(screen), QStringLiteral("Use this screen to show your recorded times"));
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(&screen, "cmdshowtimes")));
    EXPECT_EQ(rowCount(grid(screen)), 1) << "the empty row under the header";

    ui::click(&screen, "cmdshowtimes");
    // Events are grouped by stroke, then by distance in numeric order (200 before 1500), fastest
    // first within an event. The three "-" rows separate the four events.
    EXPECT_EQ(listed(grid(screen)), QStringList({
                                        "50 Backstroke 01/02/2026 00:33.00",
                                        "-",
                                        "100 Backstroke 10/01/2026 01:11.00",
                                        "100 Backstroke 01/03/2026 01:12.50",
                                        "100 Backstroke 05/06/2026 01:14.00",
                                        "-",
                                        "200 Freestyle 05/04/2026 02:30.00",
                                        "-",
                                        "1500 Freestyle 04/04/2026 20:00.00",
                                    }));
    // Six short-course swims of Ann; the long-course one and Bob's are left out.
    EXPECT_EQ(status(screen), QStringLiteral("6 times found for Ann Lee"));
    EXPECT_EQ(app.state.found_counter, 6);
    // row_counter counts the rows under the header's empty row: 6 swims plus 3 separators gives 9,
    // while the model holds 10 rows.
    EXPECT_EQ(app.state.row_counter, 9);
    EXPECT_FALSE(is_next_step(ui::find<QAbstractButton>(&screen, "cmdshowtimes")));

    // Another order only marks the button; the rows stay until it is pressed.
    ui::click(&screen, "optorderbydate");
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(&screen, "cmdshowtimes")));
    EXPECT_EQ(rowCount(grid(screen)), 10);
    ui::pick(&screen, "CmbStroke", kBack);
    ui::pick(&screen, "cmbDistance", "100");
    ui::click(&screen, "cmdshowtimes");
    // By date the order is newest first. The picked stroke and distance narrow the list to one
    // event, so no separator appears.
    EXPECT_EQ(listed(grid(screen)), QStringList({
                                        "100 Backstroke 05/06/2026 01:14.00",
                                        "100 Backstroke 01/03/2026 01:12.50",
                                        "100 Backstroke 10/01/2026 01:11.00",
                                    }));

    ui::click(&screen, "Optlc");
    ui::click(&screen, "cmdshowtimes");
    // On long course only the 6900 swim of 1 May matches Backstroke 100.
    EXPECT_EQ(listed(grid(screen)), QStringList({"100 Backstroke 01/05/2026 01:09.00"}));
    EXPECT_EQ(status(screen), QStringLiteral("1 time found for Ann Lee"));

    ui::pick(&screen, "CmbStroke", QStringLiteral("Butterfly"));
    ui::click(&screen, "cmdshowtimes");
    // With no matching swim only the header's empty row is left.
    EXPECT_EQ(rowCount(grid(screen)), 1);
    // Zero takes the singular "time", as CountTexts also shows.
    EXPECT_EQ(status(screen), QStringLiteral("0 time found for Ann Lee"));
}

TEST_F(TimeListTest, CellsShowEveryFieldAndEmptyCellsForMissingOnes) {
    const qint64 full =
        program.addTime(kAnn, kFree, 100, "SC", 6512, QDate(2026, 3, 1), QStringLiteral("Leeds"));
    // Fills every optional column of the first swim, so all ten cells have text.
    db.execute(QStringLiteral("UPDATE times SET improvement = 1.5, event = 'County', "
                              "position = 3, memo = 'heat' WHERE counter = ?"),
               full);
    const qint64 bare = program.addTime(kAnn, kFree, 100, "SC", 6600, QDate(2026, 3, 2));
    // Sets the optional columns of the second swim to NULL; each must show as an empty cell.
    db.execute(QStringLiteral("UPDATE times SET improvement = NULL, position = NULL, "
                              "pool = NULL WHERE counter = ?"),
               bare);
    FrmShowtimes& screen = listTimes();
    // Improvement 1.5 shows with two decimals as 1.50, and 6512 hundredths as 01:05.12.
    EXPECT_EQ(rowText(grid(screen), 1),
              QStringLiteral("Ann Lee|100|Freestyle|01/03/2026|01:05.12|1.50|Leeds|County|3|heat"));
    EXPECT_EQ(rowText(grid(screen), 2),
              QStringLiteral("Ann Lee|100|Freestyle|02/03/2026|01:06.00|||||"));
    // The time column, index 4, is centred.
    EXPECT_EQ(grid(screen)->model()->index(1, 4).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
}

TEST_F(TimeListTest, CountTexts) {
    // The plural only starts at 2: both 0 and 1 read "time".
    EXPECT_EQ(count_text(0, kAnn), QStringLiteral("0 time found for Ann Lee"));
    EXPECT_EQ(count_text(1, kAnn), QStringLiteral("1 time found for Ann Lee"));
    EXPECT_EQ(count_text(2, kAnn), QStringLiteral("2 times found for Ann Lee"));
}

TEST_F(TimeListTest, NoCourseChosenListsOnlySwimsWithoutACourse) {
    program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 100, "", 6600, QDate(2026, 3, 2));
    program.addTime(kAnn, kFree, 100, "sc", 6700, QDate(2026, 3, 3));
    // "XX" matches none of the course option buttons, so none of them starts checked.
    program.setDefaults(kAnn, "XX");
    FrmShowtimes screen(app);
    ASSERT_TRUE(screen.load());
    for (const char* option : {"optsc", "Optlc", "optscy"}) {
        EXPECT_FALSE(ui::find<QAbstractButton>(&screen, option)->isChecked()) << option;
    }
    ui::click(&screen, "cmdshowtimes");
    // With no course chosen only the swim with an empty course is listed; "SC" and "sc" are both
    // left out.
    EXPECT_EQ(listed(grid(screen)), QStringList({"100 Freestyle 02/03/2026 01:06.00"}));

    // The course code is compared exactly: "sc" is not short course.
    ui::click(&screen, "optsc");
    ui::click(&screen, "cmdshowtimes");
    EXPECT_EQ(listed(grid(screen)), QStringList({"100 Freestyle 01/03/2026 01:05.00"}));
}

// A list longer than the rows read at a time: every row in its place across
// the reads, and a swim gone since the fill shows as an empty row.
TEST_F(TimeListTest, ALongListShowsEveryRowInOrderAcrossItsReads) {
    QStringList expected;
    std::vector<qint64> keys;
    {
        Transaction tx(program.db());
        for (int i = 0; i < 150; ++i) {
            program.addTime(kAnn, kFree, 50, "SC", 3000 + i, QDate(2026, 1, 1).addDays(i));
        }
        for (int i = 0; i < 150; ++i) {
            // Only the backstroke keys are kept, in insertion order, for the direct read at the
            // end.
            keys.push_back(
                program.addTime(kAnn, kBack, 100, "SC", 8000 - i, QDate(2025, 1, 1).addDays(i)));
        }
        tx.commit();
    }
    // Backstroke comes before Freestyle and lists fastest first, so i runs down from 149.
    // Freestyle times rise with i, so i runs up.
    for (int i = 149; i >= 0; --i) {
        expected << QStringLiteral("100 Backstroke %1 %2")
                        .arg(short_date(QDate(2025, 1, 1).addDays(i)), time_text(8000 - i));
    }
    expected << QStringLiteral("-");
    for (int i = 0; i < 150; ++i) {
        expected << QStringLiteral("50 Freestyle %1 %2")
                        .arg(short_date(QDate(2026, 1, 1).addDays(i)), time_text(3000 + i));
    }
    FrmShowtimes& screen = listTimes();
    EXPECT_EQ(status(screen), QStringLiteral("300 times found for Ann Lee"));
    // 300 swims plus the one separator between the two events.
    EXPECT_EQ(app.state.row_counter, 301);
    EXPECT_EQ(listed(grid(screen)), expected);

    std::vector<TimeKey> listedKeys;
    for (qint64 key : keys) listedKeys.push_back({key, false});
    // Removes the second backstroke swim after its key was taken, so its row can no longer be
    // read.
    program.db().execute(QStringLiteral("DELETE FROM times WHERE counter = ?"), keys[1]);
    const std::vector<TimeListLine> lines =
        time_list_lines(program.db(), time_list_rows(listedKeys), 0, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].swim.counter, keys[0]);
    EXPECT_TRUE(lines[1].separator);
    EXPECT_EQ(lines[2].swim.counter, keys[2]);
}

TEST_F(TimeListTest, AFailedReadOfALaterPageIsReportedOnceAndTheListStaysUsable) {
    {
        Transaction tx(program.db());
        // 600 swims of one event leave no separators: 1 + 600 gives 601 rows.
        for (int i = 0; i < 600; ++i) {
            program.addTime(kAnn, kFree, 50, "SC", 3000 + i, QDate(2026, 1, 1).addDays(i % 300));
        }
        tx.commit();
    }
    FrmShowtimes& screen = listTimes();
    QTableView* view = grid(screen);
    ASSERT_EQ(rowCount(view), 601);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    // The swims can no longer be read: each later page the view reaches fails.
    program.db().execute(QStringLiteral("ALTER TABLE times RENAME TO times_away"));
    // Scrolling to row 300 and then to the bottom makes the view reach two later pages.
    view->scrollTo(view->model()->index(300, 0));
    QApplication::processEvents();
    view->scrollToBottom();
    QApplication::processEvents();
    // Two failed reads give one message: the error is reported once per fill.
    ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->texts().join("\n").toStdString();
    EXPECT_TRUE(fakes.messages->last().contains(QStringLiteral("FrmShowtimes.fill_time_list")));
    EXPECT_EQ(ui::cell(view, 600, 4), QString()) << "a row that could not be read shows empty";

    // The next fill reads again and reports again.
    program.db().execute(QStringLiteral("ALTER TABLE times_away RENAME TO times"));
    ui::click(&screen, "cmdshowtimes");
    view->scrollToBottom();
    QApplication::processEvents();
    // In time order the last row holds the slowest swim: 3000 + 599 = 3599.
    EXPECT_EQ(ui::cell(view, 600, 4), time_text(3599));
    // Still only the message from before, since the new fill read without error.
    EXPECT_EQ(fakes.messages->shown.size(), 1);
}

TEST_F(TimeListTest, BestTimesViewHasOneRowPerEventWithATimeAndAnEmptyRowPerStroke) {
    const qint64 best =
        program.addTime(kAnn, kFree, 50, "SC", 2900, QDate(2026, 3, 1), QStringLiteral("York"));
    db.execute(QStringLiteral("UPDATE times SET position = 2, improvement = 0.4 WHERE counter = ?"),
               best);
    program.addTime(kAnn, kFree, 50, "SC", 3000, QDate(2026, 2, 1));
    program.addTime(kAnn, kFree, 200, "SC", 15000, QDate(2026, 4, 1));
    program.addTime(kAnn, kFree, 100, "LC", 6000, QDate(2026, 4, 1));
    FrmShowtimes& screen = listTimes();
    // Cmdjustpbs switches to the best-times view for the same swimmer and course.
    ui::click(&screen, "Cmdjustpbs");

    // Backstroke, breaststroke and butterfly have no time: an empty row each;
    // the events without a time ("no time") and those that are swum by no one
    // ("--no event--", such as a 25 individual medley) show no row at all.
    EXPECT_EQ(listed(grid(screen)), QStringList({"-", "-", "-", "50 Freestyle 01/03/2026 00:29.00",
                                                 "200 Freestyle 01/04/2026 02:30.00", "-", "-"}));
    for (int row = 0; row < rowCount(grid(screen)); ++row) {
        EXPECT_FALSE(rowText(grid(screen), row).contains(QStringLiteral("no time")));
        EXPECT_FALSE(rowText(grid(screen), row).contains(QStringLiteral("--no event--")));
    }
    // Row 4 is the best 50 freestyle, with the pool and position set on it above.
    EXPECT_EQ(rowText(grid(screen), 4),
              QStringLiteral("Ann Lee|50|Freestyle|01/03/2026|00:29.00|2|York||2|"));
    // Seven rows under the header's empty row, as listed() shows.
    EXPECT_EQ(app.state.row_counter, 7);
    EXPECT_EQ(status(screen), QStringLiteral("3 times found for Ann Lee")) << "left as it was";

    const auto heading = [&](int role) {
        return grid(screen)->model()->headerData(4, Qt::Horizontal, role);
    };
    EXPECT_EQ(heading(Qt::DisplayRole).toString(), QStringLiteral("Best Times"));
    EXPECT_TRUE(heading(Qt::FontRole).value<QFont>().bold());
    // Column 5 is hidden in the best-times view and shown again by the plain list.
    EXPECT_TRUE(grid(screen)->isColumnHidden(5));

    ui::click(&screen, "cmdshowtimes");
    EXPECT_EQ(heading(Qt::DisplayRole).toString(), QStringLiteral("Time"));
    EXPECT_FALSE(heading(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(grid(screen)->isColumnHidden(5));
    EXPECT_EQ(rowCount(grid(screen)), 1 + 4) << "the empty row, three swims, one between events";

    // A swimmer with no times at all: five empty rows.
    ui::pick(&screen, "CmbSwimmer", kBob);
    ui::click(&screen, "Cmdjustpbs");
    // Five strokes, none with a time, give one empty row each.
    EXPECT_EQ(listed(grid(screen)), QStringList({"-", "-", "-", "-", "-"}));
}

TEST_F(TimeListTest, AnEventHandedOverIsListedAtOnceOnTheDefaultCourse) {
    addAnnsSwims();
    program.setDefaults(kBob, "SC");
    app.state.current_swimmer = kAnn;
    app.state.current_stroke = kBack;
    app.state.current_distance = QStringLiteral("100");
    // current_course is LC, but the course option follows the default course SC, as the checks
    // below show.
    app.state.current_course = QStringLiteral("LC");
    FrmShowtimes screen(app);
    // The checks run inside the opener's handler while the screen is open; CmdQuit then closes it.
    fakes.opener->on("FrmShowtimes", [&](Screen& s) {
        EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kAnn);
        EXPECT_EQ(ui::text(&s, "CmbStroke"), kBack);
        EXPECT_EQ(ui::text(&s, "cmbDistance"), QStringLiteral("100"));
        EXPECT_TRUE(ui::find<QAbstractButton>(&s, "optsc")->isChecked());
        // Listed at once without a click: the three short-course backstroke 100s.
        EXPECT_EQ(listed(grid(screen)).size(), 3);
        EXPECT_EQ(status(screen), QStringLiteral("3 times found for Ann Lee"));
        EXPECT_FALSE(is_next_step(ui::find<QAbstractButton>(&s, "cmdshowtimes")));
        ui::click(&s, "CmdQuit");
    });
    fakes.opener->open(screen);
    EXPECT_EQ(fakes.opener->opened, QStringList({"FrmShowtimes"}));
    // Closed by CmdQuit, the screen is no longer visible once open returns.
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(TimeListTest, ApostropheInASwimmersName) {
    program.addSwimmer(QStringLiteral("Niamh"), QStringLiteral("O'Neil"));
    const QString niamh = QStringLiteral("Niamh O'Neil");
    // The swimmer's name, quote included, must match for this swim to be listed apart from Ann's.
    program.addTime(niamh, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 100, "SC", 6400, QDate(2026, 3, 1));
    FrmShowtimes& screen = listTimes(niamh);
    EXPECT_EQ(listed(grid(screen)), QStringList({"100 Freestyle 01/03/2026 01:05.00"}));
    EXPECT_EQ(status(screen), QStringLiteral("1 time found for Niamh O'Neil"));
    ui::click(&screen, "Cmdjustpbs");
    // In the best-times view rows 1 to 3 are the empty strokes before freestyle, so row 4 holds
    // Niamh's swim.
    EXPECT_EQ(ui::cell(grid(screen), 4, 0), niamh);
}

TEST_F(TimeListTest, RowMenuRefusesRowsWhoseSplitsCannotBeLogged) {
    // The 25 backstroke is short course and is listed at once; the long-course 50 only shows after
    // Optlc.
    program.addTime(kAnn, kBack, 25, "SC", 1500, QDate(2026, 3, 1));
    program.addTime(kAnn, kBack, 50, "LC", 3200, QDate(2026, 3, 2));
    app.state.log_splits_on = 1;
    FrmShowtimes& screen = listTimes();
    ASSERT_EQ(listed(grid(screen)), QStringList({"25 Backstroke 01/03/2026 00:15.00"}));

    struct Case {
        int row;
        QString message;
    };
    // Row 0 is the header's empty row and row 1 is the 25 M swim.
    const Case cases[] = {
        {0, QStringLiteral("Please click on a row that has a distance and stroke in.")},
        {1, QStringLiteral("Splits cannot be logged for 25 M swims.")},
    };
    for (const Case& c : cases) {
        fakes.messages->clear();
        // Choosing the log item before the click answers the popup that the click opens.
        fakes.popups->choose(kLogSplits);
        ui::clickRow(grid(screen), c.row);
        EXPECT_EQ(fakes.messages->texts(), QStringList({c.message})) << c.row;
    }
    // The menu offers both items in order, both available.
    EXPECT_EQ(fakes.popups->shown.last(), QStringList({kShowSplits, kLogSplits}));
    EXPECT_EQ(fakes.popups->disabled.last(), QList<int>());

    ui::click(&screen, "Optlc");
    ui::click(&screen, "cmdshowtimes");
    fakes.messages->clear();
    fakes.popups->choose(kLogSplits);
    ui::clickRow(grid(screen), 1);
    // Row 1 of the long-course list is the 50 swum in a 50 M pool.
    EXPECT_EQ(
        fakes.messages->texts(),
        QStringList({QStringLiteral("Splits cannot be logged for 50 M swims in 50 M pools.")}));

    // With split logging off in the settings every row is refused alike.
    app.state.log_splits_on = 0;
    fakes.messages->clear();
    fakes.popups->choose(kLogSplits);
    ui::clickRow(grid(screen), 1);
    EXPECT_EQ(fakes.messages->texts(),
              QStringList({QStringLiteral("To enable the logging of splits please set the option "
                                          "in the Control Settings.")}));

    // A dismissed menu does nothing, but the click notes the row's distance.
    fakes.messages->clear();
    app.state.current_distance.clear();
    // No item is chosen this time, so the popup is dismissed.
    ui::clickRow(grid(screen), 1);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    // The click alone records the row's distance and course in app.state.
    EXPECT_EQ(app.state.current_distance, QStringLiteral("50"));
    EXPECT_EQ(app.state.current_course, QStringLiteral("LC"));
}

TEST_F(TimeListTest, LogSplitsHandsTheRowsSwimToTheSplitScreen) {
    program.addTime(kAnn, kBack, 50, "SC", 3300, QDate(2026, 2, 1));
    program.addTime(kAnn, kBack, 100, "SC", 7250, QDate(2026, 3, 1));
    app.state.log_splits_on = 1;
    FrmShowtimes& screen = listTimes();
    ASSERT_EQ(listed(grid(screen)).size(), 3);

    // Picking another swimmer without listing again leaves Ann's rows shown:
    // the swim handed over stays Ann's.
    ui::pick(&screen, "CmbSwimmer", kBob);
    QStringList shownOnSplitScreen;
    QStringList handedOver;
    fakes.opener->on("frmlogsplits", [&](Screen& s) {
        for (const char* label : {"Lblswimmer", "Lblstroke", "Lbldistance", "lblcourse",
                                  "Lblswimtime", "Lblswimdate"}) {
            shownOnSplitScreen << ui::text(&s, label);
        }
        // Read inside the handler while the split screen is open, because these values are cleared
        // when it closes.
        handedOver << QString::number(app.state.logged_total) << app.state.logged_date
                   << app.state.logged_swimtime;
    });
    // Rows 1 and 3 are the 50 and the 100; row 2 is the separator between them.
    for (int row : {1, 3}) {
        fakes.popups->choose(kLogSplits);
        ui::clickRow(grid(screen), row);
    }
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();
    EXPECT_EQ(fakes.opener->opened, QStringList({"frmlogsplits", "frmlogsplits"}));
    EXPECT_EQ(shownOnSplitScreen.mid(0, 6),
              QStringList({kAnn, kBack, "50", "SC", "00:33.00", "01/02/2026"}));
    EXPECT_EQ(shownOnSplitScreen.mid(6),
              QStringList({kAnn, kBack, "100", "SC", "01:12.50", "01/03/2026"}));
    // After both hand-overs the current swimmer is Ann, not the Bob picked in the combo.
    EXPECT_EQ(app.state.current_swimmer, kAnn);
    // mid(3) skips the first swim's three values. The second gives 7250 hundredths, the ISO date
    // and the time as shown in the grid.
    EXPECT_EQ(handedOver.mid(3), QStringList({"7250", "2026-03-01", "01:12.50"}));
    // The one-shot values of the swim go back to rest when the split screen closes.
    EXPECT_EQ(app.state.logged_total, 0.0f);
    EXPECT_TRUE(app.state.logged_date.isEmpty());
    EXPECT_TRUE(app.state.logged_swimtime.isEmpty());
    EXPECT_EQ(rowCount(grid(screen)), 4) << "the list is left as it was";
}

TEST_F(TimeListTest, HelpOpensItsTopic) {
    FrmShowtimes screen(app);
    ASSERT_TRUE(screen.load());
    ui::click(&screen, "Cmdhelp");
    // The help button opens topic 210.
    EXPECT_EQ(fakes.help->topics, QList<int>({210}));
    // The print button stays hidden on this screen.
    EXPECT_FALSE(ui::isVisible(&screen, "Cmdprint"));
}

}  // namespace
