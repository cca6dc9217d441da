/*
 * Checks the training diary's session views against a database held by the TestProgram fixture.
 * The views cover stepping through one swimmer's sessions oldest first, listing a date range
 * newest first with an optional note filter, formatting start times and list texts, and deleting
 * sessions by key. Each test stores rows through add and reads them back through the view
 * functions, or counts them straight from the diary table. Ann's and Bob's sessions sit side by
 * side, so every query must keep to one fullname.
 */
#include <gtest/gtest.h>

#include "store/Database.h"
#include "support/Seeding.h"
#include "support/TestProgram.h"
#include "trainingdiary/SessionViews.h"
#include "trainingdiary/TrainingSessions.h"

namespace {

// Full names as the diary stores them, matching the first and last names registered in the
// fixture's constructor.
const QString kAnn = QStringLiteral("Ann Lee");
const QString kBob = QStringLiteral("Bob Ray");

// Every test date falls in June 2026, so the day number alone sets the order.
QDate june(int day) {
    return QDate(2026, 6, day);
}

class SessionViewsTest : public ::testing::Test {
protected:
    SessionViewsTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    }

    // Returns the key add_session gives the new row, which tests compare with the keys the views
    // hand back. The note defaults to empty, which the range test treats as no note at all.
    qint64 add(const QString& name, const QDate& date, int distance, const QString& note = {}) {
        DiarySession session = seed::diarySession(name, date, distance);
        session.note = note;
        return add_session(db, session);
    }

    // Counts diary rows by fullname directly, so deletions can be checked without going through
    // the views under test.
    qint64 count(const QString& name) { return seed::countRows(db, "diary", "fullname", name); }

    // Keeps list order, so one comparison checks both which sessions came back and their order.
    static std::vector<qint64> keys(const std::vector<StoredSession>& sessions) {
        std::vector<qint64> all;
        for (const StoredSession& session : sessions) all.push_back(session.key);
        return all;
    }

    TestProgram program;
    // Bound after program is built, since members are initialised in declaration order; moving
    // this above program would bind it to an unconstructed object.
    Database& db = program.db();
};

// The start date 3 June has two sessions, and start lands on thirdA, the one logged first. Bob's
// session on the same day must never be stepped to.
TEST_F(SessionViewsTest, SteppingWalksTheSessionsInDateOrderAndStopsAtBothEnds) {
    // Logged out of date order; two sessions share 3 June.
    const qint64 fifth = add(kAnn, june(5), 500);
    const qint64 first = add(kAnn, june(1), 100);
    const qint64 thirdA = add(kAnn, june(3), 300);
    const qint64 thirdB = add(kAnn, june(3), 301);
    add(kBob, june(3), 999);

    SessionStepper stepper;
    ASSERT_EQ(stepper.start(sessions_oldest_first(db, kAnn), june(3)),
              SessionStepper::Found::OnDate);
    EXPECT_EQ(stepper.current().key, thirdA);
    EXPECT_EQ(stepper.current().distance, 300);

    // There is no session on 2 June, so previous from thirdA jumps straight to 1 June.
    ASSERT_TRUE(stepper.previous());
    EXPECT_EQ(stepper.current().key, first);
    EXPECT_FALSE(stepper.previous());  // already on the first
    EXPECT_EQ(stepper.current().key, first);
    EXPECT_TRUE(stepper.atFirst());

    // Next reaches the second session of the same day, then the newest.
    ASSERT_TRUE(stepper.next());
    // Sessions on the same day keep the order they were logged in: thirdA, then thirdB.
    EXPECT_EQ(stepper.current().key, thirdA);
    ASSERT_TRUE(stepper.next());
    EXPECT_EQ(stepper.current().key, thirdB);
    ASSERT_TRUE(stepper.next());
    EXPECT_EQ(stepper.current().key, fifth);
    EXPECT_FALSE(stepper.next());
    EXPECT_EQ(stepper.current().key, fifth);

    // No session on the day: the newest is shown.
    ASSERT_EQ(stepper.start(sessions_oldest_first(db, kAnn), june(4)),
              SessionStepper::Found::NewestOne);
    // start replaces the whole list each time, so the stepper from above can be reused.
    EXPECT_EQ(stepper.current().key, fifth);
    EXPECT_TRUE(stepper.atLast());

    // An unknown name gives an empty list, and both stepping directions then return false.
    EXPECT_EQ(stepper.start(sessions_oldest_first(db, QStringLiteral("Nobody Here")), june(4)),
              SessionStepper::Found::None);
    EXPECT_FALSE(stepper.hasCurrent());
    EXPECT_FALSE(stepper.next());
    EXPECT_FALSE(stepper.previous());
}

// The range 2 to 4 June keeps from, blank, sameDay and to, but not the 1 and 5 June rows or Bob's
// row.
TEST_F(SessionViewsTest, RangeListIncludesBothEndsNewestFirstAndFiltersNotes) {
    add(kAnn, june(1), 100, QStringLiteral("before"));
    const qint64 from = add(kAnn, june(2), 200);
    const qint64 blank = add(kAnn, june(3), 300, QStringLiteral(" "));
    const qint64 sameDay = add(kAnn, june(3), 301, QStringLiteral("later the same day"));
    const qint64 to = add(kAnn, june(4), 400, QStringLiteral("last day"));
    add(kAnn, june(5), 500, QStringLiteral("after"));
    add(kBob, june(3), 999, QStringLiteral("someone else"));

    // Both 3 June sessions fall in the range, and sameDay, logged after blank, is listed before
    // it.
    EXPECT_EQ(keys(sessions_newest_first(db, kAnn, june(2), june(4))),
              (std::vector<qint64>{to, sameDay, blank, from}));
    // A note of one blank is a note; an empty note is not.
    EXPECT_EQ(keys(sessions_newest_first(db, kAnn, june(2), june(4), true)),
              (std::vector<qint64>{to, sameDay, blank}));
    // Without a lower bound (every session up to a day) and without bounds.
    EXPECT_EQ(sessions_newest_first(db, kAnn, {}, june(4)).size(), 5U);
    // Ann has six rows. An upper bound of 4 June alone drops only the 5 June row, leaving five.
    EXPECT_EQ(sessions_newest_first(db, kAnn, {}, {}).size(), 6U);
    // A lower bound alone of 5 June leaves just the row noted "after", which is then the newest.
    EXPECT_EQ(sessions_newest_first(db, kAnn, june(5), {}).front().note, QStringLiteral("after"));

    // A range with no sessions gives an empty list rather than failing.
    EXPECT_TRUE(sessions_newest_first(db, kAnn, june(6), june(7)).empty());
    EXPECT_TRUE(has_sessions(db, kAnn));
    EXPECT_FALSE(has_sessions(db, QStringLiteral("Nobody Here")));
}

// The name holds quotes, a semicolon and a comment marker. It reads back exactly one row and the
// table still counts one, so the name reaches the statements as a bound value.
TEST_F(SessionViewsTest, NameAndDatesAreValuesNeverStatementText) {
    const QString quoted = QStringLiteral("O'Brien \"x\" ; DROP TABLE diary; --");
    add(quoted, june(3), 300);
    EXPECT_EQ(sessions_oldest_first(db, quoted).size(), 1U);
    EXPECT_EQ(sessions_newest_first(db, quoted, june(3), june(3)).size(), 1U);
    EXPECT_EQ(count(quoted), 1);
}

// Per the cases, text gives back only a stored "HH:MM" with hours 00–23 and minutes 00–59. The
// cell also blanks "00:00".
TEST_F(SessionViewsTest, StartTimesShowAsStoredOrNotAtAll) {
    const struct {
        const char* stored;
        const char* text;
        const char* cell;
    } cases[] = {
        {"07:30", "07:30", "07:30"},
        {"23:59", "23:59", "23:59"},
        {"00:00", "00:00", ""},
        {"", "", ""},
        {"7:30", "", ""},
        {"07:30:00", "", ""},
        {"24:00", "", ""},
        {"12:60", "", ""},
        {"ab:cd", "", ""},
        {"07.30", "", ""},
        {"__:__", "", ""},
        {"0730 ", "", ""},
    };
    // Each failing expectation is tagged with the stored string that caused it.
    for (const auto& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        EXPECT_EQ(start_time_text(stored), QString::fromLatin1(c.text)) << c.stored;
        EXPECT_EQ(start_time_cell(stored), QString::fromLatin1(c.cell)) << c.stored;
    }
}

TEST_F(SessionViewsTest, TextsOfTheLists) {
    const QString hundred(100, QLatin1Char('a'));
    // Exactly 100 characters stay on one line; the 101st moves to a new line.
    EXPECT_EQ(broken_note(hundred), hundred);
    EXPECT_EQ(broken_note(hundred + QLatin1Char('b')), hundred + QStringLiteral("\nb"));
    const QString longer = hundred + QString(150, QLatin1Char('c'));
    // A 250-character note gets one break after the first 100, and the remaining 150 stay
    // together.
    EXPECT_EQ(broken_note(longer), hundred + QLatin1Char('\n') + QString(150, QLatin1Char('c')));

    // Counts days from the first date to the second, so swapping the dates flips the sign: 1 to 15
    // June is 14.
    EXPECT_EQ(days_text(june(1), june(15)), QStringLiteral("14 Days"));
    EXPECT_EQ(days_text(june(15), june(1)), QStringLiteral("-14 Days"));

    const QDate today = june(14);
    // Per the cases, a range is accepted when from is not after to and to is not after today.
    EXPECT_TRUE(range_accepted(june(1), today, today));
    EXPECT_TRUE(range_accepted(today, today, today));
    EXPECT_FALSE(range_accepted(june(1), june(15), today));
    EXPECT_FALSE(range_accepted(june(10), june(9), today));

    // 9000 over 4 sessions gives 2250.00, and 1 over 2 gives 0.50. A zero count gives empty text
    // instead of dividing.
    EXPECT_EQ(average_distance_text(9000, 4), QStringLiteral("2250.00"));
    EXPECT_EQ(average_distance_text(1, 2), QStringLiteral("0.50"));
    EXPECT_EQ(average_distance_text(0, 0), QString());

    // Counts 0 and 1 both use the singular "Session".
    EXPECT_EQ(edit_list_status(0, kAnn), QStringLiteral("0 Training Session found for Ann Lee"));
    EXPECT_EQ(edit_list_status(1, kAnn), QStringLiteral("1 Training Session found for Ann Lee"));
    EXPECT_EQ(edit_list_status(2, kAnn), QStringLiteral("2 Training Sessions found for Ann Lee"));
    EXPECT_EQ(session_deletion_question(QStringLiteral("03/06/2026"), QStringLiteral("300")),
              QStringLiteral("Are you sure you want to delete this Training Session on "
                             "03/06/2026\r\nWith a Logged training distance of 300 ?"));
    EXPECT_EQ(range_deletion_report(1), QStringLiteral(" 1 entries have been removed."));
}

// The date cell at index 1 is left unchecked. The stored key comes last, at index 8.
TEST_F(SessionViewsTest, EditListCellsCarryTheKeyLast) {
    DiarySession session;
    session.fullname = kAnn;
    session.date = june(3);
    session.distance = 2500;
    session.start_time = QStringLiteral("06:45");
    session.duration = 75;
    session.pool = QStringLiteral("Leisure Centre");
    session.coach = QStringLiteral("Kim");
    session.note = QStringLiteral("drills");
    const qint64 key = add_session(db, session);
    const std::vector<StoredSession> sessions = sessions_newest_first(db, kAnn, {}, {});
    ASSERT_EQ(sessions.size(), 1U);
    const QStringList cells = edit_list_cells(sessions.front());
    ASSERT_EQ(cells.size(), 9);
    EXPECT_EQ(cells.at(0), kAnn);
    EXPECT_EQ(cells.at(2), QStringLiteral("2500"));
    EXPECT_EQ(cells.at(3), QStringLiteral("06:45"));
    EXPECT_EQ(cells.at(4), QStringLiteral("Leisure Centre"));
    EXPECT_EQ(cells.at(5), QStringLiteral("75"));
    EXPECT_EQ(cells.at(6), QStringLiteral("Kim"));
    EXPECT_EQ(cells.at(7), QStringLiteral("drills"));
    EXPECT_EQ(cells.at(8), QString::number(key));
}

// delete_session returns the number of rows removed, so deleting a key twice gives 1 and then 0.
TEST_F(SessionViewsTest, DeletingOneSessionCountsWhatWent) {
    const qint64 key = add(kAnn, june(3), 300);
    add(kAnn, june(4), 400);
    EXPECT_EQ(delete_session(db, key), 1);
    EXPECT_EQ(delete_session(db, key), 0);  // already gone: nothing deleted
    EXPECT_EQ(count(kAnn), 1);
}

// The 600 sessions cycle through days 1 to 28 (i % 28), so all of them fall inside the listed
// range.
TEST_F(SessionViewsTest, RangeDeleteRemovesEveryKeyInOneGo) {
    {
        // All 600 inserts run in one transaction, committed before the listing reads them.
        Transaction tx(db);
        for (int i = 0; i < 600; ++i) add(kAnn, june(1).addDays(i % 28), 100 + i);
        tx.commit();
    }
    const qint64 bobs = add(kBob, june(3), 999);
    std::vector<qint64> listed = keys(sessions_newest_first(db, kAnn, june(1), june(28)));
    ASSERT_EQ(listed.size(), 600U);
    // A key that is gone already is not counted.
    listed.push_back(987654);
    // The extra key matches no row, so the count stays at the 600 rows actually removed.
    EXPECT_EQ(delete_sessions(db, listed), 600);
    EXPECT_EQ(count(kAnn), 0);
    EXPECT_EQ(count(kBob), 1);
    EXPECT_EQ(delete_sessions(db, {bobs}), 1);
    // An empty key list deletes nothing and returns 0.
    EXPECT_EQ(delete_sessions(db, {}), 0);
}

// Sessions on days 1 to 20 have distances 100 × day, so the trigger below refuses only the 10 June
// row.
TEST_F(SessionViewsTest, RangeDeleteThatFailsPartWayDeletesNothing) {
    for (int day = 1; day <= 20; ++day) add(kAnn, june(day), 100 * day);
    const std::vector<qint64> listed = keys(sessions_newest_first(db, kAnn, june(1), june(20)));
    // The engine refuses the deletion of one session in the middle of the list.
    db.executeScript(
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON diary "
                       "WHEN old.distance = 1000 BEGIN SELECT RAISE(ABORT, 'refused'); "
                       "END;"));
    // The throw, together with all 20 rows remaining and no transaction left open, shows the
    // multi-key delete is all or nothing.
    EXPECT_THROW(delete_sessions(db, listed), DbError);
    EXPECT_EQ(count(kAnn), 20);
    EXPECT_FALSE(db.inTransaction());
}

}  // namespace
