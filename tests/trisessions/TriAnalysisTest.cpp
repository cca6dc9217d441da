/*
 * Tests the triathlon analysis helpers: choosing a distance unit from the leg and a control-row
 * setting, filtering sessions by date, distance and route, and formatting pace, speed, pulse and
 * total texts. It also tests building charts with their value rows and zoom bounds. Sessions come
 * from seed helpers through the local swim and ride wrappers. Chart inputs are given newest first
 * and the resulting rows are read oldest first. One test swaps the default QLocale and restores it
 * before asserting.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>

#include "common/Dates.h"
#include "store/ControlRow.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "trisessions/TriAnalysis.h"

namespace {

// Builds a swim with an empty name, dated 1 March 2026 unless told otherwise.
TriSession swim(double metres, qint64 seconds, QDate date = {2026, 3, 1}) {
    return seed::swim({}, date, metres, seconds);
}

// Kilometres and miles are set independently, not converted from each other. This lets tests see
// which column a unit actually reads.
TriSession ride(double km, double miles, qint64 seconds, const QString& route = {},
                std::optional<double> avhr = std::nullopt, QDate date = {2026, 3, 1}) {
    TriSession s = seed::legSession({}, kBikeLeg, date, km, miles, seconds);
    s.route = route;
    s.avhr = avhr;
    return s;
}

// Only the kmmile setting is filled; the unit choice reads nothing else here.
ControlRow control(const QString& kmmile) {
    ControlRow row;
    row.kmmile = kmmile;
    return row;
}

// A swim gives metres whatever the setting. A missing control row or lower-case "k" gives
// kilometres. Upper-case "K" and an empty setting both give miles.
TEST(TriAnalysis, UnitFollowsLegAndSettings) {
    EXPECT_EQ(analysis_unit(kSwimLeg, control("m")), DistanceUnit::Metres);
    EXPECT_EQ(analysis_unit(kBikeLeg, std::nullopt), DistanceUnit::Kilometres);
    EXPECT_EQ(analysis_unit(kRunLeg, control("k")), DistanceUnit::Kilometres);
    EXPECT_EQ(analysis_unit(kRunLeg, control("K")), DistanceUnit::Miles);
    EXPECT_EQ(analysis_unit(kBikeLeg, control("")), DistanceUnit::Miles);
    EXPECT_EQ(unit_label(DistanceUnit::Kilometres), QStringLiteral("KM's"));
    EXPECT_EQ(unit_label(DistanceUnit::Miles), QStringLiteral("Miles"));
}

// The swim message speaks of long distance data, while bike and run name their leg.
TEST(TriAnalysis, MessagesAndEntriesNameTheLeg) {
    EXPECT_EQ(no_sessions_message(kSwimLeg),
              QStringLiteral("No long distance data has been logged yet for this swimmer."));
    EXPECT_EQ(no_sessions_message(kBikeLeg),
              QStringLiteral("No bike sessions have been logged yet for this swimmer."));
    EXPECT_EQ(no_sessions_message(kRunLeg),
              QStringLiteral("No run sessions have been logged yet for this swimmer."));
    EXPECT_EQ(all_routes_entry(kRunLeg), QStringLiteral("All Run routes."));
}

// Each range includes both of its ends. A backwards date range keeps nothing. Turning off
// all_distances with the distance bounds left at their defaults drops a 1000 m swim.
TEST(TriAnalysis, FilterIncludesBothEndsOfEachRange) {
    TriFilter dates;
    dates.all_dates = false;
    dates.from_date = {2026, 3, 1};
    dates.to_date = {2026, 3, 31};
    TriFilter metres;
    metres.all_distances = false;
    metres.from_distance = 1000;
    metres.to_distance = 1500;
    // Copies the March range and moves its start to 1 April, after its end.
    TriFilter backwards = dates;
    backwards.from_date = {2026, 4, 1};
    TriFilter emptyBoxes;
    emptyBoxes.all_distances = false;

    struct Case {
        const char* name;
        TriFilter filter;
        TriSession session;
        bool kept;
    } cases[] = {
        {"first day", dates, swim(1000, 900, {2026, 3, 1}), true},
        {"last day", dates, swim(1000, 900, {2026, 3, 31}), true},
        {"day before", dates, swim(1000, 900, {2026, 2, 28}), false},
        {"day after", dates, swim(1000, 900, {2026, 4, 1}), false},
        {"all dates", TriFilter{}, swim(1000, 900, {1990, 1, 1}), true},
        {"from after to", backwards, swim(1000, 900, {2026, 3, 15}), false},
        {"at from distance", metres, swim(1000, 900), true},
        {"at to distance", metres, swim(1500, 900), true},
        {"just under", metres, swim(999.9, 900), false},
        {"just over", metres, swim(1500.1, 900), false},
        {"both boxes empty", emptyBoxes, swim(1000, 900), false},
    };
    // Each case is labelled by name, so a failure names the boundary that broke.
    for (const Case& c : cases) {
        EXPECT_EQ(passes(c.session, c.filter, DistanceUnit::Metres), c.kept) << c.name;
    }

    // Bike and run ranges read the column of their unit.
    TriFilter km;
    km.all_distances = false;
    km.from_distance = 20;
    km.to_distance = 30;
    // The 20 km ride covers 12.43 miles. The 20–30 range keeps it when reading kilometres and
    // drops it when reading miles.
    const TriSession twenty = ride(20.0, 12.43, 3600);
    EXPECT_TRUE(passes(twenty, km, DistanceUnit::Kilometres));
    EXPECT_FALSE(passes(twenty, km, DistanceUnit::Miles));
    km.from_distance = 10;
    km.to_distance = 20;
    // Lowering the range to 10–20 still keeps the ride, since 20 is its upper end.
    EXPECT_TRUE(passes(twenty, km, DistanceUnit::Kilometres));
}

TEST(TriAnalysis, RouteFilterMeansAllRoutesUnlessARouteIsNamed) {
    // No route filter results from an empty name, from this leg's all-routes entry, or when the
    // third argument is false. Another leg's all-routes entry is taken as a named route.
    EXPECT_EQ(route_filter(QString(), kBikeLeg, true), std::nullopt);
    EXPECT_EQ(route_filter(QStringLiteral("All Bike routes."), kBikeLeg, true), std::nullopt);
    EXPECT_EQ(route_filter(QStringLiteral("Hill loop"), kBikeLeg, false), std::nullopt);
    EXPECT_EQ(route_filter(QStringLiteral("All Run routes."), kBikeLeg, true),
              std::optional<QString>(QStringLiteral("All Run routes.")));

    const std::vector<TriSession> sessions{ride(20, 12, 3600, QStringLiteral("Hill loop")),
                                           ride(21, 13, 3600, QStringLiteral("hill loop")),
                                           ride(22, 14, 3600)};
    // A default filter keeps all three rides. "Hill loop" then keeps only the first, so "hill
    // loop" and a ride with no route are both dropped.
    TriFilter filter;
    EXPECT_EQ(filter_sessions(sessions, filter, DistanceUnit::Kilometres).size(), 3u);
    filter.route = route_filter(QStringLiteral("Hill loop"), kBikeLeg, true);
    const auto kept = filter_sessions(sessions, filter, DistanceUnit::Kilometres);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kilometres, 20);
}

TEST(TriAnalysis, FilteringInPlaceKeepsThePassingRowsInTheirOrder) {
    // Distances 1 to 8 km; the range 3 to 6 keeps a run in the middle, the
    // route "Hill loop" rows scattered among the rest.
    std::vector<TriSession> sessions;
    // Only 3 km and 6 km satisfy km % 3 == 0, so those two carry the route.
    for (int km = 1; km <= 8; ++km) {
        sessions.push_back(
            ride(km, km * 0.6, 3600, km % 3 == 0 ? QStringLiteral("Hill loop") : ""));
    }
    const auto kilometres = [](const std::vector<TriSession>& rows) {
        std::vector<double> values;
        for (const TriSession& s : rows) values.push_back(s.kilometres);
        return values;
    };
    TriFilter range;
    range.all_distances = false;
    range.from_distance = 3;
    range.to_distance = 6;
    EXPECT_EQ(kilometres(filter_sessions(sessions, range, DistanceUnit::Kilometres)),
              std::vector<double>({3, 4, 5, 6}));
    TriFilter hill;
    hill.route = QStringLiteral("Hill loop");
    EXPECT_EQ(kilometres(filter_sessions(sessions, hill, DistanceUnit::Kilometres)),
              std::vector<double>({3, 6}));
    // A default filter keeps every row in its original order.
    EXPECT_EQ(kilometres(filter_sessions(sessions, TriFilter{}, DistanceUnit::Kilometres)),
              kilometres(sessions));
    // A lower bound of 9 lies above the upper bound of 6 and above every distance, so nothing
    // passes.
    range.from_distance = 9;
    EXPECT_TRUE(filter_sessions(sessions, range, DistanceUnit::Kilometres).empty());
}

// The first case works out as 1650 × 100 / 1500 = 110 s per 100 m, giving "01:50". It also gives
// 1500 m over 27.5 minutes ≈ 54.55 m per minute, shown as "55". A zero box, zero metres or zero
// seconds gives empty text.
TEST(TriAnalysis, PaceFiguresOfASwim) {
    struct Case {
        double metres;
        qint64 seconds;
        qint64 x;
        qint64 y;
        const char* timePer;
        const char* distancePer;
    } cases[] = {
        {1500, 1650, 100, 1, "01:50", "55"},   // 54.55 m a minute
        {400, 202, 100, 1, "00:50", "119"},    // 50.5 s: halves go to even
        {400, 206, 100, 1, "00:52", "117"},    // 51.5 s
        {1500, 1650, 0, 0, "", ""},            // an empty or 0 box
        {100, 6000, 100, 60, "100:00", "60"},  // a pace of 100 minutes keeps its digits
        {100, 6059, 100, 1, "100:59", "1"},
        {100, 5999, 100, 1, "99:59", "1"},
        {0, 1650, 100, 1, "", ""},  // no divisor
        {1500, 0, 100, 1, "", ""},
    };
    // Each failure is tagged with the distance and time that produced it.
    for (const Case& c : cases) {
        const TriSession s = swim(c.metres, c.seconds);
        EXPECT_EQ(time_per_text(s, c.x), QString::fromLatin1(c.timePer)) << c.metres << c.seconds;
        EXPECT_EQ(distance_per_text(s, c.y), QString::fromLatin1(c.distancePer))
            << c.metres << c.seconds;
    }
}

// 30 km in 3600 s is 30.00. The miles case reads 10 miles over 1.5 hours, giving 6.67. Zero
// seconds gives empty text. Pulse rounds halves to even, so 144.5 gives 144 and 145.5 gives 146. A
// missing pulse gives empty text.
TEST(TriAnalysis, SpeedAndPulseTexts) {
    EXPECT_EQ(speed_text(ride(30, 18.64, 3600), DistanceUnit::Kilometres), QStringLiteral("30.00"));
    EXPECT_EQ(speed_text(ride(16.09, 10, 5400), DistanceUnit::Miles), QStringLiteral("6.67"));
    EXPECT_EQ(speed_text(ride(30, 18.64, 0), DistanceUnit::Kilometres), QString());
    EXPECT_EQ(pulse_text(144.5), QStringLiteral("144"));
    EXPECT_EQ(pulse_text(145.5), QStringLiteral("146"));
    EXPECT_EQ(pulse_text(0.0), QStringLiteral("0"));
    EXPECT_EQ(pulse_text(std::nullopt), QString());
}

// Two swims of 1000.5 m add to 2001. If each were rounded to even first, they would sum to 2000.
// The times add to 1800 + 2109 = 3909 s, which is 1 h 5 min 9 s.
TEST(TriAnalysis, TotalsAreAddedInFullAndRoundedForDisplay) {
    const TriTotals two = add_up({swim(1000.5, 1800), swim(1000.5, 2109)});
    EXPECT_EQ(two.count, 2);
    EXPECT_EQ(total_metres_text(two.metres), QStringLiteral("2,001"));
    EXPECT_EQ(total_time_text(two.seconds), QStringLiteral("0 Days 01 hrs 05 minutes 09 seconds"));
    EXPECT_EQ(total_miles_text(two.miles), decimal_text(2001.0 / kMetresPerMile));

    // With no sessions, metres show empty text while miles show "0" and distance shows "0.00".
    const TriTotals none = add_up({});
    EXPECT_EQ(total_metres_text(none.metres), QString());
    EXPECT_EQ(total_miles_text(none.miles), QStringLiteral("0"));
    EXPECT_EQ(total_time_text(none.seconds), QStringLiteral("0 Days 00 hrs 00 minutes 00 seconds"));
    EXPECT_EQ(total_distance_text(none.distance(DistanceUnit::Kilometres)), QStringLiteral("0.00"));

    // 90061 s is 86400 + 3600 + 60 + 1, giving one unit in each field. 86399 s stays just below a
    // day.
    EXPECT_EQ(total_time_text(90061), QStringLiteral("1 Days 01 hrs 01 minutes 01 seconds"));
    EXPECT_EQ(total_time_text(86399), QStringLiteral("0 Days 23 hrs 59 minutes 59 seconds"));
    // 10.004 km twice adds to 20.008, shown as 20.01. Rounding each ride first would have shown
    // 20.00.
    const TriTotals rides = add_up({ride(10.004, 6.2, 3600), ride(10.004, 6.2, 3600)});
    EXPECT_EQ(total_distance_text(rides.distance(DistanceUnit::Kilometres)),
              QStringLiteral("20.01"));
}

// A date label shows the whole date, also where the short date form is longer
// than ten characters.
TEST(TriAnalysis, ChartLabelsShowTheWholeDate) {
    // The locale is restored before any ASSERT runs. An ASSERT that fails returns from the test at
    // once, and would otherwise leave the Hungarian default in place for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    const QString whole = short_date(QDate(2026, 12, 14));
    const TriChart chart = make_chart({swim(1800, 1512, {2026, 12, 14})},
                                      {TriQuantity::Distance, DistanceUnit::Metres});
    QLocale::setDefault(before);
    ASSERT_GT(whole.size(), 10) << whole.toStdString();
    ASSERT_EQ(chart.rows.size(), 1u);
    EXPECT_EQ(chart.rows[0].label, whole);
}

// The input runs 15, 8, 1 March, and the rows come out 1, 8, 15 March with their values. The zoom
// spans 1500 − 1 to 2000 + 1.
TEST(TriAnalysis, ChartRunsOldestFirstWithLabelsAndValues) {
    const std::vector<TriSession> shown{swim(1800, 1512, {2026, 3, 15}),
                                        swim(2000, 1536, {2026, 3, 8}),
                                        swim(1500, 1650, {2026, 3, 1})};
    const TriChart chart = make_chart(shown, {TriQuantity::Distance, DistanceUnit::Metres});
    ASSERT_EQ(chart.rows.size(), 3u);
    EXPECT_EQ(chart.rows[0].label, QStringLiteral("01/03/2026"));
    EXPECT_EQ(chart.rows[2].label, QStringLiteral("15/03/2026"));
    EXPECT_EQ(chart.rows[0].value, 1500);
    EXPECT_EQ(chart.rows[1].value, 2000);
    EXPECT_EQ(chart.rows[2].value, 1800);
    EXPECT_EQ(chart.zoom, std::make_pair(qint64(1499), qint64(2001)));

    struct Case {
        TriQuantity quantity;
        double value;  // of the 1500 m swim in 1650 s
    } cases[] = {
        {TriQuantity::Time, 27.5}, {TriQuantity::DistancePer, 55}, {TriQuantity::TimePer, 110}};
    for (const Case& c : cases) {
        const TriChart one = make_chart({swim(1500, 1650)}, {c.quantity, DistanceUnit::Metres});
        EXPECT_EQ(one.rows[0].value, c.value) << int(c.quantity);
    }
    const TriChart rides = make_chart({ride(30, 18.64, 3600, {}, 144.5)},
                                      {TriQuantity::Speed, DistanceUnit::Kilometres});
    // The speed row holds 30 km per hour. The pulse of 145.5 plots as 146, rounded like
    // pulse_text.
    EXPECT_EQ(rides.rows[0].value, 30);
    EXPECT_EQ(make_chart({ride(30, 18.64, 3600, {}, 145.5)},
                         {TriQuantity::Pulse, DistanceUnit::Kilometres})
                  .rows[0]
                  .value,
              146);
}

TEST(TriAnalysis, ZoomBoundsRoundHalvesToEvenAndFollowTheListOrder) {
    using Bounds = std::pair<qint64, qint64>;
    const TriChartOptions minutes{TriQuantity::Time, DistanceUnit::Metres};
    // 27.5 minutes: 26.5 and 28.5 go to the even neighbours.
    EXPECT_EQ(make_chart({swim(1500, 1650)}, minutes).zoom, Bounds(26, 28));
    // Newest first: 25.6 then 25.2 minutes, and the other way round.
    EXPECT_EQ(make_chart({swim(1500, 1536), swim(1500, 1512)}, minutes).zoom, Bounds(25, 27));
    // The same two swims in the other order give different bounds, so the zoom depends on the list
    // order as well as on the values.
    EXPECT_EQ(make_chart({swim(1500, 1512), swim(1500, 1536)}, minutes).zoom, Bounds(24, 26));
    const TriChartOptions km{TriQuantity::Distance, DistanceUnit::Kilometres};
    // 11.5 km gives 10.5 and 12.5, which round to 10 and 12. 10.3 km gives 9.3 and 11.3, which
    // round to 9 and 11.
    EXPECT_EQ(make_chart({ride(11.5, 7, 3600)}, km).zoom, Bounds(10, 12));
    EXPECT_EQ(make_chart({ride(10.3, 6, 3600)}, km).zoom, Bounds(9, 11));
}

TEST(TriAnalysis, MissingValuesAreNeitherPlottedNorZoomed) {
    const TriChartOptions pulse{TriQuantity::Pulse, DistanceUnit::Kilometres};
    // The rides come newest first, so the oldest row is the 150 pulse and the middle one has no
    // pulse.
    const TriChart chart = make_chart(
        {ride(20, 12, 3600, {}, 140.0), ride(20, 12, 3600), ride(20, 12, 3600, {}, 150.0)}, pulse);
    ASSERT_EQ(chart.rows.size(), 3u);
    EXPECT_EQ(chart.rows[0].value, 150);
    EXPECT_TRUE(std::isnan(chart.rows[1].value));
    // The missing pulse plots as NaN and is left out of the zoom, which spans 140 − 1 to 150 + 1.
    EXPECT_EQ(chart.zoom, std::make_pair(qint64(139), qint64(151)));

    // No figure at all (a pace with an empty box, pulses never given): no bounds.
    EXPECT_EQ(make_chart({ride(20, 12, 3600)}, pulse).zoom, std::nullopt);
    // Distance per minute with a last option of 0 has no figure, so its row is NaN and the chart
    // has no zoom.
    const TriChart noY =
        make_chart({swim(1500, 1650)}, {TriQuantity::DistancePer, DistanceUnit::Metres, 100, 0});
    EXPECT_TRUE(std::isnan(noY.rows[0].value));
    EXPECT_EQ(noY.zoom, std::nullopt);
}

TEST(TriAnalysis, ValueAxisTitles) {
    EXPECT_EQ(value_axis_title(TriQuantity::Distance, DistanceUnit::Metres), "Distance");
    EXPECT_EQ(value_axis_title(TriQuantity::Time, DistanceUnit::Metres), "Minutes");
    EXPECT_EQ(value_axis_title(TriQuantity::DistancePer, DistanceUnit::Metres), "Meters");
    EXPECT_EQ(value_axis_title(TriQuantity::TimePer, DistanceUnit::Metres), "Seconds");
    // The speed title joins the unit label directly to "per hour" with no space between. The pulse
    // title ignores the unit.
    EXPECT_EQ(value_axis_title(TriQuantity::Speed, DistanceUnit::Kilometres), "KM'sper hour");
    EXPECT_EQ(value_axis_title(TriQuantity::Speed, DistanceUnit::Miles), "Milesper hour");
    EXPECT_EQ(value_axis_title(TriQuantity::Pulse, DistanceUnit::Miles), "Av Heart Rate");
}

}  // namespace
