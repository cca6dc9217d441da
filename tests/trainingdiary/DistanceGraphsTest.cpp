/*
 * Checks the week and month distance windows that feed the training-distance graphs. Each window
 * is built two ways: read from the database for one swimmer, and built from an in-memory list of
 * DiaryDistance values. The fixture adds two swimmers and seeds sessions by full name. annsWeeks
 * and annsMonths read Ann's window for a picked date, and labels and values flatten a window's
 * rows for comparison. The tests pin ISO week numbering across year ends, the sixteen-week and
 * twelve-month spans, and the tab-separated table with its Total line, and they check that the
 * database read agrees with the in-memory build for the same sessions.
 */
#include <gtest/gtest.h>

#include "common/Periods.h"
#include "store/Database.h"
#include "store/DiaryRecords.h"
#include "support/Printing.h"
#include "support/Seeding.h"
#include "support/TestProgram.h"
#include "trainingdiary/DistanceGraphs.h"
#include "trainingdiary/TrainingSessions.h"

namespace {

// Sessions are keyed by the full name, so this must match the first and last names added in the
// fixture; the second swimmer's sessions check that another swimmer's distances stay out of Ann's
// window.
const QString kAnn = QStringLiteral("Ann Lee");

class DistanceGraphsTest : public ::testing::Test {
protected:
    DistanceGraphsTest() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    }

    // Defaults to Ann so most tests name no swimmer; passing another full name adds a session that
    // the Ann reads must leave out.
    void addSession(const QDate& date, qint64 metres, const QString& who = kAnn) {
        add_session(program.db(), seed::diarySession(who, date, metres));
    }

    DistanceWindow annsWeeks(const QDate& picked) {
        return weekly_distances(program.db(), kAnn, picked);
    }
    DistanceWindow annsMonths(const QDate& picked) {
        return monthly_distances(program.db(), kAnn, picked);
    }

    static QStringList labels(const DistanceWindow& window) {
        QStringList out;
        for (const ChartRow& row : window.rows) out << row.label;
        return out;
    }
    static QList<double> values(const DistanceWindow& window) {
        QList<double> out;
        for (const ChartRow& row : window.rows) out << row.value;
        return out;
    }

    TestProgram program;
};

// Builds the expected label run for a window; when lastOfYear is set, the run goes up to that week
// and then wraps to Wk 1. For example weekLabels(40, 3, 52) gives Wk 40 to Wk 52 and then Wk 1 to
// Wk 3, sixteen labels, the length of every weekly window in these cases.
QStringList weekLabels(int first, int last, int lastOfYear = 0) {
    QStringList out;
    if (lastOfYear) {
        for (int w = first; w <= lastOfYear; ++w) out << QStringLiteral("Wk %1").arg(w);
        first = 1;
    }
    for (int w = first; w <= last; ++w) out << QStringLiteral("Wk %1").arg(w);
    return out;
}

TEST_F(DistanceGraphsTest, WeeklyWindowStepsBackOverRealWeeks) {
    struct Case {
        QDate picked;
        QStringList labels;
    };
    const Case cases[] = {
        // Week 20 of its own year.
        {QDate(2026, 5, 14), weekLabels(5, 20)},
        // Week 3 after a 52-week year (2025): no empty week 53.
        {QDate(2026, 1, 14), weekLabels(40, 3, 52)},
        // Week 1 of 2027 after the 53-week year 2026.
        {QDate(2027, 1, 6), weekLabels(39, 1, 53)},
        // 3 January 2010 lies in week 53 of 2009; labels follow each Monday.
        {QDate(2010, 1, 3), weekLabels(38, 53)},
        // 31 December 2008 lies in week 1 of 2009: the window ends there.
        {QDate(2008, 12, 31), weekLabels(38, 1, 52)},
    };
    for (const Case& c : cases) {
        // The empty session list makes the labels depend only on the picked date, and any_session
        // stays false since no session exists.
        const DistanceWindow window = weekly_distances({}, c.picked);
        EXPECT_EQ(labels(window), c.labels) << c.picked.toString(Qt::ISODate).toStdString();
        EXPECT_FALSE(window.any_session);
    }
}

TEST_F(DistanceGraphsTest, SessionsAroundAYearEndFallInTheirIsoWeeks) {
    addSession(QDate(2008, 12, 31), 1000);  // week 1 of 2009
    addSession(QDate(2009, 1, 4), 500);     // the Sunday of that week
    addSession(QDate(2008, 12, 28), 300);   // week 52 of 2008
    addSession(QDate(2010, 1, 3), 2000);    // week 53 of 2009
    addSession(QDate(2009, 12, 28), 1500);  // the Monday of that week
    addSession(QDate(2010, 1, 4), 700);     // week 1 of 2010: after the window
    addSession(QDate(2009, 1, 1), 900, QStringLiteral("Bob Ray"));

    // 1 January 2009 falls in the week from Monday 29 December 2008 to Sunday 4 January 2009, so
    // the last bar adds 1000 and 500; Bob's 900 in the same week is left out.
    const DistanceWindow start = annsWeeks(QDate(2009, 1, 1));
    EXPECT_EQ(start.rows.back().label, QStringLiteral("Wk 1"));
    EXPECT_EQ(start.rows.back().value, 1500);
    // Index 14 is the second-to-last of sixteen bars, the week before; 2008 has no week 53, so
    // that bar is Wk 52.
    EXPECT_EQ(start.rows[14].label, QStringLiteral("Wk 52"));
    EXPECT_EQ(start.rows[14].value, 300);

    // Weeks 38 to 53 of 2009: the last bar is 2000 + 1500 = 3500, and the sum over all bars equals
    // it, so the early-2009 sessions and the 2010 one fall outside.
    const DistanceWindow end = annsWeeks(QDate(2010, 1, 3));
    EXPECT_TRUE(end.any_session);
    EXPECT_EQ(end.rows.back().label, QStringLiteral("Wk 53"));
    EXPECT_EQ(end.rows.back().value, 3500);
    double sum = 0;
    for (const ChartRow& row : end.rows) sum += row.value;
    EXPECT_EQ(sum, 3500);
    // The table lists the newest week first, writes a zero week as an empty figure, uses thousands
    // separators and ends each line with CR LF.
    EXPECT_TRUE(
        end.table.startsWith(QStringLiteral("Week\tDistance\r\n\r\nWk 53\t3,500\r\nWk 52\t\r\n")))
        << end.table.toStdString();
    EXPECT_TRUE(end.table.endsWith(QStringLiteral("Wk 38\t\r\nTotal\t3,500\r\n")));
}

TEST_F(DistanceGraphsTest, NoSessionGivesEmptyFiguresAndTotal) {
    // 14 December 2026 is in week 51, so the sixteen bars run from Wk 51 back to Wk 36; with no
    // session, every figure, the Total included, is blank rather than 0.
    const DistanceWindow window = annsWeeks(QDate(2026, 12, 14));
    EXPECT_FALSE(window.any_session);
    EXPECT_EQ(values(window), QList<double>(16, 0.0));
    QString expected = QStringLiteral("Week\tDistance\r\n\r\n");
    for (int w = 51; w >= 36; --w) expected += QStringLiteral("Wk %1\t\r\n").arg(w);
    expected += QStringLiteral("Total\t\r\n");
    EXPECT_EQ(window.table, expected);
}

TEST_F(DistanceGraphsTest, MonthlyWindowCoversTwelveMonths) {
    addSession(QDate(2025, 3, 31), 400);  // twelve months back: not counted
    addSession(QDate(2025, 4, 1), 10000);
    addSession(QDate(2025, 4, 30), 2500);
    addSession(QDate(2026, 3, 15), 123456);
    addSession(QDate(2026, 4, 1), 50);  // after the picked month

    // Picking March 2026 gives April 2025 to March 2026: April adds 10000 + 2500 = 12500, and the
    // total is 12500 + 123456 = 135956.
    const DistanceWindow window = annsMonths(QDate(2026, 3, 15));
    EXPECT_EQ(labels(window), (QStringList{"Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov",
                                           "Dec", "Jan", "Feb", "Mar"}));
    // Month keys are year * 12 + month, so April 2025 is 24304.
    EXPECT_EQ(window.keys.front(), 2025 * 12 + 4);
    EXPECT_EQ(window.keys.back(), 2026 * 12 + 3);
    EXPECT_EQ(window.rows.front().value, 12500);
    EXPECT_EQ(window.rows.back().value, 123456);
    EXPECT_TRUE(window.table.startsWith(QStringLiteral("Month\tDistance\r\n\r\nMar\t123,456\r\n")));
    EXPECT_TRUE(window.table.endsWith(QStringLiteral("Apr\t12,500\r\nTotal\t135,956\r\n")));

    // A December pick keeps the whole window in one calendar year, January to December.
    const DistanceWindow december = monthly_distances({}, QDate(2026, 12, 1));
    EXPECT_EQ(december.rows.front().label, QStringLiteral("Jan"));
    EXPECT_EQ(december.rows.back().label, QStringLiteral("Dec"));
}

// The screens read the sessions of their window alone; their figures are
// those of every session of the swimmer laid out in the window.
TEST_F(DistanceGraphsTest, TheWindowReadGivesTheFiguresOfEverySession) {
    // all mirrors every Ann row written to the database, with the period numbers that
    // period_numbers gives, so the in-memory build serves as the reference for the database read.
    std::vector<DiaryDistance> all;
    // One transaction holds every insert until the commit below, which comes before any read.
    Transaction seeding(program.db());
    // A session every third day over four year ends, 2020 with its week 53.
    for (QDate day(2018, 11, 1); day <= QDate(2022, 2, 28); day = day.addDays(3)) {
        // The distance varies with the day of the year, so a session placed in the wrong bar
        // changes that bar's figure.
        const qint64 metres = 1000 + day.dayOfYear() * 7;
        addSession(day, metres);
        const PeriodNumbers numbers = period_numbers(day);
        all.push_back({metres, numbers.absweek, numbers.absmonth});
        // Bob gets a large session on each first of the month; any of it in Ann's figures would
        // break the comparison.
        if (day.day() == 1) addSession(day, 50000, QStringLiteral("Bob Ray"));
    }
    // A row an older writer left without period numbers, and one whose week
    // key carries a fraction: it counts in the bar of its whole part.
    program.db().execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date) VALUES "
                                        "(?, 999, '2020-12-30')"),
                         kAnn);
    all.push_back({999, std::nullopt, std::nullopt});
    // Week keys are year * 53 + week here, so this is week 53 of 2020.
    const qint64 week53 = 2020 * 53 + 53;
    program.db().execute(QStringLiteral("INSERT INTO diary (fullname, distance, Date, absweek, "
                                        "absmonth) VALUES (?, 333, '2021-01-01', ?, ?)"),
                         kAnn, double(week53) + 0.5, 2021 * 12 + 1);
    all.push_back({333, week53, 2021 * 12 + 1});
    seeding.commit();

    const QDate picked[] = {
        QDate(2019, 12, 29), QDate(2019, 12, 30),  // week 52 of 2019, week 1 of 2020
        QDate(2020, 6, 17),  QDate(2020, 12, 31),  // week 53 of the 53-week year 2020
        QDate(2021, 1, 3),   QDate(2021, 1, 4),    // its last day, then week 1 of 2021
        QDate(2021, 3, 20),  QDate(2022, 1, 2),   QDate(2018, 12, 31),
    };
    // For each picked date, the labels, values and table of the database read must equal those of
    // the in-memory build, for weeks and months alike.
    for (const QDate& day : picked) {
        const DistanceWindow weeks = annsWeeks(day);
        const DistanceWindow expectedWeeks = weekly_distances(all, day);
        EXPECT_EQ(labels(weeks), labels(expectedWeeks));
        EXPECT_EQ(values(weeks), values(expectedWeeks)) << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(weeks.table, expectedWeeks.table) << day.toString(Qt::ISODate).toStdString();
        EXPECT_TRUE(weeks.any_session);
        const DistanceWindow months = annsMonths(day);
        const DistanceWindow expectedMonths = monthly_distances(all, day);
        EXPECT_EQ(labels(months), labels(expectedMonths));
        EXPECT_EQ(values(months), values(expectedMonths))
            << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(months.table, expectedMonths.table) << day.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(annsWeeks(QDate(2021, 1, 3)).rows.back().label, QStringLiteral("Wk 53"));
    // The value must exceed 333 because the every-third-day sessions also fall in that week,
    // alongside the fractional-key row.
    EXPECT_GT(annsWeeks(QDate(2021, 1, 3)).rows.back().value, 333);

    // Far from every session: empty bars, but the swimmer has sessions.
    const DistanceWindow later = annsWeeks(QDate(2030, 6, 5));
    EXPECT_EQ(values(later), QList<double>(16, 0.0));
    // any_session reports that the swimmer has sessions at all, not that the window holds one.
    EXPECT_TRUE(later.any_session);
    EXPECT_TRUE(annsMonths(QDate(2030, 6, 5)).any_session);
    // No swimmer chosen: nothing at all.
    EXPECT_FALSE(weekly_distances(program.db(), QString(), QDate(2020, 6, 17)).any_session);
}

TEST_F(DistanceGraphsTest, RowsWithoutPeriodNumbersCountNowhere) {
    // The 800 row has no week or month key and adds to no bar; the 200 row's keys are week 51 and
    // December 2026, the bars that end a window picked on 14 December 2026.
    const std::vector<DiaryDistance> sessions = {{800, std::nullopt, std::nullopt},
                                                 {200, 2026 * 53 + 51, 2026 * 12 + 12}};
    EXPECT_EQ(weekly_distances(sessions, QDate(2026, 12, 14)).rows.back().value, 200);
    EXPECT_EQ(monthly_distances(sessions, QDate(2026, 12, 14)).rows.back().value, 200);
}

}  // namespace
