/*
 * Tests the main front window and the plain helpers behind it. The helpers decide which favourite
 * addresses become web buttons, how the stored control row maps to window settings, what a matrix
 * popup choice leads to, and which picture the header shows. MainWindowTest changes the control
 * row with setControl and seeds swimmers, times and diary rows before open(), because load() reads
 * them then. It then drives the window through the ui:: helpers and the fakes (opener, messages,
 * popups, sound, printer, desktop, help) and checks what they recorded. The last test counts the
 * front screen's SQL statements through an SQLite trace hook, to show that start-up and each
 * refresh run them once.
 */
#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <functional>
#include <vector>

#include "shell/FrmMain.h"
#include "shell/FrmMainMenu.h"
#include "shell/FrontScreen.h"
#include "store/ControlRow.h"
#include "support/ScreenTest.h"

namespace {

// The notice shown at the start of each attempt to create the first swimmer; kTryAgain follows
// each attempt that ends with no swimmer saved, so a refused try and a retry show notice,
// question, notice again.
const QString kNoSwimmerAtStart =
    QStringLiteral("There are no amendable swimmers setup - Create your main swimmer.");
const QString kTryAgain = QStringLiteral("No swimmer has been created. Try again?");
// The two entries every matrix popup offers, whatever the cell holds; the index chosen (0 or 1) is
// what matrix_choice weighs against the cell.
const QStringList kPopupItems = {"Show times for this event.", "Log a new time for this event."};

TEST(FrontScreen, WebButtonsOnlyForFullWebAddresses) {
    struct Case {
        QString stored;
        bool shown;
        QString caption;
    };
    const Case cases[] = {
        {"http://www.a", false, {}},        // 12 characters
        {"http://www.ab", true, "www.ab"},  // 13 characters: from the host on
        {"http://www.", false, {}},
        {"", false, {}},
        {"http://www.swim.example/club", true, "www.swim.example/club"},
        {"http://www.file:///etc/passwd", true, "www.file:///etc/passwd"},  // names its host
        {"file:///etc/passwd-and-more", false, {}},  // changed outside the program
        {"HTTP://WWW.SWIM.EXAMPLE", false, {}},
    };
    for (const Case& c : cases) {
        // Each case checks shown, caption and address together, so a hidden button can carry no
        // address for a click to open.
        const WebButton button = web_button(c.stored);
        EXPECT_EQ(button.shown, c.shown) << c.stored.toStdString();
        EXPECT_EQ(button.caption, c.caption) << c.stored.toStdString();
        // When shown, the address is the stored text unchanged; the caption alone is cut down.
        EXPECT_EQ(button.address, c.shown ? c.stored : QString());
    }
}

TEST(FrontScreen, SettingsOfTheMainWindow) {
    ControlRow row;
    // A default row: every switch reads 0 and the unit label is Miles, so a missing kmmile behaves
    // like m.
    MainWindowSettings none = main_window_settings(row);
    EXPECT_EQ(none.distance_unit_label, "Miles") << "kmmile holding nothing";
    EXPECT_EQ(none.course, "") << "no course: the options stay as they are";
    EXPECT_EQ(none.distances_panel_on, 0);
    EXPECT_EQ(none.toolbar_on, 0);
    EXPECT_EQ(none.graph_mode, 0);
    EXPECT_EQ(none.sounds_off, 0);

    // Only lower-case k gives KM's; upper-case K falls through to Miles like any other value.
    for (const auto& [kmmile, label] : {std::pair{"k", "KM's"}, {"m", "Miles"}, {"K", "Miles"}}) {
        row.kmmile = kmmile;
        EXPECT_EQ(main_window_settings(row).distance_unit_label, label) << kmmile;
    }
    // Only the exact upper-case codes SC, LC and SY pass through; sc or XX give an empty course,
    // which the window takes as leave the course options as they are (checked again with
    // READ_CONTROL below).
    for (const auto& [stored, course] :
         {std::pair{"SC", "SC"}, {"LC", "LC"}, {"SY", "SY"}, {"sc", ""}, {"XX", ""}}) {
        row.defaultcourse = stored;
        EXPECT_EQ(main_window_settings(row).course, course) << stored;
    }
    // Set together, so the one read shows each mapping at once.
    row.soundsoff = true;
    row.showgraf = "Y";
    row.Targetsplits = true;
    const MainWindowSettings set = main_window_settings(row);
    // A true soundsoff reads as -1, not 1, while showgraf Y and Targetsplits give 1; the window
    // keeps the same -1 in state.sounds_off.
    EXPECT_EQ(set.sounds_off, -1);
    EXPECT_EQ(set.graph_mode, 1);
    EXPECT_EQ(set.target_splits_on, 1);
}

// Item 0 shows times only on a cell holding a time; item 1 logs a time on any event cell, timed or
// not; a no-event cell, a dismissed popup (-1) or an empty swimmer name always gives Nothing.
TEST(FrontScreen, MatrixPopupChoices) {
    struct Case {
        int item;
        QString cell;
        QString swimmer;
        MatrixChoice choice;
    };
    const Case cases[] = {
        {0, "01:04.12", "Ann Lee", MatrixChoice::ShowTimes},
        {1, "01:04.12", "Ann Lee", MatrixChoice::LogTime},
        {0, "no time", "Ann Lee", MatrixChoice::Nothing},
        {1, "no time", "Ann Lee", MatrixChoice::LogTime},
        {0, "--no event--", "Ann Lee", MatrixChoice::Nothing},
        {1, "--no event--", "Ann Lee", MatrixChoice::Nothing},
        {-1, "01:04.12", "Ann Lee", MatrixChoice::Nothing},
        {0, "01:04.12", "", MatrixChoice::Nothing},
        {1, "no time", "", MatrixChoice::Nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matrix_choice(c.item, c.cell, c.swimmer), c.choice)
            << c.item << " " << c.cell.toStdString();
    }
}

// anySwimmer tells whether the table holds any row at all, whichever name is asked; image is that
// name's picture, if it has one.
TEST_F(ScreenTest, HeaderPictureOfTheNamedSwimmerAndWhetherAnySwimmerIsStored) {
    const auto picture = [this](const char* name) {
        const HeaderPicture header = header_picture(db, QString::fromUtf8(name));
        return (header.anySwimmer ? QStringLiteral("any ") : QStringLiteral("none ")) +
               header.image.value_or(QStringLiteral("-"));
    };
    // An empty table: no swimmer and no image.
    EXPECT_EQ(picture("Ann Lee"), "none -");
    const auto add = [this](const char* name, const char* image) {
        db.execute(QStringLiteral("INSERT INTO swimmers (fullname, image) VALUES (?, ?)"),
                   QString::fromUtf8(name), QString::fromUtf8(image));
    };
    add("Zoe Brown", "zoe.jpg");
    add("Ann Lee", "ann.jpg");
    // A second row under the same name, added last, so the lookup must take the earliest.
    add("Ann Lee", "later.jpg");
    EXPECT_EQ(picture("Ann Lee"), "any ann.jpg") << "the first stored of a shared name";
    EXPECT_EQ(picture("Zoe Brown"), "any zoe.jpg");
    // Rows exist but none names Nobody: anySwimmer stays true while the image is empty.
    EXPECT_EQ(picture("Nobody"), "any -");
}

class MainWindowTest : public ScreenTest {
protected:
    // The fixture's database must already hold a control row, since the read is dereferenced
    // unchecked. The window reads this row only in load() or READ_CONTROL(), so a change made
    // after open() shows only once one of them runs.
    void setControl(const std::function<void(ControlRow&)>& change) {
        ControlRow row = *read_control(db);
        change(row);
        save_control(db, row);
    }
    // Month and year are filled from the date itself, so the three stored columns always agree in
    // test data.
    void addSession(const QString& name, int metres, const QDate& date) {
        db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   name, metres, date, date.month(), date.year());
    }
    FrmMain& open() {
        // Assigning the unique_ptr destroys any window opened before, so the reference returned
        // stays valid only until the next open().
        window = std::make_unique<FrmMain>(app);
        EXPECT_TRUE(window->load());
        return *window;
    }
    // Rows are the seven distances (25 to 1500) and columns the five strokes, as the first window
    // test checks.
    QTableWidget* matrix() { return ui::find<QTableWidget>(window.get(), "MSHFlexGrid1"); }
    QString cell(int row, int column) { return matrix()->item(row, column)->text(); }
    QStringList distanceHeadings() {
        QStringList headings;
        // Seven is the fixed number of distance rows; the headings carry the course's unit, m or
        // yds.
        for (int row = 0; row < 7; ++row) headings << matrix()->verticalHeaderItem(row)->text();
        return headings;
    }
    QAction* action(const QString& name) { return ui::find<QAction>(window.get(), name); }
    void trigger(const QString& name) {
        QAction* entry = action(name);
        // ASSERT here returns from this helper only, so the calling test goes on after a disabled
        // entry, with the failure recorded.
        ASSERT_TRUE(entry->isEnabled()) << name.toStdString();
        entry->trigger();
    }
    void clickCell(int row, int column) {
        const QRect rect = matrix()->visualItemRect(matrix()->item(row, column));
        // The click goes to the viewport, where a table view takes its mouse events, at the centre
        // of the cell's rectangle, so the popup path runs as for a real click.
        QTest::mouseClick(matrix()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Drives the create-swimmer screen to save a swimmer without a picture.
    void createSwimmerOnOpen(const QString& first, const QString& last) {
        // The handler stays registered and runs each time the create screen opens, until another
        // handler is set for it.
        fakes.opener->on("FrmCreateSwimmer", [this, first, last](Screen& s) {
            // While the create screen is up the header must be hidden;
            // CreatingASwimmerRefillsTheListAndShowsTheHeaderAgain checks that it comes back.
            EXPECT_FALSE(ui::isVisible(window.get(), "FrmTitle")) << "header hidden meanwhile";
            ui::type(&s, "TxtFirstnamecre", first);
            ui::type(&s, "txtlastnamecre", last);
            ui::find<QDateEdit>(&s, "DTPickercre")->setDate(QDate(2011, 4, 1));
            ui::click(&s, "OptMale");
            // Queued before Save, because Save asks about the missing picture and a No would leave
            // the swimmer unsaved.
            fakes.messages->answerYes();  // no picture: carry on
            ui::click(&s, "CmdUpdate");
        });
    }

    // Owns the window under test; open() replaces it, and the fixture destroys the last one.
    std::unique_ptr<FrmMain> window;
};

TEST_F(MainWindowTest, ASwimmerWithoutTimesOrSessions) {
    program.addSwimmer("Zoe", "Brown");
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Guest", "Swimmer", false);
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();

    EXPECT_TRUE(w.isVisible());
    // The list keeps the order in which swimmers were stored, not alphabetical order.
    EXPECT_EQ(ui::items(&w, "Cmbswimmer"), (QStringList{"Zoe Brown", "Ann Lee", "Guest Swimmer"}))
        << "every swimmer, in stored order";
    EXPECT_EQ(ui::text(&w, "Cmbswimmer"), "Ann Lee");
    EXPECT_EQ(app.state.current_swimmer, "Ann Lee");
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for Ann Lee");
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "0");
    // With no times logged the date box is empty rather than showing a default date or time.
    EXPECT_EQ(ui::text(&w, "Txtdatelastlogged"), "") << "no date, not midnight";
    EXPECT_EQ(ui::text(&w, "Frame2"), "Logging Details");
    EXPECT_FALSE(ui::isVisible(&w, "Image1")) << "image \"None\"";

    EXPECT_EQ(distanceHeadings(),
              (QStringList{"25 m", "50 m", "100 m", "200 m", "400 m", "800 m", "1500 m"}));
    QStringList strokes;
    for (int c = 0; c < 5; ++c) strokes << matrix()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(strokes, (QStringList{"Backstroke", "Breaststroke", "Butterfly", "Freestyle",
                                    "Individual Medley"}));
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Row 6 (1500) has only Freestyle (column 3), and rows 0 and 1 (25, 50) have no
            // Individual Medley (column 4). That leaves 35 - 4 - 2 = 29 event cells, the count the
            // query test expects.
            const bool noEvent = (r == 6 && c != 3) || (r < 2 && c == 4);
            EXPECT_EQ(cell(r, c), noEvent ? "--no event--" : "no time") << r << "," << c;
        }
    }
    // The state arrays count from 1: the fifth stroke sits at index 5 and the seventh distance at
    // index 7.
    EXPECT_EQ(app.state.pb_strokes[5], "Individual Medley");
    EXPECT_EQ(app.state.pb_distances[7], "1500");

    // With no sessions the distance totals are empty while the session counts below show 0.
    for (const char* label : {"lblmonthdist", "lblyeardist", "lbltotdist"}) {
        EXPECT_EQ(ui::text(&w, label), "") << label;
    }
    for (const char* label : {"lblnltm", "lblnlty", "lblnumlogged"}) {
        EXPECT_EQ(ui::text(&w, label), "0") << label;
    }
    // With no session logged, the since date falls back to today's date.
    EXPECT_EQ(ui::text(&w, "lblsincedate"), "14/12/2026") << "today";
}

TEST_F(MainWindowTest, TheWindowKeepsItsSizeWhateverTheSwimmersNameAndFits1024x768) {
    const QString longName =
        "Maximiliana-Josephina Featherstonehaugh-Cholmondeley-Worthington-Smythe";
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Maximiliana-Josephina",
                       "Featherstonehaugh-Cholmondeley-Worthington-Smythe");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();
    // Flushes the posted layout events so the size read is the settled one, not the size before
    // layout.
    QApplication::sendPostedEvents();
    const QSize shortName = w.size();
    EXPECT_LE(shortName.width(), 1024);
    // 40 pixels of the 768 are left for the title bar and a task bar.
    EXPECT_LE(shortName.height(), 768 - 40) << "room for the title bar and a task bar";

    // The long name would widen a label that sizes to its text; the size must stay the same.
    ui::pick(&w, "Cmbswimmer", longName);
    QApplication::sendPostedEvents();
    EXPECT_EQ(w.size(), shortName) << "no jump when the swimmer changes";
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for " + longName)
        << "the full text is kept; only its drawing is elided";
    // Quit's rectangle, in window coordinates, must lie wholly inside the window even with the
    // long name shown.
    const QRect quit(ui::find<QWidget>(&w, "Cmdquit")->mapTo(&w, QPoint(0, 0)),
                     ui::find<QWidget>(&w, "Cmdquit")->size());
    EXPECT_TRUE(w.rect().contains(quit)) << "Quit stays inside the window";

    ui::pick(&w, "Cmbswimmer", "Ann Lee");
    QApplication::sendPostedEvents();
    EXPECT_EQ(w.size(), shortName);
}

TEST_F(MainWindowTest, EveryMenuStandsOnTheMenuBarNotBehindItsOverflowButton) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();
    QApplication::sendPostedEvents();
    EXPECT_LE(w.width(), 1024);
    QMenuBar* bar = w.menuBar();
    // Each top-level menu needs a non-empty place that ends within the bar's width; a menu pushed
    // into the overflow gets no place.
    for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        EXPECT_FALSE(place.isEmpty()) << menu->text().toStdString();
        EXPECT_LE(place.right(), bar->width()) << menu->text().toStdString();
    }
    // qt_menubar_ext_button is the object name of the menu bar's overflow button; absent or hidden
    // both mean every menu fits.
    const auto* overflow = bar->findChild<QWidget*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!overflow || !overflow->isVisible());
}

TEST_F(MainWindowTest, StoredTextShowsLiterallyAndControlsAreNamedByTheirCaptions) {
    program.addSwimmer("<b>Ann</b>", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "<b>Ann</b> Lee"; });
    FrmMain& w = open();
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for <b>Ann</b> Lee");
    for (QLabel* label : w.findChildren<QLabel*>()) {
        // A label showing the tags must be plain text; as rich text, Qt would draw Ann in bold and
        // hide the tags.
        if (label->text().contains("<b>")) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
    // The status bar's panel is checked by name as well, whatever text it shows now.
    EXPECT_EQ(ui::find<QLabel>(&w, "StatusBarmainPanel1")->textFormat(), Qt::PlainText);
    // Tool tips show the name as it is too: what the tip shows, read as the
    // tip reads it (as markup when it looks like markup).
    int tips = 0;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        const QString tip = widget->toolTip();
        if (!tip.contains("Ann")) continue;
        ++tips;
        QTextDocument shown;
        if (Qt::mightBeRichText(tip)) {
            shown.setHtml(tip);
        } else {
            shown.setPlainText(tip);
        }
        EXPECT_EQ(shown.toPlainText(), "Personal Best Times for <b>Ann</b> Lee")
            << widget->objectName().toStdString();
        // Non-empty, so the loop below always has formats to check.
        EXPECT_TRUE(shown.allFormats().size() > 0);
        for (const QTextFormat& format : shown.allFormats()) {
            EXPECT_FALSE(format.isImageFormat());
            if (format.isCharFormat()) {
                // Bold in any character format would mean the tip took the name's tags as markup.
                EXPECT_NE(format.toCharFormat().fontWeight(), QFont::Bold)
                    << widget->objectName().toStdString();
            }
        }
    }
    // Exactly one widget's tip names the swimmer; a second tip with the name would need the same
    // checks.
    EXPECT_EQ(tips, 1) << "the header's tip";

    EXPECT_EQ(ui::find<QWidget>(&w, "Cmbswimmer")->accessibleName(), "Name");
    // The label's buddy makes its mnemonic move the focus to the swimmer list.
    EXPECT_EQ(ui::find<QLabel>(&w, "LblName")->buddy(), ui::find<QWidget>(&w, "Cmbswimmer"));
    EXPECT_EQ(ui::find<QWidget>(&w, "txtnumberoftimes")->accessibleName(),
              "Number of times recorded in Kestrova");
    EXPECT_EQ(ui::find<QWidget>(&w, "Txtdatelastlogged")->accessibleName(),
              "Date of last swim time logged");
    EXPECT_EQ(matrix()->accessibleName(), "Personal best times");
}

// The front screen from the keyboard: the swimmer list has the focus at the
// start and keeps it while a swimmer is picked with the arrows; Tab passes the
// matrix as one stop, where Return offers what a click offers; a screen opened
// from the menu or the matrix gives the focus back where it was when it closes.
TEST_F(MainWindowTest, TheFocusStartsOnTheSwimmerPassesTheMatrixAndComesBack) {
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Bob", "Ray");
    setControl([](ControlRow& row) {
        row.defaultswimmer = "Ann Lee";
        row.defaultcourse = "SC";
    });
    FrmMain& w = open();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(ui::focused(), "Cmbswimmer");
    // Down on the focused list picks the next swimmer, Bob Ray, and the program's state follows at
    // once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(app.state.current_swimmer, "Bob Ray");
    EXPECT_EQ(ui::focused(), "Cmbswimmer");

    // Each Tab is one stop: the matrix takes one stop, not one per cell, and after Quit the focus
    // wraps back to the swimmer list.
    for (const char* next : {"optsc", "MSHFlexGrid1", "Cmdhelp", "Cmdquit", "Cmbswimmer"}) {
        ui::tab();
        EXPECT_EQ(ui::focused(), next);
    }
    // Escape on the log screen closes it, and the test then checks where the focus went.
    fakes.opener->on("Frmlogdistance", [](Screen& s) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(s.isVisible());
    });
    trigger("mnulogdistance");
    EXPECT_EQ(fakes.opener->opened, QStringList{"Frmlogdistance"});
    // The menu entry opened the screen while the list had the focus, so the focus comes back
    // there.
    EXPECT_EQ(ui::focused(), "Cmbswimmer") << "back where it was";

    // Return on a cell of the matrix offers what a click offers; the screen
    // chosen there gives the focus back to the matrix.
    ui::tab();
    // The second of two tabs from the swimmer list; the first stops on optsc, as the order above
    // shows.
    ui::tab();
    ASSERT_EQ(ui::focused(), "MSHFlexGrid1");
    EXPECT_EQ(matrix()->currentRow(), 0);
    // Queued before Return so the popup answers Log a new time, which opens the log screen.
    fakes.popups->choose(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fakes.popups->shown, QList<QStringList>{kPopupItems});
    EXPECT_EQ(fakes.opener->opened, (QStringList{"Frmlogdistance", "frmlogtimes"}));
    EXPECT_EQ(ui::focused(), "MSHFlexGrid1");
}

TEST_F(MainWindowTest, TabWalksFromTheSwimmerListToTheCoursesAndF1OpensHelp) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ui::find<QWidget>(&w, "Cmbswimmer")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(QApplication::focusWidget());
    // The focus lands on one of the course options inside the Courses group, whichever is checked,
    // so only the parent is compared.
    EXPECT_EQ(QApplication::focusWidget()->parent()->objectName(), "Courses")
        << QApplication::focusWidget()->objectName().toStdString();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Cmbswimmer");
    // F1 on the swimmer list asks for help topic 100, the same topic Help's button opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->topics, QList<int>{100});

    ui::find<QWidget>(&w, "Cmdhelp")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fakes.help->topics, (QList<int>{100, 100})) << "Return clicks the focused button";
}

TEST_F(MainWindowTest, CoursesHeadingsAndAPickedSwimmerWithAnApostrophe) {
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Tom", "O'Neill");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    const QString tom = "Tom O'Neill";
    // 6412 is shown as 01:04.12; the next line's 6533 is slower, and the LC 6650 counts only on
    // the long course.
    program.addTime(tom, "Freestyle", 100, "SC", 6412, {2026, 11, 8});
    program.addTime(tom, "Freestyle", 100, "SC", 6533, {2026, 12, 1});
    program.addTime(tom, "Freestyle", 100, "LC", 6650, {2026, 10, 1});
    program.addTime(tom, "Backstroke", 50, "SY", 3010, {2026, 9, 1});
    // 112405 is shown as 18:44.05, in the 1500 Freestyle cell.
    program.addTime(tom, "Freestyle", 1500, "SC", 112405, {2026, 8, 1});
    addSession(tom, 12345, {2025, 3, 1});
    addSession(tom, 1000, {2026, 12, 2});
    addSession(tom, 2500, {2026, 6, 2});
    FrmMain& w = open();
    EXPECT_EQ(cell(2, 3), "no time") << "Ann Lee's matrix";

    ui::pick(&w, "Cmbswimmer", tom);
    EXPECT_EQ(app.state.current_swimmer, tom);
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for Tom O'Neill");
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "5");
    // The date of the latest of the five swims, 01/12/2026.
    EXPECT_EQ(ui::text(&w, "Txtdatelastlogged"), "01/12/2026");
    EXPECT_EQ(cell(2, 3), "01:04.12") << "the best short-course time";
    EXPECT_EQ(cell(6, 3), "18:44.05");
    EXPECT_EQ(cell(1, 0), "no time");

    // Total 12345 + 1000 + 2500 = 15,845; the year, 2026, holds 1000 + 2500 = 3,500; the month,
    // December, holds 1,000. Each is counted the same way below: 3, 2 and 1 sessions.
    EXPECT_EQ(ui::text(&w, "lbltotdist"), "15,845");
    EXPECT_EQ(ui::text(&w, "lblyeardist"), "3,500");
    EXPECT_EQ(ui::text(&w, "lblmonthdist"), "1,000");
    EXPECT_EQ(ui::text(&w, "lblnumlogged"), "3");
    EXPECT_EQ(ui::text(&w, "lblnlty"), "2");
    EXPECT_EQ(ui::text(&w, "lblnltm"), "1");
    // The earliest session's date, so totals count from it.
    EXPECT_EQ(ui::text(&w, "lblsincedate"), "01/03/2025");

    // Short-course yards relabels the rows in yards and shows the SY swims: Backstroke 50 in 3010,
    // shown as 00:30.10 at row 1, column 0.
    ui::click(&w, "OptSCY");
    EXPECT_EQ(distanceHeadings(), (QStringList{"25 yds", "50 yds", "100 yds", "200 yds", "400 yds",
                                               "800 yds", "1500 yds"}));
    EXPECT_EQ(cell(1, 0), "00:30.10");
    EXPECT_EQ(cell(2, 3), "no time");
    EXPECT_EQ(cell(6, 0), "--no event--");
    // A course change redraws the matrix only; the count covers every course.
    EXPECT_EQ(ui::text(&w, "txtnumberoftimes"), "5") << "the header stays";

    ui::click(&w, "Optlc");
    EXPECT_EQ(distanceHeadings().first(), "25 m");
    EXPECT_EQ(cell(2, 3), "01:06.50");
    ui::click(&w, "optsc");
    EXPECT_EQ(cell(2, 3), "01:04.12");
}

TEST_F(MainWindowTest, TwelveThousandMetresShowWithAThousandsSeparator) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    addSession("Ann Lee", 12345, {2026, 12, 3});
    FrmMain& w = open();
    // 12345 is shown as 12,345 in all three totals, as the session falls in this month and year.
    EXPECT_EQ(ui::text(&w, "lbltotdist"), "12,345");
    EXPECT_EQ(ui::text(&w, "lblyeardist"), "12,345");
    EXPECT_EQ(ui::text(&w, "lblmonthdist"), "12,345");
}

TEST_F(MainWindowTest, ThePopupShowsOnEveryCellAndItsItemsCheckTheCell) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    program.addTime("Ann Lee", "Freestyle", 100, "SC", 6412, {2026, 11, 8});
    open();
    struct Click {
        int row;
        int column;
        // The popup index to answer, or -1 to leave the popup unanswered, read as dismissed.
        int item;  // -1: dismissed
    };
    const Click clicks[] = {
        {2, 3, 0},   // a time: the time list
        {0, 0, 0},   // "no time": nothing
        {0, 0, 1},   // "no time": the log screen
        {6, 0, 0},   // "--no event--": nothing
        {6, 0, 1},   // "--no event--": nothing to log either
        {0, 4, 1},   // "--no event--": nothing
        {2, 3, -1},  // dismissed
    };
    for (const Click& click : clicks) {
        // For -1 nothing is queued, so the fake popup returns no choice.
        if (click.item >= 0) fakes.popups->choose(click.item);
        clickCell(click.row, click.column);
    }
    // All seven clicks show the popup, no-event cells included; only the choice is checked against
    // the cell.
    EXPECT_EQ(fakes.popups->shown.size(), 7);
    for (const QStringList& items : fakes.popups->shown) EXPECT_EQ(items, kPopupItems);
    // Only two clicks open a screen: item 0 on the timed cell (2, 3) and item 1 on the no-time
    // cell (0, 0).
    EXPECT_EQ(fakes.opener->opened, (QStringList{"FrmShowtimes", "frmlogtimes"}));
    EXPECT_EQ(app.state.fast_log, 0);
    // The last screen opened came from column 0, Backstroke; the later clicks opened nothing and
    // leave the stroke as it was.
    EXPECT_EQ(app.state.current_stroke, "Backstroke") << "handed over by the last used item";
    // No click shows a message, not even on a no-event cell.
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
}

TEST_F(MainWindowTest, EntriesWithoutTheirScreenAreDisabledAndTheRestFollowTheTable) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.Targetsplits = false; });
    FrmMain& w = open();

    QStringList titles;
    for (QAction* menu : w.menuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&Swimmers", "Swim-&Times", "S&wap-Swim-Times", "Tar&gets",
                                   "Split Ti&mes", "&Training Sessions", "S&quad", "&Print-Outs",
                                   "&Personal Data", "&Long Distance", "&Bike and Run", "&Control",
                                   "&Help"}));
    // The menu table holds 49 entries, whatever menus they sit in.
    EXPECT_EQ(main_menu_entries().size(), 49u);

    for (const char* open :
         {"mnucreateswimmer", "mnushowswimmers", "mnumaintcontrol", "mnuprintthis",
          "mnuhelpcontents", "mnurecordtimes", "mnushowtimes", "mnudeleteswimtimes", "mnudatabase",
          "mnushowtips", "mnuabout", "mnuweb", "mnunew", "mnuprintouts"}) {
        EXPECT_TRUE(action(open)->isEnabled()) << open;
    }
    // Every entry has its screen, so a misspelt name in the screen map cannot
    // switch an entry off unseen.
    QStringList unavailable;
    for (const MenuEntry& entry : main_menu_entries()) {
        // Only a table entry whose screen is missing counts as unavailable; the list is sorted so
        // a failure names them in a steady order.
        if (!entry.available()) unavailable << QString::fromUtf8(entry.control);
    }
    unavailable.sort(Qt::CaseInsensitive);
    EXPECT_TRUE(unavailable.isEmpty()) << unavailable.join(QLatin1Char(' ')).toStdString();
    // The captions are kept as stored, the double space and the extra s included.
    EXPECT_EQ(action("mnumaincv")->text(), "&Swimming  CV");
    EXPECT_EQ(action("mnupicturechange")->text(), "&Amend swimmers's details.");

    auto* toolbar = ui::find<QToolBar>(&w, "Toolbar1");
    QStringList keys, tips;
    for (QAction* button : toolbar->actions()) {
        keys << button->objectName();
        tips << button->toolTip();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    // Fourteen toolbar buttons in this order, each with an icon checked in the loop above.
    EXPECT_EQ(keys, (QStringList{"swimmer", "logtimes", "targets", "sessions", "print", "trends",
                                 "weekly", "web", "cv", "pdata", "tri", "ldswim", "sbrgraf",
                                 "timesmatrix"}));
    EXPECT_EQ(tips.first(), "Create Swimmer.");
    EXPECT_EQ(tips.last(), "Switch to Times Matrix");
    EXPECT_TRUE(action("swimmer")->isEnabled());
    EXPECT_TRUE(action("trends")->isEnabled());
    EXPECT_TRUE(action("logtimes")->isEnabled());
    for (const char* key : {"cv", "pdata", "sbrgraf", "timesmatrix"}) {
        EXPECT_TRUE(action(key)->isEnabled()) << key;
    }

    // With target splits off the split menu shows only its two other entries.
    QStringList splitEntries;
    for (QAction* entry : ui::find<QMenu>(&w, "mnuSplittimes")->actions()) {
        // Hidden entries stay in the menu's action list, so only the visible ones are compared.
        if (entry->isVisible()) splitEntries << entry->text();
    }
    EXPECT_EQ(splitEntries,
              (QStringList{"Show &Logged Split Times.", "&Delete logged Split Times."}));
    EXPECT_TRUE(ui::isVisible(&w, "Toolbar1"));
    // Command1 is both hidden and disabled, so the keyboard cannot reach it either.
    EXPECT_FALSE(ui::isVisible(&w, "Command1"));
    EXPECT_FALSE(ui::isEnabled(&w, "Command1"));
}

TEST_F(MainWindowTest, CreatingASwimmerRefillsTheListAndShowsTheHeaderAgain) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();
    // Cleared so only the sound of the entry below is counted, not the ones played while loading.
    fakes.sound->played.clear();
    createSwimmerOnOpen("Tom", "O'Neill");

    trigger("mnucreateswimmer");
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmCreateSwimmer"});
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    EXPECT_TRUE(ui::isVisible(&w, "FrmTitle"));
    // The list is refilled with the new swimmer while the shown swimmer stays Ann Lee.
    EXPECT_EQ(ui::items(&w, "Cmbswimmer"), (QStringList{"Ann Lee", "Tom O'Neill"}));
    EXPECT_EQ(ui::text(&w, "Cmbswimmer"), "Ann Lee");

    // The toolbar button runs the same entry.
    createSwimmerOnOpen("Zed", "Alpha");
    action("swimmer")->trigger();
    EXPECT_EQ(fakes.opener->opened, (QStringList{"FrmCreateSwimmer", "FrmCreateSwimmer"}));
    // The toolbar's swimmer button runs the same entry: a third swimmer is added.
    EXPECT_EQ(ui::items(&w, "Cmbswimmer").size(), 3);
}

TEST_F(MainWindowTest, ShowSwimmersRefreshesNothing) {
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Tom", "Hill");
    setControl([](ControlRow& row) {
        row.defaultswimmer = "Ann Lee";
        row.soundsoff = true;
    });
    FrmMain& w = open();
    // The screen changes the current swimmer in state, yet the front screen keeps showing Ann Lee,
    // since this entry refreshes nothing.
    fakes.opener->on("FrmSwimmers", [this](Screen&) { app.state.current_swimmer = "Tom Hill"; });
    trigger("mnushowswimmers");
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmSwimmers"});
    EXPECT_TRUE(fakes.sound->played.isEmpty()) << "sounds are off";
    EXPECT_EQ(ui::text(&w, "Cmbswimmer"), "Ann Lee");
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for Ann Lee");
}

TEST_F(MainWindowTest, TheSettingsScreenTurnsOnTargetSplitsAndReshapesTheWindow) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) {
        row.defaultswimmer = "Ann Lee";
        row.Targetsplits = false;
    });
    program.addTime("Ann Lee", "Freestyle", 100, "LC", 6650, {2026, 10, 1});
    FrmMain& w = open();
    EXPECT_FALSE(action("mnuTargetsplits")->isVisible());
    EXPECT_EQ(cell(2, 3), "no time") << "short course";
    fakes.sound->played.clear();

    // The screen's handler turns target splits on, switches the course to LC, turns the toolbar
    // and distances panel off, sets the first favourite, then saves and quits.
    fakes.opener->on("frmmaintaincontrol", [](Screen& s) {
        ui::click(&s, "Cmdchange");
        ui::click(&s, "Chktargetsplits");
        ui::click(&s, "Optlc");
        ui::click(&s, "Chktoolbar");    // off
        ui::click(&s, "Chkdistances");  // off
        ui::setText(&s, "txtweb1", "http://www.swim.example");
        ui::click(&s, "CmdUpdate");
        ui::click(&s, "CmdQuit");
    });
    trigger("mnumaintcontrol");
    EXPECT_EQ(fakes.sound->played, QStringList{"Underwater menu popup.wav"});
    EXPECT_TRUE(action("mnuTargetsplits")->isVisible());
    EXPECT_TRUE(action("mnushowtargetsplits")->isVisible());
    EXPECT_EQ(app.state.target_splits_on, 1);
    EXPECT_TRUE(ui::find<QRadioButton>(&w, "Optlc")->isChecked());
    // The LC time 6650, shown as 01:06.50, replaces no time, since the window re-read the course.
    EXPECT_EQ(cell(2, 3), "01:06.50") << "the matrix follows the new course";
    EXPECT_FALSE(ui::isVisible(&w, "Toolbar1"));
    EXPECT_FALSE(ui::isVisible(&w, "Frmdistances"));
    EXPECT_TRUE(ui::isVisible(&w, "Cmdweb1"));
    EXPECT_EQ(ui::text(&w, "Cmdweb1"), "www.swim.example");
    EXPECT_FALSE(ui::isVisible(&w, "Cmdweb2"));

    ui::click(&w, "Cmdweb1");
    EXPECT_EQ(fakes.desktop->addresses, QStringList{"http://www.swim.example"});
    // A web button opens the address without playing a sound, so the count stays 1.
    EXPECT_EQ(fakes.sound->played.size(), 1) << "no sound for a web button";
}

TEST_F(MainWindowTest, SettingsAsTheWindowReadsThem) {
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Tom", "Hill");
    program.addTime("Tom Hill", "Butterfly", 50, "SY", 3301, {2026, 12, 5});
    setControl([](ControlRow& row) {
        row.defaultswimmer = "Ann Lee";
        row.defaultcourse = "SY";
        row.website1 = "http://www.a";   // 12 characters: no button
        row.website2 = "http://www.ab";  // 13: a button with the host
        row.showdistances = false;
        row.soundsoff = true;
    });
    // A swimmer already in state wins over the control row's main swimmer.
    app.state.current_swimmer = "Tom Hill";  // kept over the main swimmer
    FrmMain& w = open();
    EXPECT_TRUE(fakes.sound->played.isEmpty());
    EXPECT_EQ(app.state.sounds_off, -1);
    EXPECT_EQ(ui::text(&w, "Cmbswimmer"), "Tom Hill");
    EXPECT_EQ(app.state.current_swimmer, "Tom Hill");
    EXPECT_TRUE(ui::find<QRadioButton>(&w, "OptSCY")->isChecked());
    EXPECT_EQ(distanceHeadings().first(), "25 yds");
    // Butterfly 50 SY in 3301, shown as 00:33.01, at row 1, column 2, because the stored course SY
    // checks the yards option.
    EXPECT_EQ(cell(1, 2), "00:33.01");
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for Tom Hill");
    EXPECT_TRUE(ui::isVisible(&w, "MSHFlexGrid1"));
    EXPECT_FALSE(ui::isVisible(&w, "Frmdistances"));
    EXPECT_FALSE(ui::isVisible(&w, "Cmdweb1"));
    EXPECT_TRUE(ui::isVisible(&w, "Cmdweb2"));
    EXPECT_EQ(ui::text(&w, "Cmdweb2"), "www.ab");

    // A course none of the three leaves the options as they are.
    ui::click(&w, "Optlc");
    setControl([](ControlRow& row) { row.defaultcourse = "XX"; });
    // Re-reads the control row into the open window without loading it again.
    w.READ_CONTROL();
    EXPECT_TRUE(ui::find<QRadioButton>(&w, "Optlc")->isChecked());
    setControl([](ControlRow& row) { row.defaultcourse = "SC"; });
    w.READ_CONTROL();
    EXPECT_TRUE(ui::find<QRadioButton>(&w, "optsc")->isChecked());
    // SC checks optsc and turns the headings back to metres.
    EXPECT_EQ(distanceHeadings().first(), "25 m");
}

// A favourite's caption takes the room it has, elided when longer, so no
// address widens the window; the click opens the stored address exactly, and
// the tool tip shows it whole, as text.
TEST_F(MainWindowTest, FavouritesKeepTheWindowsWidthAndOpenExactlyTheirAddress) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    // The window's width with no favourites, taken in its own scope before open() replaces that
    // window.
    int bare = 0;
    {
        FrmMain& w = open();
        w.show();
        QApplication::sendPostedEvents();
        bare = w.width();
    }
    // 11 + 38 = 49 characters.
    const QString wide = "http://www." + QString(38, QLatin1Char('W'));  // 49 characters
    const QString huge = "http://www.swim.example/" + QString(70000, QLatin1Char('a'));
    const struct {
        QString web1;
        QString web2;
    } cases[] = {{wide, wide + "M"}, {huge, "http://www.swim.example/?a=1&b=2"}};
    for (const auto& c : cases) {
        setControl([&c](ControlRow& row) {
            row.website1 = c.web1;
            row.website2 = c.web2;
        });
        FrmMain& w = open();
        w.show();
        QApplication::sendPostedEvents();
        // Whatever the address's length, up to 70000 characters, the window keeps the bare width.
        EXPECT_EQ(w.width(), bare) << "the window keeps its width";
        EXPECT_LE(w.width(), 1024);
        for (const char* name : {"Cmdweb1", "Cmdweb2"}) {
            auto* button = ui::find<QPushButton>(&w, name);
            const QRect place(button->mapTo(&w, QPoint()), button->size());
            EXPECT_TRUE(w.rect().contains(place)) << name;
            // U+2026 is the ellipsis that marks an elided caption.
            EXPECT_TRUE(button->text().endsWith(QChar(0x2026)) || button->text().contains("&&"))
                << name << ": elided, or its ampersand shown as itself";
        }
        fakes.desktop->addresses.clear();
        ui::click(&w, "Cmdweb1");
        ui::click(&w, "Cmdweb2");
        // On failure this check prints only its message, not the two lists, which would hold the
        // 70000-character address.
        EXPECT_TRUE(fakes.desktop->addresses == (QStringList{c.web1, c.web2}))
            << "the stored addresses, exactly";
        QTextDocument tip;
        // Read as HTML, so the comparison fails if any part of the address were taken as markup.
        tip.setHtml(ui::find<QWidget>(&w, "Cmdweb2")->toolTip());
        EXPECT_EQ(tip.toPlainText(), c.web2) << "the tip shows the address as it is";
    }
}

TEST_F(MainWindowTest, AWebAddressChangedOutsideTheProgramOpensNothing) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.website1 = "javascript:alert(1)//long"; });
    FrmMain& w = open();
    EXPECT_FALSE(ui::isVisible(&w, "Cmdweb1"));
    EXPECT_FALSE(ui::isVisible(&w, "Cmdweb2"));
    EXPECT_TRUE(fakes.desktop->addresses.isEmpty());
}

TEST_F(MainWindowTest, TheHeaderShowsOnlyTheNamedSwimmersOwnPicture) {
    const QString picture = program.path("ann.jpg");
    QImage image(20, 24, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture));
    program.addSwimmer("Ann", "Lee");
    program.addSwimmer("Tom", "Hill");
    // Tom's picture path names a file never written, as if it had been deleted.
    db.execute("UPDATE swimmers SET image = ? WHERE fullname = 'Ann Lee'", picture);
    db.execute("UPDATE swimmers SET image = ? WHERE fullname = 'Tom Hill'",
               program.path("removed.jpg"));
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();
    EXPECT_TRUE(ui::isVisible(&w, "Image1"));

    ui::pick(&w, "Cmbswimmer", "Tom Hill");
    // A picture file that is not there hides the picture without any message.
    EXPECT_FALSE(ui::isVisible(&w, "Image1")) << "a deleted picture file";
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    // A main swimmer whom no swimmer row names: no picture at all, not the
    // first swimmer's.
    setControl([](ControlRow& row) { row.defaultswimmer = "Gone Swimmer"; });
    // Cleared so the control row's main swimmer is the one shown, not the one left in state.
    app.state.current_swimmer.clear();
    FrmMain& again = open();
    // A name that no swimmer row holds is still shown as the current swimmer.
    EXPECT_EQ(ui::text(&again, "Cmbswimmer"), "Gone Swimmer");
    EXPECT_FALSE(ui::isVisible(&again, "Image1"));
    EXPECT_EQ(ui::text(&again, "txtnumberoftimes"), "0");
}

TEST_F(MainWindowTest, FirstStartInsistsOnASwimmer) {
    int opened = 0;
    fakes.opener->on("FrmCreateSwimmer", [&](Screen& s) {
        if (++opened < 2) return;  // the first time the user just goes back
        ui::type(&s, "TxtFirstnamecre", "Ann");
        ui::type(&s, "txtlastnamecre", "Lee");
        ui::find<QDateEdit>(&s, "DTPickercre")->setDate(QDate(2010, 4, 1));
        ui::click(&s, "Optfemale");
        fakes.messages->answerYes();  // no picture: carry on
        ui::click(&s, "CmdUpdate");
    });
    // Answers the first try-again question; the handler queues the picture answer itself on the
    // second attempt.
    fakes.messages->answerYes();  // try again
    const ControlRow settingsBefore = *read_control(db);
    FrmMain& w = open();
    EXPECT_EQ(fakes.opener->opened, (QStringList{"FrmCreateSwimmer", "FrmCreateSwimmer"}));
    // Notice and question for the first, empty attempt, then the notice again, the picture
    // question and the saved message.
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{kNoSwimmerAtStart, kTryAgain, kNoSwimmerAtStart,
                           "You have not chosen a picture for this swimmer, are you sure you "
                           "want to carry on?",
                           "The new swimmer Ann Lee has been saved."}));
    // waterff.wav plays at start-up, then the menu sound once for each time the create screen
    // opens.
    EXPECT_EQ(fakes.sound->played, (QStringList{"waterff.wav", "Underwater menu popup.wav",
                                                "Underwater menu popup.wav"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(ui::isVisible(&w, "FrmTitle"));
    EXPECT_EQ(ui::items(&w, "Cmbswimmer"), QStringList{"Ann Lee"});
    // The swimmer just created is the one shown; the settings are not touched.
    EXPECT_EQ(ui::text(&w, "Cmbswimmer"), "Ann Lee");
    EXPECT_EQ(app.state.current_swimmer, "Ann Lee");
    EXPECT_EQ(ui::text(&w, "Label4"), "Personal Best Times for Ann Lee");
    EXPECT_EQ(read_control(db)->defaultswimmer, settingsBefore.defaultswimmer);
}

TEST_F(MainWindowTest, FirstStartEndsCleanlyWhenTheUserGivesUp) {
    // No to try again, so load() gives up and the window is never shown.
    fakes.messages->answerNo();
    window = std::make_unique<FrmMain>(app);
    EXPECT_FALSE(window->load());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(fakes.opener->opened, QStringList{"FrmCreateSwimmer"});
    EXPECT_EQ(fakes.messages->texts(), (QStringList{kNoSwimmerAtStart, kTryAgain}));
    // Every answer queued was used, so no question was left unasked.
    EXPECT_TRUE(fakes.messages->allAnswersUsed());
}

TEST_F(MainWindowTest, SwimmersGoneWhileTheSettingsWereOpenAskForOneOrEnd) {
    program.addSwimmer("Ann", "Lee");
    setControl([](ControlRow& row) { row.defaultswimmer = "Ann Lee"; });
    FrmMain& w = open();
    // Every swimmer is deleted while the settings screen is open, so the refresh after it finds
    // none.
    fakes.opener->on("frmmaintaincontrol", [this](Screen&) { db.execute("DELETE FROM swimmers"); });
    fakes.messages->answerNo();
    trigger("mnumaintcontrol");
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{"No swimmers have been set up - please do this.", kTryAgain}));
    EXPECT_EQ(fakes.opener->opened, (QStringList{"frmmaintaincontrol", "FrmCreateSwimmer"}));
    EXPECT_FALSE(w.isVisible()) << "the program ends";
    // Ending the program this way also closes the database.
    EXPECT_FALSE(app.swim_db.isOpen());
}

TEST_F(MainWindowTest, HelpContentsAndPrintingTheScreen) {
    program.addSwimmer("Ann", "Lee");
    FrmMain& w = open();
    ui::click(&w, "Cmdhelp");
    EXPECT_EQ(fakes.help->topics, QList<int>{100});
    trigger("mnuhelpcontents");
    EXPECT_EQ(fakes.help->contents, 1);

    fakes.sound->played.clear();
    trigger("mnuprintthis");
    ASSERT_EQ(fakes.printer->jobs.size(), 1u);
    // The print of the screen is one image on a landscape page, and the job ends.
    EXPECT_EQ(fakes.printer->jobs[0]->orientation, QPageLayout::Landscape);
    EXPECT_EQ(fakes.printer->jobs[0]->images, 1);
    EXPECT_TRUE(fakes.printer->jobs[0]->ended);
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_TRUE(fakes.sound->played.isEmpty());

    // A cancelled job and a failed one give the same message.
    fakes.printer->cancelNext();
    trigger("mnuprintthis");
    fakes.printer->failNext();
    trigger("mnuprintthis");
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{"Print not supported.", "Print not supported."}));
    // Message boxes carry the program's name as their title.
    EXPECT_EQ(fakes.messages->shown[0].title, "Kestrova");
}

// The front screen's statements run on the connection, counted by their text.
struct FrontScreenQueries {
    int bests = 0;
    int counts = 0;
    int latest = 0;
    int totals = 0;
    // Compared as a whole, so one EXPECT_EQ checks all four counts; PrintTo below spells them out
    // on failure.
    bool operator==(const FrontScreenQueries&) const = default;
};

// Found by argument-dependent lookup, which googletest uses to print the struct in a failed
// EXPECT_EQ.
void PrintTo(const FrontScreenQueries& q, std::ostream* out) {
    *out << "bests " << q.bests << ", counts " << q.counts << ", latest " << q.latest << ", totals "
         << q.totals;
}

int countFrontScreenQuery(unsigned, void* context, void* statement, void*) {
    auto& queries = *static_cast<FrontScreenQueries*>(context);
    // sqlite3_sql returns the statement's text as prepared, with its placeholders, so the matching
    // works whatever values were bound.
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    // Checked first, since a best-time query also contains FROM times and could be taken for a
    // count.
    if (sql.contains(QLatin1String("FROM times")) &&
        sql.contains(QLatin1String("ORDER BY totaltimeinseconds, counter LIMIT 1"))) {
        ++queries.bests;
    } else if (sql.startsWith(QLatin1String("SELECT count(*) FROM times"))) {
        ++queries.counts;
    } else if (sql.startsWith(QLatin1String("SELECT max(Date) FROM times"))) {
        ++queries.latest;
    } else if (sql.contains(QLatin1String("FROM diary WHERE fullname"))) {
        ++queries.totals;
    }
    // SQLite ignores the value; 0 is the usual return.
    return 0;
}

TEST_F(MainWindowTest, StartUpAndEachRefreshRunTheFrontScreensQueriesOnce) {
    program.addSwimmer("Ann", "Lee");
    program.addTime("Ann Lee", "Freestyle", 100, "SC", 6500, QDate(2026, 3, 1));
    addSession("Ann Lee", 3000, QDate(2026, 3, 2));
    setControl([](ControlRow& row) {
        row.defaultswimmer = "Ann Lee";
        row.showdistances = true;
    });
    FrontScreenQueries queries;
    // Every statement run on this connection now calls countFrontScreenQuery with a pointer to
    // queries, until the hook is removed at the end.
    sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, &countFrontScreenQuery, &queries);
    // One best-time lookup for each of the 29 events the matrix shows: the
    // "--no event--" cells are not looked up.
    const FrontScreenQueries once{29, 1, 1, 1};

    FrmMain& w = open();
    EXPECT_EQ(queries, once) << "start-up";
    // 6500 is shown as 01:05.00.
    EXPECT_EQ(cell(2, 3), "01:05.00");

    // After a deleted swimmer the header follows the list to the swimmer it
    // shows now.
    struct Case {
        const char* entry;
        std::function<void()> before;
        FrontScreenQueries expected;
    };
    const std::vector<Case> cases = {
        {"mnushowtimes", [] {}, once},
        {"mnucreateswimmer", [this] { createSwimmerOnOpen("Tom", "Hill"); }, once},
        {"mnudeleteswimmer", [] {}, once},
        {"mnuimport", [] {}, once},
        {"mnumaintcontrol", [] {}, once},
    };
    for (const Case& c : cases) {
        // An entry that is switched off is skipped without failing, so only enabled entries are
        // measured.
        if (!action(c.entry)->isEnabled()) continue;
        c.before();
        // Reset before each trigger, so each entry's count stands alone.
        queries = {};
        trigger(c.entry);
        EXPECT_EQ(queries, c.expected) << c.entry;
    }

    queries = {};
    // Emitting activated directly runs the same path as a user picking the first swimmer.
    ui::find<QComboBox>(&w, "Cmbswimmer")->activated(0);
    EXPECT_EQ(queries, once) << "a swimmer picked";
    // Removes the hook before queries goes out of scope, so later statements on the connection
    // never write to a destroyed object.
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
}

}  // namespace
