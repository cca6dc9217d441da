/*
 * Carries one target through screens opened from the main window: it is set on the target-times
 * screen, read back from the store, shown on the log-times screen, then split on the target-splits
 * screen. Each screen opens by triggering a main-window action, and the fake opener runs the
 * script registered under that screen's name. Each on() call therefore has to come before the
 * trigger that opens its screen. Between screens the test checks the database through
 * lookup_target_time and find_split_targets.
 */
#include <QAction>
#include <QApplication>
#include <QDateEdit>

#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "store/Targets.h"
#include "support/Printing.h"
#include "targetsplits/TargetFixture.h"

namespace {

// The road of a target: from the main window's toolbar through Save to the
// stored row and the log-time screen's target label, then its splits.
class TargetsFromMain : public TargetScreenTest {
protected:
    TargetsFromMain() {
        // Target splits are switched on in the control row; without this the mnuTargetsplits
        // action would fail trigger()'s enabled and visible checks.
        program.setControl([](ControlRow& row) { row.Targetsplits = true; });
    }

    void trigger(FrmMain& window, const char* entry) {
        // The action is asserted present, enabled and visible before it is fired, so a hidden menu
        // entry fails here with its name rather than doing nothing.
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(entry));
        ASSERT_TRUE(action) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        ASSERT_TRUE(action->isVisible()) << entry;
        action->trigger();
        // Processing events lets the opened screen's script run to its quit before the test checks
        // the store.
        QApplication::processEvents();
    }
};

TEST_F(TargetsFromMain, ATargetSetFromTheToolbarShowsWhereTimesAreLoggedAndTakesItsSplits) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    // Sounds from loading are cleared, so the check after the trigger sees only the menu's own
    // sound.
    fakes.sound->played.clear();

    fakes.opener->on("FrmTargetTimes", [&](Screen& s) {
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        // Minutes "1" and seconds "05" with empty hundredths save as 01:05.00, a 6500-hundredth
        // target.
        ui::type(&s, "txtminutes", "1");
        ui::type(&s, "Txtseconds", "05");
        ui::find<QDateEdit>(&s, "DTPickertargetdate")->setDate(QDate(2027, 3, 1));
        ui::type(&s, "Txtdescription", "County's");
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("New target time saved."));
        ui::click(&s, "CmdQuit");
    });
    trigger(window, "targets");
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmTargetTimes"});

    auto target = lookup_target_time(db, kAnn, kFree, 100, "LC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->time_text, QStringLiteral("01:05.00"));
    EXPECT_EQ(target->date, QDate(2027, 3, 1));
    EXPECT_EQ(target->description, QStringLiteral("County's"));

    fakes.opener->on("frmlogtimes", [&](Screen& s) {
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        EXPECT_EQ(ui::text(&s, "lbltargettime"), QStringLiteral("01:05.00"));
        ui::click(&s, "CmdQuit");
    });
    trigger(window, "mnurecordtimes");

    fakes.opener->on("FrmTargetSplits", [&](Screen& s) {
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", "100");
        // Choosing 50 splits the 100 into two legs, and the first leg's boxes open holding the
        // whole target, 01:05.00.
        ui::click(&s, "opt50");
        EXPECT_EQ(ui::text(&s, "Txtminutes1") + ui::text(&s, "Txtseconds1") +
                      ui::text(&s, "Txthundreds1"),
                  QStringLiteral("010500"));
        // Each Cmdok takes the typed seconds as the next split: 31 and 34 seconds become 3100 and
        // 3400 hundredths, which add up to the 6500 target.
        for (const char* seconds : {"31", "34"}) {
            ui::type(&s, "Txtseconds", seconds);
            ui::click(&s, "Cmdok");
        }
        ui::click(&s, "cmdupdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("Target Split Times saved sucessfully."));
        ui::click(&s, "CmdQuit");
    });
    trigger(window, "mnuTargetsplits");
    const auto splits = find_split_targets(db, kAnn, kFree, 100, 50, "LC");
    ASSERT_TRUE(splits);
    EXPECT_EQ((*splits)[0], 3100);
    EXPECT_EQ((*splits)[1], 3400);
    // The target is read again after the splits are saved, to show that saving splits left the
    // target row's date and description alone.
    target = lookup_target_time(db, kAnn, kFree, 100, "LC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->date, QDate(2027, 3, 1)) << "the event date stays the target's own";
    EXPECT_EQ(target->description, QStringLiteral("County's"));
}

}  // namespace
