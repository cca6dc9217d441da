#include <gtest/gtest.h>

#include "common/Events.h"
#include "store/BestTimes.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"
#include "support/TestProgram.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kBob = QStringLiteral("Bob Ray");
const QString kFree = QStringLiteral("Freestyle");
const QString kBack = QStringLiteral("Backstroke");

class BestTimes : public ::testing::Test {
protected:
    BestTimes() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("O'Hara"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
    }

    // A swim stored with a time text of its own, as an imported file may have
    // written it.
    void addWithText(const QString& who, qint64 hundredths, const QString& text,
                     const QString& pool) {
        const qint64 counter =
            program.addTime(who, kFree, 100, "SC", hundredths, QDate(2026, 4, 1), pool);
        db.execute(QStringLiteral("UPDATE times SET swimtime = ? WHERE counter = ?"), text,
                   counter);
    }

    TestProgram program;
    Database& db = program.db();
};

// The comparison screens read many best times with one statement; each answer
// must be the one the single lookup gives, ties and course codes included.
TEST_F(BestTimes, ManyAtOnceAnswerAsTheSingleLookupDoes) {
    addWithText(kAnn, 6250, QStringLiteral("01:02.50"), QStringLiteral("York"));
    addWithText(kAnn, 6250, QStringLiteral("1:02.50"), QStringLiteral("Hull"));  // a later tie
    program.addTime(kAnn, kFree, 100, "SC", 6512, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 100, "sc", 5900, QDate(2026, 5, 2));  // not "SC"
    program.addTime(kAnn, kBack, 50, "LC", 3400, QDate(2026, 6, 1));
    program.addTime(kBob, kFree, 1500, "SY", 100000, QDate(2026, 6, 2));
    program.addTime(kBob, kFree, 1500, "SY", 99000, QDate(2026, 6, 9));

    // Every standard event of both swimmers on five courses (one unknown):
    // more askers and events than one statement takes.
    std::vector<BestTimeAsker> askers;
    for (int round = 0; round < 6; ++round) {
        for (const QString& who : {kAnn, kBob.toUpper()}) {
            for (const char* course : {"SC", "LC", "SY", "sc", ""}) askers.push_back({who, course});
        }
    }
    std::vector<SwimEvent> events;
    for (int round = 0; round < 5; ++round) {
        for (const QString& stroke : kStandardStrokes) {
            for (int distance : kStandardDistances) events.push_back({stroke, distance});
        }
    }
    ASSERT_GT(askers.size(), 50u);
    ASSERT_GT(events.size(), 150u);
    const std::vector<std::optional<BestTime>> bests = best_times_of(db, askers, events);
    ASSERT_EQ(bests.size(), askers.size() * events.size());
    int found = 0;
    for (size_t e = 0; e < 35; ++e) {
        for (size_t j = 0; j < 10; ++j) {
            const SwimEvent& event = events[e];
            const BestTimeAsker& asker = askers[j];
            const std::optional<BestTime> single =
                lookup_best_time(db, asker.fullname, event.stroke, event.distance, asker.course);
            SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                             .arg(asker.fullname, event.stroke)
                             .arg(event.distance)
                             .arg(asker.course)
                             .toStdString());
            // The same answer wherever the asker and the event stand in the lists.
            for (const size_t at : {e * askers.size() + j, (e + 140) * askers.size() + j + 50}) {
                ASSERT_EQ(bests[at].has_value(), single.has_value());
                if (!single) continue;
                EXPECT_EQ(bests[at]->time_text, single->time_text);
                EXPECT_EQ(bests[at]->total, single->total);
            }
            if (single) ++found;
        }
    }
    EXPECT_EQ(found, 4);
    // The first logged of the equal times, with its own text.
    EXPECT_EQ(bests[(3 * 7 + 2) * askers.size()]->time_text, QStringLiteral("01:02.50"));
    EXPECT_TRUE(best_times_of(db, {}, events).empty());
}

TEST_F(BestTimes, SquadListsOwnSwimmersWithTheirBestOfOneEvent) {
    db.execute(QStringLiteral("UPDATE swimmers SET Dateofbirth = ?, gender = 'M', Grade = 'B' "
                              "WHERE fullname = ?"),
               QDate(2011, 3, 14), kBob);
    db.execute(QStringLiteral("UPDATE swimmers SET Dateofbirth = NULL WHERE fullname = ?"), kAnn);
    program.addTime(kBob, kFree, 100, "SC", 6400, QDate(2026, 3, 1), QStringLiteral("Leeds"));
    program.addTime(kBob, kFree, 100, "SC", 6300, QDate(2026, 4, 1), QStringLiteral("York"));
    program.addTime(kBob, kFree, 100, "LC", 6000, QDate(2026, 4, 1));
    program.addTime(QStringLiteral("Zed Other"), kFree, 100, "SC", 5000, QDate(2026, 4, 1));

    const std::vector<SquadSwimmer> squad = squad_best_times(db, kFree, 100, "SC");
    ASSERT_EQ(squad.size(), 2u) << "the user's own swimmers only";
    EXPECT_EQ(squad[0].fullname, kAnn);
    EXPECT_FALSE(squad[0].birthday.isValid());
    EXPECT_FALSE(squad[0].best);
    EXPECT_EQ(squad[1].fullname, kBob);
    EXPECT_EQ(squad[1].birthday, QDate(2011, 3, 14));
    EXPECT_EQ(squad[1].gender, QStringLiteral("M"));
    EXPECT_EQ(squad[1].grade, QStringLiteral("B"));
    ASSERT_TRUE(squad[1].best);
    EXPECT_EQ(squad[1].best->time_text, QStringLiteral("01:03.00"));
    EXPECT_EQ(squad[1].best->total, 6300.0f);
    EXPECT_EQ(squad[1].best->pool, QStringLiteral("York"));
    EXPECT_FALSE(squad_best_times(db, kFree, 100, "sc")[1].best) << "course compared exactly";
}

// A swim stored at the mark of "no time" (a row carried over from an older
// file) is no best time in any read: not the best, not the best up to a day,
// not a previous best to improve on, in no list of many.
TEST_F(BestTimes, TheMarkOfNoTimeIsNeverABestTime) {
    const qint64 noTime = qint64(kNoBestTotal);
    program.addTime(kAnn, kFree, 100, "SC", noTime, QDate(2026, 3, 1));
    program.addTime(kBob, kFree, 100, "SC", noTime + 1, QDate(2026, 3, 1));
    for (const QString& who : {kAnn, kBob}) {
        SCOPED_TRACE(who.toStdString());
        EXPECT_FALSE(lookup_best_time(db, who, kFree, 100, "SC"));
        EXPECT_FALSE(BestTimeFinder(db).find(who, kFree, 100, "SC"));
        EXPECT_FALSE(lookup_best_time_upto(db, who, kFree, 100, "SC", QDate(2026, 3, 1)));
        EXPECT_FALSE(previous_best_total(db, who, kFree, 100, "SC"));
        EXPECT_FALSE(best_times_of(db, {{who, "SC"}}, {{kFree, 100}})[0]);
    }
    for (const SquadSwimmer& swimmer : squad_best_times(db, kFree, 100, "SC")) {
        EXPECT_FALSE(swimmer.best) << swimmer.fullname.toStdString();
    }
    // A real swim of the event beside it is the best, and has none before it.
    const qint64 swim = program.addTime(kAnn, kFree, 100, "SC", 6500, QDate(2026, 4, 1));
    EXPECT_EQ(lookup_best_time(db, kAnn, kFree, 100, "SC")->total, 6500.0f);
    EXPECT_FALSE(previous_best_total(db, kAnn, kFree, 100, "SC", swim));
}

TEST_F(BestTimes, AnEventsSwimsComeNewestFirst) {
    program.addTime(kAnn, kFree, 100, "SC", 6540, QDate(2026, 1, 5));
    program.addTime(kAnn, kFree, 100, "SC", 6290, QDate(2026, 3, 5));
    program.addTime(kAnn, kFree, 100, "SC", 6480, QDate(2026, 3, 5));  // same day, logged later
    program.addTime(kAnn, kFree, 100, "LC", 6000, QDate(2026, 4, 5));
    program.addTime(kAnn, kFree, 200, "SC", 15000, QDate(2026, 4, 5));
    const std::vector<EventSwim> swims = event_swims_newest_first(db, kAnn, kFree, 100, "SC");
    ASSERT_EQ(swims.size(), 3u);
    EXPECT_EQ(swims[0].total, 6480);
    EXPECT_EQ(swims[1].total, 6290);
    EXPECT_EQ(swims[2].date, QDate(2026, 1, 5));
    EXPECT_TRUE(event_swims_newest_first(db, kAnn, kFree, 100, "sc").empty());
}

class BestTimeLookup : public ::testing::Test {
protected:
    TestProgram program;
    AppContext& app = program.app();
};

TEST_F(BestTimeLookup, NoTimeGivesNothingAndBestTotalItsMark) {
    EXPECT_EQ(app.state.best_total, 0.0f) << "before the first lookup";
    const std::optional<BestTime> best = lookup_best_time(app.swim_db, kAnn, kFree, 100, "SC");
    EXPECT_FALSE(best);
    EXPECT_EQ(best_total_after(best), 1e9f);
}

TEST_F(BestTimeLookup, BestTimeIsTheFastestOfTheEventOnTheExactCourse) {
    program.addTime(kAnn, kFree, 100, "SC", 6512, QDate(2026, 3, 1), QStringLiteral("Leeds"));
    program.addTime(kAnn, kFree, 100, "SC", 6250, QDate(2026, 4, 1), QStringLiteral("York"));
    program.addTime(kAnn, kFree, 100, "LC", 6000, QDate(2026, 5, 1));
    program.addTime(kAnn, kFree, 200, "SC", 5000, QDate(2026, 5, 1));
    // Stored in small letters by some other writer: it must not hide the SC best.
    program.addTime(kAnn, kFree, 100, "sc", 5900, QDate(2026, 5, 2));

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

    // A finder of what a matrix shows finds the same best, its time and total
    // alone.
    BestTimeFinder times(app.swim_db, BestTimeDetail::TimeAndTotal);
    const std::optional<BestTime> shown = times.find(kAnn.toUpper(), kFree, 100, "SC");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->time_text, QStringLiteral("01:02.50"));
    EXPECT_EQ(shown->total, 6250.0f);
    EXPECT_EQ(shown->pool, QString());
    EXPECT_FALSE(times.find(kAnn, kFree, 200, "LC"));
}

TEST_F(BestTimeLookup, BestTimeUpToADayIncludesThatDay) {
    program.addTime(kAnn, kFree, 50, "SC", 3100, QDate(2026, 3, 1));
    program.addTime(kAnn, kFree, 50, "SC", 3000, QDate(2026, 3, 10));
    const auto upto = [&](const QDate& day) {
        return lookup_best_time_upto(app.swim_db, kAnn, kFree, 50, "SC", day);
    };
    ASSERT_TRUE(upto(QDate(2026, 3, 10)));
    EXPECT_EQ(upto(QDate(2026, 3, 10))->total, 3000.0f);
    ASSERT_TRUE(upto(QDate(2026, 3, 9)));
    EXPECT_EQ(upto(QDate(2026, 3, 9))->total, 3100.0f);
    EXPECT_FALSE(upto(QDate(2026, 2, 28)));
}

}  // namespace
