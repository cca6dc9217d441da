/*
 * Checks the swim-time comparison screens against a test database: the text helpers that word a
 * margin between two totals, the swimmer-against-swimmer grid built by Frmcomparetimes, and the
 * one-swimmer-across-courses grid built by Frmcomparecourses. The fixtures add swims through
 * program.addTime and set app.state.current_swimmer. They then open a screen, pick from its combo
 * boxes and press Start, and read back the grid rows, column headings, labels and status bar.
 * CompareCourses derives from CompareSwimmers only to reuse its grid readers. Totals are in
 * hundredths of a second, so 6900 shows as 01:09.00.
 */
#include <QHeaderView>
#include <QTableView>

#include "support/FromMainWindow.h"
#include "support/SwimmersScreenTest.h"
#include "swimtimes/CompareTimes.h"
#include "swimtimes/Frmcomparecourses.h"
#include "swimtimes/Frmcomparetimes.h"

namespace {

// Stroke names as the screens list them; kAnn, kBob and kOther are not defined here and come from
// the fixture.
const QString kBack = QStringLiteral("Backstroke");
const QString kBreast = QStringLiteral("Breaststroke");
const QString kFree = QStringLiteral("Freestyle");
const QString kMedley = QStringLiteral("Individual Medley");

TEST(CompareTimes, MarginTexts) {
    // Each case gives the two totals in hundredths, the event distance, the course code and the
    // full expected sentence; "SY" is the one course here that words the length in yards.
    struct Case {
        qint64 total1;
        qint64 total2;
        int distance;
        const char* course;
        QString result;
    };
    // Margins are the difference of the totals divided by 100, printed without trailing zeros and
    // with "second" singular at exactly 1. The expected lengths agree with distance times margin
    // divided by the slower total: 100 × 1.30 ÷ 62.80 = 2.07 and 1500 × 12.34 ÷ 1245.34 = 14.86,
    // to two places. The lower total names the winner, and equal totals give "Dead Heat." with no
    // length.
    const Case cases[] = {
        {6150, 6280, 100, "SC", "Ann by 1.3 seconds. (2.07 meters )"},
        {6280, 6180, 100, "LC", "Bob by 1 second. (1.59 meters )"},
        {6180, 6279, 100, "SC", "Ann by 0.99 seconds. (1.58 meters )"},
        {6281, 6180, 100, "SC", "Bob by 1.01 seconds. (1.61 meters )"},
        {2900, 2907, 50, "SC", "Ann by 0.07 seconds. (0.12 meters )"},
        {124534, 123300, 1500, "SC", "Bob by 12.34 seconds. (14.86 meters )"},
        {6150, 6280, 100, "SY", "Ann by 1.3 seconds. (2.07 yards )"},
        {6150, 6150, 100, "SC", "Dead Heat."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comparison_result("Ann", c.total1, "Bob", c.total2, c.distance, c.course),
                  c.result);
    }
    // With a count of zero the ahead text is the bare name; the heat count keeps the plural word
    // even for 1.
    EXPECT_EQ(ahead_text("Ann", 3), QStringLiteral("Ann ahead in 3"));
    EXPECT_EQ(ahead_text("Ann", 0), QStringLiteral("Ann"));
    EXPECT_EQ(dead_heats_text(1), QStringLiteral("1 Heats"));
}

// Both readers look up the grid named MSHFlexGrid1, which both comparison screens use.
class CompareSwimmers : public SwimmersScreenTest {
protected:
    // Rows below the grid's empty first row, "-" for an empty row.
    static QStringList gridRows(QWidget* s) {
        auto* grid = ui::find<QTableView>(s, "MSHFlexGrid1");
        QStringList rows;
        for (int row = 1; row < grid->model()->rowCount(); ++row) {
            const QStringList cells = ui::rowTexts(grid, row);
            // A row whose joined cells are all empty becomes "-", so the expected lists can show
            // spacer rows.
            rows << (cells.join(QString()).isEmpty() ? QStringLiteral("-")
                                                     : cells.join(QStringLiteral(" | ")));
        }
        return rows;
    }
    // Column titles come from the model's horizontal header data, so they show whatever names the
    // screen writes there after each Start.
    static QStringList headings(QWidget* s) {
        auto* grid = ui::find<QTableView>(s, "MSHFlexGrid1");
        QStringList out;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            out << grid->model()->headerData(column, Qt::Horizontal).toString();
        }
        return out;
    }
};

TEST_F(CompareSwimmers, EventByEventWithLeadsAndDeadHeats) {
    // Ann's two backstroke swims check that only her best, 6900, reaches the grid. Her 1500 LC
    // swim is on another course and must be absent from the SC grid.
    addOtherSwimmer();
    program.addTime(kAnn, kBack, 100, "SC", 7000, QDate(2026, 1, 1));
    program.addTime(kAnn, kBack, 100, "SC", 6900, QDate(2026, 2, 1));  // Ann's best
    program.addTime(kOther, kBack, 100, "SC", 7000, QDate(2026, 2, 1));
    program.addTime(kAnn, kFree, 50, "SC", 3000, QDate(2026, 2, 1));
    program.addTime(kOther, kFree, 50, "SC", 3000, QDate(2026, 2, 2));
    program.addTime(kOther, kFree, 1500, "SC", 110000, QDate(2026, 2, 2));
    program.addTime(kAnn, kFree, 1500, "LC", 100000, QDate(2026, 2, 2));  // another course
    app.state.current_swimmer = kAnn;

    auto s = showActiveScreen<Frmcomparetimes>();
    EXPECT_EQ(ui::items(s.get(), "Cmbswimmer2"), (QStringList{kAnn, kBob, kOther}))
        << "anyone can be compared";
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kAnn);
    // Before Start the fourth heading reads "Swimmer"; after Start it holds the second swimmer's
    // name.
    EXPECT_EQ(headings(s.get()), (QStringList{"Distance", "Stroke", kAnn, "Swimmer", "Result"}));
    ui::pick(s.get(), "Cmbswimmer2", kOther);
    EXPECT_EQ(app.state.current_swimmer, kAnn) << "the second list sets no current swimmer";
    ui::mouseClick(s.get(), "CmdShowdata");

    // Each event row has distance, stroke, both best times and the result. "no time" means that
    // swimmer has no swim there and leaves the result blank, which counts neither as a lead nor as
    // a dead heat. So Ann leads in 1, Zed leads in none and shows as the bare name, and the 50
    // free gives the one dead heat.
    const QStringList expected{
        "100 | Backstroke | 01:09.00 | 01:10.00 | Ann Lee by 1 second. (1.43 meters )",
        "-",
        "-",
        "-",
        "50 | Freestyle | 00:30.00 | 00:30.00 | Dead Heat.",
        "1500 | Freestyle | no time | 18:20.00 | ",
        "-",
        "-"};
    EXPECT_EQ(gridRows(s.get()), expected);
    EXPECT_EQ(headings(s.get()), (QStringList{"Distance", "Stroke", kAnn, kOther, "Result"}));
    EXPECT_EQ(ui::text(s.get(), "lblswim1"), QStringLiteral("Ann Lee ahead in 1"));
    EXPECT_EQ(ui::text(s.get(), "Lblswim2"), kOther);
    EXPECT_EQ(ui::text(s.get(), "Lblheats"), QStringLiteral("1 Heats"));
    EXPECT_EQ(ui::text(s.get(), "StatusBarcomparetimesPanel1"),
              QStringLiteral("Personal Best Times for Ann Lee and Zed Other"));
    // row_counter matches the eight rows below the grid's first row.
    EXPECT_EQ(app.state.row_counter, 8);
    EXPECT_FALSE(ui::isNextStep(s.get(), "CmdShowdata"));

    // Start again gives the same grid; a new course empties the results and
    // waits for Start.
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(gridRows(s.get()), expected);
    ui::click(s.get(), "Optlc");
    EXPECT_EQ(ui::text(s.get(), "lblswim1"), QString());
    EXPECT_TRUE(ui::isNextStep(s.get(), "CmdShowdata"));
    EXPECT_EQ(gridRows(s.get()), expected) << "the rows stay until Start";
    ui::click(s.get(), "CmdShowdata");
    // On LC only Ann's 1500 free swim (100000, shown as 16:40.00) remains, and this grid has six
    // rows rather than eight.
    EXPECT_EQ(gridRows(s.get()),
              (QStringList{"-", "-", "-", "1500 | Freestyle | 16:40.00 | no time | ", "-", "-"}));
}

// Picking the current swimmer again as the second swimmer is refused with a message, fills no rows
// and leaves Start as the next step.
TEST_F(CompareSwimmers, TheSameSwimmerTwiceIsRefusedAndNoTimesGiveEmptyStrokes) {
    app.state.current_swimmer = kAnn;
    auto s = showActiveScreen<Frmcomparetimes>();
    ui::pick(s.get(), "Cmbswimmer2", kAnn);
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(fakes.messages->texts(),
              QStringList{"Cannot compare the same swimmer. Please change one of the swimmers."});
    EXPECT_EQ(gridRows(s.get()), QStringList());
    EXPECT_TRUE(ui::isNextStep(s.get(), "CmdShowdata"));

    ui::pick(s.get(), "Cmbswimmer2", kBob);
    ui::click(s.get(), "CmdShowdata");
    // Two swimmers with no swims still get five spacer rows and zero heats, and each label shows
    // the bare name.
    EXPECT_EQ(gridRows(s.get()), QStringList(5, QStringLiteral("-")));
    EXPECT_EQ(ui::text(s.get(), "lblswim1"), kAnn);
    EXPECT_EQ(ui::text(s.get(), "Lblswim2"), kBob);
    EXPECT_EQ(ui::text(s.get(), "Lblheats"), QStringLiteral("0 Heats"));
}

// The default course is set to SY before the screen opens, so the grid shows the yards swims
// without a course being picked. Bob is the first swimmer here, so Ann's win shows on Lblswim2,
// and 200 × 5 ÷ 155 = 6.45 yards.
TEST_F(CompareSwimmers, YardsMarginsAreInYards) {
    program.addTime(kAnn, kBreast, 200, "SY", 15000, QDate(2026, 1, 1));
    program.addTime(kBob, kBreast, 200, "SY", 15500, QDate(2026, 1, 1));
    program.setControl([](ControlRow& row) { row.defaultcourse = QStringLiteral("SY"); });
    app.state.current_swimmer = kBob;
    auto s = showActiveScreen<Frmcomparetimes>();
    EXPECT_EQ(ui::text(s.get(), "CmbSwimmer"), kBob);
    ui::pick(s.get(), "Cmbswimmer2", kAnn);
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(gridRows(s.get())[1],
              QStringLiteral("200 | Breaststroke | 02:35.00 | 02:30.00 | Ann Lee by 5 seconds. "
                             "(6.45 yards )"));
    EXPECT_EQ(ui::text(s.get(), "Lblswim2"), QStringLiteral("Ann Lee ahead in 1"));
}

class CompareCourses : public CompareSwimmers {};

TEST_F(CompareSwimmers, OpensFromTheMainWindow) {
    app.state.current_swimmer = kAnn;
    // Both screens must open from their main-window menu item; the fields are passed to
    // expectOpensFromMainWindow as given.
    expectOpensFromMainWindow(app, fakes,
                              {{"mnucompareswimtimes"},
                               "Frmcomparetimes",
                               "Compare Swim Times.",
                               220,
                               "CmdQuit",
                               kBob,
                               kAnn});
}

TEST_F(CompareCourses, OpensFromTheMainWindow) {
    app.state.current_swimmer = kAnn;
    expectOpensFromMainWindow(app, fakes,
                              {{"mnucomparecourses"},
                               "Frmcomparecourses",
                               "Compare Swim Times of each Course Type.",
                               225,
                               "CmdQuit",
                               kBob,
                               kAnn});
}

// The course columns follow the default course: only yards moves its column
// first.
TEST_F(CompareCourses, ColumnOrderByDefaultCourse) {
    // Ann has an SC and an SY swim but no LC one, so the row shows where each course column lands.
    program.addTime(kAnn, kBack, 50, "SC", 3300, QDate(2026, 1, 1));
    program.addTime(kAnn, kBack, 50, "SY", 2900, QDate(2026, 1, 1));
    app.state.current_swimmer = kAnn;
    const struct {
        const char* course;
        QStringList headings;
        QString row;
    } cases[] = {
        {"SC",
         {"Distance", "Stroke", "SC - 25 M", "LC - 50 M", "SCY - 25 YDS"},
         "50 | Backstroke | 00:33.00 | no time | 00:29.00"},
        {"LC",
         {"Distance", "Stroke", "SC - 25 M", "LC - 50 M", "SCY - 25 YDS"},
         "50 | Backstroke | 00:33.00 | no time | 00:29.00"},
        {"SY",
         {"Distance", "Stroke", "SCY - 25 YDS", "SC - 25 M", "LC - 50 M"},
         "50 | Backstroke | 00:29.00 | 00:33.00 | no time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course);
        // The control row is rewritten before each opening, and the headings already follow it
        // before Start is pressed.
        program.setControl([&](ControlRow& row) { row.defaultcourse = c.course; });
        auto s = showActiveScreen<Frmcomparecourses>();
        EXPECT_FALSE(ui::isEnabled(s.get(), "optscy")) << "the course only shows the default";
        EXPECT_EQ(headings(s.get()), c.headings);
        ui::click(s.get(), "CmdShowdata");
        // One event row and the spacer that ends its group.
        EXPECT_EQ(gridRows(s.get()), (QStringList{c.row, "-"}));
        EXPECT_EQ(ui::text(s.get(), "StatusBarcomparetimesPanel1"),
                  QStringLiteral("Personal Best Times for Ann Lee"));
    }
}

// Groups without a time form no group; each group ends with one empty row.
TEST_F(CompareCourses, GroupedByStrokeOrByDistance) {
    // Ann's swims span three strokes and two distances across all three courses; Bob's swim must
    // not appear while Ann is chosen.
    program.addTime(kAnn, kBack, 50, "SC", 3300, QDate(2026, 1, 1));
    program.addTime(kAnn, kBack, 200, "LC", 15000, QDate(2026, 1, 1));
    program.addTime(kAnn, kFree, 50, "SY", 2500, QDate(2026, 1, 1));
    program.addTime(kAnn, kMedley, 200, "SC", 16000, QDate(2026, 1, 1));
    program.addTime(kBob, kBreast, 100, "SC", 8000, QDate(2026, 1, 1));
    addOtherSwimmer();  // without any time
    app.state.current_swimmer = kAnn;
    auto s = showActiveScreen<Frmcomparecourses>();
    EXPECT_TRUE(ui::isNextStep(s.get(), "CmdShowdata"));
    ui::mouseClick(s.get(), "CmdShowdata");
    EXPECT_EQ(gridRows(s.get()),
              (QStringList{"50 | Backstroke | 00:33.00 | no time | no time",
                           "200 | Backstroke | no time | 02:30.00 | no time", "-",
                           "50 | Freestyle | no time | no time | 00:25.00", "-",
                           "200 | Individual Medley | 02:40.00 | no time | no time", "-"}));
    // row_counter equals the seven rows below the first, spacers included.
    EXPECT_EQ(app.state.row_counter, 7);

    // By distance the same swims regroup: the 50 rows first, then the 200 rows, each group ending
    // in a spacer.
    ui::click(s.get(), "Optdistance");
    EXPECT_TRUE(ui::isNextStep(s.get(), "CmdShowdata"));
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(gridRows(s.get()),
              (QStringList{"50 | Backstroke | 00:33.00 | no time | no time",
                           "50 | Freestyle | no time | no time | 00:25.00", "-",
                           "200 | Backstroke | no time | 02:30.00 | no time",
                           "200 | Individual Medley | 02:40.00 | no time | no time", "-"}));

    // A swimmer without any time: only the empty starting row.
    ui::pick(s.get(), "CmbSwimmer", kBob);
    // Picking on this screen changes the current swimmer, unlike the second list on
    // Frmcomparetimes.
    EXPECT_EQ(app.state.current_swimmer, kBob);
    ui::click(s.get(), "CmdShowdata");
    EXPECT_EQ(gridRows(s.get()),
              (QStringList{"100 | Breaststroke | 01:20.00 | no time | no time", "-"}));
    ui::pick(s.get(), "CmbSwimmer", kOther);
    ui::click(s.get(), "CmdShowdata");
    // Zed has no swims, so the grid keeps only its first row and gridRows returns nothing.
    EXPECT_EQ(gridRows(s.get()), QStringList());
}

}  // namespace
