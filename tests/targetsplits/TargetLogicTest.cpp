/*
 * Tests the target rules without a screen: which rule a target choice breaks first, how progress
 * against a target reads, how stored splits are rescaled to a new target, and how the shared split
 * entry counts, takes back and checks splits. Every check is given the fixed today below, so no
 * result depends on the clock. Times are whole hundredths of a second throughout, so 3000 is
 * 00:30.00.
 */
#include <gtest/gtest.h>

#include "targetsplits/SplitEntry.h"
#include "targetsplits/TargetSplits.h"
#include "targetsplits/TargetTimes.h"

namespace {

const QDate kToday(2026, 12, 14);

// A choice for the listed default swimmer, dated on the fixed today, which the past-date rule lets
// through.
TargetChoice choice(const QString& stroke, const QString& distance, const QString& course) {
    return {QStringLiteral("Ann O'Hara"), true, stroke, distance, course, kToday};
}

// The cases run through the rules in the order they are checked. The placeholder case breaks the
// stroke and distance rules too, yet only the swimmer message is reported. Stroke and Distance as
// values count as nothing chosen. TargetFocus::Stays marks a problem that moves focus to no field.
TEST(TargetChecks, TheFirstBrokenRuleIsReported) {
    struct Case {
        TargetChoice choice;
        TargetScreen screen;
        QString message;  // empty when the choice passes
        TargetFocus focus;
    };
    TargetChoice unlisted = choice("Freestyle", "100", "SC");
    unlisted.swimmerListed = false;
    TargetChoice placeholders = {QString(), false, "Stroke", "Distance", "SC", kToday};
    TargetChoice yesterday = choice("Freestyle", "100", "SC");
    yesterday.date = kToday.addDays(-1);
    const Case cases[] = {
        {placeholders, TargetScreen::Times, "You must select a swimmer.", TargetFocus::Swimmer},
        {unlisted, TargetScreen::Times, "You must select a swimmer.", TargetFocus::Swimmer},
        {choice("Stroke", "100", "SC"), TargetScreen::Times, "You must select a stroke.",
         TargetFocus::Stroke},
        {choice("Freestyle", "Distance", "SC"), TargetScreen::Splits, "You must select a distance.",
         TargetFocus::Distance},
        {choice("Freestyle", "100", ""), TargetScreen::Times, "You must select a course type.",
         TargetFocus::Course},
        {choice("Individual Medley", "25", "LC"), TargetScreen::Times,
         "You cannot select a distance of 25 when setting a Long Course target.",
         TargetFocus::Stays},
        {choice("Individual Medley", "50", "SY"), TargetScreen::Times,
         "You cannot log an IM target on Short Course for a distance under 100.",
         TargetFocus::Stays},
        {choice("Individual Medley", "100", "SC"), TargetScreen::Times, "", TargetFocus::Stays},
        {yesterday, TargetScreen::Times, "The date for the event cannot be in the past.",
         TargetFocus::Date},
        {yesterday, TargetScreen::Splits, "The date for the target cannot be in the past.",
         TargetFocus::Date},
        {choice("Freestyle", "1500", "LC"), TargetScreen::Splits, "", TargetFocus::Stays},
    };
    // An empty message means the choice must pass. Otherwise the problem must carry both the
    // message and the field focus goes to.
    for (const Case& c : cases) {
        const auto problem = check_target_choice(c.choice, kToday, c.screen);
        SCOPED_TRACE(c.message.toStdString());
        if (c.message.isEmpty()) {
            EXPECT_FALSE(problem);
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, c.message);
        EXPECT_EQ(problem->focus, c.focus);
    }
}

// The first time is ahead when it is larger. 6500 against 6450 is 50 hundredths, read as 0.5s.
// 6338 against 6450 is 112 short, read as 1.12s to go. 12200 against 12000 reads 2s, with trailing
// zeros dropped.
TEST(TargetProgress, ReadsAheadToGoOrOnTarget) {
    EXPECT_EQ(progress_text(6500, 6450), QStringLiteral("0.5s ahead"));
    EXPECT_EQ(progress_text(6338, 6450), QStringLiteral("1.12s to go"));
    EXPECT_EQ(progress_text(6450, 6450), QStringLiteral("On Target"));
    EXPECT_EQ(progress_text(12200, 12000), QStringLiteral("2s ahead"));
}

// Fills the leading columns of a SplitTimes from the list and leaves every later column at 0.
SplitTimes stored(std::initializer_list<qint64> splits) {
    SplitTimes times{};
    std::size_t n = 0;
    for (qint64 split : splits) times[n++] = split;
    return times;
}

qint64 sum(const std::vector<qint64>& splits) {
    qint64 total = 0;
    for (qint64 split : splits) total += split;
    return total;
}

// Each split becomes split × target / sum of the stored splits. For the last case the sum is 12000
// and the target 11400, so 2900 gives 2755 and 3000 gives 2850. Each 3050 gives 2897.5, which
// rounds to 2898. The total is 11401, one above the target.
TEST(Rescaling, EachSplitKeepsItsShareOfTheStoredSplits) {
    struct Case {
        SplitTimes stored;
        qint64 target;
        std::vector<qint64> expected;
        QString remainder;
    };
    const SplitTimes even = stored({3000, 3000, 3000, 3000});
    const Case cases[] = {
        // The splits' own sum is the base, whatever the target says now.
        {even, 11600, {2900, 2900, 2900, 2900}, "On target."},
        // 30.005 seconds each: halves go to the even hundredth.
        {even, 12002, {3000, 3000, 3000, 3000}, "00:00.02 to target."},
        {even, 12006, {3002, 3002, 3002, 3002}, "00:00.02 above target."},
        {stored({2900, 3000, 3050, 3050}),
         11400,
         {2755, 2850, 2898, 2898},
         "00:00.01 above target."},
    };
    for (const Case& c : cases) {
        const auto splits = rescale_splits(c.stored, 4, c.target);
        ASSERT_TRUE(splits);
        EXPECT_EQ(*splits, c.expected);
        EXPECT_EQ(target_remainder_text(c.target, sum(*splits)), c.remainder);
    }
}

// The longest swim split: 1500 in 50 m splits fills all 30 split columns of a
// row, and every one of them is rescaled; a 31st split has no column.
TEST(Rescaling, EveryColumnOfTheLongestSwimAndNoMore) {
    // The stored splits total 30 × 3000 + 25 × 435 = 100875. The target 96840 is exactly 24/25 of
    // that, so every share is whole and the rescaled set totals the target exactly.
    SplitTimes full{};
    std::vector<qint64> expected;
    for (std::size_t n = 0; n < full.size(); ++n) {
        full[n] = 3000 + 25 * qint64(n);            // 16:48.75 in all
        expected.push_back(2880 + 24 * qint64(n));  // each 24/25 of it: 16:08.40
    }
    // splits_for is the distance over the split distance: 1500 / 50 = 30.
    ASSERT_EQ(SplitEntry::splits_for(1500, 50), 30);
    const auto splits = rescale_splits(full, 30, 96840);
    ASSERT_TRUE(splits);
    EXPECT_EQ(*splits, expected);

    SplitEntry entry;
    entry.reset(50, 30, EntryMethod::Individual);
    entry.fill(*splits);
    EXPECT_TRUE(entry.complete());
    EXPECT_TRUE(entry.matches(96840));
    // Rows are numbered from 1. Row 30 holds 2880 + 24 × 29 = 3576, shown as 00:35.76.
    EXPECT_EQ(entry.row(30).text, QStringLiteral("00:35.76"));

    EXPECT_FALSE(rescale_splits(full, 31, 96840)) << "a 31st split has no column";
}

// All-zero stored splits and a split count of 0 are both refused. scaled_share with a zero middle
// argument yields 0 rather than dividing by it.
TEST(Rescaling, NothingToScaleIsRefused) {
    EXPECT_FALSE(rescale_splits(SplitTimes{}, 4, 11600));
    EXPECT_FALSE(rescale_splits(stored({3000, 3000}), 0, 11600));
    EXPECT_EQ(scaled_share(1, 0, 11600), 0);
}

TEST(TargetSplitEntry, RescaledSplitsCompleteTheSharedEntry) {
    SplitEntry entry;
    entry.reset(50, 4, EntryMethod::Individual);
    // 4 × 3000 = 12000 rescaled to 11600 gives 2900 in each split.
    entry.fill(*rescale_splits(stored({3000, 3000, 3000, 3000}), 4, 11600));
    EXPECT_TRUE(entry.complete());
    EXPECT_TRUE(entry.matches(11600));
    EXPECT_EQ(entry.row(3).text, QStringLiteral("00:29.00"));
    EXPECT_EQ(entry.row(4).cumulative, 11600);

    // A split taken back counts as 0 until it is entered again, and a split
    // of no time never completes the entry.
    const TimeParts boxes = entry.takeBack(2);
    // The taken-back split's time returns in box form, 29 seconds here. The sum falls to 3 × 2900
    // = 8700 until the split is entered again.
    EXPECT_EQ(boxes.seconds, QStringLiteral("29"));
    EXPECT_FALSE(entry.matches(11600));
    EXPECT_EQ(entry.sum(), 8700);
    EXPECT_EQ(entry.accept({"00", "28", "00"}), SplitEntry::Outcome::Accepted);
    EXPECT_EQ(entry.entered(), 4);
    // Taking 28.00 gives 8700 + 2800 = 11500, which is 100 hundredths short of 11600.
    EXPECT_EQ(target_remainder_text(11600, entry.sum()), QStringLiteral("00:01.00 to target."));

    // These splits do total 11600 and fill every split, but one of them is 0.
    entry.fill({2900, 0, 2900, 5800});
    EXPECT_TRUE(entry.complete());
    EXPECT_FALSE(entry.matches(11600)) << "a zero split never saves";
}

// 1550 / 50 gives 31 splits and 1650 / 50 gives 33, both more than the 30 a row holds. 40 in
// splits of 100 is a problem too. An entry reset for 31 splits still has only 30 due.
TEST(TargetSplitEntry, SplitCountsStayWithinARow) {
    EXPECT_EQ(SplitEntry::splits_for(1500, 50), 30);
    EXPECT_TRUE(SplitEntry::split_count_problem(1500, 50).isEmpty());
    EXPECT_EQ(SplitEntry::splits_for(1550, 50), 31);
    EXPECT_FALSE(SplitEntry::split_count_problem(1550, 50).isEmpty());
    EXPECT_FALSE(SplitEntry::split_count_problem(1650, 50).isEmpty());
    EXPECT_FALSE(SplitEntry::split_count_problem(40, 100).isEmpty());
    SplitEntry entry;
    entry.reset(50, 31, EntryMethod::Individual);
    EXPECT_EQ(entry.due(), 30);
}

}  // namespace
