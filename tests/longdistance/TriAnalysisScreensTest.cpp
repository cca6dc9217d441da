/*
 * Tests drive the long-distance analysis list screen and its graph variant over swims seeded with
 * addSwim, with the dates set by the fixed day named in the fixture comment. Each test shows a
 * screen, changes the filters (date range, distance range, the pace boxes, the all-dates and
 * all-distances ticks), clicks or keys Show Data, then compares the list's " | "-joined rows, the
 * four totals, the focus, and the chart's categories, series, title, style and zoom. Show Data
 * being the next step tells the tests which changes call for a new fetch and which only redraw.
 * Figures are built with decimal_text and kMetresPerMile, so the expected text follows the locale
 * and the same mile conversion.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <memory>

#include "common/Dates.h"
#include "common/SwimTime.h"
#include "longdistance/Frmtrianalysisgraph.h"
#include "longdistance/frmtrianalysis.h"
#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/TriData.h"
#include "support/Fixtures.h"
#include "support/Printing.h"
#include "support/ScreenDriving.h"
#include "support/Seeding.h"
#include "support/SwimmersScreenTest.h"

namespace {

// Today is Monday 14 December 2026; the screens open on 16 November to today.
class TriAnalysisScreensTest : public SwimmersScreenTest {
protected:
    // Seeds one session and attaches a note, which the list shows as its last column.
    void addSwim(const QString& name, const QDate& date, double metres, qint64 seconds,
                 const QString& note = {}) {
        TriSession swim = seed::swim(name, date, metres, seconds);
        swim.note = note;
        add_tri_session(db, swim);
    }

    static bool due(QWidget* screen) { return ui::isNextStep(screen, "Cmdgetdata"); }
    // Order swims, distance, miles, time, as every expected list in this file assumes.
    static QStringList totals(QWidget* screen) {
        return {ui::text(screen, "txtswims"), ui::text(screen, "txttotdist"),
                ui::text(screen, "txttotmiles"), ui::text(screen, "txttottime")};
    }
    static QTableView* list(QWidget* screen) { return ui::find<QTableView>(screen, "ListView1"); }
};

// The range runs from 16 November to 14 December, and both end days are included.
TEST_F(TriAnalysisScreensTest, ListsTheSwimsInRangeWithPaceFiguresAndTotals) {
    addSwim(kAnn, {2026, 11, 16}, 1000.5, 1800, QStringLiteral("first day"));
    addSwim(kAnn, {2026, 12, 14}, 1000.5, 2109, QStringLiteral("last day"));
    // The day before the range, kept out until Chkalldates is ticked.
    addSwim(kAnn, {2026, 11, 15}, 1500, 1650, QStringLiteral("before"));
    // Bob's swim falls in the range but belongs to another swimmer.
    addSwim(kBob, {2026, 12, 1}, 400, 202);
    auto screen = showActiveScreen<frmtrianalysis>();
    QWidget* s = screen.get();
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Long Distance Analysis"));
    EXPECT_EQ(ui::text(s, "CmbSwimmer"), kAnn);
    EXPECT_EQ(ui::find<QDateEdit>(s, "DTPickerfrom")->date(), QDate(2026, 11, 16));
    EXPECT_TRUE(due(s));

    ui::mouseClick(s, "Cmdgetdata");
    EXPECT_FALSE(due(s));
    // Rows are newest first. 2109 s shows as 00:35.09. The sixth column matches time per 100 m
    // (2109 × 100 / 1000.5 ≈ 211 s = 03:31), and the seventh matches metres per minute (1000.5 /
    // 35.15 ≈ 28).
    EXPECT_EQ(
        ui::tableTexts(list(s)),
        QStringList({"14/12/2026 | 1000.5 | 1.0005 | " + decimal_text(1000.5 / kMetresPerMile) +
                         " | 00:35.09 | 03:31 | 28 | last day",
                     "16/11/2026 | 1000.5 | 1.0005 | " + decimal_text(1000.5 / kMetresPerMile) +
                         " | 00:30.00 | 03:00 | 33 | first day"}));
    // Metres are added in full and rounded once: 2,001, not 2,000.
    EXPECT_EQ(totals(s), QStringList({"2", "2,001", decimal_text(2001 / kMetresPerMile),
                                      "0 Days 01 hrs 05 minutes 09 seconds"}));

    // A distance range is no reason to fetch again; a pace basis or a tick is.
    ui::typeIn(s, "txtfromdist", "1500");
    ui::typeIn(s, "txttodist", "1500");
    EXPECT_FALSE(due(s));
    // Space toggles the ticks. All dates brings in 15 November, and unticking all distances
    // applies the 1500–1500 range, leaving the one 1500 m swim.
    ui::keyIn(s, "Chkalldates", Qt::Key_Space);
    ui::keyIn(s, "chkalldistances", Qt::Key_Space);
    EXPECT_TRUE(due(s));
    // With the metres box emptied, the sixth column is blank for every row.
    ui::typeIn(s, "txtavme", "");
    ui::keyIn(s, "Cmdgetdata", Qt::Key_Return);
    EXPECT_EQ(ui::tableTexts(list(s)),
              QStringList({"15/11/2026 | 1500 | 1.5 | " + decimal_text(1500 / kMetresPerMile) +
                           " | 00:27.30 |  | 55 | before"}));
    EXPECT_EQ(totals(s), QStringList({"1", "1,500", decimal_text(1500 / kMetresPerMile),
                                      "0 Days 00 hrs 27 minutes 30 seconds"}));

    // Filters that keep nothing: an empty list, still usable, and zero totals.
    ui::typeIn(s, "txtfromdist", "1600");
    ui::mouseClick(s, "Cmdgetdata");
    EXPECT_EQ(list(s)->model()->rowCount(), 0);
    // An empty result from filters leaves the list enabled, unlike a swimmer with no swims at all.
    EXPECT_TRUE(list(s)->isEnabled());
    EXPECT_EQ(totals(s), QStringList({"0", "", "0", "0 Days 00 hrs 00 minutes 00 seconds"}));
    EXPECT_TRUE(fakes.messages->shown.isEmpty());

    // F1 goes to whichever widget has the focus after Show Data and still reaches the screen's
    // help.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(fakes.help->topics, QList<int>{690});
}

// Every figure the list and the totals show has the locale's decimal
// separator, so that 1.0005 km never reads as ten thousand beside a total of
// "3.500" m.
TEST_F(TriAnalysisScreensTest, FiguresHaveTheLocalesDecimalSeparator) {
    addSwim(kAnn, {2026, 12, 14}, 1000.5, 2109, QStringLiteral("lake"));
    addSwim(kAnn, {2026, 12, 1}, 2499.5, 1800);
    struct Case {
        const char* locale;
        QChar point;
        QString metres;  // the whole metres, grouped
    };
    for (const Case& c : {Case{"en_GB", u'.', "3,500"}, Case{"de_DE", u',', "3.500"}}) {
        SCOPED_TRACE(c.locale);
        // Makes c.locale the default locale while this case's screen is built and read.
        const DefaultLocale locale{QLocale(QLatin1String(c.locale))};
        // Turns the dot of decimal_text into the case's separator to build each expected figure.
        const auto shown = [&c](double value) {
            return decimal_text(value).replace(QLatin1Char('.'), c.point);
        };
        auto screen = showActiveScreen<frmtrianalysis>();
        QWidget* s = screen.get();
        ui::mouseClick(s, "Cmdgetdata");
        EXPECT_EQ(
            ui::tableTexts(list(s)),
            QStringList(
                {short_date({2026, 12, 14}) + " | " + shown(1000.5) + " | " + shown(1.0005) +
                     " | " + shown(1000.5 / kMetresPerMile) + " | 00:35.09 | 03:31 | 28 | lake",
                 short_date({2026, 12, 1}) + " | " + shown(2499.5) + " | " + shown(2.4995) + " | " +
                     shown(2499.5 / kMetresPerMile) + " | 00:30.00 | 01:12 | 83 | "}));
        // The metres add to 1000.5 + 2499.5 = 3,500 and are grouped in the locale's own style.
        EXPECT_EQ(totals(s), QStringList({"2", c.metres, shown(3500 / kMetresPerMile),
                                          "0 Days 01 hrs 05 minutes 09 seconds"}));
    }
}

// Show Data hands the focus to the list, its first row current, to be read
// with the arrows; Tab then leaves the list. When nothing is shown, the dates
// are next, to look again.
TEST_F(TriAnalysisScreensTest, ShowDataHandsTheFocusToTheList) {
    addSwim(kAnn, {2026, 12, 1}, 1500, 1650);
    addSwim(kAnn, {2026, 12, 8}, 2000, 2400);
    const std::unique_ptr<Screen> screens[] = {showActiveScreen<frmtrianalysis>(),
                                               showActiveScreen<Frmtrianalysisgraph>()};
    for (const auto& screen : screens) {
        QWidget* s = screen.get();
        const std::string name = s->objectName().toStdString();
        // Shared check that Show Data moves the focus into the list with its first row current.
        ui::expectShowDataEntersList(s);
        // Stops the whole test if the shared helper hit a fatal assertion, rather than going on
        // with the next screen.
        if (HasFatalFailure()) return;

        // The distance range only applies with all distances unticked, so the tick is cleared only
        // if it is set.
        if (ui::find<QAbstractButton>(s, "chkalldistances")->isChecked()) {
            ui::keyIn(s, "chkalldistances", Qt::Key_Space);
        }
        ui::typeIn(s, "txtfromdist", "5000");  // keeps no swim
        ui::keyIn(s, "Cmdgetdata", Qt::Key_Return);
        EXPECT_EQ(list(s)->model()->rowCount(), 0) << name;
        // With no rows to enter, the focus goes to the from date instead.
        EXPECT_EQ(ui::focused(), "DTPickerfrom") << name;
    }
}

// Each case types a value, presses an arrow and expects the stepped or clamped text. For example,
// txtavme jumps to its cap of 5000 from 99999, txtavmins stays at its top of 60, and empty boxes
// step from their bottom.
TEST_F(TriAnalysisScreensTest, ArrowsStepTheirBoxWithinTheirRange) {
    auto screen = showActiveScreen<frmtrianalysis>();
    QWidget* s = screen.get();
    struct Case {
        const char* box;
        const char* typed;
        Qt::Key key;
        const char* shown;
    } cases[] = {
        {"txtavme", "100", Qt::Key_Up, "110"},       {"txtavme", "55", Qt::Key_Down, "50"},
        {"txtavme", "99999", Qt::Key_Up, "5000"},    {"txtavmins", "60", Qt::Key_Up, "60"},
        {"txtavmins", "", Qt::Key_Up, "1"},          {"txtfromdist", "", Qt::Key_Down, "0"},
        {"txttodist", "99995", Qt::Key_Up, "99999"},
    };
    for (const Case& c : cases) {
        ui::typeIn(s, c.box, QString::fromLatin1(c.typed));
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(ui::text(s, QString::fromLatin1(c.box)), QString::fromLatin1(c.shown)) << c.box;
    }
    ui::typeIn(s, "txtavmins", "60");
    ui::mouseClick(s, "Cmdgetdata");
    // The spin button's down arrow steps 60 to 59, and a changed value flags Show Data again.
    QTest::mouseClick(ui::find<QAbstractButton>(s, "UpDownminsDown"), Qt::LeftButton);
    EXPECT_EQ(ui::text(s, "txtavmins"), QStringLiteral("59"));
    EXPECT_TRUE(due(s)) << "a new y is a reason to fetch again";
    // Only digits are kept from typed text.
    ui::typeIn(s, "txtavmins", "1x.");
    EXPECT_EQ(ui::text(s, "txtavmins"), QStringLiteral("1")) << "digits only";
}

// Three swims on the graph screen, used to check redraw rules for each quantity, style and zoom.
TEST_F(TriAnalysisScreensTest, GraphChartsOldestFirstAndRedrawsOnlyWhatWasShown) {
    addSwim(kAnn, {2026, 12, 1}, 1500, 1650);
    addSwim(kAnn, {2026, 12, 8}, 2000, 1512);
    addSwim(kAnn, {2026, 12, 14}, 1800, 1536);
    auto screen = showActiveScreen<Frmtrianalysisgraph>();
    QWidget* s = screen.get();
    auto* chart = ui::graphChart(s);
    EXPECT_TRUE(ui::find<QAbstractButton>(s, "Optdist")->isChecked());
    EXPECT_TRUE(ui::find<QAbstractButton>(s, "OptBar")->isChecked());
    // Nothing to redraw before the first Show Data.
    ui::mouseClick(s, "Optline");
    ui::mouseClick(s, "Chkzoom");
    EXPECT_TRUE(chart->categories().isEmpty());
    EXPECT_EQ(chart->zoom(), std::nullopt);

    ui::mouseClick(s, "Cmdgetdata");
    // The chart runs oldest first, while the list below still puts 14 December first.
    EXPECT_EQ(chart->categories(), QStringList({"01/12/2026", "08/12/2026", "14/12/2026"}));
    EXPECT_EQ(chart->series().value(0).values, QList<double>({1500, 2000, 1800}));
    EXPECT_EQ(chart->valueTitle(), QStringLiteral("Distance"));
    EXPECT_EQ(chart->style(), KitChart::Style::Line);
    // Zoom bounds sit one below the smallest and one above the largest distance: 1500 − 1 and 2000
    // + 1.
    EXPECT_EQ(chart->zoom(), std::make_pair(1499.0, 2001.0));
    EXPECT_EQ(ui::cell(list(s), 0, 0), QStringLiteral("14/12/2026"));

    // A new quantity waits for Show Data; Bars redraws the old one and its title.
    ui::mouseClick(s, "Opttime");
    EXPECT_TRUE(due(s));
    ui::mouseClick(s, "OptBar");
    EXPECT_EQ(chart->style(), KitChart::Style::Bars);
    EXPECT_EQ(chart->valueTitle(), QStringLiteral("Distance"));
    EXPECT_FALSE(due(s));
    ui::mouseClick(s, "Chkzoom");
    EXPECT_EQ(chart->zoom(), std::nullopt);
    ui::mouseClick(s, "Cmdgetdata");
    EXPECT_EQ(chart->valueTitle(), QStringLiteral("Minutes"));
    // Seconds become minutes: 1650 / 60 = 27.5, 1512 / 60 = 25.2, 1536 / 60 = 25.6.
    EXPECT_EQ(chart->series().value(0).values, QList<double>({27.5, 25.2, 25.6}));

    // Time per x metres with x emptied: no figure, so no point and no zoom bounds.
    ui::mouseClick(s, "Opttimeper");
    ui::typeIn(s, "txtavme", "");
    ui::mouseClick(s, "Chkzoom");
    ui::mouseClick(s, "Cmdgetdata");
    EXPECT_EQ(chart->valueTitle(), QStringLiteral("Seconds"));
    ASSERT_EQ(chart->series().value(0).values.size(), 3);
    // Each point is NaN, so no bar or line is drawn for it.
    for (const double value : chart->series().value(0).values) EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(chart->zoom(), std::nullopt);
    // The value axis is still expected to start at 0 with every point NaN.
    EXPECT_EQ(chart->valueRange().first, 0);

    // The enlarged chart takes the list's place.
    ui::mouseClick(s, "cmdenlarge");
    EXPECT_EQ(ui::text(s, "cmdenlarge"), QStringLiteral("&Normal Size"));
    EXPECT_TRUE(chart->isEnlarged());
    EXPECT_FALSE(list(s)->isVisible());
    ui::mouseClick(s, "cmdenlarge");
    EXPECT_EQ(ui::text(s, "cmdenlarge"), QStringLiteral("&Enlarge Graph"));
    EXPECT_TRUE(list(s)->isVisible());
}

// Separates two empty results: filters that keep nothing, and a swimmer with no swims at all.
TEST_F(TriAnalysisScreensTest, ASearchWithoutDataClearsTotalsAndChart) {
    addSwim(kAnn, {2026, 12, 1}, 1500, 1650);
    auto screen = showActiveScreen<Frmtrianalysisgraph>();
    QWidget* s = screen.get();
    auto* chart = ui::graphChart(s);
    ui::mouseClick(s, "Cmdgetdata");
    ASSERT_EQ(chart->categories().size(), 1);

    // Swims exist, but the filters keep none.
    ui::keyIn(s, "chkalldistances", Qt::Key_Space);
    ui::mouseClick(s, "Cmdgetdata");
    EXPECT_TRUE(chart->categories().isEmpty());
    // An empty result also clears the chart's value title.
    EXPECT_EQ(chart->valueTitle(), QString());
    EXPECT_EQ(ui::text(s, "txtswims"), QStringLiteral("0"));
    ui::mouseClick(s, "Optline");
    // With nothing shown, a style change is not applied to the chart.
    EXPECT_EQ(chart->style(), KitChart::Style::Bars) << "nothing shown, nothing redrawn";

    ui::keyIn(s, "chkalldistances", Qt::Key_Space);
    ui::mouseClick(s, "Cmdgetdata");
    ASSERT_EQ(chart->categories().size(), 1);
    // A swimmer without any swim.
    ui::pick(s, "CmbSwimmer", kBob);
    EXPECT_EQ(app.state.current_swimmer, kBob);
    ui::mouseClick(s, "Cmdgetdata");
    EXPECT_EQ(fakes.messages->last(),
              QStringLiteral("No long distance data has been logged yet for this swimmer."));
    // Unlike the empty-filter case, the list is disabled here, and Show Data is no longer flagged.
    EXPECT_FALSE(list(s)->isEnabled());
    EXPECT_TRUE(chart->categories().isEmpty());
    EXPECT_EQ(totals(s), QStringList({"0", "", "0", "0 Days 00 hrs 00 minutes 00 seconds"}));
    EXPECT_FALSE(due(s));
}

}  // namespace
