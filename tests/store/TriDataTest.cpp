/*
 * Tests for the triathlon session log (`tridata`) and its per-leg route library. Sessions are
 * added, listed newest first per swimmer and leg (the name matched regardless of case), amended
 * and deleted by their key. The analysis reads return the listed rows with only the columns shown,
 * using an index and no sort step. The tests also check the stored week and month numbers, NULL
 * pulses, swims that never touch the route and pulse columns, and session-with-route saves that
 * are all or nothing. Each test starts from a fresh `TestProgram`, and `session()` builds the
 * session rows.
 */
#include <gtest/gtest.h>

#include "store/Database.h"
#include "store/TriData.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/TestProgram.h"

namespace {

const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kRoute = QStringLiteral("O'Neill's Loop");

class TriData : public ::testing::Test {
protected:
    TestProgram program;
    Database& db = program.db();

    // Only the swim leg gets `metres`, at 1000 per km (2.5 km gives 2500); other legs store 0. The
    // miles, seconds and time text are fixed values that do not follow from `km`, so the reads
    // show they are stored as given.
    TriSession session(const QString& leg, const QDate& date, double km = 2.5) {
        TriSession s;
        s.fullname = kAnn;
        s.logdate = date;
        s.metres = leg == kSwimLeg ? km * 1000 : 0;
        s.kilometres = km;
        s.miles = 0.0621388181196794;
        s.seconds = 3900;
        s.time_text = QStringLiteral("01:05.00");
        s.note = QStringLiteral("calm");
        s.leg = leg;
        return s;
    }

    // Narrows the helper's 64-bit row count to `int` for comparisons.
    int count(const QString& table) { return int(seed::countRows(db, table)); }
};

TEST_F(TriData, CreateListNewestFirstAmendAndDelete) {
    const qint64 older = add_tri_session(db, session(kSwimLeg, QDate(2026, 3, 1)));
    const qint64 newer = add_tri_session(db, session(kSwimLeg, QDate(2026, 5, 1)));
    add_tri_session(db, session(kBikeLeg, QDate(2026, 6, 1)));  // another leg
    TriSession other = session(kSwimLeg, QDate(2026, 6, 1));
    other.fullname = QStringLiteral("Bob Ray");
    add_tri_session(db, other);  // another swimmer

    // The upper-cased name still finds the swimmer's rows. Only kAnn's swim rows come back, newest
    // date first, leaving out the bike row and Bob Ray's swim.
    QVector<TriSession> swims = list_tri_sessions(db, kAnn.toUpper(), kSwimLeg);
    ASSERT_EQ(swims.size(), 2);
    EXPECT_EQ(swims[0].triid, newer);
    EXPECT_EQ(swims[1].triid, older);
    EXPECT_EQ(swims[1].fullname, kAnn) << "the stored name, not the one asked with";
    EXPECT_EQ(swims[1].leg, kSwimLeg);
    EXPECT_EQ(swims[0].miles, 0.0621388181196794) << "stored as computed, not 0.01";
    EXPECT_EQ(swims[0].time_text, QStringLiteral("01:05.00"));
    EXPECT_EQ(swims[0].seconds, 3900);

    // The new date, 1 February, falls before the older swim's 1 March, so after the amendment this
    // row moves to the second place.
    TriSession amended = session(kSwimLeg, QDate(2026, 2, 1), 4.02325);
    amended.note = QStringLiteral("choppy");
    ASSERT_TRUE(amend_tri_session(db, newer, amended));
    swims = list_tri_sessions(db, kAnn, kSwimLeg);
    ASSERT_EQ(swims.size(), 2);
    EXPECT_EQ(swims[1].triid, newer) << "now the older swim";
    EXPECT_EQ(swims[1].kilometres, 4.02325);
    EXPECT_EQ(swims[1].note, QStringLiteral("choppy"));

    // The delete returns the number of rows removed. Once the row is gone, a second delete removes
    // none and an amend of it returns false.
    EXPECT_EQ(delete_tri_session(db, newer), 1);
    EXPECT_EQ(delete_tri_session(db, newer), 0) << "a second delete touches nothing";
    EXPECT_FALSE(amend_tri_session(db, newer, amended)) << "gone";
    EXPECT_EQ(list_tri_sessions(db, kAnn, kSwimLeg).size(), 1);
}

TEST_F(TriData, AnalysisReadGivesTheListedRowsWithTheColumnsShown) {
    // Rows of two legs, of another swimmer, of one date twice, with and
    // without pulses, added out of date order.
    const auto ride = [this](const QDate& date, double km, std::optional<double> avhr,
                             std::optional<double> maxhr) {
        TriSession s = session(kBikeLeg, date, km);
        s.route = kRoute;
        s.avhr = avhr;
        s.maxhr = maxhr;
        s.note = QStringLiteral("ride %1").arg(km);
        return s;
    };
    // The rides are added out of date order: 10 km on 1 May, 11 on 1 June, 12 on 1 May again and
    // 13 on 1 April. Both 1 May rides are needed for the same-date ordering checked below.
    add_tri_session(db, ride(QDate(2026, 5, 1), 10, 141.5, 170));
    add_tri_session(db, ride(QDate(2026, 6, 1), 11, std::nullopt, std::nullopt));
    add_tri_session(db, ride(QDate(2026, 5, 1), 12, 150, std::nullopt));
    add_tri_session(db, ride(QDate(2026, 4, 1), 13, std::nullopt, 180));
    add_tri_session(db, session(kSwimLeg, QDate(2026, 5, 2)));
    add_tri_session(db, session(kSwimLeg, QDate(2026, 5, 2), 3));
    add_tri_session(db, session(kRunLeg, QDate(2026, 5, 3)));
    TriSession other = ride(QDate(2026, 5, 4), 14, 120, 130);
    other.fullname = QStringLiteral("Bob Ray");
    add_tri_session(db, other);

    for (const QString& leg : {kBikeLeg, kSwimLeg, kRunLeg}) {
        const QVector<TriSession> listed = list_tri_sessions(db, kAnn.toUpper(), leg);
        // Each analysis read, list or graph, must return the same rows in the same order as
        // `list_tri_sessions`.
        for (const TriAnalysisRead read : {TriAnalysisRead::List, TriAnalysisRead::Graph}) {
            const std::vector<TriSession> read_ = list_tri_analysis(db, kAnn.toUpper(), leg, read);
            ASSERT_EQ(read_.size(), size_t(listed.size())) << leg.toStdString();
            for (size_t i = 0; i < read_.size(); ++i) {
                const TriSession& a = read_[i];
                const TriSession& b = listed[qsizetype(i)];
                const std::string at = leg.toStdString() + " row " + std::to_string(i);
                EXPECT_EQ(a.logdate, b.logdate) << at;
                EXPECT_EQ(a.metres, b.metres) << at;
                EXPECT_EQ(a.kilometres, b.kilometres) << at;
                EXPECT_EQ(a.miles, b.miles) << at;
                EXPECT_EQ(a.seconds, b.seconds) << at;
                EXPECT_EQ(a.time_text, b.time_text) << at;
                EXPECT_EQ(a.note, b.note) << at;
                // Swim rows never carry a route or an average pulse. The greatest pulse appears
                // only in the list read for bike and run legs.
                const bool routeLeg = leg != kSwimLeg;
                EXPECT_EQ(a.route, routeLeg ? b.route : QString()) << at;
                EXPECT_EQ(a.avhr, routeLeg ? b.avhr : std::nullopt) << at;
                EXPECT_EQ(a.maxhr,
                          routeLeg && read == TriAnalysisRead::List ? b.maxhr : std::nullopt)
                    << at << ": the graph shows no greatest pulse";
                // The analysis reads leave the key, the name and the leg unset, because the
                // screens do not show them.
                EXPECT_EQ(a.triid, 0) << at << ": nothing the screens do not show";
                EXPECT_TRUE(a.fullname.isEmpty() && a.leg.isEmpty()) << at;
            }
        }
    }
    // The order is the log's: newest date first, of one date the later entry.
    const std::vector<TriSession> rides =
        list_tri_analysis(db, kAnn, kBikeLeg, TriAnalysisRead::List);
    QStringList notes;
    for (const TriSession& s : rides) notes << s.note;
    // June comes first. Of the two 1 May rides, ride 12, added later, comes before ride 10, and
    // April's ride comes last.
    EXPECT_EQ(notes, QStringList({"ride 11", "ride 12", "ride 10", "ride 13"}));
    EXPECT_EQ(rides[1].avhr, 150.0);
    EXPECT_EQ(rides[1].maxhr, std::nullopt) << "a pulse not given stays none";
    // A swimmer with no rows gives an empty result, not an error.
    EXPECT_TRUE(list_tri_analysis(db, QStringLiteral("Zed Other"), kSwimLeg, TriAnalysisRead::List)
                    .empty());

    // Both statements seek the swimmer and leg in an index, and the rows come
    // in its order, unsorted.
    for (const QString& leg : {kSwimLeg, kBikeLeg}) {
        for (const TriAnalysisRead read : {TriAnalysisRead::List, TriAnalysisRead::Graph}) {
            // Every statement the analysis read uses is checked with SQLite's query plan. It must
            // search a `kestrova_tridata_` index on name and leg, and it must have no `TEMP
            // B-TREE`, which SQLite adds when it has to sort rows itself.
            for (const QString& sql : tri_analysis_sql(leg, read)) {
                Statement plan = db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
                QString detail;
                while (plan.next()) detail += plan.text("detail") + QLatin1Char(';');
                EXPECT_TRUE(detail.contains(QLatin1String("(fullname=? AND trileg=?)")) &&
                            detail.contains(QLatin1String("INDEX kestrova_tridata_")))
                    << detail.toStdString();
                EXPECT_FALSE(detail.contains(QLatin1String("TEMP B-TREE"))) << detail.toStdString();
            }
        }
    }
}

// The week number and its year are ISO 8601 weeks; the month and year are calendar ones. `absweek`
// is week-year × 53 + week, and `absmonth` is year × 12 + month. For example, 1 January 2010 lies
// in week 53 of 2009, so `absweek` is 2009 × 53 + 53 = 106530, while `year` stays 2010. Likewise
// 30 December 2024 is week 1 of 2025.
TEST_F(TriData, PeriodNumbersUseTheWeeksOwnYear) {
    struct Case {
        QDate date;
        int weeknum, month, year, absweek, absmonth;
    };
    const Case cases[] = {
        {QDate(2010, 1, 1), 53, 1, 2010, 2009 * 53 + 53, 2010 * 12 + 1},
        {QDate(2010, 1, 4), 1, 1, 2010, 2010 * 53 + 1, 2010 * 12 + 1},
        {QDate(2024, 12, 30), 1, 12, 2024, 2025 * 53 + 1, 2024 * 12 + 12},
        {QDate(2026, 6, 15), 25, 6, 2026, 2026 * 53 + 25, 2026 * 12 + 6},
    };
    for (const Case& c : cases) {
        const qint64 key = add_tri_session(db, session(kRunLeg, c.date));
        Statement q = db.prepare(QStringLiteral(
            "SELECT weeknum, month, year, absweek, absmonth FROM tridata WHERE triid = ?"));
        q.bind(1, key);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.integer(0), c.weeknum) << c.date.toString().toStdString();
        EXPECT_EQ(q.integer(1), c.month);
        EXPECT_EQ(q.integer(2), c.year);
        EXPECT_EQ(q.integer(3), c.absweek) << c.date.toString().toStdString();
        EXPECT_EQ(q.integer(4), c.absmonth);
    }
}

TEST_F(TriData, PulseNotGivenIsStoredAsNoValue) {
    TriSession ride = session(kBikeLeg, QDate(2026, 5, 1));
    ride.route = kRoute;
    // The ride has a route but no pulses.
    const qint64 key = add_tri_session(db, ride);
    Statement q = db.prepare(
        QStringLiteral("SELECT avhr IS NULL, maxhr IS NULL, url FROM tridata WHERE triid = ?"));
    q.bind(1, key);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 1);
    EXPECT_EQ(q.integer(1), 1);
    // The bike row stores an empty address rather than leaving it NULL.
    EXPECT_EQ(q.text(2), QString()) << "bike and run rows write an empty address";

    const TriSession back = *read_tri_session(db, key);
    EXPECT_EQ(back.avhr, std::nullopt);
    EXPECT_EQ(back.maxhr, std::nullopt);
    EXPECT_EQ(back.route, kRoute);

    // An amendment can give pulses that were missing, and they read back as given.
    ride.avhr = 142;
    ride.maxhr = 171;
    ASSERT_TRUE(amend_tri_session(db, key, ride));
    EXPECT_EQ(read_tri_session(db, key)->avhr, 142.0);
    EXPECT_EQ(read_tri_session(db, key)->maxhr, 171.0);
}

TEST_F(TriData, ASwimNeverWritesTheRouteAndPulseColumns) {
    const qint64 key = add_tri_session(db, session(kSwimLeg, QDate(2026, 5, 1)));
    Statement q = db.prepare(QStringLiteral(
        "SELECT route IS NULL AND url IS NULL AND avhr IS NULL AND maxhr IS NULL FROM tridata"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.integer(0), 1) << "a new swim leaves them empty";

    // Values are put into the route and pulse columns directly with SQL, so the swim amendment
    // below can be seen to leave them as they are.
    db.execute(QStringLiteral("UPDATE tridata SET route = 'kept', url = 'u', avhr = 99, "
                              "maxhr = 120 WHERE triid = ?"),
               key);
    ASSERT_TRUE(amend_tri_session(db, key, session(kSwimLeg, QDate(2026, 5, 2))));
    const TriSession back = *read_tri_session(db, key);
    EXPECT_EQ(back.route, QStringLiteral("kept")) << "an amended swim keeps what it had";
    EXPECT_EQ(back.avhr, 99.0);
    EXPECT_EQ(back.logdate, QDate(2026, 5, 2));
}

TEST_F(TriData, ALegSwitchAmendsTheSameRow) {
    const qint64 key = add_tri_session(db, session(kBikeLeg, QDate(2026, 5, 1)));
    // Changing the leg updates the same row with the same key; the amendment does not add a row.
    ASSERT_TRUE(amend_tri_session(db, key, session(kRunLeg, QDate(2026, 5, 1))));
    EXPECT_TRUE(list_tri_sessions(db, kAnn, kBikeLeg).isEmpty());
    ASSERT_EQ(list_tri_sessions(db, kAnn, kRunLeg).size(), 1);
    EXPECT_EQ(list_tri_sessions(db, kAnn, kRunLeg)[0].triid, key);
}

TEST_F(TriData, RouteLibraryPerLegWithAnApostrophe) {
    add_route(db, {kRoute, 12.5, 7.76735225253216}, kBikeLeg);
    add_route(db, {QStringLiteral("Abbey Hill"), 30, 18.6}, kBikeLeg);
    add_route(db, {kRoute, 5, 3.1}, kRunLeg);
    // Route names are kept per leg, so a route can also be stored under an arbitrary leg code like
    // "P".
    add_route(db, {QStringLiteral("Home pool"), 0, 0}, QStringLiteral("P"));

    // The names come back sorted alphabetically, and the apostrophe in a name is stored and read
    // back as written.
    EXPECT_EQ(route_names(db, kBikeLeg), QStringList({QStringLiteral("Abbey Hill"), kRoute}));
    EXPECT_EQ(route_names(db, kRunLeg), QStringList({kRoute}));

    // The route lookup ignores letter case but stays within the leg. The pool route, stored under
    // "P", is not found as a bike route.
    const auto picked = find_route(db, kRoute.toLower(), kBikeLeg);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->kilometres, 12.5) << "the current leg's route";
    EXPECT_EQ(picked->miles, 7.76735225253216);
    EXPECT_FALSE(find_route(db, QStringLiteral("Home pool"), kBikeLeg));

    // An upper-cased copy of the name is stored as a second row. The lookup still returns the
    // first one stored, and the delete removes both spellings.
    add_route(db, {kRoute.toUpper(), 13, 8}, kBikeLeg);
    EXPECT_EQ(find_route(db, kRoute, kBikeLeg)->kilometres, 12.5) << "the first one stored";
    EXPECT_EQ(delete_route(db, kRoute, kBikeLeg), 2) << "every spelling of the name";
    EXPECT_EQ(route_names(db, kBikeLeg), QStringList({QStringLiteral("Abbey Hill")}));
    EXPECT_EQ(route_names(db, kRunLeg), QStringList({kRoute})) << "the other leg keeps its route";
    EXPECT_EQ(delete_route(db, kRoute, kBikeLeg), 0);
    EXPECT_EQ(route_names(db, QStringLiteral("P")), QStringList({QStringLiteral("Home pool")}));
}

TEST_F(TriData, SessionAndNewRouteAreStoredTogetherOrNotAtAll) {
    TriSession ride = session(kBikeLeg, QDate(2026, 5, 1));
    ride.route = kRoute;
    // Key 0 saves the session as a new row, and the new route is stored along with it.
    const qint64 key = save_tri_session(db, 0, ride, Route{kRoute, 2.5, 1.55});
    ASSERT_NE(key, 0);
    EXPECT_EQ(count(QStringLiteral("tridata")), 1);
    EXPECT_EQ(route_names(db, kBikeLeg), QStringList({kRoute}));

    // The route cannot be written: neither the session nor the route is stored.
    db.executeScript(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON routes "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    // Neither the new session nor the new route is stored, and the row count stays 1.
    EXPECT_THROW(save_tri_session(db, 0, ride, Route{QStringLiteral("New"), 1, 1}), DbError);
    EXPECT_EQ(count(QStringLiteral("tridata")), 1);
    TriSession amended = ride;
    amended.note = QStringLiteral("changed");
    EXPECT_THROW(save_tri_session(db, key, amended, Route{QStringLiteral("New"), 1, 1}), DbError);
    // The amendment that came with the failed route is also undone, so the note is still "calm".
    EXPECT_EQ(read_tri_session(db, key)->note, QStringLiteral("calm")) << "the amendment too";

    // A key with no row behind it, saved without a route, returns 0 and adds nothing.
    EXPECT_EQ(save_tri_session(db, key + 100, amended), 0) << "no row to amend";
    EXPECT_EQ(count(QStringLiteral("tridata")), 1);
}

}  // namespace
