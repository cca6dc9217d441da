// The road of one swim time through the whole program: from the main window's
// best-time matrix or menu, through the log-time screen and the split screen,
// to the stored rows and the refreshed matrix.
#include <QAction>
#include <QTableWidget>
#include <QTest>

#include "shell/FrmMain.h"
#include "support/ScreenTest.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kBea = QStringLiteral("Bea Lowe");
const QString kFree = QStringLiteral("Freestyle");

// Fixture with two swimmers stored and the first one set as the current swimmer, so the main
// window opens on that swimmer's matrix and the second can be picked later.
class LogTimeRoad : public ScreenTest {
protected:
    LogTimeRoad() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("O'Hara"));
        program.addSwimmer(QStringLiteral("Bea"), QStringLiteral("Lowe"));
        app.state.current_swimmer = kAnn;
    }

    // Reads one cell of the main window's best-time grid, row and column counted from zero; the
    // cell must already hold an item.
    QString matrixCell(FrmMain& window, int row, int column) {
        return ui::find<QTableWidget>(&window, "MSHFlexGrid1")->item(row, column)->text();
    }
};

// The stored best is 6523 hundredths, shown as 01:05.23. Logging 1 min 5 s gives 6500, which beats
// it by 23 hundredths, so the improvement is 0.23 s and the personal-best sound plays.
TEST_F(LogTimeRoad, FromTheMatrixThroughSplitsToTheRefreshedMatrix) {
    program.addTime(kAnn, kFree, 100, "SC", 6523, QDate(2026, 11, 1));
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    EXPECT_EQ(app.state.log_splits_on, 1) << "split logging is on in the delivered settings";
    // Row 3 of the matrix is the 100, column 4 freestyle.
    EXPECT_EQ(matrixCell(window, 2, 3), QStringLiteral("01:05.23"));
    // Sounds played while the window loads are dropped, so the last check sees only the sound
    // caused by the logged swim.
    fakes.sound->played.clear();

    // The fake opener runs this body while the log-time screen is shown. Opened from a matrix
    // cell, the screen is in fast-log mode with swimmer, stroke and distance taken from that cell.
    fakes.opener->on(QStringLiteral("frmlogtimes"), [&](Screen& s) {
        EXPECT_EQ(app.state.fast_log, 1);
        EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kAnn);
        EXPECT_EQ(ui::text(&s, "CmbStroke"), kFree);
        EXPECT_EQ(ui::text(&s, "cmbDistance"), QStringLiteral("100"));
        EXPECT_EQ(ui::text(&s, "lblpb"), QStringLiteral("01:05.23"));
        ui::type(&s, "txtminutes", "1");
        ui::type(&s, "Txtseconds", "5");
        // An empty hundredths box counts as zero, giving 01:05.00.
        ui::type(&s, "Txthundreds", "");
        // The answer is queued before Save because the split question comes only after the save
        // and personal-best messages.
        fakes.messages->answerYes();  // log the splits
        ui::click(&s, "cmdupdate");
        // The best-time label shows the new best as soon as the save is done.
        EXPECT_EQ(ui::text(&s, "lblpb"), QStringLiteral("01:05.00"));
        ui::click(&s, "CmdQuit");
    });
    fakes.opener->on(QStringLiteral("frmlogsplits"), [&](Screen& s) {
        // The split screen receives the saved swim: its time, the same time in seconds and the
        // swim date.
        EXPECT_EQ(ui::text(&s, "Lblswimtime"), QStringLiteral("01:05.00"));
        EXPECT_EQ(ui::text(&s, "Lbltimeinseconds"), QStringLiteral("65.00"));
        EXPECT_EQ(ui::text(&s, "Lblswimdate"), QStringLiteral("14/12/2026"));
        // With 50 as the split distance, a 100 swim has two splits, and the first is typed as
        // 31.40.
        ui::click(&s, "opt50");
        ui::type(&s, "Txtminutes", "");
        ui::type(&s, "Txtseconds", "31");
        ui::type(&s, "Txthundreds", "4");
        ui::click(&s, "Cmdok");
        // The second split is offered as the rest of the swim: 6500 - 3140 = 3360 hundredths. That
        // is why OK is clicked again without typing.
        ui::click(&s, "Cmdok");  // the remainder, offered ready
        ui::click(&s, "cmdupdate");
    });

    // The popup answer is set before the click, since a click on a cell raises the popup menu and
    // this entry leads to the log-time screen.
    fakes.popups->choose(QStringLiteral("Log a new time for this event."));
    auto* grid = ui::find<QTableWidget>(&window, "MSHFlexGrid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualItemRect(grid->item(2, 3)).center());

    // The one click opens both screens, in this order.
    EXPECT_EQ(fakes.opener->opened,
              (QStringList{QStringLiteral("frmlogtimes"), QStringLiteral("frmlogsplits")}));
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{QStringLiteral("New swimming time saved."),
                           QStringLiteral("New Personal Best time recorded for this event - "
                                          "improved by 0.23 seconds."),
                           QStringLiteral("Do you want to Log split times for this swim?"),
                           QStringLiteral("Split Times saved sucessfully.")}));
    EXPECT_EQ(fakes.sound->played, QStringList{QStringLiteral("J0214098.wav")});
    // Fast-log mode is cleared again once the log-time screen is done.
    EXPECT_EQ(app.state.fast_log, 0);

    Statement swim = db.prepare(
        QStringLiteral("SELECT swimtime, totaltimeinseconds, improvement, course, Date FROM times "
                       "ORDER BY counter DESC"));
    ASSERT_TRUE(swim.next());
    EXPECT_EQ(swim.text("swimtime"), QStringLiteral("01:05.00"));
    // The column holds hundredths despite its name, so 01:05.00 is stored as 6500.
    EXPECT_EQ(swim.real("totaltimeinseconds"), 6500.0);
    EXPECT_NEAR(swim.real("improvement"), 0.23, 1e-6);
    EXPECT_EQ(swim.text("course"), QStringLiteral("SC"));
    EXPECT_EQ(swim.date("Date"), QDate(2026, 12, 14));

    Statement splits = db.prepare(QStringLiteral("SELECT * FROM split_times"));
    ASSERT_TRUE(splits.next());
    EXPECT_EQ(splits.text("fullname"), kAnn);
    EXPECT_EQ(splits.text("stroke"), kFree);
    EXPECT_EQ(splits.integer("distance"), 100);
    EXPECT_EQ(splits.text("course"), QStringLiteral("SC"));
    EXPECT_EQ(splits.date("Date"), QDate(2026, 12, 14));
    EXPECT_EQ(splits.text("swimtime"), QStringLiteral("01:05.00"));
    EXPECT_EQ(splits.real("totaltimeinseconds"), 6500.0);
    EXPECT_EQ(splits.integer("split_distance"), 50);
    // Split times are in hundredths too. 3140 + 3360 make the 6500 of the whole swim, and the
    // unused third slot stays zero.
    EXPECT_EQ(splits.real("time1"), 3140.0);
    EXPECT_EQ(splits.real("time2"), 3360.0);
    EXPECT_EQ(splits.real("time3"), 0.0);
    EXPECT_FALSE(splits.next());

    EXPECT_EQ(matrixCell(window, 2, 3), QStringLiteral("01:05.00")) << "the matrix refreshed";
    window.close();
}

// The menu entry and the toolbar action both open the log-time screen in create mode with no event
// preset, and each opening plays the menu sound.
TEST_F(LogTimeRoad, MenuEntryAndToolbarButtonOpenTheLogTimeScreen) {
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    fakes.sound->played.clear();

    auto* entry = window.findChild<QAction*>(QStringLiteral("mnurecordtimes"));
    auto* button = window.findChild<QAction*>(QStringLiteral("logtimes"));
    ASSERT_TRUE(entry && button);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(button->isEnabled());

    // A swimmer picked on the screen is the one the main window shows after.
    fakes.opener->on(QStringLiteral("frmlogtimes"), [&](Screen& s) {
        EXPECT_EQ(ui::text(&s, "lblmode"), QStringLiteral(" Create Mode "));
        EXPECT_EQ(ui::text(&s, "CmbStroke"), QString()) << "no event preset";
        ui::pick(&s, "CmbSwimmer", kBea);
        ui::pick(&s, "CmbStroke", kFree);
        ui::pick(&s, "cmbDistance", QStringLiteral("50"));
        // Only the seconds are typed, so 29 gives 00:29.00.
        ui::type(&s, "Txtseconds", "29");
        // A 50 swim is long enough to get the split question, so it is answered No here.
        fakes.messages->answerNo();  // no splits
        ui::click(&s, "cmdupdate");
    });
    entry->trigger();
    // The swimmer picked on the screen becomes the main window's swimmer, and that swimmer's 50
    // freestyle cell shows the new time.
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kBea);
    EXPECT_EQ(matrixCell(window, 1, 3), QStringLiteral("00:29.00"));

    // The second opening does nothing; it only shows that the toolbar action opens the same
    // screen.
    fakes.opener->on(QStringLiteral("frmlogtimes"), [](Screen&) {});
    button->trigger();
    EXPECT_EQ(fakes.opener->opened,
              (QStringList{QStringLiteral("frmlogtimes"), QStringLiteral("frmlogtimes")}));
    EXPECT_EQ(fakes.sound->played, (QStringList{QStringLiteral("Underwater menu popup.wav"),
                                                QStringLiteral("Underwater menu popup.wav")}));
    window.close();
}

}  // namespace
