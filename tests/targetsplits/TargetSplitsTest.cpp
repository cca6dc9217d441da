/*
 * Drives the target-splits screen through its widgets on the fixture's own swimmer. Helpers seed a
 * stored target with its splits before a test, and open runs a test's steps while the screen is
 * shown. After the screen closes, the test reads the saved targets and split rows back from the
 * database. The screen's message boxes are captured in fakes.messages, so each test compares the
 * texts shown. A typical path is: choose a stroke, distance and split option, type a target, enter
 * splits one by one or rescale the stored ones, then save.
 */
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/Targets.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "targetsplits/FrmTargetSplits.h"
#include "targetsplits/TargetFixture.h"

namespace {

// Compared character for character with the screen's own message texts.
const QString kSaved = QStringLiteral("Target Split Times saved sucessfully.");
const QString kSumMessage = QStringLiteral(
    "Total time of Splits does not equal the total time of the swim. Please correct.");
const QString kAdjust = QStringLiteral(
    "Kestrova has calculated the new splits as best possible but some manual adjustment is "
    "required to match the target time.");

class TargetSplits : public TargetScreenTest {
protected:
    // driveScreen must report that the screen opened, or the steps in drive are not counted as
    // run.
    void open(const std::function<void(Screen&)>& drive) {
        EXPECT_TRUE(driveScreen<FrmTargetSplits>(drive)) << "the screen opens";
    }

    // Four target splits of 00:30.00 in a 200 long course, stored with the
    // target 02:00.00; the target itself may have changed since.
    // Ann's long-course freestyle target of the splits' distance, `targetNow`,
    // dated 1 March 2027, saved with `splits`.
    void storeTargetSplits(qint64 targetNow, const SplitTargetsRow& splits) {
        // The target row gets the splits' distance, and both its time text and total come from
        // targetNow. The splits therefore keep their own total even where it differs from the
        // target, which the rescaling tests rely on.
        TargetRow target;
        target.fullname = kAnn;
        target.stroke = kFree;
        target.distance = splits.distance;
        target.course = QStringLiteral("LC");
        target.date = QDate(2027, 3, 1);
        target.targettime = time_text(targetNow);
        target.total = targetNow;
        save_target_with_splits(db, target, splits);
    }
    // An each of 0 stores splits of no time, which the screen must refuse to rescale from.
    void storeEvenSplits(qint64 targetNow, qint64 each = 3000) {
        storeTargetSplits(targetNow, seed::evenTargetSplits(kAnn, each, QDate(2027, 3, 1)));
    }

    // The split option is clicked after stroke and distance, as the screen works out the number of
    // splits from all three.
    static void chooseEvent(Screen& s, const QString& distance, const char* splitOption) {
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", distance);
        ui::click(&s, splitOption);
    }
    // The target time boxes carry the suffix 1. The unsuffixed boxes take one split at a time.
    static void typeTarget(Screen& s, const QString& minutes, const QString& seconds,
                           const QString& hundredths) {
        ui::type(&s, "Txtminutes1", minutes);
        ui::type(&s, "Txtseconds1", seconds);
        ui::type(&s, "Txthundreds1", hundredths);
    }
    static QTableView* list(Screen& s, const char* name) { return ui::find<QTableView>(&s, name); }
    // The first four columns are the split label, the distance reached, the split time and its
    // share of the target, such as "Split 1", "50", "00:29.50", "49.17%".
    static QStringList listRow(Screen& s, const char* name, int row) {
        QStringList texts;
        for (int column = 0; column < 4; ++column) {
            texts << list(s, name)->model()->index(row, column).data().toString();
        }
        return texts;
    }
    // The first test checks this date on the saved target afterwards.
    static void setDateToFuture(Screen& s) {
        ui::find<QDateEdit>(&s, "DTPickertargetdate")->setDate(QDate(2027, 2, 1));
    }
    // Save counts as due only when the button is enabled and is also marked as the next step.
    static bool saveDue(Screen& s) {
        auto* save = ui::find<QPushButton>(&s, "cmdupdate");
        return save->isEnabled() && is_next_step(save);
    }
    // Joins the three split boxes, so 00, 30 and 50 read "003050".
    static QString boxes(Screen& s) {
        return ui::text(&s, "Txtminutes") + ui::text(&s, "Txtseconds") +
               ui::text(&s, "Txthundreds");
    }

    // Returns every stored column, empty ones included as 0, or an empty vector when no splits are
    // stored for the event.
    std::vector<qint64> storedSplits(int splitDistance = 50, int distance = 200) {
        const auto times =
            find_split_targets(db, kAnn, kFree, distance, splitDistance, QStringLiteral("LC"));
        if (!times) return {};
        return std::vector<qint64>(times->begin(), times->end());
    }
    qint64 count(const char* table) { return seed::countRows(db, table); }
};

// With a 1:00.00 target of 6000, split 1 of 2950 is 49.17% and leaves 3050, which is offered in
// the boxes as the last split. Retyping split 1 as 2940 makes the sum 5990, 10 short, so the sum
// message shows and save is not due. Split 2 taken back as 3060 brings the sum back to 6000.
TEST_F(TargetSplits, SplitsEnteredOneByOneWithOneTakenBackAreSavedWithTheirTarget) {
    open([&](Screen& s) {
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_FALSE(ui::isEnabled(&s, "Txtminutes"));
        // A 100 in 100 m splits would be one split, so the screen switches the split option to 50.
        chooseEvent(s, "100", "Opt100");
        EXPECT_TRUE(ui::find<QRadioButton>(&s, "opt50")->isChecked()) << "a 100 splits in 50s";
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"),
                  QStringLiteral("2 Splits to be entered - as time per split."));
        EXPECT_EQ(ui::text(&s, "Lblcurrent"), QStringLiteral("No Target Splits Set."));
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("not set"));
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 1"));
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "Txtminutes"))
            << "the first split is typed next";

        typeTarget(s, "1", "00", "00");
        // A single hundredths digit is read as tens, so "5" lands as 00:29.50.
        enterSplit(s, "", "29", "5");
        EXPECT_EQ(listRow(s, "ListView1", 0), (QStringList{"Split 1", "50", "00:29.50", "49.17%"}));
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("00:30.50 to target."));
        EXPECT_EQ(boxes(s), QStringLiteral("003050")) << "the last split is offered";
        ASSERT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "Cmdok"));
        // Return on the focused OK button takes the offered split like a click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("On target."));
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Splits"));
        EXPECT_TRUE(saveDue(s));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(&s, "cmdupdate"));

        // Split 1 taken back and typed shorter: the set no longer matches.
        doubleClickRow(s, 0);
        EXPECT_EQ(boxes(s), QStringLiteral("002950"));
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 1"));
        enterSplit(s, "0", "29", "40");
        EXPECT_EQ(fakes.messages->last(), kSumMessage);
        EXPECT_FALSE(saveDue(s));
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("00:00.10 to target."));
        doubleClickRow(s, 1);
        enterSplit(s, "0", "30", "60");
        EXPECT_TRUE(saveDue(s));

        setDateToFuture(s);
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
        // No split is due after the save: nothing can be entered until a split
        // distance is chosen again.
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_FALSE(ui::isEnabled(&s, "Txtseconds"));
        EXPECT_FALSE(ui::isEnabled(&s, "cmdupdate"));
        EXPECT_FALSE(ui::find<QRadioButton>(&s, "opt50")->isChecked());
        EXPECT_EQ(list(s, "ListView1")->model()->rowCount(), 0);
        // The stored list shows what was saved.
        EXPECT_EQ(ui::text(&s, "Lblcurrent"), QStringLiteral("Current Target Splits."));
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("01:00.00"));
        EXPECT_EQ(listRow(s, "ListView2", 1),
                  (QStringList{"Split 2", "100", "00:30.60", "51.00%"}));
        // A double-click on the emptied list does nothing.
        QTest::mouseDClick(list(s, "ListView1")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_EQ(fakes.messages->last(), kSaved);
    });
    // A 100 in 50s fills only the first 2 columns. The rest of the 30 are stored as 0.
    const std::vector<qint64> splits = storedSplits(50, 100);
    ASSERT_EQ(splits.size(), 30u);
    EXPECT_EQ(splits[0], 2940);
    EXPECT_EQ(splits[1], 3060);
    EXPECT_EQ(splits[2], 0);
    auto target = lookup_target_time(db, kAnn, kFree, 100, "LC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->time_text, QStringLiteral("01:00.00"));
    EXPECT_EQ(target->date, QDate(2027, 2, 1));
}

// Taking a second split back before the first is entered again leaves the
// first listed as 0, and the set cannot be saved until it is entered.
TEST_F(TargetSplits, ASplitTakenBackAndNotEnteredAgainListsAsZero) {
    // The second OK takes the offered 00:30.50 as split 2. After both splits are taken back, the
    // next entry goes to split 2, the last one taken back. Split 1 then lists as 0 and blocks the
    // save.
    open([&](Screen& s) {
        chooseEvent(s, "100", "Opt100");
        typeTarget(s, "1", "00", "00");
        enterSplit(s, "", "29", "50");
        ui::click(&s, "Cmdok");
        doubleClickRow(s, 0);
        doubleClickRow(s, 1);
        enterSplit(s, "0", "30", "50");
        EXPECT_EQ(listRow(s, "ListView1", 0).at(2), QStringLiteral("0"));
        EXPECT_EQ(listRow(s, "ListView1", 1).at(2), QStringLiteral("00:30.50"));
        EXPECT_FALSE(saveDue(s));
    });
}

// The stored splits total 12000 while the target was changed to 11000 after they were saved. The
// stored list's percentages use the current target, so 3000 / 11000 = 27.27%. The rescale uses the
// splits' own sum instead: 3000 × 11600 / 12000 = 2900 each.
TEST_F(TargetSplits, RescalingUsesTheStoredSplitsOwnSum) {
    storeEvenSplits(11000);  // the target was changed to 01:50.00 since
    open([&](Screen& s) {
        chooseEvent(s, "200", "opt50");
        EXPECT_EQ(ui::text(&s, "Lblcurrent"), QStringLiteral("Current Target Splits."));
        EXPECT_EQ(listRow(s, "ListView2", 3),
                  (QStringList{"Split 4", "200", "00:30.00", "27.27%"}));
        EXPECT_EQ(ui::text(&s, "Txtminutes1") + ui::text(&s, "Txtseconds1"),
                  QStringLiteral("0150"));
        EXPECT_EQ(ui::find<QDateEdit>(&s, "DTPickertargetdate")->date(), QDate(2027, 3, 1))
            << "the stored target's event date comes with it";

        typeTarget(s, "1", "56", "00");
        ui::click(&s, "CmdSetSplits");
        EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(listRow(s, "ListView1", row).mid(2), (QStringList{"00:29.00", "25.00%"}));
        }
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("On target."));
        EXPECT_TRUE(saveDue(s));
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
    });
    EXPECT_EQ(storedSplits().at(0), 2900);
    EXPECT_EQ(storedSplits().at(3), 2900);
    // The save rewrites the existing target and split rows rather than adding new ones.
    EXPECT_EQ(count("targets"), 1);
    EXPECT_EQ(count("split_targets"), 1);
    auto target = lookup_target_time(db, kAnn, kFree, 200, "LC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->total, 11600.0f);
    EXPECT_EQ(target->date, QDate(2027, 3, 1));
}

// The longest swim split: a 1500 in 50 m splits rescales and saves all 30.
TEST_F(TargetSplits, EverySplitOfAFifteenHundredIsRescaledAndSaved) {
    // The 30 splits 3000 + 25n total 100875, which is 16:48.75. Typing 16:08.40, or 96840, scales
    // each split by exactly 24/25.
    SplitTargetsRow splits{.fullname = kAnn,
                           .stroke = kFree,
                           .distance = 1500,
                           .splitDistance = 50,
                           .course = QStringLiteral("LC"),
                           .date = QDate(2027, 3, 1),
                           .targettime = QStringLiteral("16:48.75"),
                           .total = 100875};
    std::vector<qint64> rescaled;
    for (std::size_t n = 0; n < splits.times.size(); ++n) {
        splits.times[n] = 3000 + 25 * qint64(n);
        rescaled.push_back(2880 + 24 * qint64(n));  // 24/25 of each: 16:08.40 in all
    }
    storeTargetSplits(100875, splits);

    open([&](Screen& s) {
        chooseEvent(s, "1500", "opt50");
        EXPECT_EQ(list(s, "ListView2")->model()->rowCount(), 30);
        typeTarget(s, "16", "08", "40");
        ui::click(&s, "CmdSetSplits");
        EXPECT_TRUE(fakes.messages->shown.isEmpty()) << fakes.messages->last().toStdString();
        ASSERT_EQ(list(s, "ListView1")->model()->rowCount(), 30);
        EXPECT_EQ(listRow(s, "ListView1", 0).mid(0, 3), (QStringList{"Split 1", "50", "00:28.80"}));
        EXPECT_EQ(listRow(s, "ListView1", 29).mid(0, 3),
                  (QStringList{"Split 30", "1500", "00:35.76"}));
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("On target."));
        ASSERT_TRUE(saveDue(s));
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
    });
    EXPECT_EQ(storedSplits(50, 1500), rescaled);
}

TEST_F(TargetSplits, ARescalingThatCannotLandExactlyAsksForAnAdjustment) {
    storeEvenSplits(12000);
    open([&](Screen& s) {
        chooseEvent(s, "200", "opt50");
        typeTarget(s, "2", "00", "02");
        ui::click(&s, "CmdSetSplits");
        EXPECT_EQ(fakes.messages->texts(), QStringList{kAdjust});
        EXPECT_EQ(listRow(s, "ListView1", 0)[2], QStringLiteral("00:30.00"));
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("00:00.02 to target."));
        EXPECT_FALSE(saveDue(s));

        // One split corrected by hand makes the set whole.
        doubleClickRow(s, 2);
        enterSplit(s, "0", "30", "02");
        EXPECT_EQ(ui::text(&s, "Lblremainings"), QStringLiteral("On target."));
        EXPECT_TRUE(saveDue(s));
    });
}

// The event date the user picks stays through every refresh of the selection;
// a stored target's date comes back only with its own event, and only while
// it lies ahead (a past one would block the save).
TEST_F(TargetSplits, ThePickedEventDateStaysUntilTheUserPicksATargetWithADateAhead) {
    // The 400 target's stored date lies in the past, while the 200's lies ahead of the date typed.
    storeEvenSplits(12000);  // 200 LC, dated 1 March 2027
    TargetRow past;
    past.fullname = kAnn;
    past.stroke = kFree;
    past.distance = 400;
    past.course = QStringLiteral("LC");
    past.date = QDate(2026, 6, 1);
    past.targettime = QStringLiteral("05:00.00");
    past.total = 30000;
    save_target(db, past);
    const auto picked = [](Screen& s) {
        return ui::find<QDateEdit>(&s, "DTPickertargetdate")->date();
    };
    open([&](Screen& s) {
        chooseEvent(s, "100", "opt50");
        ui::typeDate(&s, "DTPickertargetdate", QDate(2027, 2, 1));
        ASSERT_EQ(picked(s), QDate(2027, 2, 1));
        ui::click(&s, "Opt100");
        EXPECT_EQ(picked(s), QDate(2027, 2, 1)) << "a split option refreshes, the date stays";
        ui::pick(&s, "cmbDistance", "400");
        EXPECT_EQ(ui::text(&s, "lblcurrtargettime"), QStringLiteral("05:00.00"));
        EXPECT_EQ(picked(s), QDate(2027, 2, 1)) << "a target's past date does not come back";
        ui::pick(&s, "cmbDistance", "200");
        EXPECT_EQ(picked(s), QDate(2027, 3, 1)) << "the picked target's date ahead comes back";
        ui::typeDate(&s, "DTPickertargetdate", QDate(2027, 2, 1));
        ui::click(&s, "Opt100");
        ui::click(&s, "opt50");
        EXPECT_EQ(picked(s), QDate(2027, 2, 1));

        // The steps: no target for the event, the date typed, then the
        // other split distance; the save stores the typed date.
        ui::pick(&s, "CmbStroke", QStringLiteral("Backstroke"));
        ui::click(&s, "Opt100");
        typeTarget(s, "2", "10", "00");
        enterSplit(s, "1", "05", "00");
        enterSplit(s, "1", "05", "00");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), kSaved);
    });
    auto target = lookup_target_time(db, kAnn, QStringLiteral("Backstroke"), 200, "LC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->date, QDate(2027, 2, 1));
}

// All four stored splits are 0, so there is no sum to scale from. The button stays enabled, but
// clicking it only shows the message, and the splits can still be entered one by one.
TEST_F(TargetSplits, StoredSplitsOfNoTimeAreRefusedAndTheScreenStaysUsable) {
    storeEvenSplits(12000, 0);
    open([&](Screen& s) {
        chooseEvent(s, "200", "opt50");
        ASSERT_TRUE(ui::isEnabled(&s, "CmdSetSplits"));
        typeTarget(s, "1", "56", "00");
        ui::click(&s, "CmdSetSplits");
        EXPECT_EQ(fakes.messages->texts(),
                  QStringList{"There are no stored target splits to base new splits on. Please "
                              "enter the splits one by one."});
        EXPECT_TRUE(ui::isEnabled(&s, "Cmdok"));
        enterSplit(s, "0", "29", "00");
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 2"));
    });
}

// The temporary trigger aborts any update of the split rows. The stored target total still reads
// 12000 afterwards, so the target update was undone along with the splits. The four rescaled
// splits stay on screen with save still due.
TEST_F(TargetSplits, AFailedSaveWritesNeitherRowAndKeepsTheEntry) {
    storeEvenSplits(12000);
    db.executeScript(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON split_targets "
                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    open([&](Screen& s) {
        chooseEvent(s, "200", "opt50");
        typeTarget(s, "1", "56", "00");
        ui::click(&s, "CmdSetSplits");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("Error during save.\ndisk full"));
        EXPECT_EQ(list(s, "ListView1")->model()->rowCount(), 4);
        EXPECT_TRUE(saveDue(s)) << "the entry is kept for another try";
    });
    auto target = lookup_target_time(db, kAnn, kFree, 200, "LC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->total, 12000.0f) << "the target went back with the splits";
    EXPECT_EQ(storedSplits().at(0), 3000);
}

TEST_F(TargetSplits, ASplitBoxRefusedAsOkIsClickedEntersNoSplit) {
    open([&](Screen& s) {
        // The window must be active for the seconds box to lose focus when OK is clicked.
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        chooseEvent(s, "100", "opt50");
        typeTarget(s, "1", "00", "00");
        auto* seconds = ui::find<QLineEdit>(&s, "Txtseconds");
        seconds->setFocus();
        // 75 is over the 59-second limit. Leaving the box refuses it, clears it and keeps focus
        // there, so the click on OK takes no split.
        QTest::keyClicks(QApplication::focusWidget(), "75");
        const qsizetype before = fakes.messages->texts().size();
        QTest::mouseClick(ui::find<QPushButton>(&s, "Cmdok"), Qt::LeftButton);
        EXPECT_EQ(fakes.messages->texts().mid(before),
                  QStringList{"You can not enter a value of more than 59 seconds."});
        EXPECT_EQ(seconds->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), seconds);
        EXPECT_EQ(list(s, "ListView1")->model()->rowCount(), 0) << "the click went no further";
        EXPECT_EQ(ui::text(&s, "framesplits"), QStringLiteral("Enter Split 1"));
    });
}

TEST_F(TargetSplits, NoMoreSplitsThanARowHolds) {
    // 1650 in 50s makes 33 splits, more than the 30 columns a row holds. The screen reports this
    // and disables split entry.
    db.execute(QStringLiteral("INSERT INTO distances (distance) VALUES (1650)"));
    open([&](Screen& s) {
        chooseEvent(s, "1500", "opt50");
        EXPECT_EQ(ui::text(&s, "Lblnumberofsplits"),
                  QStringLiteral("30 Splits to be entered - as time per split."));
        EXPECT_TRUE(ui::isEnabled(&s, "Cmdok"));
        ui::pick(&s, "cmbDistance", "1650");
        EXPECT_TRUE(fakes.messages->last().contains("at most 30 splits"))
            << fakes.messages->last().toStdString();
        EXPECT_FALSE(ui::isEnabled(&s, "Cmdok"));
        EXPECT_FALSE(ui::isEnabled(&s, "Txtminutes"));
    });
}

}  // namespace
