/*
 * Checks two sums read from the swim database: how many times a swimmer has logged, with the
 * latest date, and the distance and session counts of diary entries over all time, one year and
 * one month. Each test checks the empty result first, then adds rows and checks the sums.
 */
#include <gtest/gtest.h>

#include "store/DiaryRecords.h"
#include "store/TimeRecords.h"
#include "support/TestProgram.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kFree = QStringLiteral("Freestyle");

TEST(LoggedTotals, CountLoggedTimes) {
    TestProgram program;
    AppContext& app = program.app();
    LoggedTimes none = count_logged_times(app.swim_db, kAnn);
    EXPECT_EQ(none.count, 0);
    EXPECT_FALSE(none.latest.isValid());
    program.addTime(kAnn, kFree, 50, "SC", 3100, QDate(2026, 3, 10));
    // The older time is added second, so the latest date cannot simply be the last row added.
    program.addTime(kAnn, kFree, 50, "LC", 3100, QDate(2025, 3, 1));
    // Another swimmer's later time must change neither Ann's count nor her latest date.
    program.addTime(QStringLiteral("Bob Ray"), kFree, 50, "LC", 3100, QDate(2026, 6, 1));
    LoggedTimes logged = count_logged_times(app.swim_db, kAnn);
    EXPECT_EQ(logged.count, 2);
    EXPECT_EQ(logged.latest, QDate(2026, 3, 10));
}

TEST(LoggedTotals, TrainingTotals) {
    TestProgram program;
    AppContext& app = program.app();
    const QDate today(2026, 12, 14);
    TrainingTotals none = get_training_totals(app.swim_db, kAnn, 2026, 12, today);
    EXPECT_EQ(none.total_distance, 0);
    EXPECT_EQ(none.total_sessions, 0);
    // With no sessions, the first date is the given day.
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

    TrainingTotals totals = get_training_totals(app.swim_db, kAnn, 2026, 12, today);
    // 3000 + 2500 + 4000 + 1000 = 10500 overall; 2026 alone gives 9500, and December 2026 gives
    // 5500.
    EXPECT_EQ(totals.total_distance, 10500);
    EXPECT_EQ(totals.total_sessions, 4);
    EXPECT_EQ(totals.year_distance, 9500);
    EXPECT_EQ(totals.year_sessions, 3);
    EXPECT_EQ(totals.month_distance, 5500);
    EXPECT_EQ(totals.month_sessions, 2);
    EXPECT_EQ(totals.first_date, QDate(2025, 12, 5));
}

}  // namespace
