/*
 * Tests for saving and reading swimmers' targets and split targets. A target is matched to its
 * stored row by swimmer, stroke, distance and course, regardless of letter case, so a second save
 * amends the row instead of adding one. Split targets are also keyed by split distance. A target
 * and its splits saved in one call are written together or rolled back together. Each test gets a
 * fresh `TestProgram`, and `db` points at that program's database.
 */
#include <gtest/gtest.h>

#include "store/Database.h"
#include "store/Targets.h"
#include "support/Seeding.h"
#include "support/TestProgram.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kFree = QStringLiteral("Freestyle");

// Builds a 200 m long-course freestyle target for `kAnn`. When `description` is left empty, the
// save keeps whatever description is already stored, as the first test checks.
TargetRow target(qint64 total, const QDate& date, std::optional<QString> description = {}) {
    TargetRow row;
    row.fullname = kAnn;
    row.stroke = kFree;
    row.distance = 200;
    row.course = QStringLiteral("LC");
    row.date = date;
    row.targettime = QStringLiteral("02:00.00");
    row.total = total;
    row.description = std::move(description);
    return row;
}

SplitTargetsRow splits(qint64 each, const QDate& date) {
    return seed::evenTargetSplits(kAnn, each, date);
}

class Targets : public ::testing::Test {
protected:
    qint64 count(const char* table) { return seed::countRows(db, table); }

    // `program` must be declared before `db`, because `db` is bound to the program's database as
    // the fixture is built.
    TestProgram program;
    Database& db = program.db();
};

TEST_F(Targets, ASecondSaveOfTheSameEventAmendsItsOneRow) {
    EXPECT_EQ(save_target(db, target(12000, QDate(2027, 3, 1), QStringLiteral("County's"))),
              RowWrite::Added);
    // The same event typed with other capitals and a small course code is the
    // same row, as the lookups find it.
    TargetRow again = target(11800, QDate(2027, 4, 2));
    // The upper-cased name and the lower-case course still find the row saved above, so this save
    // is an amendment.
    again.fullname = kAnn.toUpper();
    again.course = QStringLiteral("lc");
    EXPECT_EQ(save_target(db, again), RowWrite::Amended);
    EXPECT_EQ(count("targets"), 1);

    const auto found = lookup_target_time(db, kAnn, kFree, 200, QStringLiteral("LC"));
    ASSERT_TRUE(found);
    // The total 11800 and the date of the second save replace 12000 and 1 March.
    EXPECT_EQ(found->total, 11800.0f);
    EXPECT_EQ(found->date, QDate(2027, 4, 2));
    // A save without a description keeps the stored one.
    EXPECT_EQ(found->description, QStringLiteral("County's"));

    // Another course is another target.
    TargetRow shortCourse = target(11000, QDate(2027, 3, 1));
    shortCourse.course = QStringLiteral("SC");
    EXPECT_EQ(save_target(db, shortCourse), RowWrite::Added);
    EXPECT_EQ(count("targets"), 2);
}

// The two 50 m saves share one row, the second amending it. The 100 m save adds a second row,
// giving two rows in all.
TEST_F(Targets, TargetSplitsAreAmendedPerSplitDistance) {
    EXPECT_EQ(save_split_targets(db, splits(3000, QDate(2027, 3, 1))), RowWrite::Added);
    EXPECT_EQ(save_split_targets(db, splits(2900, QDate(2027, 3, 2))), RowWrite::Amended);
    SplitTargetsRow hundreds = splits(6000, QDate(2027, 3, 1));
    hundreds.splitDistance = 100;
    hundreds.times = {6000, 6000};
    EXPECT_EQ(save_split_targets(db, hundreds), RowWrite::Added);
    EXPECT_EQ(count("split_targets"), 2);

    const auto fifties = find_split_targets(db, kAnn, kFree, 200, 50, QStringLiteral("LC"));
    ASSERT_TRUE(fifties);
    EXPECT_EQ((*fifties)[0], 2900);
    EXPECT_EQ((*fifties)[3], 2900);
    // The 200 m target has four 50 m splits, so the fifth slot reads 0.
    EXPECT_EQ((*fifties)[4], 0);
    EXPECT_FALSE(find_split_targets(db, kAnn, kFree, 200, 50, QStringLiteral("SC")));

    Statement row = db.prepare(
        QStringLiteral("SELECT Date, targettime, totaltimeinseconds, Amendable FROM split_targets "
                       "WHERE split_distance = 50"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.date("Date"), QDate(2027, 3, 2));
    // 11600 is 4 × 2900: the total of the four 50 m splits from the second save.
    EXPECT_EQ(row.real("totaltimeinseconds"), 11600.0);
    EXPECT_TRUE(row.boolean("Amendable"));
}

TEST_F(Targets, TheTargetAndItsSplitsAreSavedTogetherOrNotAtAll) {
    save_target(db, target(12000, QDate(2027, 3, 1), QStringLiteral("Regionals")));
    // The trigger aborts every split insert, so the combined save fails after it has amended the
    // target row.
    db.executeScript(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON split_targets "
                       "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END"));

    EXPECT_THROW(save_target_with_splits(db, target(11000, QDate(2027, 5, 5)),
                                         splits(2750, QDate(2027, 5, 5))),
                 DbError);
    // No transaction is left open after the throw, and the target's amendment has been undone
    // along with the splits.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(count("split_targets"), 0);
    const auto found = lookup_target_time(db, kAnn, kFree, 200, QStringLiteral("LC"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->total, 12000.0f) << "the amended target went back with the failed splits";
    EXPECT_EQ(found->date, QDate(2027, 3, 1));

    db.executeScript(QStringLiteral("DROP TRIGGER refuse"));
    const TargetSplitsWrite write = save_target_with_splits(db, target(11000, QDate(2027, 5, 5)),
                                                            splits(2750, QDate(2027, 5, 5)));
    // After the trigger is dropped, the target row already exists and is amended, while the splits
    // are new and are added.
    EXPECT_EQ(write.target, RowWrite::Amended);
    EXPECT_EQ(write.splits, RowWrite::Added);
}

TEST_F(Targets, TargetTimeOfTheExactCourseWithAnEmptyDescription) {
    EXPECT_FALSE(lookup_target_time(db, kAnn, kFree, 100, "SC"));

    const auto addTarget = [&](const QString& course, const QString& text, double total,
                               const QVariant& description) {
        Statement insert = db.prepare(QStringLiteral(
            "INSERT INTO targets (fullname, stroke, distance, course, Date, targettime, "
            "totaltimeinseconds, TARGETDESCRIPTION) VALUES (?, ?, 100, ?, '2027-03-01', ?, ?, ?)"));
        insert.bindAll(kAnn, kFree, course, text, total);
        // The sixth parameter is bound to NULL, so this row has no description, like a row read in
        // from a target file.
        if (description.isNull())
            insert.bind(6, nullptr);
        else
            insert.bind(6, description.toString());
        insert.run();
    };
    addTarget("SC", "01:04.00", 6400, QVariant());  // from a target file: no description
    // A long-course row with a description is also stored, so the lookup has to pick the
    // short-course row exactly.
    addTarget("LC", "01:03.00", 6300, QStringLiteral("long"));

    const std::optional<TargetTime> target = lookup_target_time(db, kAnn, kFree, 100, "SC");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->time_text, QStringLiteral("01:04.00"));
    EXPECT_EQ(target->total, 6400.0f);
    EXPECT_EQ(target->date, QDate(2027, 3, 1));
    // A NULL description comes back as an empty string.
    EXPECT_EQ(target->description, QString());
}

}  // namespace
