/*
 * Checks, screen by screen, where the keyboard focus lands after the user presses a button on the
 * screens that show times. The fixture seeds three 100 Freestyle short-course times, two for Ann
 * and one for Bob, and makes Ann the current swimmer. `press` opens a screen through an `Opener`,
 * makes the mouse picks, clears any messages and presses Return on the button. Each test walks a
 * table of "roads", and SCOPED_TRACE labels a failure with the road's name.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "support/SwimmersScreenTest.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/Frmcomparecourses.h"
#include "swimtimes/Frmcomparetimes.h"
#include "swimtimes/Frmgraphtimes.h"
#include "swimtimes/frmshowsquadtimes.h"

// Where the focus goes on the screens that show times: after Show the user
// reads the list with the arrows from its first time; a refusal, or nothing found, puts the focus
// on the choice to change.

namespace {

// Only Freestyle times are seeded, so picking Backstroke finds nothing for any swimmer.
const QString kFree = QStringLiteral("Freestyle");
const QString kBack = QStringLiteral("Backstroke");

using Opener = std::function<std::unique_ptr<Screen>(AppContext&)>;

// Wraps `ui::showActiveScreen<S>` in a `std::function`, so screens of different types fit in one
// array of roads.
template <typename S>
Opener opener() {
    return [](AppContext& app) -> std::unique_ptr<Screen> { return ui::showActiveScreen<S>(app); };
}

// Object name of a list widget, and the text of the item to choose in it.
struct Pick {
    const char* list;
    QString item;
};

class ShowRoads : public SwimmersScreenTest {
protected:
    ShowRoads() {
        program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 3, 1));
        program.addTime(kAnn, kFree, 100, "SC", 6400, QDate(2026, 4, 1));
        program.addTime(kBob, kFree, 100, "SC", 6600, QDate(2026, 3, 1));
        program.setDefaults(kAnn, "SC");
        // Screens open on Ann, so roads with no picks rely on her and on the short-course default
        // set above.
        app.state.current_swimmer = kAnn;
    }

    // Opens the screen, makes the picks with the mouse and presses Return on
    // `button`.
    std::unique_ptr<Screen> press(const Opener& open, const QList<Pick>& picks,
                                  const char* button) {
        std::unique_ptr<Screen> screen = open(app);
        for (const Pick& pick : picks) ui::pick(screen.get(), pick.list, pick.item);
        // Messages are cleared only after the picks, so the check for no messages sees only what
        // the button press shows.
        fakes.messages->clear();
        ui::keyIn(screen.get(), button, Qt::Key_Return);
        return screen;
    }
};

TEST_F(ShowRoads, AfterShowTheListIsReadFromItsFirstRow) {
    struct Road {
        const char* what;
        Opener open;
        QList<Pick> picks;
        const char* button;
        const char* list;
    };
    // "two swimmers" picks Bob because the first swimmer is already Ann; "three courses" needs no
    // picks at all.
    const Road roads[] = {
        {"times",
         opener<FrmShowtimes>(),
         {{"CmbStroke", kFree}, {"cmbDistance", "100"}},
         "cmdshowtimes",
         "MSFlexGrid1"},
        {"personal bests", opener<FrmShowtimes>(), {}, "Cmdjustpbs", "MSFlexGrid1"},
        {"trend",
         opener<Frmgraphtimes>(),
         {{"CmbStroke", kFree}, {"cmbDistance", "100"}},
         "Cmdgettimes",
         "ListView1"},
        {"two swimmers",
         opener<Frmcomparetimes>(),
         {{"Cmbswimmer2", kBob}},
         "CmdShowdata",
         "MSHFlexGrid1"},
        {"three courses", opener<Frmcomparecourses>(), {}, "CmdShowdata", "MSHFlexGrid1"},
        {"squad",
         opener<frmshowsquadtimes>(),
         {{"CmbStroke", kFree}, {"cmbDistance", "100"}},
         "CmdShowdata",
         "ListView1"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        auto screen = press(road.open, road.picks, road.button);
        EXPECT_TRUE(fakes.messages->shown.isEmpty());
        EXPECT_EQ(ui::focused(), road.list);
        auto* list = ui::find<QAbstractItemView>(screen.get(), road.list);
        // The first row that shows a time is current; empty rows above it
        // (under the heading, between groups) are passed over.
        const int current = list->currentIndex().row();
        // An ASSERT returns from the whole test, so a list with no current row also skips the
        // roads after it.
        ASSERT_GE(current, 0);
        // Cells are joined and trimmed, so a row counts as showing a time only if some cell holds
        // non-space text.
        EXPECT_FALSE(ui::rowTexts(list, current).join(QString()).trimmed().isEmpty());
        for (int row = 0; row < current; ++row) {
            EXPECT_TRUE(ui::rowTexts(list, row).join(QString()).trimmed().isEmpty()) << row;
        }
        // The arrows move on from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        // After Down the focus must still be on the list, so the arrows do not carry it away.
        EXPECT_EQ(ui::focused(), road.list);
    }
}

TEST_F(ShowRoads, ARefusalOrNothingFoundPointsAtTheChoiceToChange) {
    struct Road {
        const char* what;
        Opener open;
        QList<Pick> picks;
        const char* button;
        const char* focus;
    };
    // Ann against Ann is refused, Backstroke finds nothing, and the squad with no picks has no
    // stroke.
    const Road roads[] = {
        {"no trend found",
         opener<Frmgraphtimes>(),
         {{"CmbStroke", kBack}, {"cmbDistance", "100"}},
         "Cmdgettimes",
         "CmbSwimmer"},
        {"no times found",
         opener<FrmShowtimes>(),
         {{"CmbStroke", kBack}, {"cmbDistance", "100"}},
         "cmdshowtimes",
         "CmbSwimmer"},
        {"the same swimmer twice",
         opener<Frmcomparetimes>(),
         {{"Cmbswimmer2", kAnn}},
         "CmdShowdata",
         "Cmbswimmer2"},
        {"no stroke for the squad", opener<frmshowsquadtimes>(), {}, "CmdShowdata", "CmbStroke"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        auto screen = press(road.open, road.picks, road.button);
        // Only the focus is checked here; any message the refusal shows is not examined.
        EXPECT_EQ(ui::focused(), road.focus);
    }
}

// The comparison opens on the swimmer still to pick.
TEST_F(ShowRoads, TheComparisonOpensOnTheSecondSwimmer) {
    // Ann, as the current swimmer, fills the first choice, so the focus goes to the second.
    auto screen = showActiveScreen<Frmcomparetimes>();
    EXPECT_EQ(ui::focused(), "Cmbswimmer2");
    app.state.current_swimmer.clear();
    // With neither a current swimmer nor a default swimmer in the control row, the first swimmer
    // is still to pick and takes the focus.
    program.setControl([](ControlRow& row) { row.defaultswimmer.clear(); });
    auto unset = showActiveScreen<Frmcomparetimes>();
    EXPECT_EQ(ui::focused(), "CmbSwimmer");
}

}  // namespace
