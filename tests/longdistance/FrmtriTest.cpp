/*
 * Drives the long-distance swim screen `frmtri` the way a user would, through the
 * `TriLogScreenTest` fixture, which supplies a database (`db`), faked message boxes
 * (`fakes.messages`) and helpers that open the screen, type into and read its boxes, press Tab and
 * open rows of its list. Each test seeds swims directly with `add_tri_session`, works the screen's
 * widgets by object name, then checks three things: the messages shown, the boxes and list, and
 * the rows `list_tri_sessions` reads back for the swim leg. The distance tests share one rule:
 * metres, kilometres and miles are three views of one distance, and filling or leaving one
 * rewrites the other two. The focus tests pin which control holds the focus after each Save,
 * refusal, pick and delete.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

#include "common/Dates.h"
#include "common/Distances.h"
#include "longdistance/frmtri.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/TriLogScreenTest.h"

namespace {

// Full names as the swimmer list shows them, first name then last name; `kBob` carries an
// apostrophe through the list and the stored rows.
const QString kAnn = QStringLiteral("Ann Lee");
const QString kBob = QStringLiteral("Bob O'Ray");

// Each test gets a fresh screen from `open()`, with Ann as the default swimmer. Zed is added with
// the third argument false, and the first test expects him to be left out of the swimmer list.
class FrmtriTest : public TriLogScreenTest<frmtri> {
protected:
    FrmtriTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("O'Ray"));
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
        // The default swimmer is picked only when it is one of the listed swimmers; the first test
        // changes it to Zed to show the list then waits for a pick.
        program.setControl([](ControlRow& row) { row.defaultswimmer = kAnn; });
    }

    // A real mouse press on the button. Unlike `ui::click`, it moves the focus off the box being
    // typed in first, so that box's leave check runs before the click lands.
    static void mouseClick(QWidget* screen, const char* name) {
        ui::mouseClick(screen, QString::fromLatin1(name));
    }

    // Stores one swim of an hour (3600 seconds) straight into the database and returns its
    // `triid`, so tests can tell afterwards which row a Save amended or a Delete removed.
    qint64 addSwim(const QString& name, const QDate& date, double metres,
                   const QString& note = {}) {
        TriSession swim = seed::swim(name, date, metres, 3600);
        swim.note = note;
        return add_tri_session(db, swim);
    }
};

TEST_F(FrmtriTest, OpensWithTheUsersOwnSwimmersAndTheDefaultOnlyWhenListed) {
    {
        auto screen = open();
        EXPECT_EQ(ui::items(screen.get(), "CmbSwimmer"), QStringList({kAnn, kBob}));
        EXPECT_EQ(box(screen.get(), "CmbSwimmer"), kAnn);
        EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(screen.get(), "Cmdgetdata")));
        EXPECT_FALSE(ui::isVisible(screen.get(), "Cmddelete"));
        EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Create mode"));
        // The pool lengths in the order the screen lists them; none is picked at first, so typed
        // lengths convert to 0 until one is chosen.
        EXPECT_EQ(ui::items(screen.get(), "cmbpoollength"),
                  QStringList({"25 M", "50 M", "33 M", "33.3 M", "25 Yrds", "50 Yrds", "33 Yrds"}));
        EXPECT_EQ(box(screen.get(), "cmbpoollength"), QString());
        QAbstractItemModel* listed = list(screen.get())->model();
        // Column 1 is the metres column; its heading and all six columns exist on an empty list.
        EXPECT_EQ(listed->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Distance(m)"))
            << "the list shows its headings before anything is listed";
        EXPECT_EQ(listed->columnCount(), 6);
    }
    program.setControl([](ControlRow& row) {
        row.defaultswimmer = QStringLiteral("Zed Other");  // not one of the user's own
    });
    auto screen = open();
    // Zed is not in the list, so the default is ignored and Save must refuse to store a swim
    // without a swimmer.
    EXPECT_EQ(box(screen.get(), "CmbSwimmer"), QString());
    typeIn(screen.get(), "txtdistswum", "1000");
    typeIn(screen.get(), "txtmins", "30");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("You must select a swimmer."));
    EXPECT_TRUE(list_tri_sessions(db, QStringLiteral("Zed Other"), kSwimLeg).isEmpty());
}

TEST_F(FrmtriTest, LengthsOfAPoolFillTheThreeBoxes) {
    struct Case {
        const char* pool;
        const char* lengths;
        const char* metres;
        const char* km;
        const char* miles;
    };
    // Metres are lengths times the pool length: 40 × 25 = 1000, 40 × 33.3 = 1332. For yards the
    // screen counts 23 metres a length, so 40 lengths give 920. Three lengths of 33.3 show 100,
    // not 99.9. Miles are kilometres / 1.6093, so 1 km shows 0.621388181196794. With no pool
    // picked every box shows 0.
    const Case cases[] = {
        {"25 M", "40", "1000", "1", "0.621388181196794"},
        {"25 Yrds", "40", "920", "0.92", "0.57167712670105"},
        {"33.3 M", "40", "1332", "1.332", "0.827689057354129"},
        {"33.3 M", "3", "100", "0.1", "0.0621388181196794"},
        {nullptr, "40", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        auto screen = open();
        if (c.pool) ui::pick(screen.get(), "cmbpoollength", QString::fromLatin1(c.pool));
        typeIn(screen.get(), "txtLENGTHS", QString::fromLatin1(c.lengths));
        EXPECT_EQ(box(screen.get(), "txtdistswum"), QString::fromLatin1(c.metres)) << c.lengths;
        EXPECT_EQ(box(screen.get(), "Txtkliks"), QString::fromLatin1(c.km));
        EXPECT_EQ(box(screen.get(), "txtmiles"), QString::fromLatin1(c.miles));
    }
    auto screen = open();
    ui::pick(screen.get(), "cmbpoollength", "50 M");
    typeIn(screen.get(), "txtLENGTHS", "7");
    // The up arrow counts from the typed 7 to 8, and the distance follows: 8 × 50 = 400 metres.
    ui::click(screen.get(), "UpDown1Up");
    EXPECT_EQ(box(screen.get(), "txtLENGTHS"), QStringLiteral("8")) << "from the typed number";
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QStringLiteral("400"));
    typeIn(screen.get(), "txtLENGTHS", "4");
    // Backspace removes the only digit left, so the lengths box is empty; the converted boxes then
    // show 0 rather than going blank, unlike Clear below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);  // emptied by hand
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QStringLiteral("0"));
    ui::click(screen.get(), "cmdclear");
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QString()) << "Clear leaves every box empty";
    EXPECT_EQ(box(screen.get(), "txtmiles"), QString());
}

// A pick of the pool list converts the lengths again, also a pick of the pool
// already chosen: it replaces a distance typed since.
TEST_F(FrmtriTest, PickingThePoolAgainConvertsTheLengthsAgain) {
    auto screen = open();
    ui::pick(screen.get(), "cmbpoollength", "25 M");
    typeIn(screen.get(), "txtLENGTHS", "40");
    // Typing 2 km and leaving the box turns the metres into 2000, replacing the 1000 the 40
    // lengths had given.
    typeIn(screen.get(), "Txtkliks", "2");
    tab();
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QStringLiteral("2000"));
    // Picking the pool already chosen still converts again from the 40 lengths, so the typed
    // kilometres are overwritten.
    ui::pick(screen.get(), "cmbpoollength", "25 M");
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QStringLiteral("1000"));
    EXPECT_EQ(box(screen.get(), "Txtkliks"), QStringLiteral("1"));
}

TEST_F(FrmtriTest, LeavingADistanceBoxFillsTheOthersOrRefusesTheValue) {
    struct Case {
        const char* name;
        const char* typed;
        const char* message;  // nullptr when accepted
        const char* metres;
        const char* km;
        const char* miles;
    };
    // The bounds are 100 km, 60 miles and 100000 metres. Each bound itself is accepted, and
    // anything above it is refused. A refusal shows its message and leaves all three boxes empty.
    // An accepted value fills the other two: 60 miles × 1609.3 = 96558 metres, and 100 km = 100 /
    // 1.6093 = 62.1388181196794 miles.
    const Case cases[] = {
        {"Txtkliks", "100", nullptr, "100000", "100", "62.1388181196794"},
        {"Txtkliks", "100.5", "Please enter a distance less than 100 KM's", "", "", ""},
        {"txtmiles", "60", nullptr, "96558", "96.558", "60"},
        {"txtmiles", "60.5", "Please enter a milage less than 60.00", "", "", ""},
        {"txtdistswum", "100000", nullptr, "100000", "100", "62.1388181196794"},
        {"txtdistswum", "100001", "Please enter a distance less than 100 KM", "", "", ""},
        {"txtdistswum", "100", nullptr, "100", "0.1", "0.0621388181196794"},
    };
    for (const Case& c : cases) {
        auto screen = open();
        fakes.messages->clear();
        typeIn(screen.get(), c.name, QString::fromLatin1(c.typed));
        tab();
        if (c.message) {
            EXPECT_EQ(fakes.messages->last(), QString::fromLatin1(c.message));
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.name))
                << "the focus stays in the refused box";
        } else {
            EXPECT_TRUE(fakes.messages->shown.isEmpty()) << c.typed;
        }
        EXPECT_EQ(box(screen.get(), "txtdistswum"), QString::fromLatin1(c.metres)) << c.typed;
        EXPECT_EQ(box(screen.get(), "Txtkliks"), QString::fromLatin1(c.km)) << c.typed;
        EXPECT_EQ(box(screen.get(), "txtmiles"), QString::fromLatin1(c.miles)) << c.typed;
    }
}

// A distance the screen converted itself is not checked as if the user had
// typed it, neither as its box is left nor at Save: 100 km are 62.14 miles,
// above the 60 a typed mileage may be. No save stores 0 miles beside metres.
TEST_F(FrmtriTest, AConvertedDistanceIsNotCheckedAsIfTypedAndNoUnitIsStoredAsZero) {
    // 100 km come to about 62.14 miles, above the 60 a typed mileage may be, so only the screen
    // itself can have put that figure in the miles box.
    const double miles = 100 / kKilometresPerMile;
    auto screen = open();
    typeIn(screen.get(), "Txtkliks", "100");
    tab();
    // Leaving a miles box the screen filled runs no mileage check; if it did, the Save below would
    // be refused.
    tab();  // through the miles box the screen filled
    typeIn(screen.get(), "txthrs", "2");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Swim Data saved."}));
    QVector<TriSession> swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 1);
    EXPECT_EQ(swims[0].metres, 100000);
    EXPECT_EQ(swims[0].kilometres, 100);
    EXPECT_NEAR(swims[0].miles, miles, 1e-9);

    // The stored swim over 60 miles is amended, its note only.
    fakes.messages->clear();
    // The only row; Save here amends it without checking its stored 62-odd miles against the typed
    // bound.
    openRow(screen.get(), 0);
    typeIn(screen.get(), "Txtnote", "choppy");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Swim data has been amended and saved."}));
    swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 1);
    EXPECT_EQ(swims[0].note, QStringLiteral("choppy"));
    EXPECT_NEAR(swims[0].miles, miles, 1e-9);

    // A mileage typed over the bound is refused and emptied; the save then
    // stores the miles of the distance the other boxes hold.
    fakes.messages->clear();
    typeIn(screen.get(), "Txtkliks", "100");
    tab();
    // 62.5 is typed over the bound: the box is refused and emptied, but the kilometres still hold
    // 100, and Save derives the miles from them instead of storing 0.
    typeIn(screen.get(), "txtmiles", "62.5");
    tab();
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Please enter a milage less than 60.00"}));
    EXPECT_EQ(box(screen.get(), "txtmiles"), QString());
    typeIn(screen.get(), "txthrs", "3");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Swim Data saved."));
    swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 2);
    for (const TriSession& swim : swims) EXPECT_NEAR(swim.miles, miles, 1e-9);
}

TEST_F(FrmtriTest, ARefusedBoxEndsTheClickThatLeftItAndSaveChecksAgain) {
    auto screen = open();
    typeIn(screen.get(), "txtdistswum", "1000");
    typeIn(screen.get(), "txtmins", "30");
    // 49 is above the 48-hour bound; the mouse click on Save takes the focus from this box, and
    // the refusal must also stop that click's Save.
    typeIn(screen.get(), "txthrs", "49");
    mouseClick(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Please enter less than 48 hours"}));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kSwimLeg).isEmpty()) << "the click stored nothing";
    // The refusal must not leave Save drawn pressed down.
    EXPECT_FALSE(ui::find<QAbstractButton>(screen.get(), "CmdUpdate")->isDown());

    // A value that never left its box (Save pressed with Alt+S) is checked by
    // Save itself.
    fakes.messages->clear();
    // The focus stays in the seconds box, so no leave check runs; Alt+S presses Save, which must
    // find the 75 seconds itself.
    typeIn(screen.get(), "txtsecs", "75");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(fakes.messages->texts(), QStringList({"Please enter less than 60 seconds"}));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kSwimLeg).isEmpty());
}

// A refused Save says why, stores nothing and leaves the focus on the control
// at fault, however far from it the user pressed Save.
TEST_F(FrmtriTest, ARefusedSaveFocusesTheControlAtFault) {
    // Each case breaks one rule and expects one message and the control that should get the focus.
    // The swimmer case clears the pick instead of typing anything.
    const struct {
        bool swimmer;     // false: the list waits for a pick
        int daysAhead;    // the date after today
        QString metres;   // typed in the metres box
        QString minutes;  // typed in the minutes box
        QString message;
        QString focus;
    } cases[] = {
        {false, 0, "1000", "30", "You must select a swimmer.", "CmbSwimmer"},
        {true, 1, "1000", "30", "The date for the swim cannot be in the future.", "DTPicker"},
        {true, 0, "", "30", "No distance data has been entered", "txtdistswum"},
        {true, 0, "1000", "", "No time has been entered", "txtmins"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        auto screen = open();
        if (!c.swimmer) ui::find<QComboBox>(screen.get(), "CmbSwimmer")->setCurrentIndex(-1);
        // The cases take the date in the code as today, so one day ahead makes it a future swim.
        ui::typeDate(screen.get(), "DTPicker", QDate(2026, 12, 14).addDays(c.daysAhead));
        if (!c.metres.isEmpty()) typeIn(screen.get(), "txtdistswum", c.metres);
        if (!c.minutes.isEmpty()) typeIn(screen.get(), "txtmins", c.minutes);
        fakes.messages->clear();
        // Return on the focused Save button presses it from wherever the fault lies.
        ui::keyIn(screen.get(), "CmdUpdate", Qt::Key_Return);
        EXPECT_EQ(fakes.messages->texts(), QStringList{c.message});
        EXPECT_EQ(ui::focused(), c.focus);
        EXPECT_TRUE(list_tri_sessions(db, kAnn, kSwimLeg).isEmpty());
    }
}

TEST_F(FrmtriTest, SaveStoresTheSwimAsShownThenListsItNewestFirst) {
    // A swim dated later than the one saved below, so the newest-first list puts the new one
    // second.
    addSwim(kAnn, QDate(2026, 3, 1), 2000);
    auto screen = open();
    ui::find<QDateEdit>(screen.get(), "DTPicker")->setDate(QDate(2010, 1, 1));
    typeIn(screen.get(), "Txtkliks", "2.5");
    tab();
    typeIn(screen.get(), "txthrs", "1");
    typeIn(screen.get(), "txtmins", "5");
    // The note is stored with its comma removed, as the check at the end shows.
    typeIn(screen.get(), "Txtnote", "Lake, calm");  // the comma is dropped
    // Runs when the save message shows, before the boxes are cleared: the hours and seconds have
    // been padded to two digits by then.
    fakes.messages->onNextOk([&](const QString&) {
        EXPECT_EQ(box(screen.get(), "txthrs"), QStringLiteral("01"));
        EXPECT_EQ(box(screen.get(), "txtsecs"), QStringLiteral("00"));
    });
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->texts(), QStringList({"New Swim Data saved."}));
    EXPECT_EQ(box(screen.get(), "StatusBarmpdPanel1"),
              QStringLiteral("New Swim Data has been saved. "));
    EXPECT_EQ(box(screen.get(), "txthrs"), QString()) << "cleared after the save";

    const QVector<TriSession> swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 2);
    // The list is newest first, so the swim saved with the older date comes second.
    const TriSession& swim = swims[1];
    EXPECT_EQ(swim.logdate, QDate(2010, 1, 1));
    EXPECT_EQ(swim.metres, 2500);
    EXPECT_EQ(swim.kilometres, 2.5);
    // The miles are stored as the box showed them, rounded by `decimal_text`, not as the full
    // quotient.
    EXPECT_EQ(swim.miles, decimal_text(2.5 / 1.6093).toDouble()) << "as the box showed it";
    // One hour and five minutes: 3600 + 5 × 60 = 3900 seconds, written as 01:05.00.
    EXPECT_EQ(swim.seconds, 3900);
    EXPECT_EQ(swim.time_text, QStringLiteral("01:05.00"));
    EXPECT_EQ(swim.note, QStringLiteral("Lake calm"));
    Statement q = db.prepare(QStringLiteral(
        "SELECT weeknum, year, absweek, absmonth, route IS NULL, avhr IS NULL FROM tridata "
        "WHERE triid = ?"));
    q.bind(1, swim.triid);
    ASSERT_TRUE(q.next());
    // The chosen day is in a week counted with the previous year, so the week is 53 while the year
    // stays 2010. The absolute week is that week's own year × 53 + week, and the absolute month is
    // year × 12 + month. Route and average heart rate stay NULL.
    EXPECT_EQ(q.integer(0), 53);
    EXPECT_EQ(q.integer(1), 2010);
    EXPECT_EQ(q.integer(2), 2009 * 53 + 53) << "the week belongs to 2009";
    EXPECT_EQ(q.integer(3), 2010 * 12 + 1);
    EXPECT_EQ(q.integer(4), 1);
    EXPECT_EQ(q.integer(5), 1);

    QTableView* view = list(screen.get());
    ASSERT_EQ(view->model()->rowCount(), 2);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), short_date(QDate(2026, 3, 1)));
    EXPECT_EQ(view->model()->index(1, 3).data().toString(), decimal_text(2.5 / 1.6093));
}

TEST_F(FrmtriTest, APickedRowIsAmendedInPlaceAndDeletedOnlyWhenConfirmed) {
    const qint64 older = addSwim(kAnn, QDate(2026, 3, 1), 1000, QStringLiteral("first"));
    // 4023.25 metres gives a second row with a fractional distance. `older` and `newer` identify
    // which row each later step touched.
    const qint64 newer = addSwim(kAnn, QDate(2026, 5, 1), 4023.25, QStringLiteral("second"));
    auto screen = open();
    ui::click(screen.get(), "Cmdgetdata");
    // Once the list has been shown, Show Previous Data is no longer marked as the next step.
    EXPECT_FALSE(is_next_step(ui::find<QAbstractButton>(screen.get(), "Cmdgetdata")));

    // Row 1 is the older swim, since the list is newest first; opening it puts the screen into
    // Edit mode with Delete shown.
    openRow(screen.get(), 1);
    EXPECT_EQ(fakes.messages->texts(), QStringList());
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Edit mode"));
    EXPECT_TRUE(ui::isVisible(screen.get(), "Cmddelete"));
    EXPECT_EQ(ui::find<QDateEdit>(screen.get(), "DTPicker")->date(), QDate(2026, 3, 1));
    EXPECT_EQ(box(screen.get(), "Txtnote"), QStringLiteral("first"));
    // The miles box shows the value stored for the row, here 1000 / 1609.3, not a figure worked
    // out again from the metres.
    EXPECT_EQ(box(screen.get(), "txtmiles"), decimal_text(1000 / 1609.3)) << "as stored";
    EXPECT_EQ(box(screen.get(), "txthrs") + box(screen.get(), "txtmins"), QStringLiteral("0100"));

    // A refused Save keeps the edit; the next Save amends the same row.
    for (const char* name : {"txthrs", "txtmins", "txtsecs"}) typeIn(screen.get(), name, "");
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("No time has been entered"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtmins"));
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Edit mode"));
    typeIn(screen.get(), "txtmins", "45");
    // With only 45 minutes typed, the amend stores 2700 seconds on the same `triid` and adds no
    // row, then returns the screen to Create mode.
    ui::click(screen.get(), "CmdUpdate");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Swim data has been amended and saved."));
    QVector<TriSession> swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 2) << "no second row";
    EXPECT_EQ(swims[1].triid, older);
    EXPECT_EQ(swims[1].seconds, 45 * 60);
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Create mode"));

    // Row 0 is now the newer swim. A No answer only cancels and keeps the edit; Yes shows the
    // confirmation titled "Confirm deletion." and then the deletion message.
    openRow(screen.get(), 0);
    fakes.messages->answerNo();
    ui::click(screen.get(), "Cmddelete");
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Deletion cancelled."));
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Edit mode"));
    fakes.messages->answerYes();
    ui::click(screen.get(), "Cmddelete");
    EXPECT_EQ(fakes.messages->shown[fakes.messages->shown.size() - 2].title,
              QStringLiteral("Confirm deletion."));
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("Long Distance Swim entry has been deleted"));
    swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 1);
    EXPECT_NE(swims[0].triid, newer);

    // Deleting the last row reports that nothing is logged for the swimmer and disables the list.
    openRow(screen.get(), 0);
    fakes.messages->answerYes();
    ui::click(screen.get(), "Cmddelete");
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral("No long distance data has been logged yet for this swimmer."));
    EXPECT_FALSE(list(screen.get())->isEnabled());
}

// The list shows its figures in the locale's decimal separator; a row
// opened fills the boxes with the point they take, and is stored again as it
// was.
TEST_F(FrmtriTest, TheListHasTheLocalesDecimalSeparatorAndTheBoxesThePoint) {
    addSwim(kAnn, QDate(2026, 3, 1), 1000.5);
    for (const char* name : {"en_GB", "de_DE"}) {
        SCOPED_TRACE(name);
        // `DefaultLocale` holds the chosen default locale for this pass of the loop; `shown`
        // writes a figure with that locale's decimal mark, as the list does.
        const DefaultLocale locale{QLocale(QLatin1String(name))};
        const QChar point = QLocale().decimalPoint().front();
        const auto shown = [point](double value) {
            return decimal_text(value).replace(QLatin1Char('.'), point);
        };
        auto screen = open();
        ui::click(screen.get(), "Cmdgetdata");
        EXPECT_EQ(
            ui::tableTexts(list(screen.get())),
            QStringList{short_date(QDate(2026, 3, 1)) + " | " + shown(1000.5) + " | " +
                        shown(1.0005) + " | " + shown(1000.5 / kMetresPerMile) + " | 01:00.00 | "});
        // The opened row fills the boxes with a point whatever the locale, so saving it again
        // stores 1000.5 and 1.0005 unchanged.
        openRow(screen.get(), 0);
        EXPECT_EQ(box(screen.get(), "txtdistswum") + " " + box(screen.get(), "Txtkliks"),
                  QStringLiteral("1000.5 1.0005"));
        ui::click(screen.get(), "CmdUpdate");
        EXPECT_EQ(fakes.messages->last(), QStringLiteral("Swim data has been amended and saved."));
        const TriSession stored = list_tri_sessions(db, kAnn, kSwimLeg).value(0);
        EXPECT_EQ(stored.metres, 1000.5);
        EXPECT_EQ(stored.kilometres, 1.0005);
    }
}

// A comma typed in the kilometre or mile box is the decimal point under a
// locale that writes one, as a typed point is, and a second mark is refused;
// under en_GB and en_US a comma is no decimal mark and is refused. The box and
// the swim stored keep the point.
TEST_F(FrmtriTest, ACommaTypedUnderADecimalCommaLocaleIsThePoint) {
    struct Case {
        const char* locale;
        const char* miles;
        const char* km;
        double metres;
    };
    // "2,5," is typed into both boxes. Under en_GB and en_US every comma is refused, leaving 25
    // and 15. Under de_DE the first comma becomes a point and the second mark is refused, giving
    // 2.5 and 1.5. Leaving the kilometre box, the last one typed in, sets the metres: 15000 or
    // 1500.
    const Case cases[] = {
        {"en_GB", "25", "15", 15000}, {"en_US", "25", "15", 15000}, {"de_DE", "2.5", "1.5", 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        auto screen = open();
        typeIn(screen.get(), "txtmiles", "2,5,");
        EXPECT_EQ(box(screen.get(), "txtmiles"), QString::fromLatin1(c.miles));
        typeIn(screen.get(), "Txtkliks", "1,5,");
        EXPECT_EQ(box(screen.get(), "Txtkliks"), QString::fromLatin1(c.km));
        tab();
        EXPECT_EQ(box(screen.get(), "txtdistswum"), QString::number(c.metres));
        typeIn(screen.get(), "txtmins", "30");
        fakes.messages->clear();
        ui::click(screen.get(), "CmdUpdate");
        EXPECT_EQ(fakes.messages->texts(), QStringList({"New Swim Data saved."}));
        const TriSession newest = seed::newestTriSession(db, kAnn, kSwimLeg);
        // A `triid` of 0 means no swim was found.
        ASSERT_NE(newest.triid, 0);
        EXPECT_EQ(newest.metres, c.metres);
        EXPECT_EQ(newest.kilometres, c.metres / 1000);
    }
}

TEST_F(FrmtriTest, PickingAnotherSwimmerEndsTheEdit) {
    addSwim(kAnn, QDate(2026, 3, 1), 1000);
    auto screen = open();
    ui::click(screen.get(), "Cmdgetdata");
    openRow(screen.get(), 0);
    // Picking Bob ends Ann's edit: the boxes and the list are emptied, the app's current swimmer
    // follows the pick, and Show Previous Data becomes the next step again.
    ui::pick(screen.get(), "CmbSwimmer", kBob);
    EXPECT_EQ(app.state.current_swimmer, kBob);
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Create mode"));
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QString());
    EXPECT_EQ(list(screen.get())->model()->rowCount(), 0);
    EXPECT_TRUE(is_next_step(ui::find<QAbstractButton>(screen.get(), "Cmdgetdata")));
    EXPECT_EQ(box(screen.get(), "StatusBarmpdPanel1"), QStringLiteral("Select a swimmer."));
}

TEST_F(FrmtriTest, OpensFromTheMainWindowWhichThenShowsTheSwimmerPickedThere) {
    // The menu path that opens the screen, its object name and title, and the two swimmers the
    // shared check passes between the screens.
    expectOpensFromMain({"mnumaintlong", "ldswim"}, "frmtri", "Maintain Long Distance Swims", kBob,
                        kAnn);
}

TEST_F(FrmtriTest, WorksFromTheKeyboard) {
    auto screen = open();
    // Tab walks the entry boxes in their order; Return on a focused button
    // presses it; Escape closes the screen.
    typeIn(screen.get(), "txtdistswum", "1500");
    QStringList walked;
    // Six Tabs from the metres box walk the entry boxes in their set order and end in the minutes
    // box, where 20 is then typed.
    for (int i = 0; i < 6; ++i) {
        tab();
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, QStringList({"txtLENGTHS", "cmbpoollength", "Txtkliks", "txtmiles", "txthrs",
                                   "txtmins"}));
    QTest::keyClicks(QApplication::focusWidget(), "20");
    auto* save = ui::find<QAbstractButton>(screen.get(), "CmdUpdate");
    // Save is given the focus as Tab would give it, and Return presses it.
    save->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(fakes.messages->last(), QStringLiteral("New Swim Data saved."));
    EXPECT_EQ(list_tri_sessions(db, kAnn, kSwimLeg).size(), 1);
    // The focus has left Save for the next entry's first box.
    EXPECT_EQ(QApplication::focusWidget(), ui::find<QWidget>(screen.get(), "DTPicker"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
}

// The road of the logging screens (long-distance swims, bike and run, the
// plan): the list takes the focus once shown, a picked session is amended
// from its first box, and a delete gives the focus back to the list, or to the
// swimmer once the list is empty. Tab leaves the list.
TEST_F(FrmtriTest, TheFocusFollowsTheListPickAndDelete) {
    addSwim(kAnn, QDate(2026, 12, 1), 1000);
    addSwim(kAnn, QDate(2026, 12, 8), 2000);
    auto screen = open();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
    ui::keyIn(screen.get(), "Cmdgetdata", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "ListView1");
    EXPECT_EQ(list(screen.get())->currentIndex().row(), 0);
    tab();
    EXPECT_EQ(ui::focused(), "Cmdhelp") << "Tab leaves the list";

    // `Key_unknown` marks a step that presses Delete and answers Yes, instead of pressing a key on
    // the list; `left` counts the swims still stored after the step.
    const struct {
        Qt::Key key;  // pressed on the focused control; Key_unknown: Delete, answered Yes
        const char* focus;
        int left;
    } steps[] = {
        {Qt::Key_Return, "DTPicker", 2},     // Return on the list's first row: amend it
        {Qt::Key_unknown, "ListView1", 1},   // deleted: the list again
        {Qt::Key_Return, "DTPicker", 1},     // the last session
        {Qt::Key_unknown, "CmbSwimmer", 0},  // deleted: no list left
    };
    for (const auto& step : steps) {
        if (step.key == Qt::Key_unknown) {
            fakes.messages->answerYes();
            ui::keyIn(screen.get(), "Cmddelete", Qt::Key_Return);
        } else {
            ui::keyIn(screen.get(), "ListView1", step.key);
        }
        EXPECT_EQ(ui::focused(), step.focus);
        EXPECT_EQ(list_tri_sessions(db, kAnn, kSwimLeg).size(), step.left);
    }
    // Deleting the last session ends the edit, so the screen is back in Create mode.
    EXPECT_EQ(box(screen.get(), "lblmode"), QStringLiteral("Create mode"));
    typeIn(screen.get(), "txtdistswum", "900");
    ui::keyIn(screen.get(), "cmdclear", Qt::Key_Return);
    EXPECT_EQ(box(screen.get(), "txtdistswum"), QString());
    EXPECT_EQ(ui::focused(), "DTPicker") << "Clear starts a new entry at its first box";

    // With nothing logged, Show Previous Data leads to the first entry.
    ui::keyIn(screen.get(), "Cmdgetdata", Qt::Key_Return);
    EXPECT_EQ(ui::focused(), "DTPicker");
}

}  // namespace
