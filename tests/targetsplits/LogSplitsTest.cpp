/*
 * Tests the split-time entry screen and the SplitEntry logic behind it: how many splits a distance
 * gives, how individual and cumulative times are accepted, refused or taken back, and what is
 * shown and stored. The LogSplits fixture hands a swim to open(), which registers a callback with
 * the fake screen opener and then opens the screen. The callback drives the open screen, and the
 * checks after open() returns look at the messages shown and the saved data. All times are whole
 * hundredths of a second, so 6250 is 01:02.50. storedSplits reads back the one split_times row
 * that a save writes.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "common/SwimTime.h"
#include "common/TimeBoxes.h"
#include "screenkit/Widgets.h"
#include "support/ScreenTest.h"
#include "targetsplits/OpenLogSplits.h"
#include "targetsplits/SplitEntry.h"
#include "targetsplits/TargetFixture.h"
#include "targetsplits/frmlogsplits.h"

namespace {

// Swimmer name with an apostrophe, carried into the stored fullname column.
const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kFree = QStringLiteral("Freestyle");
// Message expected when the entered splits do not add up to the swim's total.
const QString kSumMessage = QStringLiteral(
    "Total time of Splits does not equal the total time of the swim. Please correct.");
// Message expected after a save succeeds, compared word for word.
const QString kSaved = QStringLiteral("Split Times saved sucessfully.");

// Builds the three time boxes' texts in minutes, seconds, hundredths order, as SplitEntry::accept
// takes them.
TimeParts parts(const char* minutes, const char* seconds, const char* hundredths) {
    return {QString::fromLatin1(minutes), QString::fromLatin1(seconds),
            QString::fromLatin1(hundredths)};
}

// A count must be a whole number of splits in one row. The 150 and 250 cases fix how a part split
// is counted: 1.5 gives 2 and 2.5 gives 2, so it is neither cut down nor always rounded up.
TEST(SplitEntryLogic, NumberOfSplits) {
    struct Case {
        int distance;
        int of50;
        int of100;
    };
    for (const Case& c : {Case{50, 1, 0}, Case{100, 2, 1}, Case{200, 4, 2}, Case{400, 8, 4},
                          Case{800, 16, 8}, Case{1500, 30, 15}, Case{150, 3, 2}, Case{250, 5, 2}}) {
        EXPECT_EQ(SplitEntry::splits_for(c.distance, 50), c.of50) << c.distance;
        EXPECT_EQ(SplitEntry::splits_for(c.distance, 100), c.of100) << c.distance;
    }
    // Zero splits (50 by 100, 25 by 50) and more than 30 (1650 by 50 gives 33) are problems;
    // exactly 30 is not.
    EXPECT_TRUE(SplitEntry::split_count_problem(1500, 50).isEmpty());
    EXPECT_FALSE(SplitEntry::split_count_problem(50, 100).isEmpty()) << "no split at all";
    EXPECT_FALSE(SplitEntry::split_count_problem(1650, 50).isEmpty()) << "33 splits";
    EXPECT_FALSE(SplitEntry::split_count_problem(25, 50).isEmpty());
}

// A 1500 swim in 50s needs 30 splits, the most a row holds.
TEST(SplitEntryLogic, ThirtySplitsFillTheRowAndNoMore) {
    SplitEntry entry;
    entry.reset(50, SplitEntry::splits_for(1500, 50), EntryMethod::Individual);
    for (int n = 1; n <= 30; ++n) {
        ASSERT_EQ(entry.accept(parts("00", "40", "00")), SplitEntry::Outcome::Accepted) << n;
    }
    // A 31st split is turned away as Full and does not change the 30 already taken.
    EXPECT_EQ(entry.accept(parts("00", "40", "00")), SplitEntry::Outcome::Full);
    // 30 splits of 4000 hundredths add up to 120000, so the set matches a 20:00.00 swim.
    EXPECT_TRUE(entry.matches(120000));
    for (qint64 time : entry.times()) EXPECT_EQ(time, 4000);
}

// Cumulative entry takes running times and stores the difference from the one before. An equal
// running time is refused as well as a lower one.
TEST(SplitEntryLogic, CumulativeRunningTimes) {
    SplitEntry entry;
    entry.reset(50, 3, EntryMethod::Cumulative);
    TimeParts split;
    ASSERT_EQ(entry.accept(parts("00", "30", "00"), &split), SplitEntry::Outcome::Accepted);
    EXPECT_EQ(entry.accept(parts("00", "30", "00")), SplitEntry::Outcome::NotAbovePrevious);
    EXPECT_EQ(entry.accept(parts("00", "29", "00")), SplitEntry::Outcome::NotAbovePrevious);
    // 00:30.01 after 00:30.00 is a split of one hundredth, returned through the out parameter as
    // "00", "00", "01".
    ASSERT_EQ(entry.accept(parts("00", "30", "01"), &split), SplitEntry::Outcome::Accepted);
    EXPECT_EQ(split.minutes + split.seconds + split.hundredths, QStringLiteral("000001"));
    ASSERT_EQ(entry.accept(parts("01", "02", "50")), SplitEntry::Outcome::Accepted);
    // The third split is 6250 - 3001 = 3249, shown as 00:32.49, while its running total stays
    // 6250.
    EXPECT_EQ(entry.row(3).text, QStringLiteral("00:32.49"));
    EXPECT_EQ(entry.row(3).cumulative, 6250);

    // A zero entry during a re-entry keeps the re-entry.
    entry.takeBack(2);
    EXPECT_FALSE(entry.matches(6250)) << "a split taken back";
    // A zero time is refused as Zero and leaves the re-entry of split 2 open.
    EXPECT_EQ(entry.accept(parts("00", "00", "00")), SplitEntry::Outcome::Zero);
    EXPECT_TRUE(entry.reentry());
    // A re-entered running time must be below the next one (6250); an equal one is refused as
    // NotBelowNext.
    EXPECT_EQ(entry.accept(parts("01", "02", "50")), SplitEntry::Outcome::NotBelowNext);
    // 4500 becomes split 2 = 4500 - 3000 = 1500, and split 3 is worked out again as 6250 - 4500 =
    // 1750.
    ASSERT_EQ(entry.accept(parts("00", "45", "00")), SplitEntry::Outcome::Accepted);
    EXPECT_EQ(entry.times()[1], 1500);
    EXPECT_EQ(entry.times()[2], 1750);
    EXPECT_TRUE(entry.matches(6250));
}

TEST(SplitEntryLogic, ShownFigures) {
    // seconds_text always shows seconds with at least two digits and never minutes, so 6523 is
    // 65.23 and 12345 is 123.45.
    EXPECT_EQ(seconds_text(6523), QStringLiteral("65.23"));
    EXPECT_EQ(seconds_text(512), QStringLiteral("05.12"));
    EXPECT_EQ(seconds_text(6500), QStringLiteral("65.00"));
    EXPECT_EQ(seconds_text(12345), QStringLiteral("123.45"));
    // remainder_text(total, sum) gives the gap as a full time and says which side of the swim time
    // the sum lies on.
    EXPECT_EQ(remainder_text(6500, 6498), QStringLiteral("00:00.02 to swim time."));
    EXPECT_EQ(remainder_text(6500, 6600), QStringLiteral("00:01.00 above swim time."));
    EXPECT_EQ(remainder_text(6500, 6500), QStringLiteral("split times = swim time."));
}

// Opens the real split screen through the program's own entry point, with fake opener, message and
// help services.
class LogSplits : public ScreenTest {
protected:
    // The swim open() hands to the split screen.
    void handOver(const QString& distance, qint64 total, const QString& course = "SC") {
        swim = {kAnn, kFree, distance, course, total, time_text(total), QDate(2026, 12, 10)};
    }

    // Opens the split screen on the swim handed over, as the program does.
    void open(const std::function<void(Screen&)>& drive) {
        fakes.opener->on(QStringLiteral("frmlogsplits"), drive);
        open_logsplits(app, nullptr, swim);
    }

    LogSplitsHandOver swim;

    // Selects a list row with a click and then double-clicks it; the tests below use this gesture
    // to take a split back. split is 1-based.
    static void takeBack(Screen& s, int split) {
        auto* list = ui::find<QTreeWidget>(&s, "ListView1");
        QTreeWidgetItem* item = list->topLevelItem(split - 1);
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        const QPoint centre = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    // Returns the five column texts of 1-based row split: name, distance, time, share, running
    // time. The list is empty when the row does not exist, so tests can use value() on it.
    static QStringList listRow(Screen& s, int split) {
        QTreeWidgetItem* item = ui::find<QTreeWidget>(&s, "ListView1")->topLevelItem(split - 1);
        QStringList texts;
        if (item) {
            for (int column = 0; column < 5; ++column) texts << item->text(column);
        }
        return texts;
    }

    // Save counts as due only when it is enabled and also marked as the next step.
    static bool saveDue(Screen& s) {
        auto* save = ui::find<QPushButton>(&s, "cmdupdate");
        return save->isEnabled() && is_next_step(save);
    }

    // The stored splits of the one `split_times` row, and its other columns.
    QList<qint64> storedSplits(QStringList* columns = nullptr) {
        // Reads every column so that both the 30 time columns and the swim's details can be
        // checked.
        Statement query = db.prepare(QStringLiteral("SELECT * FROM split_times"));
        QList<qint64> times;
        // No row means nothing was saved, which the back test relies on.
        if (!query.next()) return times;
        for (int n = 1; n <= 30; ++n) {
            // The time columns are read as reals and cut to whole hundredths.
            times << qint64(query.real(QStringLiteral("time%1").arg(n).toLatin1().constData()));
        }
        if (columns) {
            *columns = {query.text("fullname"),
                        query.text("stroke"),
                        query.text("distance"),
                        query.text("course"),
                        query.text("Date"),
                        query.text("swimtime"),
                        QString::number(query.real("totaltimeinseconds")),
                        query.text("split_distance"),
                        query.text("Amendable")};
        }
        // A save must write exactly one row for the swim.
        EXPECT_FALSE(query.next()) << "one row";
        return times;
    }
};

// A swim with no total time must not open the screen: the drive callback fails the test if it
// runs, and one message explains the refusal.
TEST_F(LogSplits, RefusesToOpenWithoutASwim) {
    handOver(QStringLiteral("100"), 0);
    open([](Screen&) { ADD_FAILURE() << "opened"; });
    EXPECT_EQ(fakes.opener->refused, QStringList{QStringLiteral("frmlogsplits")});
    EXPECT_EQ(fakes.messages->shown.size(), 1);
}

// A split distance that would give no split, or more than a row holds, is
// refused before any entry starts, and leaves the entry as it was.
TEST_F(LogSplits, SplitCountRefusal) {
    // 50 long course in 31.00, so only 50s give a valid count: 50 by 100 gives no split at all.
    handOver(QStringLiteral("50"), 3100, QStringLiteral("LC"));
    open([&](Screen& s) {
        EXPECT_EQ(ui::text(&s, "Lbltimeinseconds"), QStringLiteral("31.00"));
        EXPECT_EQ(ui::text(&s, "Lblswimdate"), QStringLiteral("10/12/2026"));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_TRUE(ui::find<QRadioButton>(&s, "Optind")->isChecked());
        // The entry has no caption until a split distance opens it.
        EXPECT_EQ(ui::text(&s, "framesplits"), QString());
        ui::click(&s, "Optcum");
        ui::click(&s, "Optind");
        EXPECT_EQ(ui::text(&s, "framesplits"), QString()) << "an entry method alone";

        // A refused split distance shows one message, stays unchecked and keeps OK disabled.
        ui::click(&s, "Opt100");
        EXPECT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_FALSE(ui::find<QRadioButton>(&s, "Opt100")->isChecked());
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"), QStringLiteral("Number of splits to enter."));
        EXPECT_EQ(ui::text(&s, "framesplits"), QString()) << "a refused split distance";

        // The caption comes into room kept for it: nothing below it moves.
        QApplication::processEvents();
        const QRect listPlace = ui::find<QWidget>(&s, "ListView1")->geometry();
        ui::click(&s, "opt50");
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 1"));
        QApplication::processEvents();
        EXPECT_EQ(ui::find<QWidget>(&s, "ListView1")->geometry(), listPlace);
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"),
                  QStringLiteral("1 Splits to be entered.- Individually"));
        // Clicking 100 after 50 is refused in the same way, and the 50 entry with its one due
        // split stays.
        ui::click(&s, "Opt100");
        EXPECT_TRUE(ui::find<QRadioButton>(&s, "opt50")->isChecked()) << "kept";
        EXPECT_EQ(static_cast<frmlogsplits&>(s).entry().due(), 1);

        // The one split must be the whole swim.
        enterSplit(s, "", "31", "");
        EXPECT_TRUE(saveDue(s));
    });

    // 1650 in 50s gives 33 splits, too many for a row; the refusal names that count.
    handOver(QStringLiteral("1650"), 120000);
    fakes.messages->clear();
    open([&](Screen& s) {
        ui::click(&s, "opt50");
        ASSERT_EQ(fakes.messages->shown.size(), 1);
        EXPECT_TRUE(fakes.messages->last().contains(QStringLiteral("33")));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        ui::click(&s, "Opt100");
        // 1650 by 100 is 16.5 splits and is counted as 16, in line with splits_for.
        EXPECT_EQ(static_cast<frmlogsplits&>(s).entry().due(), 16);
    });
}

// Individual 200 in 02:10.00 by 50s: four splits that must add up to 13000.
TEST_F(LogSplits, IndividualSplitsWithATakenBackSplit) {
    handOver(QStringLiteral("200"), 13000);
    open([&](Screen& s) {
        ui::click(&s, "opt50");
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"),
                  QStringLiteral("4 Splits to be entered.- Individually"));
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 1"));
        EXPECT_FALSE(ui::isEnabled(&s, "cmdupdate"));

        enterSplit(s, "", "30", "");
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 2"));
        // After 30.00, 13000 - 3000 = 10000 is left, shown as 01:40.00.
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("01:40.00 to swim time."));
        EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, "Txtminutes")) << "over a minute left";
        // A one-digit hundredths box means tenths: "5" enters 32.50, as row 2 shows below.
        enterSplit(s, "", "32", "5");
        enterSplit(s, "", "33", "");
        // One split left: it is offered as the exact remainder.
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("34"));
        EXPECT_EQ(ui::text(&s, "Txthundreds"), QStringLiteral("50"));
        ASSERT_EQ(s.focusWidget(), ui::find<QWidget>(&s, "Cmdok"));
        QTest::keyClick(s.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Splits"));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_TRUE(saveDue(s));
        EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, "cmdupdate")) << "Save is next";
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("split times = swim time."));
        // Split 2 ends at 100 m, is 3250 / 13000 = 25.00% of the swim, and its running time is
        // 3000 + 3250 = 6250.
        EXPECT_EQ(listRow(s, 2), (QStringList{"Split 2", "100", "00:32.50", "25.00%", "01:02.50"}));

        // Taking a split back makes the set incomplete at once.
        takeBack(s, 2);
        EXPECT_FALSE(ui::isEnabled(&s, "cmdupdate"));
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 2"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("32"));
        EXPECT_EQ(ui::text(&s, "Txthundreds"), QStringLiteral("50"));
        // 31.50 in place of 32.50 brings the sum to 12900, 1.00 short, so OK shows the sum message
        // and Save stays off.
        ui::type(&s, "Txtseconds", "31");
        ui::click(&s, "Cmdok");
        EXPECT_EQ(fakes.messages->texts(), QStringList{kSumMessage});
        EXPECT_FALSE(ui::isEnabled(&s, "cmdupdate"));
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("00:01.00 to swim time."));

        // Taking the same split back again and entering 32.50 restores a set equal to the total.
        takeBack(s, 2);
        enterSplit(s, "", "32", "50");
        EXPECT_TRUE(saveDue(s));
        ui::click(&s, "cmdupdate");
        EXPECT_FALSE(s.isVisible());
    });
    // The screen closes on a good save; the saved message and the stored row are checked
    // afterwards.
    EXPECT_EQ(fakes.messages->last(), kSaved);
    QStringList columns;
    // Unused time columns are stored as 0, up to all 30.
    QList<qint64> expected{3000, 3250, 3300, 3450};
    while (expected.size() < 30) expected << 0;
    EXPECT_EQ(storedSplits(&columns), expected);
    // The stored row carries the swim's details, its date in ISO form, its total in hundredths,
    // the split distance and "1" in Amendable.
    EXPECT_EQ(columns, (QStringList{kAnn, kFree, "200", "SC", "2026-12-10", "02:10.00", "13000",
                                    "50", "1"}));
}

TEST_F(LogSplits, CumulativeSplitsWithATakenBackSplit) {
    // Cumulative 100 in 01:02.50 by 50s: two running times, the last of which must be 6250.
    handOver(QStringLiteral("100"), 6250);
    open([&](Screen& s) {
        ui::click(&s, "Optcum");
        // Choosing only the entry method starts no entry.
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"), QStringLiteral("Number of splits to enter."))
            << "no entry before a split distance";
        ui::click(&s, "opt50");
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"),
                  QStringLiteral("2 Splits to be entered.- Cumulatively"));

        enterSplit(s, "", "30", "");
        // With one split left the boxes offer the swim's whole time.
        EXPECT_EQ(ui::text(&s, "Txtminutes"), QStringLiteral("01"));
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("02"));
        // A running time equal to the previous one gets the "less than previous" message.
        enterSplit(s, "", "30", "");
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{QStringLiteral(
                      "A Split cannot be recorded that is less than the previous split.")});
        enterSplit(s, "1", "02", "5");
        // The list shows the split, 6250 - 3000 = 3250, and its share is 3250 / 6250 = 52.00%.
        EXPECT_EQ(listRow(s, 2), (QStringList{"Split 2", "100", "00:32.50", "52.00%", "01:02.50"}));
        EXPECT_TRUE(saveDue(s));

        takeBack(s, 1);
        EXPECT_FALSE(ui::isEnabled(&s, "cmdupdate"));
        // Taking back split 1 puts its running time, not its split, back in the boxes.
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QStringLiteral("30")) << "its running time";
        fakes.messages->clear();
        // 01:05.00 passes the next running time of 6250 and is refused with one message.
        enterSplit(s, "1", "05", "");
        EXPECT_EQ(fakes.messages->shown.size(), 1) << "beyond the next running time";
        // A running time of 31.00 makes split 1 3100 and split 2 6250 - 3100 = 3150.
        enterSplit(s, "", "31", "");
        EXPECT_EQ(listRow(s, 1)[2], QStringLiteral("00:31.00"));
        EXPECT_EQ(listRow(s, 2)[2], QStringLiteral("00:31.50"));
        EXPECT_TRUE(saveDue(s));
        ui::click(&s, "cmdupdate");
    });
    QList<qint64> expected{3100, 3150};
    while (expected.size() < 30) expected << 0;
    EXPECT_EQ(storedSplits(), expected);
}

TEST_F(LogSplits, AFailedSaveKeepsTheSplits) {
    handOver(QStringLiteral("50"), 3100);
    // The trigger makes every insert into split_times fail with the text 'disk full'.
    db.executeScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON split_times BEGIN "
                       "SELECT RAISE(ABORT, 'disk full'); END"));
    open([&](Screen& s) {
        ui::click(&s, "opt50");
        enterSplit(s, "", "31", "");
        ui::click(&s, "cmdupdate");
        // The database's error text follows the screen's own message on a new line.
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{QStringLiteral("Error saving Split Times.\ndisk full")});
        // A failed save keeps the screen open with the splits intact, so Save can simply be
        // pressed again.
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(saveDue(s));
        // Once the trigger is dropped the same splits save, and the screen closes.
        db.executeScript(QStringLiteral("DROP TRIGGER refuse"));
        ui::click(&s, "cmdupdate");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_EQ(storedSplits().value(0), 3100);
}

TEST_F(LogSplits, BackAsksOnlyOnceASplitIsEntered) {
    handOver(QStringLiteral("100"), 6250);
    open([&](Screen& s) {
        // Help records topic 205. With no split entered, Quit closes without asking anything.
        ui::click(&s, "Cmdhelp");
        ui::click(&s, "CmdQuit");
        EXPECT_FALSE(s.isVisible());
    });
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(fakes.help->topics, QList<int>{205});

    open([&](Screen& s) {
        ui::click(&s, "opt50");
        // One split entered makes Quit ask first.
        enterSplit(s, "", "30", "");
        // Answering No keeps the screen; Yes closes it, and nothing is saved either way.
        fakes.messages->answerNo();
        ui::click(&s, "CmdQuit");
        EXPECT_TRUE(s.isVisible());
        fakes.messages->answerYes();
        ui::click(&s, "CmdQuit");
        EXPECT_FALSE(s.isVisible());
    });
    // Only the two Quit questions are shown, and the first is a Warning.
    ASSERT_EQ(fakes.messages->shown.size(), 2);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(fakes.messages->shown[0].text,
              QStringLiteral("You have data that has not been updated. Are you sure you want to "
                             "leave this screen?"));
    EXPECT_TRUE(storedSplits().isEmpty());
}

TEST_F(LogSplits, ZeroAndOutOfRangeSplitsAreRefused) {
    handOver(QStringLiteral("200"), 13000);
    open([&](Screen& s) {
        // 200 by 100: two splits.
        ui::click(&s, "Opt100");
        // Empty boxes count as a zero time, which is refused, and focus goes back to minutes.
        enterSplit(s, "", "", "");
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{QStringLiteral("A Split cannot be recorded with a zero time.")});
        EXPECT_EQ(s.focusWidget(), ui::find<QWidget>(&s, "Txtminutes"));

        fakes.messages->clear();
        // Typing 60 seconds is refused with a message, and the box is cleared.
        ui::type(&s, "Txtseconds", "60");
        EXPECT_EQ(
            fakes.messages->texts(),
            QStringList{QStringLiteral("You can not enter a value of more than 59 seconds.")});
        EXPECT_EQ(ui::text(&s, "Txtseconds"), QString());
        // The hundredths box holds two digits, so "995" stays as "99".
        ui::type(&s, "Txthundreds", "995");
        EXPECT_EQ(ui::text(&s, "Txthundreds"), QStringLiteral("99"));

        // A value that never left its box is checked again by OK.
        fakes.messages->clear();
        // setText changes the box without leaving it, so only OK's own check can catch 61 minutes.
        ui::find<QLineEdit>(&s, "Txtminutes")->setText(QStringLiteral("61"));
        ui::click(&s, "Cmdok");
        EXPECT_EQ(
            fakes.messages->texts(),
            QStringList{QStringLiteral("You can not enter a value of more than 59 minutes.")});
        EXPECT_EQ(static_cast<frmlogsplits&>(s).entry().entered(), 0);
    });
}

}  // namespace

// A range failure as a box is left ends the click that left it, whatever the
// message service does: nothing is entered and OK is not left pressed. The
// user then types on in the refused box, and the next click goes through.
TEST_F(LogSplits, AFailedCheckOnLeavingABoxEndsTheClick) {
    handOver(QStringLiteral("100"), 6500);
    open([&](Screen& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        ui::click(&s, "opt50");
        auto* seconds = ui::find<QLineEdit>(&s, "Txtseconds");
        ASSERT_EQ(QApplication::focusWidget(), ui::find<QLineEdit>(&s, "Txtminutes"));
        // One minute is typed, and Tab moves to seconds.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), seconds)
            << QApplication::focusWidget()->objectName().toStdString();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("75"));

        auto* ok = ui::find<QPushButton>(&s, "Cmdok");
        // Leaving seconds with 75 fails the range check, and that check ends the click. If the
        // click went on, the cleared box would have entered a split of 01:00.00.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(fakes.messages->texts(), QStringList{time_box_message(TimeBox::Seconds, 75)});
        EXPECT_EQ(ui::find<QTreeWidget>(&s, "ListView1")->topLevelItemCount(), 0)
            << "no 01:00.00 split";
        // OK is not left pressed down, and focus stays in the refused box.
        EXPECT_FALSE(ok->isDown());
        EXPECT_EQ(QApplication::focusWidget(), seconds);

        fakes.messages->clear();
        // The box was cleared, so typing 05 gives 05 seconds and the next click enters 01:05.00.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("05"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(fakes.messages->texts().isEmpty());
        EXPECT_EQ(listRow(s, 1).value(2), QStringLiteral("01:05.00"));
    });
}

// The swim's figures are shown as stored, never as markup, and each box and
// figure is named for assistive technology by its caption or tool tip.
TEST_F(LogSplits, FiguresArePlainTextAndEveryBoxIsNamed) {
    handOver(QStringLiteral("100"), 6500);
    // Markup in the swimmer's name must show as literal text.
    swim.swimmer = QStringLiteral("<b>Ann</b>");
    open([&](Screen& s) {
        auto* swimmer = ui::find<QLabel>(&s, "Lblswimmer");
        EXPECT_EQ(swimmer->textFormat(), Qt::PlainText);
        EXPECT_EQ(swimmer->text(), QStringLiteral("<b>Ann</b>"));
        EXPECT_EQ(swimmer->accessibleName(), QStringLiteral("Swimmer"));
        EXPECT_EQ(ui::find<QLineEdit>(&s, "Txtminutes")->accessibleName(),
                  QStringLiteral("Minutes"));
        EXPECT_EQ(ui::find<QLineEdit>(&s, "Txtseconds")->accessibleName(),
                  QStringLiteral("Seconds"));
        EXPECT_EQ(ui::find<QLineEdit>(&s, "Txthundreds")->accessibleName(),
                  QStringLiteral("Hundredths"));
        // The list has no caption to name it by, yet it must still have an accessible name.
        EXPECT_FALSE(ui::find<QWidget>(&s, "ListView1")->accessibleName().isEmpty());
    });
}
