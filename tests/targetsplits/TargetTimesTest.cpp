/*
 * Drives the target-times screen and checks both what it shows and what reaches the targets table.
 * Each test seeds rows, either through the program helper or by inserting straight into targets,
 * then hands a script to open(), which runs it against a live FrmTargetTimes. Results are read
 * back two ways: listRow and listRows read the screen's table model, and stored() reads the table
 * itself. Together they let a test tell a refused entry from one that only showed on screen. The
 * message fake keeps every text shown, and last() gives the newest one.
 */
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "store/ControlRow.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "targetsplits/FrmTargetTimes.h"
#include "targetsplits/TargetFixture.h"

namespace {

// Every accepted save ends on this message, so comparing last() against it shows that the entry
// passed all of the screen's checks.
const QString kSaved = QStringLiteral("New target time saved.");

class TargetTimes : public TargetScreenTest {
protected:
    // The script runs while the screen is open; a screen that fails to open is reported but does
    // not stop the test, so later checks on stored() still run.
    void open(const std::function<void(Screen&)>& drive) {
        EXPECT_TRUE(driveScreen<FrmTargetTimes>(drive)) << "the screen opens";
    }

    // Writes a target without going through the screen, so it can hold values the screen would
    // refuse, such as a past event date. The swimmer and stroke are always kAnn and kFree, and
    // total is in hundredths of a second: 6500 pairs with "01:05.00".
    void addTarget(const QString& course, const QString& text, qint64 total, const QDate& date,
                   const QString& description, int distance = 100) {
        db.execute(QStringLiteral("INSERT INTO targets (fullname, stroke, distance, course, Date, "
                                  "targettime, totaltimeinseconds, TARGETDESCRIPTION) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   kAnn, kFree, distance, course, date, text, double(total), description);
    }

    struct Stored {
        qint64 rows = 0;
        QString time;
        double total = 0;
        QDate date;
        QString description;
    };
    // Takes a snapshot of the newest row by rowid together with the row count, so a test can tell
    // an edit that updated a row from one that added a second. On an empty table only rows is set,
    // to 0, and the other fields keep their defaults.
    Stored stored() {
        Stored s;
        s.rows = seed::countRows(db, "targets");
        Statement row = db.prepare(QStringLiteral(
            "SELECT targettime, totaltimeinseconds, Date, TARGETDESCRIPTION FROM targets "
            "ORDER BY rowid DESC LIMIT 1"));
        if (row.next()) {
            s.time = row.text("targettime");
            s.total = row.real("totaltimeinseconds");
            s.date = row.date("Date");
            s.description = row.text("TARGETDESCRIPTION");
        }
        return s;
    }

    static QStringList listRow(Screen& s, int row) {
        auto* list = ui::find<QTableView>(&s, "ListView1");
        QStringList texts;
        // Reads a fixed seven columns; the first test shows the stroke in both column 0 and column
        // 6.
        for (int column = 0; column < 7; ++column) {
            texts << list->model()->index(row, column).data().toString();
        }
        return texts;
    }
    static int listRows(Screen& s) {
        return ui::find<QTableView>(&s, "ListView1")->model()->rowCount();
    }
    static void setDate(Screen& s, const QDate& date) {
        ui::find<QDateEdit>(&s, "DTPickertargetdate")->setDate(date);
    }
    static QDate date(Screen& s) { return ui::find<QDateEdit>(&s, "DTPickertargetdate")->date(); }
    // Fills the boxes in the order minutes, seconds, hundredths; an empty string leaves its box
    // empty, as the failed-save test does with hundredths.
    static void typeTime(Screen& s, const QString& minutes, const QString& seconds,
                         const QString& hundredths) {
        ui::type(&s, "txtminutes", minutes);
        ui::type(&s, "Txtseconds", seconds);
        ui::type(&s, "Txthundreds", hundredths);
    }
};

TEST_F(TargetTimes, ListsTheCoursesTargetsAgainstBestTimes) {
    // Ann's 100 LC best is 6450 hundredths, shown as 01:04.50 beside each LC target.
    program.addTime(kAnn, kFree, 100, "LC", 6450, QDate(2026, 6, 1));
    addTarget("LC", "01:05.00", 6500, QDate(2027, 3, 1), "County's");
    addTarget("LC", "01:03.38", 6338, QDate(2027, 3, 1), "", 200);
    addTarget("SY", "00:59.00", 5900, QDate(2027, 3, 1), "yards");
    // The 200 LC time is added after the targets, and the second listed target (distance 200)
    // still shows it as its best.
    program.addTime(kAnn, kFree, 200, "LC", 6450, QDate(2026, 6, 1));

    open([&](Screen& s) {
        EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kAnn);
        EXPECT_TRUE(ui::find<QRadioButton>(&s, "Optlc")->isChecked());
        EXPECT_EQ(ui::text(&s, "lblpb"), QStringLiteral("no time")) << "no stroke chosen yet";
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("not set"));
        // The picker opens on 2026-12-14, the same day the past-date test later gets accepted.
        EXPECT_EQ(date(s), QDate(2026, 12, 14));
        ASSERT_EQ(listRows(s), 2);
        // Gap worked through: target 6500 minus best 6450 leaves 50 hundredths, and since the best
        // is already faster it reads "0.5s ahead".
        EXPECT_EQ(listRow(s, 0), (QStringList{"Freestyle", "100", "01:05.00", "01:04.50",
                                              "0.5s ahead", "County's", "Freestyle"}));
        // Here the best is slower: 6450 minus 6338 leaves 112 hundredths, shown as "1.12s to go".
        EXPECT_EQ(listRow(s, 1).mid(2, 3), (QStringList{"01:03.38", "01:04.50", "1.12s to go"}));

        // On the yards course only the SY target lists; no SY time was logged, so the best reads
        // "no time" and the gap column stays empty.
        ui::click(&s, "optscy");
        ASSERT_EQ(listRows(s), 1);
        EXPECT_EQ(listRow(s, 0).mid(2, 3), (QStringList{"00:59.00", "no time", ""}));

        // Only once both stroke and distance are picked does the screen load the current target
        // for the chosen course; the date label reads day/month/year.
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("00:59.00"));
        EXPECT_EQ(ui::text(&s, "lblcurrtargetdate"), QStringLiteral("01/03/2027"));
    });
}

TEST_F(TargetTimes, AnEditedTargetKeepsItsEventDateAndItsOneRow) {
    open([&](Screen& s) {
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        // The hundredths box holding "5" saves as 01:05.50, so a single digit there counts as
        // tenths.
        typeTime(s, "1", "5", "5");
        setDate(s, QDate(2027, 1, 20));
        ui::type(&s, "Txtdescription", "Nationals, heats");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("01:05.50"));
        // After a save the boxes empty and the date goes back to the opening day, ready for
        // another target.
        EXPECT_EQ(ui::text(&s, "txtminutes"), QString());
        EXPECT_EQ(date(s), QDate(2026, 12, 14)) << "the entry is ready for the next target";
        ASSERT_EQ(listRows(s), 1);

        // The reload pads each box to two digits ("01", "05", "50"), and the description comes
        // back without its comma.
        doubleClickRow(s, 0);
        EXPECT_EQ(
            ui::text(&s, "txtminutes") + ui::text(&s, "Txtseconds") + ui::text(&s, "Txthundreds"),
            QStringLiteral("010550"));
        EXPECT_EQ(ui::text(&s, "Txtdescription"), QStringLiteral("Nationals heats"));
        EXPECT_EQ(date(s), QDate(2027, 1, 20)) << "the target's own event date comes back";
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "Txtseconds"));

        // Changing seconds to 04 gives 01:04.50, which is 6450 hundredths; the row count stays 1
        // because an edit of a loaded target updates that row.
        ui::type(&s, "Txtseconds", "04");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
    });
    const Stored row = stored();
    EXPECT_EQ(row.rows, 1);
    EXPECT_EQ(row.time, QStringLiteral("01:04.50"));
    EXPECT_EQ(row.total, 6450.0);
    EXPECT_EQ(row.date, QDate(2027, 1, 20));
    EXPECT_EQ(row.description, QStringLiteral("Nationals heats"));
}

TEST_F(TargetTimes, AStoredDateInThePastFallsUnderTheDateRule) {
    // Inserted directly, since the screen refuses a past date; the date rule then applies again
    // when this loaded target is saved.
    addTarget("LC", "01:05.00", 6500, QDate(2026, 11, 1), "Past gala");
    open([&](Screen& s) {
        doubleClickRow(s, 0);
        EXPECT_EQ(date(s), QDate(2026, 11, 1));
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(),
                  QStringLiteral("The date for the event cannot be in the past."));
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "DTPickertargetdate"));
        setDate(s, QDate(2026, 12, 14));
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
        // After an accepted save the focus goes to CmbStroke, whichever box held it before.
        EXPECT_EQ(ui::focused(), "CmbStroke") << "the next target starts at its stroke";
    });
    EXPECT_EQ(stored().rows, 1);
    EXPECT_EQ(stored().date, QDate(2026, 12, 14));
}

// Each press fails a different check in turn: no stroke, a 25 on long course, IM under 100 on
// short course, then zero time. Not one of them writes a row.
TEST_F(TargetTimes, RefusedEntriesStoreNothing) {
    open([&](Screen& s) {
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("You must select a stroke."));
        ui::pick(&s, "CmbStroke", "Individual Medley");
        ui::pick(&s, "cmbDistance", "25");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(),
                  QStringLiteral("You cannot select a distance of 25 when setting a Long Course "
                                 "target."));
        ui::click(&s, "optsc");
        ui::pick(&s, "cmbDistance", "50");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(),
                  QStringLiteral("You cannot log an IM target on Short Course for a distance "
                                 "under 100."));
        ui::pick(&s, "cmbDistance", "100");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("A target cannot be set with zero time."));
        // The zero-time refusal leaves each box showing "00".
        EXPECT_EQ(
            ui::text(&s, "txtminutes") + ui::text(&s, "Txtseconds") + ui::text(&s, "Txthundreds"),
            QStringLiteral("000000"));
    });
    EXPECT_EQ(stored().rows, 0);
}

TEST_F(TargetTimes, OnlyTheUsersOwnSwimmersGetTargets) {
    // Bob is added with false as the last argument and made both current and default swimmer; the
    // list still holds only kAnn, so the combo opens empty and the save stops at the swimmer check
    // even with a time and event filled in.
    program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"), false);
    app.state.current_swimmer = QStringLiteral("Bob Ray");
    program.setControl([](ControlRow& row) { row.defaultswimmer = QStringLiteral("Bob Ray"); });
    open([&](Screen& s) {
        EXPECT_EQ(ui::items(&s, "CmbSwimmer"), QStringList{kAnn});
        EXPECT_EQ(ui::text(&s, "CmbSwimmer"), QString()) << "the list waits for a pick";
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        typeTime(s, "1", "00", "00");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("You must select a swimmer."));
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "CmbSwimmer"));
    });
    EXPECT_EQ(stored().rows, 0);
}

TEST_F(TargetTimes, LeavingAMinutesBoxOverFiftyNineForSaveStopsTheSave) {
    open([&](Screen& s) {
        // The window has to be active for focus changes to be real; the mouse click on save moves
        // the focus out of minutes, and the minutes check runs first.
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        auto* minutes = ui::find<QLineEdit>(&s, "txtminutes");
        minutes->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "60");
        ui::find<QLineEdit>(&s, "Txtseconds")->setText("30");
        QTest::mouseClick(ui::find<QPushButton>(&s, "cmdupdate"), Qt::LeftButton);
        // Exactly one message shows: the save's own checks never run. The box is then emptied and
        // refocused.
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{"You can not enter a value of more than 59 minutes."});
        EXPECT_EQ(minutes->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), minutes);
    });
    EXPECT_EQ(stored().rows, 0);
}

TEST_F(TargetTimes, AFailedSaveIsReportedAndKeepsTheEntry) {
    // The temporary trigger makes every insert into targets abort with the text 'disk full', which
    // the screen shows after its own line. The entry, the label and the open screen all stay as
    // they were.
    db.executeScript(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON targets "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    open([&](Screen& s) {
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "200");
        typeTime(s, "2", "10", "");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("Error during save.\ndisk full"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("10"));
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("not set"));
        EXPECT_TRUE(s.isVisible());
    });
    EXPECT_EQ(stored().rows, 0);
}

TEST_F(TargetTimes, ADoubleClickBesideTheRowsAsksForAReselection) {
    open([&](Screen& s) {
        auto* list = ui::find<QTableView>(&s, "ListView1");
        // No targets are stored, so no row lies under (5, 5) in the viewport and the screen asks
        // for a reselection.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("Please reselect the target to modify."));
    });
}

}  // namespace
