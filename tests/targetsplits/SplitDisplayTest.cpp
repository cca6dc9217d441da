/*
 * Tests how stored split times are turned into text and how they are read, sorted and deleted,
 * both as pure formatting functions and against a test database. Split sets are SplitValues of
 * hundredths of a second, built by the fixture's values(). The SplitStore fixture stores one
 * swimmer's 200 freestyle short course target in 100s and three logged swims, one of them with no
 * total, plus sets that differ only in course, split distance or stroke. Those sets check what
 * each query leaves out. Later tests add their own targets, swims and best times before calling
 * the table builders.
 */
#include <QDate>
#include <QStringList>

#include "support/ScreenTest.h"
#include "targetsplits/SplitDisplay.h"
#include "targetsplits/SplitFixture.h"
#include "targetsplits/TargetsVsBest.h"

namespace {

using namespace splitfixture;

const QString kAnn = QStringLiteral("Ann Lee");
const QString kFree = QStringLiteral("Freestyle");
const QString kFly = QStringLiteral("Butterfly");
const QString kMedley = QStringLiteral("Individual Medley");
const QString kSC = QStringLiteral("SC");
const QString kLC = QStringLiteral("LC");

// Individual text shows each split and a separator; running_totals turns them into 3000, 6100,
// 9300, 12600. Times under a minute show seconds only, so 30.00, and longer ones add minutes, so
// 01:01.00.
TEST(SplitText, EachModeOfTheSameSplits) {
    const SplitValues splits = values({3000, 3100, 3200, 3300});
    EXPECT_EQ(split_time_text(splits, 4, QStringLiteral("|")),
              QStringLiteral("30.00|31.00|32.00|33.00|"));
    EXPECT_EQ(split_time_text(running_totals(splits), 4, QStringLiteral("|")),
              QStringLiteral("30.00|01:01.00|01:33.00|02:06.00|"));
    // Shares are taken of the given total to two places: 3000 / 12600 = 23.81%.
    EXPECT_EQ(split_percent_text(splits, 4, 12600), QStringLiteral("23.81%|24.60%|25.40%|26.19%|"));
    EXPECT_EQ(split_time_text(values({3000, 6543}), 2, QStringLiteral("|")),
              QStringLiteral("30.00|01:05.43|"));
}

// Only the first count values are used, so the third stored split is never shown.
TEST(SplitText, ZerosNoSplitsAndNoTotal) {
    // A stored 0 within the shown splits shows; those beyond never do.
    EXPECT_EQ(split_time_text(values({3000, 0, 3200}), 2, QStringLiteral("|")),
              QStringLiteral("30.00|00.00|"));
    EXPECT_EQ(split_percent_text(values({3000, 0}), 2, 6000), QStringLiteral("50.00%|0.00%|"));
    // A swim stored without a total cannot be shown as shares of it.
    EXPECT_EQ(split_percent_text(values({3000, 3000}), 2, 0), kNotAvailable);
    EXPECT_EQ(split_percent_text(values({3000}), 0, 0), QString());
    EXPECT_EQ(split_time_text(values({3000}), 0, QStringLiteral("|")), QString());
}

// The count of splits shown is distance / split distance, capped at 30. A count of zero or less,
// or less than one whole split, gives 0; 150 by 100 gives 2.
TEST(SplitText, NumberOfSplitsShownStopsAtThirty) {
    struct Case {
        int distance;
        int splitDistance;
        int shown;
    };
    for (const Case& c : {Case{200, 100, 2}, Case{200, 50, 4}, Case{1500, 50, 30},
                          Case{1650, 50, 30}, Case{3000, 50, 30}, Case{50, 100, 0}, Case{0, 50, 0},
                          Case{-100, 50, 0}, Case{150, 100, 2}}) {
        EXPECT_EQ(shown_split_count(c.distance, c.splitDistance), c.shown)
            << c.distance << "/" << c.splitDistance;
    }
    // Asking for 40 splits still gives 30, one separator each.
    SplitValues all{};
    all.fill(4000);
    const QString text = split_time_text(all, 40, QStringLiteral("|"));
    EXPECT_EQ(text.count(QLatin1Char('|')), 30);
}

// Thirty "01:05.43|" pieces of 9 characters make 270 characters. At most 11 fit in 100, so the
// text wraps into 99 + 99 + 72 and each line ends at a separator.
TEST(SplitPrint, LongRowsCarryOnAtTheEndOfASplit) {
    SplitValues all{};
    all.fill(6543);
    const QString text = split_time_text(all, 30, QStringLiteral("|"));
    const QStringList lines = wrap_splits(text, 100);
    EXPECT_EQ(lines.join(QString()), text);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 100);
        EXPECT_TRUE(line.endsWith(QLatin1Char('|')));
    }
    EXPECT_EQ(lines.size(), 3);
    // Text with no separator passes through as one line, and empty text gives no lines.
    EXPECT_EQ(wrap_splits(kNotAvailable, 100), QStringList{kNotAvailable});
    EXPECT_TRUE(wrap_splits(QString(), 100).isEmpty());
}

class SplitStore : public ScreenTest {
protected:
    SplitStore() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        // 200 freestyle short course, 100 splits: a target and three swims.
        addTargetSplits(db, kAnn, kFree, 200, kSC, 100, {2026, 6, 1}, values({6000, 6200}));
        // The slow swim is 6400 + 6600 = 13000; the fast one is 6000 + 6300 = 12300.
        slow = addLogged(db, kAnn, kFree, 200, kSC, 100, {2026, 11, 1}, values({6400, 6600}));
        fast = addLogged(db, kAnn, kFree, 200, kSC, 100, {2026, 3, 1}, values({6000, 6300}));
        // Written by another program without its total.
        noTotal = addLogged(db, kAnn, kFree, 200, kSC, 100, {2026, 12, 1}, values({6500, 6700}), 0);
        // Other events, courses and split distances stay out.
        addLogged(db, kAnn, kFree, 200, kLC, 100, {2026, 5, 1}, values({5000, 5000}));
        addLogged(db, kAnn, kFree, 200, kSC, 50, {2026, 5, 1}, values({3000, 3000, 3000, 3000}));
        addLogged(db, kAnn, kFly, 200, kSC, 100, {2026, 5, 1}, values({7000, 7000}));
    }
    // The selection every SplitStore query below uses: swimmer, stroke, distance, course, split
    // distance.
    SplitSelection freestyle200{kAnn, kFree, 200, kSC, 100};
    qint64 slow = 0;
    qint64 fast = 0;
    qint64 noTotal = 0;
};

// found counts logged swims only, while the target row is always first. By time, a total of 0
// shows as 00:00.00 and sorts before 12300 and 13000.
TEST_F(SplitStore, TargetFirstThenSwimsInEitherOrder) {
    const SplitGrid byTime =
        fill_split_grid(db, freestyle200, SplitOrder::ByTime, SplitMode::Individual);
    ASSERT_EQ(byTime.rows.size(), 4u);
    EXPECT_EQ(byTime.found, 3);
    EXPECT_EQ(byTime.rows[0].cells(), (QStringList{"TARGET SPLITS", "200", "01/06/2026", "02:02.00",
                                                   "100", "01:00.00|01:02.00|"}));
    EXPECT_EQ(byTime.rows[1].cells(),
              (QStringList{kFree, "200", "01/12/2026", "00:00.00", "100", "01:05.00|01:07.00|"}))
        << "the row without a total sorts first by time";
    EXPECT_EQ(byTime.rows[2].date, QDate(2026, 3, 1));
    EXPECT_EQ(byTime.rows[3].date, QDate(2026, 11, 1));

    // By date the target still comes first, followed by the swims newest first.
    const SplitGrid byDate =
        fill_split_grid(db, freestyle200, SplitOrder::ByDate, SplitMode::Individual);
    ASSERT_EQ(byDate.rows.size(), 4u);
    EXPECT_TRUE(byDate.rows[0].target);
    EXPECT_EQ(byDate.rows[1].date, QDate(2026, 12, 1));
    EXPECT_EQ(byDate.rows[2].date, QDate(2026, 11, 1));
    EXPECT_EQ(byDate.rows[3].date, QDate(2026, 3, 1));
    EXPECT_EQ(split_status_text(byDate.found, kAnn),
              QStringLiteral("3 Split Times found for Ann Lee"));
}

// Cumulative rows hold running times: the target's 6000 and 12200, and the slow swim's 6400 and
// 13000.
TEST_F(SplitStore, CumulativeAndPercentRows) {
    const SplitGrid cumulative =
        fill_split_grid(db, freestyle200, SplitOrder::ByDate, SplitMode::Cumulative);
    ASSERT_EQ(cumulative.rows.size(), 4u);
    EXPECT_EQ(cumulative.rows[0].splits, QStringLiteral("01:00.00|02:02.00|"));
    EXPECT_EQ(cumulative.rows[2].splits, QStringLiteral("01:04.00|02:10.00|"));

    // In percent mode the target keeps its times, the no-total swim shows kNotAvailable, and the
    // slow swim shows 6400 / 13000 = 49.23%.
    const SplitGrid percent =
        fill_split_grid(db, freestyle200, SplitOrder::ByDate, SplitMode::Percent);
    ASSERT_EQ(percent.rows.size(), 4u);
    EXPECT_EQ(percent.rows[0].splits, QStringLiteral("01:00.00|01:02.00|"))
        << "target splits are never shares";
    EXPECT_EQ(percent.rows[1].splits, kNotAvailable) << "no total: nothing divided by 0";
    EXPECT_EQ(percent.rows[2].splits, QStringLiteral("49.23%|50.77%|"));
}

// A target with no logged swim produces no rows at all, and the status says none were found.
TEST_F(SplitStore, TargetsAloneShowNothing) {
    addTargetSplits(db, kAnn, kFree, 400, kSC, 100, {2026, 6, 1}, values({6000, 6200, 6200, 6000}));
    const SplitGrid grid = fill_split_grid(db, {kAnn, kFree, 400, kSC, 100}, SplitOrder::ByTime,
                                           SplitMode::Individual);
    EXPECT_TRUE(grid.rows.empty());
    EXPECT_EQ(grid.found, 0);
    EXPECT_EQ(split_status_text(grid.found, kAnn),
              QStringLiteral("No Split Time found for Ann Lee"));
}

// The delete list always shows minutes, so 00:30.00, with three spaces after each split.
TEST_F(SplitStore, DeleteListNewestFirstWithKeysAndFullTimes) {
    const std::vector<LoggedSplitsListRow> rows = splits_to_delete(db, {kAnn, kFree, 200, kSC, 50});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].splits, QStringLiteral("00:30.00   00:30.00   00:30.00   00:30.00   "));
    const std::vector<LoggedSplitsListRow> hundred = splits_to_delete(db, freestyle200);
    // Rows are ordered newest first, and each carries its counter so the right set can be deleted.
    ASSERT_EQ(hundred.size(), 3u);
    EXPECT_EQ(hundred[0].counter, noTotal);
    EXPECT_EQ(hundred[1].counter, slow);
    EXPECT_EQ(hundred[2].counter, fast);
    EXPECT_EQ(hundred[1].cells(), (QStringList{"200", kFree, "01/11/2026", "02:10.00", "100",
                                               "01:04.00   01:06.00   ", QString::number(slow)}));
    EXPECT_EQ(split_deletion_question(QStringLiteral("02:10.00"), QStringLiteral("01/11/2026")),
              QStringLiteral("Are you sure you want to delete this Split Time of 02:10.00\n"
                             "Logged on 01/11/2026 ?"));
}

// A swim's time in the times table, added to check that deleting splits leaves it in place.
TEST_F(SplitStore, DeletingOneSetCountsTruthfullyAndLeavesTheSwim) {
    const qint64 swim = program.addTime(kAnn, kFree, 200, kSC, 13000, {2026, 11, 1});
    // The result is the number of sets actually removed, so a second delete of the same key
    // returns 0.
    EXPECT_EQ(delete_logged_splits(db, slow), 1);
    EXPECT_EQ(delete_logged_splits(db, slow), 0) << "already gone is not deleted";
    const SplitGrid grid =
        fill_split_grid(db, freestyle200, SplitOrder::ByTime, SplitMode::Individual);
    EXPECT_EQ(grid.found, 2);
    for (const SplitGridRow& row : grid.rows) EXPECT_NE(row.date, QDate(2026, 11, 1));
    Statement times = db.prepare(QStringLiteral("SELECT count(*) FROM times WHERE counter = ?"));
    times.bind(1, swim);
    ASSERT_TRUE(times.next());
    EXPECT_EQ(times.integer(0), 1);
}

// A name containing quote characters is matched as plain text, so neither query finds any row.
TEST_F(SplitStore, SelectionTextIsOnlyEverAValue) {
    const QString hostile = QStringLiteral("Ann Lee' OR '1'='1");
    EXPECT_TRUE(
        read_logged_splits(db, {hostile, kFree, 200, kSC, 100}, SplitOrder::ByTime).empty());
    EXPECT_TRUE(read_target_splits(db, {hostile, kFree, 200, kSC, 100}).empty());
}

TEST_F(SplitStore, TargetSplitTableOfTwoSplitDistances) {
    // Only the short course targets that give at least one split are expected below; the "Dog
    // paddle" set, the 25 by 50 set and the long course set are left out.
    addTargetSplits(db, kAnn, kFree, 200, kSC, 50, {2026, 6, 1}, values({2900, 3100, 3100, 3100}));
    addTargetSplits(db, kAnn, kFly, 100, kSC, 50, {2026, 6, 1}, values({3000, 3500}));
    addTargetSplits(db, kAnn, kMedley, 200, kSC, 100, {2026, 6, 1}, values({6500, 7000}));
    addTargetSplits(db, kAnn, QStringLiteral("Dog paddle"), 200, kSC, 100, {2026, 6, 1},
                    values({6500, 7000}));
    addTargetSplits(db, kAnn, kFree, 25, kSC, 50, {2026, 6, 1}, values({1500}));
    addTargetSplits(db, kAnn, kFree, 200, kLC, 100, {2026, 6, 1}, values({6500, 7000}));
    addTarget(db, kAnn, kFree, 200, kSC, 12200, {2026, 7, 4});
    program.addTime(kAnn, kFree, 200, kSC, 12500, {2026, 5, 1});

    // Rows are grouped by stroke, distance and split distance. Each group has an individual row, a
    // cumulative row and an empty seven-column row.
    const std::vector<QStringList> rows = target_split_table(db, kAnn, kSC);
    const QStringList empty(7);
    // Butterfly has no best time and no target: "no time" and "not set".
    const QStringList fly = {kFly, "100", "50", "no time", "not set", ""};
    // The freestyle groups show the best time of 12500 and the target of 12200 with its date.
    const QStringList free50 = {kFree, "200", "50", "02:05.00", "02:02.00", "04/07/2026"};
    const QStringList free100 = {kFree, "200", "100", "02:05.00", "02:02.00", "04/07/2026"};
    const QStringList medley = {kMedley, "200", "100", "no time", "not set", ""};
    const std::vector<QStringList> expected = {
        fly + QStringList{"30.00   35.00   "},
        fly + QStringList{"30.00   01:05.00   "},
        empty,
        free50 + QStringList{"29.00   31.00   31.00   31.00   "},
        free50 + QStringList{"29.00   01:00.00   01:31.00   02:02.00   "},
        empty,
        free100 + QStringList{"01:00.00   01:02.00   "},
        free100 + QStringList{"01:00.00   02:02.00   "},
        empty,
        medley + QStringList{"01:05.00   01:10.00   "},
        medley + QStringList{"01:05.00   02:15.00   "},
        empty,
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(target_split_table(db, QStringLiteral("Bo Day"), kSC).empty());
}

// target_progress gives the gap in seconds and as a share of the target. (6450 - 6500) / 6500 =
// -0.77% is ahead; 112 / 6338 = 1.77% is to go.
TEST(TargetProgress, Texts) {
    struct Case {
        double target;
        double best;
        const char* progress;
    };
    const Case cases[] = {
        {6500, 6450, "0.5 s ahead.(-0.77%)"},
        {6338, 6450, "1.12 s to go.(1.77%)"},
        {3000, 2850, "1.5 s ahead.(-5%)"},
        {6450, 6450, "On Target"},
        {96000, 95999, "0.01 s ahead.(<0.01%)"},
        {96000, 96001, "0.01 s to go.(<0.01%)"},
        {0, 6450, "n/a"},
    };
    // Zeros are trimmed (1.5 s, -5%), a share under 0.01% shows as "<0.01%", and a target of 0
    // gives "n/a".
    for (const Case& c : cases) {
        EXPECT_EQ(target_progress(c.target, c.best), QString::fromLatin1(c.progress))
            << c.target << " " << c.best;
    }
}

TEST_F(SplitStore, TargetsAgainstBestRows) {
    program.addTime(kAnn, kFree, 100, kLC, 6450, {2026, 4, 2});
    addTarget(db, kAnn, kFree, 100, kLC, 6500, {2026, 8, 1}, QStringLiteral("County"));
    program.addTime(kAnn, kFree, 50, kLC, 2900, {2026, 4, 3});  // best only
    addTarget(db, kAnn, kFree, 200, kLC, 13000, {2026, 9, 1}, QStringLiteral("Nationals"));
    addTarget(db, kAnn, kFly, 100, kLC, 0, {2026, 9, 2});  // another writer's empty target
    program.addTime(kAnn, kFly, 100, kLC, 7000, {2026, 4, 4});
    addTarget(db, kAnn, kFree, 100, kSC, 6000, {2026, 8, 1});  // other course

    // Long course rows come sorted by stroke and then distance. The short course target is left
    // out, and a course with no data gives no rows.
    const std::vector<TargetVsBestRow> rows = targets_vs_best_table(db, kAnn, kLC);
    ASSERT_EQ(rows.size(), 4u);
    // A stored target of 0 shows as 00:00.00 with progress "n/a".
    EXPECT_EQ(rows[0].cells(), (QStringList{kFly, "100", "00:00.00", "02/09/2026", "", "01:10.00",
                                            "04/04/2026", "n/a", ""}))
        << "a target of no time is never divided by";
    // A best time with no target shows "not set" and no progress.
    EXPECT_EQ(rows[1].cells(),
              (QStringList{kFree, "50", "not set", "", "", "00:29.00", "03/04/2026", "", ""}));
    EXPECT_EQ(rows[2].cells(), (QStringList{kFree, "100", "01:05.00", "01/08/2026", "", "01:04.50",
                                            "02/04/2026", "0.5 s ahead.(-0.77%)", "County"}));
    // A target with no swim shows "no time" for the best and no progress.
    EXPECT_EQ(rows[3].cells(), (QStringList{kFree, "200", "02:10.00", "01/09/2026", "", "no time",
                                            "", "", "Nationals"}));
    EXPECT_TRUE(targets_vs_best_table(db, kAnn, QStringLiteral("SY")).empty());
}

}  // namespace
