/*
 * Checks how the main window opens the time list and the delete screen, and how it takes their
 * results back. Each test adds swims and loads FrmMain. It then opens a screen from a matrix popup
 * or a menu action and drives that screen inside the fake opener's handler. Afterwards it checks
 * the main window's swimmer combo, its best-time matrix and the sounds played.
 */
#include <QAction>
#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "support/ScreenTest.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");
const QString kBob = QStringLiteral("Bob Ray");
const QString kFree = QStringLiteral("Freestyle");

// The main window opens the time list and the delete-or-edit screen from its
// menu and its matrix, and shows the swimmer and times they leave behind.
class TimeScreensFromMain : public ScreenTest {
protected:
    // Adds two swimmers and control defaults of Ann on short course, so the window loads with
    // Ann's matrix. A missing control row starts from ControlRow's defaults.
    TimeScreensFromMain() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        ControlRow row = read_control(db).value_or(ControlRow{});
        row.defaultswimmer = kAnn;
        row.defaultcourse = QStringLiteral("SC");
        save_control(db, row);
    }

    // A cell of the best-time matrix: rows are distances, columns strokes.
    QTableWidgetItem* cell(FrmMain& window, int row, int column) {
        return ui::find<QTableWidget>(&window, "MSHFlexGrid1")->item(row, column);
    }
    void clickCell(FrmMain& window, int row, int column) {
        auto* matrix = ui::find<QTableWidget>(&window, "MSHFlexGrid1");
        const QRect rect = matrix->visualItemRect(matrix->item(row, column));
        // Clicks the centre of the cell on the viewport, then lets the popup and any screen it
        // opens run before returning.
        QTest::mouseClick(matrix->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }
    void trigger(FrmMain& window, const char* entry) {
        QAction* action = window.findChild<QAction*>(QString::fromLatin1(entry));
        // A failed ASSERT here returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(action) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
        QApplication::processEvents();
    }
};

TEST_F(TimeScreensFromMain, MatrixPopupListsTheEventAndTheWindowFollowsTheSwimmerPicked) {
    program.addTime(kAnn, kFree, 50, "SC", 2900, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 50, "SC", 3100, QDate(2026, 2, 1));
    program.addTime(kBob, kFree, 50, "SC", 3300, QDate(2026, 2, 1));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    // Row 1, column 3 is the 50 freestyle, showing Ann's best of 2900 hundredths.
    ASSERT_EQ(cell(window, 1, 3)->text(), QStringLiteral("00:29.00"));
    // Drops the sounds of the load, so later checks see only their own.
    fakes.sound->played.clear();

    QStringList listed;
    fakes.opener->on("FrmShowtimes", [&](Screen& s) {
        auto* grid = ui::find<QTableWidget>(&s, "MSFlexGrid1");
        for (int row = 1; row < grid->rowCount(); ++row) listed << grid->item(row, 4)->text();
        EXPECT_EQ(ui::text(&s, "CmbStroke"), kFree);
        EXPECT_EQ(ui::text(&s, "cmbDistance"), QStringLiteral("50"));
        ui::pick(&s, "CmbSwimmer", kBob);
        ui::click(&s, "CmdQuit");
    });
    fakes.popups->choose(QStringLiteral("Show times for this event."));
    clickCell(window, 1, 3);

    EXPECT_EQ(fakes.opener->opened, QStringList({"FrmShowtimes"}));
    // Only Ann's two swims, fastest first; Bob's 00:33.00 is not listed.
    EXPECT_EQ(listed, QStringList({"00:29.00", "00:31.00"}));
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kBob);
    EXPECT_EQ(cell(window, 1, 3)->text(), QStringLiteral("00:33.00")) << "Bob's matrix";
}

TEST_F(TimeScreensFromMain, MenuEntriesOpenBothScreensWithTheirSoundsAndRefreshTheMatrix) {
    program.addTime(kAnn, kFree, 50, "SC", 2900, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 50, "SC", 3100, QDate(2026, 2, 1));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    fakes.sound->played.clear();

    trigger(window, "mnushowtimes");
    EXPECT_EQ(fakes.sound->played, QStringList({"Underwater menu popup.wav"}));

    // Deleting the best time on the delete screen shows the next best on the
    // main window once the screen is closed.
    fakes.opener->on("FrmDeletetimes", [&](Screen& s) {
        ui::click(&s, "Cmdgettimes");
        ASSERT_EQ(ui::find<QTreeWidget>(&s, "ListView1")->topLevelItemCount(), 2);
        fakes.messages->answerYes();
        ui::click(&s, "Cmddelete");  // the newest, the best, stands selected
        ui::click(&s, "CmdQuit");
    });
    trigger(window, "mnudeleteswimtimes");
    // boo.wav follows the delete.
    EXPECT_EQ(fakes.sound->played, QStringList({"Underwater menu popup.wav", "boo.wav"}));
    EXPECT_EQ(fakes.opener->opened, QStringList({"FrmShowtimes", "FrmDeletetimes"}));
    EXPECT_TRUE(fakes.messages->texts().contains(QStringLiteral("Swim Time has been deleted.")));
    // The 3100 swim is now Ann's best for the 50 freestyle.
    EXPECT_EQ(cell(window, 1, 3)->text(), QStringLiteral("00:31.00"));

    // With sounds_off set to -1 the menu entry plays no sound.
    app.state.sounds_off = -1;
    fakes.sound->played.clear();
    fakes.opener->on("FrmDeletetimes", [](Screen&) {});
    trigger(window, "mnudeleteswimtimes");
    EXPECT_TRUE(fakes.sound->played.isEmpty());
}

}  // namespace
