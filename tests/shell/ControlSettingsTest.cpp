/*
 * Tests the control-settings screen frmmaintaincontrol. The screen shows the single stored control
 * row in its widgets, switches between a read-only view mode and an editable change mode, checks
 * web addresses and writes the row back. The fixture, built on ScreenTest, opens the screen on the
 * test database and judges the mode from the enabled state of every setting widget and of the
 * Update and Change buttons. Tests seed rows with save_control before calling open(), drive the
 * screen through the ui helpers, and check results with read_control and the fakes that record
 * message boxes, help topics and opened screens.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>

#include "screenkit/Widgets.h"
#include "shell/WebSite.h"
#include "shell/frmmaintaincontrol.h"
#include "store/ControlRow.h"
#include "support/ScreenTest.h"

namespace {

// The single box expected after a successful Update.
const QString kSaved = QStringLiteral("Control details have been saved.");
// The screen adds a newline and the database's own error text after this, as the failed-save test
// shows.
const QString kSaveFailed =
    QStringLiteral("Error saving the control data. Please quit Kestrova and restart.");
// Shown both when a website box is left holding a bad address and when Update finds one.
const QString kWebRule = QStringLiteral("The start of your website must be http://www.");
// Shown each time change mode finds the swimmer list empty, including the first open with no
// control row.
const QString kNoSwimmers = QStringLiteral("No swimmers have been set up yet.");

// Every setting widget. inViewMode and inChangeMode require all of them to be disabled or enabled,
// so a setting widget left out of this list escapes both mode checks.
const QStringList kSettingControls = {
    "Cmbswimmers",  "Txtdefaultpool",  "Optsc",       "Optlc",        "Optscy",
    "optbike",      "optrun",          "Optkm",       "Optmile",      "chksoundsoff",
    "Chklogsplits", "Chktargetsplits", "Chktraining", "Chkdistances", "Chktoolbar",
    "txtweb1",      "txtweb2",         "DTreminder",  "DTPickergala", "Txtgala",
    "Chkdupe",      "chkgraf"};

// Works for radio buttons and check boxes alike, because both derive from QAbstractButton.
bool checked(QObject* screen, const QString& name) {
    return ui::find<QAbstractButton>(screen, name)->isChecked();
}

QString status(QObject* screen) {
    return ui::text(screen, "StatusBarcontrolPanel1");
}

// Every field is set away from the defaults that the odd-values test shows, so expectSameRow
// catches any column the screen drops. For example, course "SY" must tick Optscy and kmmile "m"
// must tick Optmile. website2 is left empty to use the rule that an empty address passes.
ControlRow fullRow() {
    ControlRow row;
    row.defaultswimmer = "Ann Lee";
    row.defaultpool = "Leeds Central";
    row.defaultcourse = "SY";
    row.bikerundefault = "bike";
    row.kmmile = "m";
    row.soundsoff = true;
    row.LogSplits = true;
    row.Targetsplits = false;
    row.Trainingsessions = true;
    row.showdistances = false;
    row.showtoolbar = true;
    row.website1 = "http://www.swim.example";
    row.website2 = "";
    row.logdate = QDate(2026, 12, 20);
    row.galadate = QDate(2027, 1, 9);
    row.galatext = "County champs";
    row.dupeswimmer = "Y";
    row.showgraf = "N";
    return row;
}

// Uses EXPECT rather than ASSERT, so one call reports every mismatched column and not only the
// first.
void expectSameRow(const ControlRow& a, const ControlRow& b) {
    EXPECT_EQ(a.defaultswimmer, b.defaultswimmer);
    EXPECT_EQ(a.defaultpool, b.defaultpool);
    EXPECT_EQ(a.defaultcourse, b.defaultcourse);
    EXPECT_EQ(a.bikerundefault, b.bikerundefault);
    EXPECT_EQ(a.kmmile, b.kmmile);
    EXPECT_EQ(a.soundsoff, b.soundsoff);
    EXPECT_EQ(a.LogSplits, b.LogSplits);
    EXPECT_EQ(a.Targetsplits, b.Targetsplits);
    EXPECT_EQ(a.Trainingsessions, b.Trainingsessions);
    EXPECT_EQ(a.showdistances, b.showdistances);
    EXPECT_EQ(a.showtoolbar, b.showtoolbar);
    EXPECT_EQ(a.website1, b.website1);
    EXPECT_EQ(a.website2, b.website2);
    EXPECT_EQ(a.logdate, b.logdate);
    EXPECT_EQ(a.galadate, b.galadate);
    EXPECT_EQ(a.galatext, b.galatext);
    EXPECT_EQ(a.dupeswimmer, b.dupeswimmer);
    EXPECT_EQ(a.showgraf, b.showgraf);
}

class ControlSettingsTest : public ScreenTest {
protected:
    // Opens the screen as the main window does and leaves it open.
    frmmaintaincontrol& open() {
        // Assigning a new screen destroys any screen an earlier open() made in the same test; the
        // reopening tests rely on this to load again after the database changes.
        screen = std::make_unique<frmmaintaincontrol>(app);
        // A failed load is reported, but the screen is still shown and returned.
        EXPECT_TRUE(screen->load());
        screen->show();
        return *screen;
    }
    // View mode means every setting is disabled, Update is disabled, and Change is enabled and
    // marked as the next step.
    bool inViewMode() {
        for (const QString& name : kSettingControls) {
            if (ui::isEnabled(screen.get(), name)) return false;
        }
        return !ui::isEnabled(screen.get(), "CmdUpdate") &&
               ui::isEnabled(screen.get(), "Cmdchange") &&
               is_next_step(ui::find<QPushButton>(screen.get(), "Cmdchange"));
    }
    // Change mode is the mirror: every setting is enabled, Update carries the next-step mark and
    // Change no longer does.
    bool inChangeMode() {
        for (const QString& name : kSettingControls) {
            if (!ui::isEnabled(screen.get(), name)) return false;
        }
        return ui::isEnabled(screen.get(), "CmdUpdate") &&
               is_next_step(ui::find<QPushButton>(screen.get(), "CmdUpdate")) &&
               !is_next_step(ui::find<QPushButton>(screen.get(), "Cmdchange"));
    }
    QComboBox* swimmerList() { return ui::find<QComboBox>(screen.get(), "Cmbswimmers"); }

    // Owned by the fixture, so a screen lives until the test ends or until the next open()
    // replaces it.
    std::unique_ptr<frmmaintaincontrol> screen;
};

TEST(WebAddressRule, EmptyOrExactStartPasses) {
    struct Case {
        const char* address;
        bool ok;
    };
    const Case cases[] = {
        {"", true},
        {"http://www.", true},
        {"http://www.club.example/page", true},
        {"www.club.example", false},
        {"https://www.club.example", false},
        {"HTTP://WWW.club.example", false},
        {"http://ww", false},
        {" http://www.x", false},
    };
    // Streaming the address makes a failing case name its input.
    for (const Case& c : cases) EXPECT_EQ(web_address_ok(c.address), c.ok) << c.address;
}

TEST_F(ControlSettingsTest, OpensInViewModeShowingTheStoredRow) {
    // The swimmer is added so that the stored main swimmer is one of the user's own.
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    auto& s = open();

    EXPECT_TRUE(inViewMode());
    EXPECT_EQ(status(&s), "To change control settings click on the Change button");
    EXPECT_EQ(s.windowTitle(), "Maintain the control settings.");
    // The list is filled only at Change; the stored name is its text meanwhile,
    // not a prompt drawn on it.
    EXPECT_EQ(swimmerList()->currentText(), "Ann Lee");
    EXPECT_TRUE(swimmerList()->placeholderText().isEmpty());
    EXPECT_EQ(swimmerList()->accessibleName(), "Main swimmer");
    EXPECT_EQ(ui::text(&s, "Txtdefaultpool"), "Leeds Central");
    // The stored code "SY" is shown as the Optscy button, "bike" as optbike and "m" as Optmile.
    EXPECT_TRUE(checked(&s, "Optscy"));
    EXPECT_TRUE(checked(&s, "optbike"));
    EXPECT_TRUE(checked(&s, "Optmile"));
    EXPECT_TRUE(checked(&s, "chksoundsoff"));
    EXPECT_TRUE(checked(&s, "Chklogsplits"));
    EXPECT_FALSE(checked(&s, "Chktargetsplits"));
    EXPECT_TRUE(checked(&s, "Chktraining"));
    EXPECT_FALSE(checked(&s, "Chkdistances"));
    EXPECT_TRUE(checked(&s, "Chktoolbar"));
    EXPECT_EQ(ui::text(&s, "txtweb1"), "http://www.swim.example");
    EXPECT_EQ(ui::find<QDateEdit>(&s, "DTreminder")->date(), QDate(2026, 12, 20));
    EXPECT_EQ(ui::find<QDateEdit>(&s, "DTPickergala")->date(), QDate(2027, 1, 9));
    EXPECT_EQ(ui::text(&s, "Txtgala"), "County champs");
    EXPECT_TRUE(checked(&s, "Chkdupe"));
    EXPECT_FALSE(checked(&s, "chkgraf"));
    // With no web-site setting configured, the note ends with the default address; the last test
    // covers a configured one.
    EXPECT_TRUE(
        ui::text(&s, "lblwebnote").endsWith("Use the format like " + kDefaultWebSiteAddress));

    ui::click(&s, "Cmdhelp");
    // Help is bound to topic 3000.
    EXPECT_EQ(fakes.help->topics, QList<int>{3000});
}

TEST_F(ControlSettingsTest, ValuesOutsideTheKnownOnesShowTheDefaults) {
    // A row whose columns hold nothing (or unknown codes): long course, run,
    // kilometres, unticked, and yesterday in both date pickers.
    ControlRow odd;
    // An unknown course code falls back to the long-course button.
    odd.defaultcourse = "XX";
    // A lower-case "y" does not tick the box; only the exact "Y" that fullRow uses shows as
    // ticked.
    odd.dupeswimmer = "y";
    // "yes" is also left unticked for chkgraf.
    odd.showgraf = "yes";
    save_control(db, odd);
    auto& s = open();
    EXPECT_TRUE(checked(&s, "Optlc"));
    EXPECT_TRUE(checked(&s, "optrun"));
    EXPECT_TRUE(checked(&s, "Optkm"));
    EXPECT_FALSE(checked(&s, "Chkdupe"));
    EXPECT_FALSE(checked(&s, "chkgraf"));
    EXPECT_EQ(ui::find<QDateEdit>(&s, "DTreminder")->date(), QDate(2026, 12, 13));
    EXPECT_EQ(ui::find<QDateEdit>(&s, "DTPickergala")->date(), QDate(2026, 12, 13));
    // With no stored swimmer, view mode shows no selection and no prompt either.
    EXPECT_EQ(swimmerList()->currentIndex(), -1);
    EXPECT_TRUE(swimmerList()->placeholderText().isEmpty());
}

TEST_F(ControlSettingsTest, ChangeAndSaveStoresEveryControlAndReadsItBack) {
    program.addSwimmer("Zed", "Alpha");
    // Passing false adds a swimmer who is not one of the user's own, and the list at Change leaves
    // him out.
    program.addSwimmer("Bob", "Other", false);
    // The apostrophe checks that the name survives being stored and read back.
    program.addSwimmer("Ann", "O'Lee");
    ControlRow before = fullRow();
    before.defaultswimmer = "Ann O'Lee";
    save_control(db, before);
    auto& s = open();

    ui::click(&s, "Cmdchange");
    EXPECT_TRUE(inChangeMode());
    EXPECT_EQ(status(&s), "Change control settings then click Update.");
    // The user's own swimmers, in the order they were stored; the shown name
    // stays selected.
    EXPECT_EQ(ui::items(&s, "Cmbswimmers"), (QStringList{"Zed Alpha", "Ann O'Lee"}));
    EXPECT_EQ(ui::text(&s, "Cmbswimmers"), "Ann O'Lee");

    ui::pick(&s, "Cmbswimmers", "Zed Alpha");
    ui::type(&s, "Txtdefaultpool", "Ponds Forge");
    ui::click(&s, "Optsc");
    ui::click(&s, "optrun");
    ui::click(&s, "Optkm");
    ui::click(&s, "chksoundsoff");
    ui::click(&s, "Chktargetsplits");
    ui::click(&s, "Chkdistances");
    ui::click(&s, "Chkdupe");
    // Twelve and thirteen characters: both are stored as typed.
    ui::type(&s, "txtweb1", "http://www.a");
    ui::type(&s, "txtweb2", "http://www.ab");
    ui::find<QDateEdit>(&s, "DTreminder")->setDate(QDate(2026, 12, 18));
    ui::type(&s, "Txtgala", "Nationals");
    ui::click(&s, "CmdUpdate");

    EXPECT_EQ(fakes.messages->texts(), QStringList{kSaved});
    ControlRow expected = before;
    expected.defaultswimmer = "Zed Alpha";
    expected.defaultpool = "Ponds Forge";
    // Each button maps back to its stored code: Optsc to "SC", optrun to "run", Optkm to "k", and
    // an unticked Chkdupe to "N".
    expected.defaultcourse = "SC";
    expected.bikerundefault = "run";
    expected.kmmile = "k";
    expected.soundsoff = false;
    expected.Targetsplits = true;
    expected.showdistances = true;
    expected.website1 = "http://www.a";
    expected.website2 = "http://www.ab";
    expected.logdate = QDate(2026, 12, 18);
    expected.galatext = "Nationals";
    expected.dupeswimmer = "N";
    const auto stored = read_control(db);
    ASSERT_TRUE(stored);
    expectSameRow(*stored, expected);
    // Update replaces the single control row rather than adding one, so the count stays at one.
    Statement count = db.prepare("SELECT count(*) FROM control");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(0), 1);

    EXPECT_TRUE(inViewMode());
    // After a save the screen is back in view mode and shows the view-mode prompt again.
    EXPECT_EQ(status(&s), "To change control settings click on the Change button.");
    EXPECT_EQ(ui::text(&s, "Cmbswimmers"), "Zed Alpha");
    EXPECT_EQ(ui::text(&s, "Txtdefaultpool"), "Ponds Forge");
}

TEST_F(ControlSettingsTest, GraphOnStartTurnsTheDistancesPanelOff) {
    ControlRow row = fullRow();
    row.showdistances = true;
    save_control(db, row);
    auto& s = open();
    ui::click(&s, "Cmdchange");
    // Ticking chkgraf disables Chkdistances but leaves its tick as it was.
    ui::click(&s, "chkgraf");
    EXPECT_FALSE(ui::isEnabled(&s, "Chkdistances"));
    EXPECT_TRUE(checked(&s, "Chkdistances"));
    // Entering change mode offers the distances tick again.
    ui::click(&s, "Cmdchange");
    EXPECT_TRUE(ui::isEnabled(&s, "Chkdistances"));
    // Update then stores showdistances as false despite the visible tick, because the graph is on.
    ui::click(&s, "CmdUpdate");
    const auto stored = read_control(db);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->showgraf, "Y");
    EXPECT_FALSE(stored->showdistances);
}

TEST_F(ControlSettingsTest, AFailedSaveKeepsTheOldRowAndTheEntries) {
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    // The trigger aborts every insert into control with the text "disk full", which then appears
    // after the save-failed message.
    db.executeScript(
        "CREATE TRIGGER refuse_control BEFORE INSERT ON control "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto& s = open();
    ui::click(&s, "Cmdchange");
    ui::type(&s, "Txtdefaultpool", "Somewhere else");
    ui::click(&s, "CmdUpdate");

    EXPECT_EQ(fakes.messages->texts(), QStringList{kSaveFailed + QStringLiteral("\ndisk full")});
    const auto stored = read_control(db);
    ASSERT_TRUE(stored) << "the delete was rolled back with the failed insert";
    expectSameRow(*stored, fullRow());
    // The screen stays in change mode with the typed entry kept, so the user can try Update again.
    EXPECT_TRUE(inChangeMode());
    EXPECT_EQ(ui::text(&s, "Txtdefaultpool"), "Somewhere else");
}

TEST_F(ControlSettingsTest, ADatabaseFailureInChangeShowsTheErrorBoxAndTheScreenGoesOn) {
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    auto& s = open();
    // Another statement takes the swimmers away while the screen is open.
    db.execute("DROP TABLE swimmers");
    ui::click(&s, "Cmdchange");

    // Exactly one box is shown: the error box and nothing else.
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    const QString box = fakes.messages->last();
    EXPECT_TRUE(box.startsWith("Error Number  :")) << box.toStdString();
    EXPECT_TRUE(box.contains("no such table: swimmers")) << box.toStdString();
    // The box names the handler that failed, in the form screen.handler.
    EXPECT_TRUE(box.contains("Error Proc       :frmmaintaincontrol.Cmdchange"))
        << box.toStdString();
    // The error does not close the screen, and Back still works afterwards.
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(ui::isEnabled(&s, "CmdQuit"));
    ui::click(&s, "CmdQuit");
    EXPECT_FALSE(s.isVisible());
}

TEST_F(ControlSettingsTest, FirstUseWithoutSwimmersStoresNoMainSwimmer) {
    // Without a control row, the screen opens straight into change mode with default values and
    // the no-swimmers box.
    db.execute("DELETE FROM control");
    auto& s = open();

    EXPECT_EQ(fakes.messages->texts(), QStringList{kNoSwimmers});
    EXPECT_TRUE(inChangeMode());
    // With nothing to list, the combo shows "Swimmers" as a prompt, and the assertion at the end
    // shows it is never stored.
    EXPECT_EQ(swimmerList()->placeholderText(), "Swimmers");
    EXPECT_EQ(swimmerList()->currentIndex(), -1);
    EXPECT_EQ(ui::text(&s, "Txtdefaultpool"), "Your normal pool");
    EXPECT_TRUE(checked(&s, "Optsc"));
    EXPECT_FALSE(checked(&s, "chksoundsoff"));

    // The list is still empty, so the next Change says so again.
    ui::click(&s, "Cmdchange");
    EXPECT_EQ(fakes.messages->texts(), (QStringList{kNoSwimmers, kNoSwimmers}));

    fakes.messages->clear();
    ui::click(&s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{kSaved});
    const auto stored = read_control(db);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->defaultswimmer, "") << "the prompt is never stored as a swimmer";
    EXPECT_EQ(stored->defaultpool, "Your normal pool");
    EXPECT_EQ(stored->defaultcourse, "SC");
    // The reminder date defaults to the same day that the odd-values test shows for an empty row.
    EXPECT_EQ(stored->logdate, QDate(2026, 12, 13));
}

TEST_F(ControlSettingsTest, OnlyAListedSwimmerIsStoredAsMainSwimmer) {
    // First use with swimmers: nothing is preselected until the user picks.
    program.addSwimmer("Ann", "Lee");
    // Removing the row makes this a first use, but with one listed swimmer.
    db.execute("DELETE FROM control");
    {
        auto& s = open();
        EXPECT_EQ(ui::items(&s, "Cmbswimmers"), QStringList{"Ann Lee"});
        EXPECT_EQ(swimmerList()->currentIndex(), -1);
        ui::click(&s, "CmdUpdate");
        // Update without a pick stores an empty main swimmer.
        EXPECT_EQ(read_control(db)->defaultswimmer, "");
        ui::click(&s, "Cmdchange");
        ui::pick(&s, "Cmbswimmers", "Ann Lee");
        ui::click(&s, "CmdUpdate");
        EXPECT_EQ(read_control(db)->defaultswimmer, "Ann Lee");
    }
    // A stored main swimmer the list does not hold (not one of the user's
    // own) is shown, but not stored again.
    ControlRow row = fullRow();
    row.defaultswimmer = "Bob Other";
    // Bob is added as not one of the user's own, so the list at Change cannot hold him.
    program.addSwimmer("Bob", "Other", false);
    save_control(db, row);
    auto& s = open();
    ui::click(&s, "Cmdchange");
    // The unlisted stored name appears only as the prompt and the accessible description, never as
    // a selection, which is why Update stores an empty name.
    EXPECT_EQ(swimmerList()->placeholderText(), "Bob Other");
    EXPECT_EQ(swimmerList()->accessibleDescription(), "Bob Other");
    EXPECT_EQ(swimmerList()->currentIndex(), -1);
    ui::click(&s, "CmdUpdate");
    EXPECT_EQ(read_control(db)->defaultswimmer, "");
}

TEST_F(ControlSettingsTest, WebRuleRunsWhenTheBoxIsLeftAndAgainAtSave) {
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    auto& s = open();
    ui::click(&s, "Cmdchange");

    ui::type(&s, "txtweb1", "www.club.example");
    EXPECT_EQ(fakes.messages->texts(), QStringList{kWebRule});
    auto* web1 = ui::find<QLineEdit>(&s, "txtweb1");
    EXPECT_EQ(web1->text(), "http://www.");
    EXPECT_EQ(web1->cursorPosition(), 11);
    EXPECT_EQ(s.focusWidget(), web1);

    // Text that arrives without the box being left is caught by Save, and
    // nothing is stored.
    fakes.messages->clear();
    auto* web2 = ui::find<QLineEdit>(&s, "txtweb2");
    // setText changes the text without the box being left, so only the check at Update sees it.
    web2->setText("ftp://files.example");
    ui::click(&s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{kWebRule});
    EXPECT_EQ(web2->text(), "http://www.");
    EXPECT_EQ(s.focusWidget(), web2);
    // website2 was empty in fullRow and is still empty, because the failed check stored nothing.
    EXPECT_EQ(read_control(db)->website2, "") << "nothing stored";
    EXPECT_TRUE(inChangeMode());

    // The replaced text passes: "http://www." alone is stored as it is.
    fakes.messages->clear();
    // Both boxes now hold the bare prefix, which the rule accepts as the exact start, so this
    // Update saves.
    ui::click(&s, "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList{kSaved});
    EXPECT_EQ(read_control(db)->website1, "http://www.");
    EXPECT_EQ(read_control(db)->website2, "http://www.");
}

TEST_F(ControlSettingsTest, BackDropsUnsavedChanges) {
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    // The opener fake runs this callback when a screen of that name is opened through it, as the
    // main window would open it.
    fakes.opener->on("frmmaintaincontrol", [](Screen& s) {
        ui::click(&s, "Cmdchange");
        ui::type(&s, "Txtdefaultpool", "Not kept");
        ui::click(&s, "CmdQuit");
        EXPECT_FALSE(s.isVisible());
    });
    // The screen is made on the stack, and the fake opens it in place of the fixture's open().
    frmmaintaincontrol s(app);
    fakes.opener->open(s);
    EXPECT_EQ(fakes.opener->opened, QStringList{"frmmaintaincontrol"});
    // Back drops the typed pool, so the stored row is untouched.
    EXPECT_EQ(read_control(db)->defaultpool, "Leeds Central");
    // Leaving with unsaved changes shows no box at all.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(ControlSettingsTest, CaptionsNameTheControlsTheKeyboardMovesAndTheScreenFits) {
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    auto& s = open();
    const std::pair<const char*, const char*> captions[] = {
        {"Cmbswimmers", "Main swimmer"},
        {"Txtdefaultpool", "Normal pool"},
        {"txtweb1", "Web Site 1"},
        {"txtweb2", "Web Site 2"},
        {"DTreminder", "Personal Data Log reminder date"},
        {"DTPickergala", "Next event reminder date"},
        {"Txtgala", "Next event note"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(ui::find<QWidget>(&s, name)->accessibleName(), caption) << name;
    }
    // The window must fit a 1024 by 768 display with 40 pixels left over in height.
    EXPECT_LE(s.width(), 1024);
    EXPECT_LE(s.height(), 768 - 40);

    ui::click(&s, "Cmdchange");
    ui::find<QWidget>(&s, "Cmbswimmers")->setFocus();
    // The tab order runs swimmer, pool, then the first course button, and Backtab reverses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Txtdefaultpool");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Optsc") << "on to the course";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Txtdefaultpool");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible()) << "Escape closes as Back does";
}

// The focus follows the two modes: Change while the settings are only shown,
// the main swimmer once they can be changed, and Back once they are saved
// (Save is off again). The first use opens ready to change them.
TEST_F(ControlSettingsTest, TheFocusFollowsViewAndChangeMode) {
    program.addSwimmer("Ann", "Lee");
    save_control(db, fullRow());
    auto& s = open();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    EXPECT_EQ(ui::focused(), "Cmdchange");
    // Return on the focused Change button enters change mode.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(inChangeMode());
    EXPECT_EQ(ui::focused(), "Cmbswimmers");
    // keyIn sends Return to the Update button itself.
    ui::keyIn(&s, "CmdUpdate", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->texts(), QStringList{kSaved});
    EXPECT_TRUE(inViewMode());
    // After the save, the focus moves to Back, the button whose name is CmdQuit.
    EXPECT_EQ(ui::focused(), "CmdQuit");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(s.isVisible());

    // Removing the row makes the next open a first use, which starts in change mode.
    db.execute("DELETE FROM control");
    auto& first = open();
    first.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    EXPECT_EQ(ui::focused(), "Cmbswimmers");
}

TEST_F(ControlSettingsTest, TheNoteNamesTheConfiguredWebSite) {
    // A configured setting overrides the default address both in web_site_address and in the note.
    fakes.settings->values[kWebSiteAddressKey] = "http://www.example.org/kestrova";
    EXPECT_EQ(web_site_address(*fakes.settings), "http://www.example.org/kestrova");
    auto& s = open();
    // The note's two sentences are joined with no space between them, and the check pins that text
    // exactly.
    EXPECT_EQ(ui::text(&s, "lblwebnote"),
              "Once added a button will be shown on the main screen.Use the format like "
              "http://www.example.org/kestrova");
}

}  // namespace
