/*
 * Tests deleting and amending swimmers. delete_swimmer is called directly against the nine tables
 * that carry a fullname, to check which rows go, which stay, the rollback after a failure, and how
 * the main swimmer in the control row moves on. The delete screen is then driven through its
 * buttons and the keyboard, and through the main window, whose shown swimmer must change. The
 * amend screen frmChangepicture is driven for picture choice, club and grade cleanup, birthday and
 * path-length checks, and failed writes. Every test starts from the fixture's three swimmers: two
 * of the user's own, one imported, and Ann as the main swimmer.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "shell/FrmMain.h"
#include "store/ControlRow.h"
#include "store/Swimmers.h"
#include "support/Printing.h"
#include "support/ScreenTest.h"
#include "support/Seeding.h"
#include "swimmerlog/AmendSwimmer.h"
#include "swimmerlog/FrmDeleteSwimmers.h"
#include "swimmerlog/frmChangepicture.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");
const QString kBob = QStringLiteral("Bob O'Ray");
// Zed is added as imported in the fixture, so lists limited to the user's own swimmers leave him
// out.
const QString kZed = QStringLiteral("Zed Other");

// The tables that name a swimmer, in the order they are cleared.
const QStringList kSwimmerTables = {"swimmers", "times",       "diary",
                                    "targets",  "split_times", "split_targets",
                                    "cvdata",   "tridata",     "personaldata"};

class SwimmerUpkeepTest : public ScreenTest {
protected:
    // Each test starts with Ann and Bob as the user's own swimmers, Zed imported, and Ann as the
    // main swimmer in the control row.
    SwimmerUpkeepTest() {
        program.addSwimmer("Ann", "Lee");
        program.addSwimmer("Bob", "O'Ray");
        program.addSwimmer("Zed", "Other", false);  // imported: not one of the user's own
        program.setControl([](ControlRow& row) { row.defaultswimmer = kAnn; });
    }

    // One row in every table besides `swimmers` that names the swimmer.
    void addRowsEverywhere(const QString& who) {
        // times gets its row through addTime; mid(2) skips swimmers and times, and each remaining
        // table gets a row with only fullname set. A name with a swimmer row therefore ends with
        // one row in every table, and a name without one has rows in every table but swimmers.
        program.addTime(who, "Freestyle", 100, "SC", 6500, {2026, 3, 1});
        for (const QString& table : kSwimmerTables.mid(2)) {
            db.execute(QStringLiteral("INSERT INTO %1 (fullname) VALUES (?)").arg(table), who);
        }
    }
    // Counts are kept in kSwimmerTables order, so a failed comparison shows which table kept or
    // lost rows.
    QList<qint64> rowsOf(const QString& who) {
        QList<qint64> counts;
        for (const QString& table : kSwimmerTables) {
            counts << seed::countRows(db, table, "fullname", who);
        }
        return counts;
    }
    // Writes a small solid-colour image under the program's path and returns that path for storing
    // in the image column.
    QString picture(const char* name, const QColor& colour) {
        const QString path = program.path(QString::fromLatin1(name));
        QImage image(12, 16, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Reads one column of the swimmer's row as text. "<no row>" stands for a missing swimmer, so a
    // comparison fails visibly instead of matching an empty value.
    QString stored(const QString& who, const char* column) {
        Statement row =
            db.prepare(QStringLiteral("SELECT %1 FROM swimmers WHERE fullname = ?").arg(column));
        row.bind(1, who);
        return row.next() ? row.text(0) : QStringLiteral("<no row>");
    }
};

// ---------------------------------------------------------------------------
// Deleting a swimmer

TEST_F(SwimmerUpkeepTest, DeletingASwimmerTakesEveryRowThatNamesThemAndNoOther) {
    // Rows for two swimmers, so the test can see that the delete touches one name only.
    addRowsEverywhere(kBob);
    addRowsEverywhere(kAnn);
    const QList<qint64> one(kSwimmerTables.size(), 1);
    ASSERT_EQ(rowsOf(kBob), one);

    // The name is passed in capitals and still removes Bob's rows from every table, so the match
    // ignores case.
    const SwimmerDeletion deletion = delete_swimmer(db, kBob.toUpper());
    EXPECT_EQ(deletion.swimmers, 1);
    EXPECT_EQ(rowsOf(kBob), QList<qint64>(kSwimmerTables.size(), 0));
    EXPECT_EQ(rowsOf(kAnn), one) << "another swimmer's rows stay";
    // Bob was not the main swimmer, so the control row is left as it was.
    EXPECT_FALSE(deletion.mainSwimmerMoved);
    EXPECT_EQ(read_control(db)->defaultswimmer, kAnn);

    EXPECT_EQ(delete_swimmer(db, "Nobody").swimmers, 0) << "not found is not deleted";
    EXPECT_EQ(rowsOf(kAnn), one);
}

// A name with no swimmer row (its rows outlived it, or the row went between
// the listing and the click) goes from the other tables all the same, and the
// main swimmer moves on from it as from any deleted swimmer.
TEST_F(SwimmerUpkeepTest, ANameWithoutASwimmerRowLeavesNoOrphanRows) {
    const QString gone = QStringLiteral("Gus Gone");
    addRowsEverywhere(gone);
    addRowsEverywhere(kAnn);
    // The main swimmer is the missing name, to check that it is replaced even though no swimmer
    // row was deleted.
    program.setControl([&](ControlRow& row) { row.defaultswimmer = gone; });

    const SwimmerDeletion deletion = delete_swimmer(db, gone);
    EXPECT_EQ(deletion.swimmers, 0);
    // rows counts what came out of the other tables: eight, one from each table besides swimmers.
    EXPECT_EQ(deletion.rows, int(kSwimmerTables.size()) - 1);
    EXPECT_EQ(rowsOf(gone), QList<qint64>(kSwimmerTables.size(), 0));
    EXPECT_EQ(rowsOf(kAnn), QList<qint64>(kSwimmerTables.size(), 1));
    EXPECT_TRUE(deletion.mainSwimmerMoved);
    EXPECT_EQ(deletion.replacement, kAnn);
    EXPECT_EQ(read_control(db)->defaultswimmer, kAnn);
}

TEST_F(SwimmerUpkeepTest, AFailureHalfWayLeavesTheSwimmerWhole) {
    addRowsEverywhere(kBob);
    // The eighth table refuses: everything deleted before it comes back.
    db.executeScript(
        "CREATE TEMP TRIGGER refuse_tri BEFORE DELETE ON tridata "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // The DbError escapes delete_swimmer, yet every count is back to one and no transaction is
    // left open, so the deletes made before tridata were rolled back together.
    EXPECT_THROW(delete_swimmer(db, kBob), DbError);
    EXPECT_EQ(rowsOf(kBob), QList<qint64>(kSwimmerTables.size(), 1));
    EXPECT_FALSE(db.inTransaction());

    // The screen says so and still shows the swimmer.
    auto screen = showScreen<FrmDeleteSwimmers>();
    // Show Next moves from Ann to Bob. The same trigger makes the screen's delete fail, and the
    // message carries the database's error text after a newline.
    ui::click(screen.get(), "CmdNextswimmer");
    ASSERT_EQ(ui::text(screen.get(), "txtfullname"), kBob);
    fakes.messages->answerYes();
    ui::click(screen.get(), "Cmddeleteswimmer");
    EXPECT_EQ(fakes.messages->last(), "Error encountered whilst deleting swimmer.\ndisk full");
    EXPECT_EQ(ui::text(screen.get(), "txtfullname"), kBob);
    EXPECT_EQ(rowsOf(kBob), QList<qint64>(kSwimmerTables.size(), 1));
}

TEST_F(SwimmerUpkeepTest, TheMainSwimmerMovesOnToARemainingOwnSwimmer) {
    struct Case {
        const char* what;
        QString main;  // the settings' main swimmer before
        QString deleted;
        QString replacement;
        QString mainAfter;
    };
    // The third case shows that an imported main swimmer is kept even though a replacement is
    // still returned. The fourth shows that the main swimmer matches the deleted name whatever its
    // capitals.
    const Case cases[] = {
        {"the main swimmer", kAnn, kAnn, kBob, kBob},
        {"another swimmer", kAnn, kBob, kAnn, kAnn},
        {"an imported main swimmer stays", kZed, kBob, kAnn, kZed},
        {"the main swimmer, named in other capitals", "ANN LEE", kAnn, kBob, kBob},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh TestProgram for each case gives each deletion its own database with the same
        // three swimmers.
        TestProgram fresh;
        fresh.addSwimmer("Ann", "Lee");
        fresh.addSwimmer("Bob", "O'Ray");
        fresh.addSwimmer("Zed", "Other", false);
        fresh.setControl([&](ControlRow& row) { row.defaultswimmer = c.main; });
        const SwimmerDeletion deletion = delete_swimmer(fresh.db(), c.deleted);
        EXPECT_EQ(deletion.replacement, c.replacement);
        EXPECT_EQ(read_control(fresh.db())->defaultswimmer, c.mainAfter);
    }
    // The last of the user's own swimmers: nobody stands in.
    delete_swimmer(db, kBob);
    const SwimmerDeletion last = delete_swimmer(db, kAnn);
    EXPECT_TRUE(last.replacement.isEmpty());
    EXPECT_TRUE(last.mainSwimmerMoved);
    EXPECT_EQ(read_control(db)->defaultswimmer, QString());
}

TEST_F(SwimmerUpkeepTest, TheDeleteScreenBrowsesEverySwimmerAndAsksFirst) {
    // Rows for Zed, so deleting an imported swimmer can be checked table by table.
    addRowsEverywhere(kZed);
    auto screen = showScreen<FrmDeleteSwimmers>();
    EXPECT_EQ(screen->windowTitle(), "Delete a swimmer.");
    EXPECT_EQ(ui::text(screen.get(), "StatusBardelswimPanel1"), "Use Show Next button to scroll.");
    EXPECT_EQ(ui::text(screen.get(), "txtfullname"), kAnn);
    // The screen opens on Ann, the main swimmer, with the main-swimmer box ticked.
    EXPECT_TRUE(ui::find<QCheckBox>(screen.get(), "chkmainswimmer")->isChecked());
    // Two steps reach Zed, so the browse order here is Ann, Bob, Zed.
    ui::click(screen.get(), "CmdNextswimmer");
    ui::click(screen.get(), "CmdNextswimmer");
    ASSERT_EQ(ui::text(screen.get(), "txtfullname"), kZed) << "an imported swimmer is listed";

    fakes.messages->answerNo();
    ui::click(screen.get(), "Cmddeleteswimmer");
    EXPECT_EQ(fakes.messages->shown[0].text, "Are you sure you want to delete this swimmer ?");
    EXPECT_EQ(fakes.messages->shown[0].title, "Confirm deletion.");
    EXPECT_TRUE(fakes.messages->shown[0].defaultNo) << "Return never starts a delete";
    EXPECT_EQ(fakes.messages->last(), "Deletion cancelled.");
    EXPECT_EQ(rowsOf(kZed), QList<qint64>(kSwimmerTables.size(), 1));

    fakes.messages->clear();
    fakes.messages->answerYes();
    ui::click(screen.get(), "Cmddeleteswimmer");
    EXPECT_EQ(fakes.messages->texts().last(), "Swimmer Zed Other has been deleted.");
    EXPECT_EQ(rowsOf(kZed), QList<qint64>(kSwimmerTables.size(), 0));
    EXPECT_EQ(ui::text(screen.get(), "txtfullname"), kAnn) << "the first remaining swimmer";

    // Deleting the last swimmers leaves an empty screen with nothing to delete.
    for (int i = 0; i < 2; ++i) {
        // Two more Yes answers delete Ann and then Bob, leaving no swimmer.
        fakes.messages->answerYes();
        ui::click(screen.get(), "Cmddeleteswimmer");
    }
    EXPECT_EQ(fakes.messages->texts().mid(fakes.messages->texts().size() - 2),
              (QStringList{"Swimmer Bob O'Ray has been deleted.", "No more swimmers."}));
    EXPECT_EQ(ui::text(screen.get(), "txtfullname"), "");
    EXPECT_FALSE(ui::find<QCheckBox>(screen.get(), "chkmainswimmer")->isChecked());
    // With no swimmer left, Delete is disabled and Show Next reports the empty file.
    EXPECT_FALSE(ui::isEnabled(screen.get(), "Cmddeleteswimmer"));
    ui::click(screen.get(), "CmdNextswimmer");
    EXPECT_EQ(fakes.messages->last(), "No more swimmers on file.");
}

// From the keyboard the delete screen opens on Show Next and comes back there
// after a deletion, so that Return looks at the next swimmer and never asks
// for another delete.
TEST_F(SwimmerUpkeepTest, TheDeleteScreenKeepsTheFocusOnShowNext) {
    auto screen = showActiveScreen<FrmDeleteSwimmers>();
    QWidget* s = screen.get();
    EXPECT_EQ(ui::focused(), "CmdNextswimmer");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return on Show Next steps from Ann to Bob.
    ASSERT_EQ(ui::text(s, "txtfullname"), "Bob O'Ray");
    fakes.messages->answerYes();
    ui::keyIn(s, "Cmddeleteswimmer", Qt::Key_Return);
    EXPECT_EQ(fakes.messages->last(), "Swimmer Bob O'Ray has been deleted.");
    EXPECT_EQ(ui::focused(), "CmdNextswimmer");
    fakes.messages->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(fakes.messages->shown.isEmpty()) << "no question, no deletion";
    // Zed follows Bob's place in the browse order.
    EXPECT_EQ(ui::text(s, "txtfullname"), kZed);
}

TEST_F(SwimmerUpkeepTest, DeletingTheShownMainSwimmerMovesTheMainWindowOn) {
    addRowsEverywhere(kAnn);
    // Bob gets a diary distance, so the total the main window shows after the switch is Bob's
    // 3,000 and not Ann's.
    db.execute(
        "INSERT INTO diary (fullname, distance, Date, Month, year) VALUES (?, 3000, ?, 12, "
        "2026)",
        kBob, QDate(2026, 12, 2));
    // Ann's stored picture makes the main window show Image1 before the deletion.
    const QString annPicture = picture("ann.bmp", Qt::blue);
    db.execute("UPDATE swimmers SET image = ? WHERE fullname = ?", annPicture, kAnn);
    app.state.current_swimmer = kAnn;
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    ASSERT_TRUE(ui::isVisible(&window, "Image1"));
    ASSERT_EQ(ui::text(&window, "txtnumberoftimes"), "1");

    // The fake opener runs this when the delete screen opens. It deletes the screen's first
    // swimmer, Ann, then quits.
    fakes.opener->on("FrmDeleteSwimmers", [&](Screen& s) {
        fakes.messages->answerYes();
        ui::click(&s, "Cmddeleteswimmer");
        EXPECT_EQ(app.state.current_swimmer, kBob) << "no screen files data under Ann any more";
        ui::click(&s, "CmdQuitSwimmers");
    });
    window.findChild<QAction*>("mnudeleteswimmer")->trigger();
    // Runs queued events before the main window's state is read.
    QApplication::processEvents();

    EXPECT_EQ(fakes.sound->played.last(), "boo.wav");
    EXPECT_EQ(read_control(db)->defaultswimmer, kBob);
    EXPECT_EQ(ui::items(&window, "Cmbswimmer"), (QStringList{kBob, kZed}));
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kBob);
    EXPECT_EQ(ui::text(&window, "Label4"), "Personal Best Times for " + kBob);
    EXPECT_FALSE(ui::isVisible(&window, "Image1")) << "Ann's picture went with her";
    EXPECT_EQ(ui::text(&window, "txtnumberoftimes"), "0");
    // The distance shows with a thousands separator and comes from Bob's diary row.
    EXPECT_EQ(ui::text(&window, "lbltotdist"), "3,000");
}

// ---------------------------------------------------------------------------
// Amending a swimmer

TEST_F(SwimmerUpkeepTest, AmendingThePictureAndTheClubOfTheSwimmerShown) {
    // Bob starts with a club, a grade and a picture, so each can be seen to change or clear.
    db.execute("UPDATE swimmers SET Club = 'Leeds', Grade = 'B', image = ? WHERE fullname = ?",
               picture("old.bmp", Qt::red), kBob);
    app.state.current_swimmer = kBob;
    auto screen = showActiveScreen<frmChangepicture>();
    frmChangepicture* s = screen.get();
    EXPECT_EQ(s->windowTitle(), "Amend Swimmer.");
    EXPECT_EQ(ui::items(s, "CmbSwimmer"), (QStringList{kAnn, kBob})) << "the user's own only";
    EXPECT_EQ(ui::text(s, "CmbSwimmer"), kBob) << "the swimmer shown is chosen at once";
    EXPECT_EQ(ui::text(s, "Txtclub"), "Leeds");
    EXPECT_EQ(ui::text(s, "Txtnewclub"), "Leeds");
    // The birthday is shown day first, while the stored column uses year-month-day, as the check
    // after the save shows.
    EXPECT_EQ(ui::text(s, "txtdateofbirth"), "01/05/2010");
    EXPECT_TRUE(ui::isVisible(s, "Image1"));
    EXPECT_FALSE(ui::isVisible(s, "imgblank"));
    EXPECT_FALSE(ui::isNextStep(s, "cmdupdate"));
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "cmdpicture"));

    const QString newPicture = picture("new.bmp", Qt::green);
    // The fake file dialog returns the new picture. Choosing it fills txtnewpic and makes Update
    // the next step, with the focus on it.
    fakes.files->answer(newPicture);
    ui::click(s, "cmdpicture");
    EXPECT_EQ(fakes.files->requests.last().title, "Select a new Picture for this swimmer.");
    EXPECT_EQ(ui::text(s, "txtnewpic"), newPicture);
    EXPECT_TRUE(ui::isNextStep(s, "cmdupdate"));
    EXPECT_EQ(s->focusWidget(), ui::find<QWidget>(s, "cmdupdate"));
    ui::type(s, "Txtnewclub", "  City, of Leeds  ");  // the comma is refused
    ui::type(s, "Txtnewgrade", "   ");
    ui::click(s, "cmdupdate");

    EXPECT_EQ(fakes.messages->texts(), QStringList{"Swimmer's new details have been saved."});
    // A successful save closes the screen.
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(stored(kBob, "image"), newPicture);
    EXPECT_EQ(stored(kBob, "Club"), "City of Leeds") << "without the blanks around it";
    EXPECT_EQ(stored(kBob, "Grade"), "") << "blanks alone are no grade";
    EXPECT_EQ(stored(kBob, "Dateofbirth"), "2010-05-01");
    EXPECT_EQ(stored(kBob, "fullname"), kBob);
    EXPECT_EQ(stored(kAnn, "image"), "None") << "nobody else changes";
}

TEST_F(SwimmerUpkeepTest, APictureThatCannotBeUsedIsNotTaken) {
    app.state.current_swimmer = kAnn;
    auto screen = showScreen<frmChangepicture>();
    frmChangepicture* s = screen.get();
    EXPECT_TRUE(ui::isVisible(s, "imgblank")) << "the placeholder for \"None\"";

    // The file has a picture extension but text content. Choosing it is refused with a message
    // that starts with a fixed prefix.
    const QString notAPicture = program.path("notes.jpg");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    fakes.files->answer(notAPicture);
    ui::click(s, "cmdpicture");
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().startsWith("This picture cannot be used: "));
    EXPECT_EQ(ui::text(s, "txtnewpic"), "None") << "the earlier choice stands";

    // A path too long for the column is refused as it is picked.
    const QString longPath = program.path(QString(101, QLatin1Char('p')) + ".bmp");
    // 101 'p's plus ".bmp" under the program path exceed kMaxPicturePath. This is checked before
    // the image is written, so the case really is over the limit.
    ASSERT_GT(longPath.size(), kMaxPicturePath);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(longPath));
    fakes.files->answer(longPath);
    ui::click(s, "cmdpicture");
    EXPECT_EQ(fakes.messages->last(), kPicturePathTooLong);
    // The refusal also disables Update, and the stored image stays "None".
    EXPECT_FALSE(ui::isEnabled(s, "cmdupdate"));
    EXPECT_EQ(stored(kAnn, "image"), "None");
}

TEST_F(SwimmerUpkeepTest, SaveChecksTheBirthdayAndThePathAgain) {
    // check_amendment flags a 101-character path as too long but not a 100-character one.
    EXPECT_EQ(check_amendment(QString(100, 'a'), {2010, 1, 1}, {2026, 12, 14}).pathTooLong, false);
    EXPECT_EQ(check_amendment(QString(101, 'a'), {2010, 1, 1}, {2026, 12, 14}).pathTooLong, true);

    app.state.current_swimmer = kAnn;
    auto screen = showActiveScreen<frmChangepicture>();
    frmChangepicture* s = screen.get();
    auto* birthday = ui::find<QDateEdit>(s, "DTPickercre");
    // A birthday equal to today is refused, and the focus returns to the birthday picker.
    birthday->setDate(fakes.clock->todayValue);
    ui::click(s, "cmdupdate");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Your swimmer has todays date as a birthday, please enter the correct "
                          "birthday."});
    EXPECT_EQ(s->focusWidget(), birthday);
    // This birthday gives an age of 81 years in the warning, and nothing is saved.
    birthday->setDate({1945, 12, 13});
    ui::click(s, "cmdupdate");
    EXPECT_EQ(fakes.messages->last(),
              "The age of your swimmer may be wrong - 81 years. Please check.");
    EXPECT_EQ(stored(kAnn, "Dateofbirth"), "2010-05-01") << "nothing written";

    // A stored path too long for the column fails the Save once the birthday
    // passes, and Save waits for a new picture.
    db.execute("UPDATE swimmers SET image = ? WHERE fullname = ?", QString(101, 'p'), kAnn);
    // Picking Ann again reloads her row, so the screen now holds the over-long stored path.
    ui::pick(s, "CmbSwimmer", kAnn);
    birthday->setDate({2011, 2, 3});
    fakes.messages->clear();
    ui::click(s, "cmdupdate");
    // The path message comes first, then the failure message; txtnewpic is emptied and Update
    // disabled.
    EXPECT_EQ(fakes.messages->texts(),
              (QStringList{kPicturePathTooLong, "Saving new details has failed."}));
    EXPECT_FALSE(ui::isEnabled(s, "cmdupdate"));
    EXPECT_EQ(ui::text(s, "txtnewpic"), "");
    EXPECT_EQ(stored(kAnn, "Dateofbirth"), "2010-05-01");
    EXPECT_TRUE(s->isVisible());
}

TEST_F(SwimmerUpkeepTest, OnlyTheSwimmerShownIsChosenAndOnlyIfTheyAreTheUsersOwn) {
    // Both an imported swimmer and no swimmer as the shown swimmer leave the combo empty.
    for (const QString& shown : {kZed, QString()}) {
        app.state.current_swimmer = shown;
        auto screen = showScreen<frmChangepicture>();
        EXPECT_EQ(ui::text(screen.get(), "CmbSwimmer"), "") << "no fall-back to the main swimmer";
        EXPECT_FALSE(ui::isEnabled(screen.get(), "cmdupdate"));
        EXPECT_FALSE(ui::isEnabled(screen.get(), "cmdpicture"));
        EXPECT_EQ(screen->focusWidget(), ui::find<QWidget>(screen.get(), "CmbSwimmer"))
            << "a swimmer is picked first";
        EXPECT_EQ(ui::text(screen.get(), "StatusBarchangepicturePanel1"),
                  "Select a swimmer and then amend the required details.");
    }
    // Picking a swimmer chooses them, and the program shows them afterwards.
    auto screen = showScreen<frmChangepicture>();
    ui::pick(screen.get(), "CmbSwimmer", kBob);
    // Picking a swimmer also sets the app-wide current swimmer.
    EXPECT_EQ(app.state.current_swimmer, kBob);
    EXPECT_TRUE(ui::isEnabled(screen.get(), "cmdupdate"));
}

TEST_F(SwimmerUpkeepTest, AClickOnTheMainWindowsPictureAmendsTheSwimmerShown) {
    db.execute("UPDATE swimmers SET image = ? WHERE fullname = ?", picture("bob.bmp", Qt::blue),
               kBob);
    FrmMain window(app);
    ASSERT_TRUE(window.load());
    ui::pick(&window, "Cmbswimmer", kBob);
    // current_swimmer is cleared after the pick, so the Bob expected in the amend screen comes
    // through the picture click and not from a value left in app state.
    app.state.current_swimmer.clear();
    fakes.sound->played.clear();
    fakes.opener->on("frmChangepicture", [&](Screen& s) {
        EXPECT_EQ(ui::text(&s, "CmbSwimmer"), kBob);
        ui::type(&s, "Txtnewgrade", "Elite");
        ui::click(&s, "cmdupdate");
    });
    // A left click on the picture label opens only the amend screen and plays no sound.
    QTest::mouseClick(ui::find<QLabel>(&window, "Image1"), Qt::LeftButton);
    EXPECT_EQ(fakes.opener->opened, QStringList{"frmChangepicture"});
    EXPECT_TRUE(fakes.sound->played.isEmpty()) << "no sound from the picture";
    EXPECT_EQ(stored(kBob, "Grade"), "Elite");
    EXPECT_EQ(ui::text(&window, "Cmbswimmer"), kBob);
}

TEST_F(SwimmerUpkeepTest, AFailedWriteIsReportedAndNothingChanges) {
    // The temporary trigger aborts every update of swimmers, so the save must fail.
    db.executeScript(
        "CREATE TEMP TRIGGER refuse_update BEFORE UPDATE ON swimmers "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    app.state.current_swimmer = kAnn;
    auto screen = showScreen<frmChangepicture>();
    ui::type(screen.get(), "Txtnewclub", "Leeds");
    ui::click(screen.get(), "cmdupdate");
    // The failure message carries the database text after a newline. The screen stays open with
    // Update disabled, and the club stays empty.
    EXPECT_EQ(fakes.messages->texts(), QStringList{"Saving new details has failed.\ndisk full"});
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(ui::isEnabled(screen.get(), "cmdupdate"));
    EXPECT_EQ(stored(kAnn, "Club"), "");
}

}  // namespace
