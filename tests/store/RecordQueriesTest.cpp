/*
 * Tests the record lookups against a fresh TestProgram's swim database: best times (single,
 * day-bounded and through a reusable finder), counts of logged times, diary training totals and
 * target times. Each test seeds rows through addTime or raw SQL inserts. It then checks the
 * returned structs field by field, including what comes back when nothing matches.
 */
#include <gtest/gtest.h>

#include "store/RecordQueries.h"
#include "support/TestProgram.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kFree = QStringLiteral("Freestyle");

class RecordQueries : public ::testing::Test {
protected:
    TestProgram program;
    // Bound from program, which is declared first and so is constructed before this reference is
    // taken.
    AppContext& app = program.app();
};

TEST_F(RecordQueries, NoTimeGivesNothingAndBestTotalItsMark) {
    EXPECT_EQ(app.state.best_total, 0.0f) << "before the first lookup";
    const std::optional<BestTime> best = lookup_best_time(app.swim_db, kAnn, kFree, 100, "SC");
    EXPECT_FALSE(best);
    // With no best time the mark is 1e9, so any real total compares lower.
    EXPECT_EQ(best_total_after(best), 1e9f);
}

TEST_F(RecordQueries, BestTimeIsTheFastestOfTheEventOnTheExactCourse) {
    program.addTime(kAnn, kFree, 100, "SC", 6512, QDate(2026, 3, 1), QStringLiteral("Leeds"));
    program.addTime(kAnn, kFree, 100, "SC", 6250, QDate(2026, 4, 1), QStringLiteral("York"));
    program.addTime(kAnn, kFree, 100, "LC", 6000, QDate(2026, 5, 1));
    program.addTime(kAnn, kFree, 200, "SC", 5000, QDate(2026, 5, 1));
    // Stored in small letters by some other writer: it must not hide the SC best.
    program.addTime(kAnn, kFree, 100, "sc", 5900, QDate(2026, 5, 2));

    // The name is passed in upper case and still matches. The "sc" row at 5900 is not picked, so
    // the course must match exactly. That leaves SC 100 rows 6512 and 6250; the fastest, 6250,
    // reads 01:02.50 and comes from York.
    const std::optional<BestTime> best =
        lookup_best_time(app.swim_db, kAnn.toUpper(), kFree, 100, "SC");
    ASSERT_TRUE(best);
    EXPECT_EQ(best->time_text, QStringLiteral("01:02.50"));
    EXPECT_EQ(best->date, QDate(2026, 4, 1));
    EXPECT_EQ(best->pool, QStringLiteral("York"));
    EXPECT_EQ(best->total, 6250.0f);
    EXPECT_EQ(best_total_after(best), 6250.0f);

    // One finder answers many events, each as the single lookup does.
    BestTimeFinder finder(app.swim_db);
    EXPECT_EQ(finder.find(kAnn, kFree, 200, "SC")->total, 5000.0f);
    EXPECT_FALSE(finder.find(kAnn, kFree, 200, "LC"));
    EXPECT_EQ(finder.find(kAnn, kFree, 100, "SC")->pool, QStringLiteral("York"));
}

TEST_F(RecordQueries, BestTimeUpToADayIncludesThatDay) {
    program.addTime(kAnn, kFree, 50, "SC", 3100, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 50, "SC", 3000, QDate(2026, 3, 10));
    const auto upto = [&](const QDate& day) {
        return lookup_best_time_upto(app.swim_db, kAnn, kFree, 50, "SC", day);
    };
    // On 10 March both rows qualify and 3000 wins. On 9 March only the 3100 row from 1 March
    // remains. Before 1 March there is none.
    ASSERT_TRUE(upto(QDate(2026, 3, 10)));
    EXPECT_EQ(upto(QDate(2026, 3, 10))->total, 3000.0f);
    ASSERT_TRUE(upto(QDate(2026, 3, 9)));
    EXPECT_EQ(upto(QDate(2026, 3, 9))->total, 3100.0f);
    EXPECT_FALSE(upto(QDate(2026, 2, 28)));
}

TEST_F(RecordQueries, CountLoggedTimes) {
    LoggedTimes none = count_logged_times(app.swim_db, kAnn);
    EXPECT_EQ(none.count, 0);
    EXPECT_FALSE(none.latest.isValid());
    program.addTime(kAnn, kFree, 50, "SC", 3100, QDate(2026, 3, 10));
    // Only Ann's two rows count. latest is the later date, 2026-03-10, not the most recently added
    // row.
    program.addTime(kAnn, kFree, 50, "LC", 3100, QDate(2025, 3, 1));
    program.addTime(QStringLiteral("Bob Ray"), kFree, 50, "LC", 3100, QDate(2026, 6, 1));
    LoggedTimes logged = count_logged_times(app.swim_db, kAnn);
    EXPECT_EQ(logged.count, 2);
    EXPECT_EQ(logged.latest, QDate(2026, 3, 10));
}

TEST_F(RecordQueries, TrainingTotals) {
    const QDate today(2026, 12, 14);
    TrainingTotals none = get_training_totals(app.swim_db, kAnn, 2026, 12, today);
    EXPECT_EQ(none.total_distance, 0);
    EXPECT_EQ(none.total_sessions, 0);
    // With no sessions, first_date falls back to the given today.
    EXPECT_EQ(none.first_date, today);

    const auto session = [&](const QDate& date, int metres) {
        app.swim_db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, "
                                           "year) VALUES (?, ?, ?, ?, ?)"),
                            kAnn, metres, date, date.month(), date.year());
    };
    session(QDate(2026, 12, 1), 3000);
    session(QDate(2026, 12, 10), 2500);
    session(QDate(2026, 5, 10), 4000);
    session(QDate(2025, 12, 5), 1000);  // December of another year: total only

    // All four sessions sum to 10500. Those in 2026 give 3000+2500+4000=9500. December 2026 alone
    // gives 3000+2500=5500. The earliest date, 2025-12-05, comes from the row of another year.
    TrainingTotals totals = get_training_totals(app.swim_db, kAnn, 2026, 12, today);
    EXPECT_EQ(totals.total_distance, 10500);
    EXPECT_EQ(totals.total_sessions, 4);
    EXPECT_EQ(totals.year_distance, 9500);
    EXPECT_EQ(totals.year_sessions, 3);
    EXPECT_EQ(totals.month_distance, 5500);
    EXPECT_EQ(totals.month_sessions, 2);
    EXPECT_EQ(totals.first_date, QDate(2025, 12, 5));
}

TEST_F(RecordQueries, TargetTimeOfTheExactCourseWithAnEmptyDescription) {
    EXPECT_FALSE(lookup_target_time(app.swim_db, kAnn, kFree, 100, "SC"));

    const auto addTarget = [&](const QString& course, const QString& text, double total,
                               const QVariant& description) {
        Statement insert = app.swim_db.prepare(QStringLiteral(
            "INSERT INTO targets (fullname, stroke, distance, course, Date, targettime, "
            "totaltimeinseconds, TARGETDESCRIPTION) VALUES (?, ?, 100, ?, '2027-03-01', ?, ?, ?)"));
        insert.bindAll(kAnn, kFree, course, text, total);
        // Index 6 is the sixth placeholder, after the five bound by bindAll. A null QVariant
        // stores SQL NULL in place of a description.
        if (description.isNull())
            insert.bind(6, nullptr);
        else
            insert.bind(6, description.toString());
        insert.run();
    };
    addTarget("SC", "01:04.00", 6400, QVariant());  // from a target file: no description
    addTarget("LC", "01:03.00", 6300, QStringLiteral("long"));

    // The LC target has a description but the wrong course, so the SC row is returned. Its NULL
    // description reads back as an empty QString.
    const std::optional<TargetTime> target =
        lookup_target_time(app.swim_db, kAnn, kFree, 100, "SC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->time_text, QStringLiteral("01:04.00"));
    EXPECT_EQ(target->total, 6400.0f);
    EXPECT_EQ(target->date, QDate(2027, 3, 1));
    EXPECT_EQ(target->description, QString());
}

}  // namespace
