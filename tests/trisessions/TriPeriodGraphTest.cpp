/*
 * Tests the triathlon period graph, which is read from a test database whose rows are written
 * through add_tri_session. read_tri_period_graph builds bars for the 16 weeks or 12 months that
 * end at a picked date. It also builds a tab-separated table listing those periods newest first
 * with a total, and totals for the window plus a gross over every row of the leg. Other tests
 * cover turning totals into display text, the per-leg captions and the message shown when no rows
 * exist. The fixture adds one swimmer and gives helpers that write swims or legs and read that
 * swimmer's graph.
 */
#include <gtest/gtest.h>

#include "common/Periods.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/TestProgram.h"
#include "trisessions/TriPeriodGraph.h"

namespace {

const QString kAnn = QStringLiteral("Ann Lee");

// Rows go through the store, so their period keys are the ones it writes.
class TriPeriodGraphTest : public ::testing::Test {
protected:
    TriPeriodGraphTest() { program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee")); }

    // Metres is set after seeding, so bike and run rows can keep zero metres while a swim leg
    // carries its own.
    void add(const QString& leg, const QDate& date, double metres, double km, double miles,
             qint64 seconds, const QString& who = kAnn) {
        TriSession session = seed::legSession(who, leg, date, km, miles, seconds);
        session.metres = metres;
        add_tri_session(program.db(), session);
    }
    void swim(const QDate& date, double metres, qint64 seconds = 600) {
        add_tri_session(program.db(), seed::swim(kAnn, date, metres, seconds));
    }

    // A default choice gives weekly bars of swim distance, with the table headed "Week" and
    // "Distance".
    TriPeriodGraph graph(const QDate& picked, TriPeriodChoice choice = {}) {
        return read_tri_period_graph(program.db(), kAnn, picked, choice);
    }

    static QStringList labels(const TriPeriodGraph& g) {
        QStringList out;
        for (const ChartRow& bar : g.bars) out << bar.label;
        return out;
    }
    // Every table line ends with CR LF, so splitting leaves an empty last item. That item is
    // checked and removed, leaving the header, a blank line, the period rows and the total.
    static QStringList tableLines(const TriPeriodGraph& g) {
        QStringList lines = g.table.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.takeLast(), QString()) << "every line ends with CR LF";
        return lines;
    }

    TestProgram program;
};

// Weeks are ISO weeks, so the last days of a year can fall in week 1 of the next year. The sixteen
// bars run oldest first with the picked week last. Stepping back from week 1 over a 52-week year
// makes week 38 the first bar, so the week-37 swim falls just outside the window.
TEST_F(TriPeriodGraphTest, WeeklyWindowFollowsIsoWeeksAcrossAYearEnd) {
    swim(QDate(2008, 12, 31), 1000);  // week 1 of 2009
    swim(QDate(2009, 1, 4), 500);     // the Sunday of that week
    swim(QDate(2008, 12, 28), 300);   // week 52 of 2008
    swim(QDate(2008, 9, 14), 50);     // week 37 of 2008: 16 weeks back, not shown
    swim(QDate(2009, 1, 5), 700);     // week 2 of 2009: after the window

    struct Case {
        QDate picked;
        QString first;
        double newest;  // the picked week's bar
        double before;  // the bar before it
        int count;
    };
    const Case cases[] = {
        // Late December in week 1 of the next year: the window ends with Wk 1
        // and steps back over a year of 52 weeks, with no empty Wk 53.
        {QDate(2008, 12, 31), QStringLiteral("Wk 38"), 1500, 300, 3},
        {QDate(2009, 1, 1), QStringLiteral("Wk 38"), 1500, 300, 3},
        // The Sunday before: week 52 of 2008 is the newest bar.
        {QDate(2008, 12, 28), QStringLiteral("Wk 37"), 300, 0, 2},
    };
    for (const Case& c : cases) {
        const TriPeriodGraph g = graph(c.picked);
        SCOPED_TRACE(c.picked.toString(Qt::ISODate).toStdString());
        ASSERT_EQ(g.bars.size(), 16u);
        EXPECT_EQ(labels(g).first(), c.first);
        EXPECT_FALSE(labels(g).contains(QStringLiteral("Wk 53")));
        // For week 1 the last bar adds both swims of that ISO week: 1000 + 500.
        EXPECT_EQ(g.bars[15].value, c.newest);
        EXPECT_EQ(g.bars[14].value, c.before);
        EXPECT_EQ(g.totals.count, c.count);
        EXPECT_TRUE(g.any_row);
    }

    // A 53-week year: 3 January 2010 lies in week 53 of 2009.
    swim(QDate(2010, 1, 3), 2000);
    swim(QDate(2009, 12, 28), 1500);
    // Both new swims fall in week 53, so the last bar is labelled Wk 53 and holds 2000 + 1500.
    const TriPeriodGraph end = graph(QDate(2010, 1, 3));
    EXPECT_EQ(labels(end).mid(14), (QStringList{"Wk 52", "Wk 53"}));
    EXPECT_EQ(end.bars[15].value, 3500);
}

// Twelve monthly bars end with the picked month, wherever the picked day lies in it. A swim in the
// same month one year earlier is left out. The table puts the newest month first, leaves an empty
// month's figure blank, and writes the total with thousands separators: 1,400 + 300 = 1,700.
TEST_F(TriPeriodGraphTest, MonthlyWindowEndsWithThePickedMonth) {
    swim(QDate(2026, 1, 31), 1000);
    swim(QDate(2026, 1, 2), 400);
    swim(QDate(2025, 2, 1), 300);   // the oldest month shown
    swim(QDate(2025, 1, 31), 200);  // a year before the picked month: not shown
    swim(QDate(2026, 2, 1), 100);   // after it
    TriPeriodChoice monthly;
    monthly.span = PeriodSpan::Months;
    for (const QDate& picked : {QDate(2026, 1, 1), QDate(2026, 1, 31)}) {
        const TriPeriodGraph g = graph(picked, monthly);
        EXPECT_EQ(labels(g), (QStringList{"Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                          "Oct", "Nov", "Dec", "Jan"}));
        EXPECT_EQ(g.bars.front().value, 300);
        EXPECT_EQ(g.bars.back().value, 1400);
        const QStringList lines = tableLines(g);
        EXPECT_EQ(lines.mid(0, 4), (QStringList{"Month\tDistance", "", "Jan\t1,400", "Dec\t"}));
        // Two header lines and twelve month rows put the oldest month at index 13, followed by the
        // total.
        EXPECT_EQ(lines.mid(13), (QStringList{"Feb\t300", "Total\t1,700"}));
    }
}

// Files from older versions may hold period keys with a fraction: such a row
// belongs to the period of the key's whole part, at either end of the window.
TEST_F(TriPeriodGraphTest, AKeyStoredWithAFractionCountsInItsWholePeriod) {
    swim(QDate(2026, 12, 14), 1000);  // the picked week and month
    swim(QDate(2026, 9, 1), 300);     // week 36, the oldest week shown
    swim(QDate(2020, 1, 6), 500);     // in neither window
    // Adding 0.5 to every stored week and month key makes fractional keys. Both the weekly and the
    // monthly window must still place these rows.
    program.db().execute(
        QStringLiteral("UPDATE tridata SET absweek = absweek + 0.5, absmonth = absmonth + 0.5"));
    TriPeriodChoice monthly;
    monthly.span = PeriodSpan::Months;
    // The gross is 1000 + 300 + 500, so it includes the row that lies outside both windows.
    for (const TriPeriodChoice& choice : {TriPeriodChoice{}, monthly}) {
        const TriPeriodGraph g = graph(QDate(2026, 12, 14), choice);
        EXPECT_EQ(g.bars.back().value, 1000);
        EXPECT_EQ(g.totals.count, 2);
        EXPECT_EQ(g.totals.gross, 1800) << "every row of the leg counts in the gross";
    }
    EXPECT_EQ(graph(QDate(2026, 12, 14)).bars.front().value, 300);
}

// In count mode each bar is the number of rows in its period, while the totals still add
// distances: two swims of 1000.5 m total 2001. Swim counts print as whole numbers. Bike counts
// print with two decimals, and an empty week shows 0.00 rather than a blank.
TEST_F(TriPeriodGraphTest, CountModeCountsRowsAndKeepsTheTotals) {
    swim(QDate(2026, 12, 14), 1000.5, 1800);
    swim(QDate(2026, 12, 16), 1000.5, 1201);
    TriPeriodChoice count;
    count.measure = BarMeasure::Count;
    const TriPeriodGraph g = graph(QDate(2026, 12, 14), count);
    EXPECT_EQ(g.bars.back().value, 2);
    EXPECT_EQ(tableLines(g).mid(0, 3), (QStringList{"Week\tSwims", "", "Wk 51\t2"}));
    EXPECT_EQ(g.totals.metres, 2001) << "totals are distances in either mode";

    TriPeriodChoice sessions{PeriodSpan::Weeks, BarMeasure::Count, kBikeLeg,
                             DistanceUnit::Kilometres};
    add(kBikeLeg, QDate(2026, 12, 15), 0, 20.25, 12.58, 3600);
    add(kBikeLeg, QDate(2026, 12, 15), 0, 10, 6.21, 1800);
    const TriPeriodGraph bike = graph(QDate(2026, 12, 14), sessions);
    EXPECT_EQ(tableLines(bike).mid(0, 4),
              (QStringList{"Week\tSessions", "", "Wk 51\t2.00", "Wk 50\t0.00"}));
    EXPECT_EQ(bike.totals.distance, 30.25);
}

// Display text rounds a half to the even neighbour, so 2.5 becomes 2 and 1234567.5 becomes
// 1,234,568. Time splits into days, hours, minutes and seconds: 90061 is 86400 + 3600 + 60 + 1.
TEST_F(TriPeriodGraphTest, TotalsAreAddedInFullAndMadeWholeOnceForDisplay) {
    // Two swims of 1000.5 m and 1.5 s each: 2,001 m and 3 s, not 2,000 and 4.
    swim(QDate(2026, 12, 14), 1000.5);
    swim(QDate(2026, 12, 15), 1000.5);
    TriPeriodTotals totals = graph(QDate(2026, 12, 14)).totals;
    EXPECT_EQ(tri_period_total_texts(totals).metres, QStringLiteral("2,001"));

    totals = {};
    totals.count = 2;
    totals.seconds = 3.0;  // 1.5 + 1.5
    totals.metres = 2001;
    totals.miles = 1.2434;
    totals.distance = 2.5;
    totals.gross = 1234567.5;
    const TriPeriodTotalTexts texts = tri_period_total_texts(totals);
    EXPECT_EQ(texts.count, QStringLiteral("2"));
    EXPECT_EQ(texts.time, QStringLiteral("0 Days 00 hrs 00 minutes 03 seconds"));
    EXPECT_EQ(texts.miles, QStringLiteral("1.2434"));
    EXPECT_EQ(texts.distance, QStringLiteral("2")) << "a half goes to the even neighbour";
    EXPECT_EQ(texts.gross, QStringLiteral("1,234,568"));
    EXPECT_EQ(tri_period_total_texts({}).time,
              QStringLiteral("0 Days 00 hrs 00 minutes 00 seconds"));
    totals.seconds = 90061;  // one day, one hour, one minute, one second
    EXPECT_EQ(tri_period_total_texts(totals).time,
              QStringLiteral("1 Days 01 hrs 01 minutes 01 seconds"));

    // The table's total is the sum of the bars made whole once: 1.5 + 1.5 is 3.
    const std::vector<ChartRow> bars = {{QStringLiteral("Wk 1"), 1.5},
                                        {QStringLiteral("Wk 2"), 1.5}};
    // Rounding each 1.5 bar first would give 2 + 2 = 4. The table instead rounds the total only
    // after adding, giving 3, while each row keeps two decimals.
    EXPECT_EQ(period_table_text(QStringLiteral("Week"), QStringLiteral("Distance"), bars,
                                TableFigures::TwoDecimals),
              QStringLiteral("Week\tDistance\r\n\r\nWk 2\t1.50\r\nWk 1\t1.50\r\nTotal\t3\r\n"));
}

// For bike and run, the bars and the distance total use the chosen unit. The window totals count
// only the bike row in the picked week. The gross adds every bike row: 40 + 10 + 5 = 55 km, or
// 24.86 + 6.21 + 3.11 = 34.18 miles. Run and swim rows on the same day are not counted.
TEST_F(TriPeriodGraphTest, BikeAndRunSumTheirUnitAndCountGrossOutsideTheWindow) {
    add(kBikeLeg, QDate(2026, 12, 14), 0, 40, 24.86, 5400);
    add(kBikeLeg, QDate(2026, 12, 21), 0, 10, 6.21, 1200);  // after the picked week
    add(kBikeLeg, QDate(2025, 1, 5), 0, 5, 3.11, 600);      // long before
    add(kRunLeg, QDate(2026, 12, 14), 0, 8, 4.97, 2400);
    add(kSwimLeg, QDate(2026, 12, 14), 1500, 1.5, 0.93, 1800);
    for (const DistanceUnit unit : {DistanceUnit::Kilometres, DistanceUnit::Miles}) {
        const TriPeriodChoice choice{PeriodSpan::Weeks, BarMeasure::Distance, kBikeLeg, unit};
        const TriPeriodGraph g = graph(QDate(2026, 12, 14), choice);
        const bool km = unit == DistanceUnit::Kilometres;
        EXPECT_DOUBLE_EQ(g.bars.back().value, km ? 40 : 24.86);
        EXPECT_EQ(g.totals.count, 1);
        EXPECT_EQ(g.totals.seconds, 5400);
        EXPECT_DOUBLE_EQ(g.totals.distance, km ? 40 : 24.86);
        EXPECT_DOUBLE_EQ(g.totals.gross, km ? 55 : 34.18);
        EXPECT_EQ(tableLines(g).value(2),
                  km ? QStringLiteral("Wk 51\t40.00") : QStringLiteral("Wk 51\t24.86"));
    }
}

// any_row separates a swimmer whose rows all lie outside the window from a swimmer with no rows at
// all. Both get sixteen zero bars, blank table figures, a blank metre total, and "0" for count and
// miles.
TEST_F(TriPeriodGraphTest, NoRowsGiveZeroBarsAndEmptyWholeValues) {
    swim(QDate(2026, 1, 5), 800, 600);  // outside the window
    struct Case {
        QString who;
        bool any;
    };
    for (const Case& c : {Case{kAnn, true}, Case{QStringLiteral("Bob Ray"), false}}) {
        const TriPeriodGraph g =
            read_tri_period_graph(program.db(), c.who, QDate(2026, 12, 14), {});
        EXPECT_EQ(g.any_row, c.any);
        QStringList expected{"Week\tDistance", ""};
        for (int w = 51; w >= 36; --w) expected << QStringLiteral("Wk %1\t").arg(w);
        expected << QStringLiteral("Total\t");
        EXPECT_EQ(tableLines(g), expected);
        const TriPeriodTotalTexts texts = tri_period_total_texts(g.totals);
        EXPECT_EQ(texts.count, QStringLiteral("0"));
        EXPECT_EQ(texts.metres, QString());
        EXPECT_EQ(texts.miles, QStringLiteral("0"));
        for (const ChartRow& bar : g.bars) EXPECT_EQ(bar.value, 0);
    }
}

// Captions take the leg name and unit. Count mode replaces the distance wording with a number of
// sessions, and swim counts are called swims. The no-rows message says distances for swims and
// sessions for bike and run.
TEST_F(TriPeriodGraphTest, CaptionsAndMessagesFollowTheLegUnitAndMode) {
    TriPeriodChoice run{PeriodSpan::Weeks, BarMeasure::Distance, kRunLeg, DistanceUnit::Miles};
    TriPeriodCaptions captions = tri_period_captions(run);
    EXPECT_EQ(captions.title, QStringLiteral("  Miles Logged per week in Run Sessions.  "));
    EXPECT_EQ(captions.head,
              QStringLiteral("Run Miles logged in the previous 16 weeks from week in..."));
    EXPECT_EQ(captions.value, QStringLiteral("Run Distance"));
    EXPECT_EQ(captions.count, QStringLiteral("Number of Run sessions shown"));
    EXPECT_EQ(captions.distance, QStringLiteral("Run Distance (Miles)"));
    EXPECT_EQ(captions.gross, QStringLiteral("Gross Miles"));
    run.measure = BarMeasure::Count;
    run.leg = kBikeLeg;
    captions = tri_period_captions(run);
    EXPECT_EQ(captions.head,
              QStringLiteral("Number of Bike sessions in the previous 16 weeks from week in..."));
    EXPECT_EQ(captions.value, QStringLiteral("Bike Sessions"));

    TriPeriodChoice months{PeriodSpan::Months, BarMeasure::Count};
    EXPECT_EQ(tri_period_captions(months).head,
              QStringLiteral("Number of swims in the previous 12 months from..."));
    EXPECT_EQ(tri_period_captions(months).value, QStringLiteral("No' of Swims"));

    EXPECT_EQ(no_period_rows_message(kSwimLeg, kAnn),
              QStringLiteral("No distances were found for Ann Lee"));
    EXPECT_EQ(no_period_rows_message(kBikeLeg, kAnn),
              QStringLiteral("No bike sessions were found for Ann Lee"));
    EXPECT_EQ(no_period_rows_message(kRunLeg, kAnn),
              QStringLiteral("No run sessions were found for Ann Lee"));
}

}  // namespace
