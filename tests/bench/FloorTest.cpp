#include <gtest/gtest.h>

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
    const auto session = [&](const QString& name, int metres, const QDate& date) {
        db.execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, Month, year) "
                                  "VALUES (?, ?, ?, ?, ?)"),
                   name, metres, date, date.month(), date.year());
    };

    FloorQueries floor(db);
    const auto expectSame = [&](const QString& swimmer, const QString& course) {
        const RefreshAnswers refresh = program_refresh(db, swimmer, course, today);
        EXPECT_EQ(refresh_differences(refresh, floor.answers(swimmer, course, today)),
                  QStringList())
            << swimmer.toStdString() << " " << course.toStdString();
        return refresh;
    };
    expectSame(ann, "SC");  // nothing logged yet

    program.addTime(ann, "Freestyle", 100, "SC", 6512, QDate(2026, 3, 1), "Leeds");
    program.addTime(ann, "Freestyle", 100, "SC", 6250, QDate(2026, 4, 1), "York");
    program.addTime(ann, "Freestyle", 100, "SC", 6250, QDate(2026, 5, 1), "Hull");  // a tie
    program.addTime(ann, "Freestyle", 100, "sc", 5900, QDate(2026, 5, 2));          // not "SC"
    program.addTime(ann, "Backstroke", 50, "SC", 3400, QDate(2026, 6, 1));
    program.addTime(ann, "Freestyle", 1500, "LC", 110000, QDate(2025, 6, 1));
    program.addTime("Bob Ray", "Freestyle", 100, "SC", 5000, QDate(2026, 6, 2));
    session(ann, 3000, QDate(2026, 6, 1));
    session(ann, 2500, QDate(2026, 5, 10));
    session(ann, 4000, QDate(2025, 6, 5));  // June of another year
    session("Bob Ray", 1000, QDate(2026, 6, 2));

    const RefreshAnswers sc = expectSame(ann, "SC");
    EXPECT_EQ(sc.cells[2 * 5 + 3].pool, QStringLiteral("York"));
    EXPECT_EQ(sc.cells[1 * 5 + 0].total, 3400.0f);
    EXPECT_EQ(sc.logged.count, 6);
    EXPECT_EQ(sc.totals.month_sessions, 1);
    EXPECT_EQ(sc.totals.total_distance, 9500);
    const RefreshAnswers lc = expectSame(ann, "LC");
    EXPECT_EQ(lc.cells[6 * 5 + 3].total, 110000.0f);
    expectSame("Nobody", "SC");
}

}  // namespace
