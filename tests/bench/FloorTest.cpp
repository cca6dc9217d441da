/*
 * Checks that the two benchmark floors answer exactly as the program's own engine does on a small
 * seeded database. Each test compares the two sides through a differences function that must
 * return an empty list. A few spot checks on single values follow, so the comparison cannot pass
 * just because both sides are empty. The seeded rows include ties, a lower-case course code, other
 * courses, other years and a second swimmer, so a floor that filters differently from the engine
 * shows up as a difference.
 */
#include <gtest/gtest.h>

#include "../../bench/CompareFloor.h"
#include "../../bench/RefreshFloor.h"
#include "common/Events.h"
#include "support/TestProgram.h"

namespace {

// The benchmark's floor times the engine answering what the front screen
// shows; it only means something while both give the same answers.
TEST(RefreshFloor, GivesTheFrontScreensAnswers) {
    TestProgram program;
    Database& db = program.app().swim_db;
    const QString ann = QStringLiteral("Ann O'Hara");
    const QDate today(2026, 6, 20);
    // Diary rows are written directly, with the Month and year columns taken from the date,
    // because the month totals are asked of those columns.
    const auto session = [&](const QString& name, int metres, const QDate& date) {
        db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   name, metres, date, date.month(), date.year());
    };

    FloorQueries floor(db);
    // The swimmer and course are streamed into the failure text, and the refresh answers are
    // returned so a caller can spot-check them.
    const auto expectSame = [&](const QString& swimmer, const QString& course) {
        const RefreshAnswers refresh = program_refresh(db, swimmer, course, today);
        EXPECT_EQ(refresh_differences(refresh, floor.answers(swimmer, course, today)),
                  QStringList())
            << swimmer.toStdString() << " " << course.toStdString();
        return refresh;
    };
    // The empty database must already agree, before any row exists.
    expectSame(ann, "SC");  // nothing logged yet

    program.addTime(ann, "Freestyle", 100, "SC", 6512, QDate(2026, 3, 1), "Leeds");
    program.addTime(ann, "Freestyle", 100, "SC", 6250, QDate(2026, 4, 1), "York");
    // Same time as the York swim on a later date, to check that both sides pick the same one of
    // equal times.
    program.addTime(ann, "Freestyle", 100, "SC", 6250, QDate(2026, 5, 1), "Hull");  // a tie
    // The lower-case "sc" must not count as "SC" on either side.
    program.addTime(ann, "Freestyle", 100, "sc", 5900, QDate(2026, 5, 2));          // not "SC"
    program.addTime(ann, "Backstroke", 50, "SC", 3400, QDate(2026, 6, 1));
    program.addTime(ann, "Freestyle", 1500, "LC", 110000, QDate(2025, 6, 1));
    program.addTime("Bob Ray", "Freestyle", 100, "SC", 5000, QDate(2026, 6, 2));
    session(ann, 3000, QDate(2026, 6, 1));
    session(ann, 2500, QDate(2026, 5, 10));
    // With today in June 2026, this June 2025 row must stay out of the month count while still
    // adding to the total distance.
    session(ann, 4000, QDate(2025, 6, 5));  // June of another year
    session("Bob Ray", 1000, QDate(2026, 6, 2));

    const RefreshAnswers sc = expectSame(ann, "SC");
    // The cells are read five to a row; the best 100 Freestyle of 6250 hundredths shows as
    // 01:02.50.
    EXPECT_EQ(sc.cells[2 * 5 + 3].time_text, QStringLiteral("01:02.50"));
    EXPECT_EQ(sc.cells[0 * 5 + 4].time_text, QStringLiteral("--no event--"));
    EXPECT_EQ(sc.cells[1 * 5 + 0].total, 3400.0f);
    // All six of Ann's times count, whatever their course or case.
    EXPECT_EQ(sc.logged.count, 6);
    EXPECT_EQ(sc.totals.month_sessions, 1);
    // 3000 + 2500 + 4000 metres of Ann's diary; Bob's 1000 stays out.
    EXPECT_EQ(sc.totals.total_distance, 9500);
    const RefreshAnswers lc = expectSame(ann, "LC");
    EXPECT_EQ(lc.cells[6 * 5 + 3].total, 110000.0f);
    // A swimmer with no rows must also give equal answers.
    expectSame("Nobody", "SC");
}

// The comparison floor times the engine reading the best times a comparison
// screen shows; the times of the screen's grid must be the floor's.
TEST(CompareFloor, GivesTheComparisonScreensTimes) {
    TestProgram program;
    Database& db = program.app().swim_db;
    const QString ann = QStringLiteral("Ann O'Hara");
    const QString bob = QStringLiteral("Bob Ray");
    program.addTime(ann, "Freestyle", 100, "SC", 6512, QDate(2026, 3, 1));
    program.addTime(ann, "Freestyle", 100, "SC", 6250, QDate(2026, 4, 1));
    program.addTime(bob, "Freestyle", 100, "SC", 6250, QDate(2026, 4, 2));  // a dead heat
    program.addTime(bob, "Freestyle", 100, "sc", 5900, QDate(2026, 5, 2));  // not "SC"
    program.addTime(bob, "Backstroke", 1500, "SC", 130000, QDate(2026, 6, 1));
    program.addTime(ann, "Butterfly", 50, "SY", 3100, QDate(2026, 6, 1));
    program.addTime(ann, "Butterfly", 50, "LC", 3300, QDate(2026, 6, 1));

    CompareFloor floor(db);
    const std::vector<Asker> two{{ann, "SC"}, {bob, "SC"}};
    const SwimmerComparison swimmers = compare_swimmers(db, ann, bob, "SC");
    EXPECT_EQ(
        comparison_differences(shown_comparison_times(swimmers.lines, 2), floor.times(two), two),
        QStringList());
    EXPECT_EQ(swimmers.deadHeats, 1);

    const std::vector<Asker> three{{ann, "SY"}, {ann, "SC"}, {ann, "LC"}};
    const CourseComparison courses =
        compare_courses(db, ann, {"SY", "SC", "LC"}, CourseGrouping::ByDistance);
    const ComparisonTimes shown = shown_comparison_times(courses.lines, 3);
    EXPECT_EQ(comparison_differences(shown, floor.times(three), three), QStringList());
    // Of the 105 shown entries, only Ann's SY and LC Butterfly and her SC Freestyle hold a time.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), QStringLiteral("no time")), 105 - 3);
}

}  // namespace
