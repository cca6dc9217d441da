/*
 * Tests the text lines the report builder makes for each sheet type, with no screen or printer
 * involved. The fixture owns a test program with two swimmers and has helpers to log freestyle
 * times, save targets and split targets, and build a request with the SC course and a fixed print
 * time. Expected lines are compared whole, so the padded column widths, tab separators and blank
 * lines are all checked. The split helpers get_split and get_splitcum are also checked on their
 * own.
 */
#include <gtest/gtest.h>

#include "common/SwimTime.h"
#include "printouts/ReportLines.h"
#include "store/Database.h"
#include "store/Targets.h"
#include "support/Printing.h"
#include "support/TestProgram.h"

namespace {

// The name holds an apostrophe, and the expected headings show it unchanged.
const QString kAnn = QStringLiteral("Ann O'Hara");
const QString kFree = QStringLiteral("Freestyle");
// This is the first line of every built sheet. It ends with the print time set in build().
const QString kBanner = QStringLiteral(
    "\t\t Kestrova Software. http://www.kestrova.example/ - Brackwell             "
    "14/12/2026 10:30:00");

class ReportLines : public ::testing::Test {
protected:
    ReportLines() {
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("O'Hara"));
        program.addSwimmer(QStringLiteral("Bob"), QStringLiteral("Ray"));
    }

    // Freestyle times only: 50 and 100 short course up to 1 December (a
    // faster 100 after it), a 200 short course, a 200 long course.
    void logFreestyle() {
        const qint64 fifty = program.addTime(kAnn, kFree, 50, "SC", 3000, QDate(2026, 11, 28),
                                             QStringLiteral("Town"));
        // With an event set, the 50's PB cell reads "Town County": the location, a space, then the
        // event.
        db.execute(QStringLiteral("UPDATE times SET event = 'County' WHERE counter = ?"), fifty);
        program.addTime(kAnn, kFree, 100, "SC", 6530, QDate(2026, 11, 20), QStringLiteral("Town"));
        program.addTime(kAnn, kFree, 100, "SC", 6400, QDate(2026, 12, 10));
        program.addTime(kAnn, kFree, 200, "SC", 14500, QDate(2026, 11, 1));
        program.addTime(kAnn, kFree, 200, "LC", 14000, QDate(2026, 11, 2));
    }

    // Targets are dated 1 March 2027. With no description, the description column is empty.
    void target(int distance, const QString& course, qint64 total,
                std::optional<QString> description = {}) {
        TargetRow row;
        row.fullname = kAnn;
        row.stroke = kFree;
        row.distance = distance;
        row.course = course;
        row.date = QDate(2027, 3, 1);
        row.targettime = time_text(total);
        row.total = total;
        row.description = std::move(description);
        save_target(db, row);
    }

    // count = distance / splitDistance. For example, 200 by 50 at 3500 gives four splits and a
    // total of 14000, which is 02:20.00.
    void splits(const QString& stroke, int distance, int splitDistance, qint64 each) {
        SplitTargetsRow row;
        row.fullname = kAnn;
        row.stroke = stroke;
        row.distance = distance;
        row.splitDistance = splitDistance;
        row.course = QStringLiteral("SC");
        row.date = QDate(2027, 3, 1);
        const int count = distance / splitDistance;
        row.total = each * count;
        row.targettime = time_text(row.total);
        for (int n = 0; n < count; ++n) row.times[std::size_t(n)] = each;
        save_split_targets(db, row);
    }

    // Every report type is built with print_just_pbs. The course is always SC, and the date
    // defaults to 1 December 2026.
    QStringList build(ReportType type, const QString& swimmer = kAnn,
                      const QDate& upto = QDate(2026, 12, 1)) {
        ReportRequest request;
        request.type = type;
        request.swimmer = swimmer;
        request.course = QStringLiteral("SC");
        request.upto = upto;
        request.printed = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
        return print_just_pbs(db, request);
    }

    TestProgram program;
    // Declared after program, so it is set up once program exists.
    Database& db = program.db();
};

TEST_F(ReportLines, PersonalBestAndGalaSheetsListTheBestsUpToTheDate) {
    logFreestyle();
    // Cells are padded to fixed widths: Dist 7, Stroke 25, Date 12, Time 10.
    const QString fifty =
        QStringLiteral("50     \tFreestyle                \t28/11/2026  \t00:30.00  \t");
    const QString hundred =
        QStringLiteral("100    \tFreestyle                \t20/11/2026  \t01:05.30  \t");
    const QString twoHundred =
        QStringLiteral("200    \tFreestyle                \t01/11/2026  \t02:25.00  \t");
    // Two empty 20-character cells, for the new time and the position.
    const QString writeIn = QStringLiteral("__________          \t__________          ");
    struct Case {
        ReportType type;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {ReportType::PersonalBests,
         {kBanner, QStringLiteral("Personal Best Times (SC) upto 01/12/2026"), kAnn, QString(),
          QStringLiteral("\t\tDist   \tStroke                   \tDate        \tTime      \tEvent"
                         "                    "),
          QStringLiteral("\t\t") + fifty + QStringLiteral("Town County") + QString(49, ' '),
          QStringLiteral("\t\t") + hundred + QStringLiteral("Town ") + QString(55, ' '),
          // The cell is its value and 56 blanks, cut to 60: a short value stays short.
          QStringLiteral("\t\t") + twoHundred + QStringLiteral(" ") + QString(56, ' '), QString()}},
        {ReportType::Gala,
         {kBanner,
          QStringLiteral("Gala:") + QString(45, ' ') + QStringLiteral("Date:") + QString(35, ' ') +
              QStringLiteral("Pool:") + QString(11, ' '),
          kAnn, QString(),
          QStringLiteral(
              "\t\tDist   \tStroke                   \tDate        \tPB        \tNew Time"
              "            \tPosition            "),
          QStringLiteral("\t\t") + fifty + writeIn, QStringLiteral("\t\t") + hundred + writeIn,
          QStringLiteral("\t\t") + twoHundred + writeIn, QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        const QStringList lines = build(c.type);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(has_body(lines));
        // A swimmer with no time has the heading alone.
        const QStringList none = build(c.type, QStringLiteral("Bob Ray"));
        // Bob has no times, so his sheet is just the five heading lines and has_body finds no
        // body.
        EXPECT_EQ(none.size(), 5);
        EXPECT_FALSE(has_body(none));
    }
    // With the chosen date today every time counts: the faster 100.
    EXPECT_TRUE(build(ReportType::PersonalBests, kAnn, QDate(2026, 12, 14))[6].startsWith(
        QStringLiteral("\t\t100    \tFreestyle                \t10/12/2026")));
}

TEST_F(ReportLines, TheTargetSheetHasEveryEventWithWhatIsMissingSaid) {
    logFreestyle();
    // The LC target must not show on the SC sheet, and the 400 has a target but no time.
    target(100, "SC", 6400, QStringLiteral("County's"));
    target(400, "SC", 30000);
    target(50, "LC", 2900, QStringLiteral("Long course only"));

    const QStringList lines = build(ReportType::TargetTimes);
    // 45 = 5 heading lines + 35 event rows + 5 blank lines.
    ASSERT_EQ(lines.size(), 45) << "35 events and a blank line after each stroke";
    EXPECT_EQ(lines[1], QStringLiteral("Target Times (SC)"));
    EXPECT_EQ(lines[4],
              QStringLiteral("\tDist   \tStroke                   \tPB Date     \tBest Time "
                             "\tTarget Time\tTGT Date    \tDescription"));
    EXPECT_EQ(lines[5],
              QStringLiteral("\t25     \tBackstroke               \tno PB Date  \tno time   "
                             "\tnot set   \tnot set     \t"));
    EXPECT_EQ(lines[12], QString()) << "after the seven backstroke events";
    // Backstroke, breaststroke and butterfly each take 7 rows plus a blank line. Index 29 is
    // freestyle's 25 row, so +1 is the 50.
    const int freestyle = 5 + 3 * 8;
    EXPECT_EQ(lines[freestyle + 1],
              QStringLiteral("\t50     \tFreestyle                \t28/11/2026  \t00:30.00  "
                             "\tnot set   \tnot set     \t"))
        << "the long-course target does not show";
    EXPECT_EQ(lines[freestyle + 2],
              QStringLiteral("\t100    \tFreestyle                \t20/11/2026  \t01:05.30  "
                             "\t01:04.00  \t01/03/2027  \tCounty's"));
    EXPECT_EQ(lines[freestyle + 3],
              QStringLiteral("\t200    \tFreestyle                \t01/11/2026  \t02:25.00  "
                             "\tnot set   \tnot set     \t"))
        << "nothing of the event before it";
    EXPECT_EQ(lines[freestyle + 4],
              QStringLiteral("\t400    \tFreestyle                \tno PB Date  \tno time   "
                             "\t05:00.00  \t01/03/2027  \t"));
    EXPECT_EQ(lines.last(), QString());

    // A swimmer with nothing at all still gets every event.
    EXPECT_EQ(build(ReportType::TargetTimes, QStringLiteral("Bob Ray")).size(), 45);
}

TEST_F(ReportLines, TargetSplitsShowEachSplitAndTheRunningTotalTenToALine) {
    logFreestyle();
    // Each 200 group takes four lines: splits, a blank, running totals, a blank. The 1500 by 50
    // makes 30 splits, ten to a line.
    splits(kFree, 200, 50, 3500);
    splits(kFree, 200, 100, 7000);
    splits(kFree, 1500, 50, 3000);
    target(1500, "SC", 90000);

    const QStringList lines = build(ReportType::TargetSplits);
    EXPECT_EQ(lines[1], QStringLiteral("Target Split Times (SC)"));
    EXPECT_EQ(lines[4], QStringLiteral("\tDist   \tStroke                   \tPB        \tSplit  "
                                       "\tTarget Time"));
    // Ten 10-character cells make 100 characters. The later lines of a group are expected at 99.
    QString thirty;
    for (int n = 0; n < 10; ++n) thirty += QStringLiteral("00:30.00  ");
    QStringList cumulative;
    for (int line = 0; line < 3; ++line) {
        QString text;
        for (int n = 1; n <= 10; ++n) text += time_text(3000 * (line * 10 + n)) + "  ";
        cumulative << QStringLiteral("\t") + (line == 0 ? text : text.left(99));
    }
    // The target-time cell is 25 wide and comes from the targets table. The 200 rows show "not
    // set", while the 1500, which has a saved target, shows 15:00.00.
    const QString notSet = QStringLiteral("not set") + QString(18, ' ');
    const QStringList expected = {
        QStringLiteral("\t200    \tFreestyle                \t02:25.00  \t50     \t") + notSet,
        QStringLiteral("\t00:35.00  00:35.00  00:35.00  00:35.00  "),
        QString(),
        QStringLiteral("\t00:35.00  01:10.00  01:45.00  02:20.00  "),
        QString(),
        QStringLiteral("\t200    \tFreestyle                \t02:25.00  \t100    \t") + notSet,
        QStringLiteral("\t01:10.00  01:10.00  "),
        QString(),
        QStringLiteral("\t01:10.00  02:20.00  "),
        QString(),
        QStringLiteral("\t1500   \tFreestyle                \tno time   \t50     \t15:00.00") +
            QString(17, ' '),
        QStringLiteral("\t") + thirty,
        QStringLiteral("\t") + thirty.left(99),
        QStringLiteral("\t") + thirty.left(99),
        QString(),
        cumulative[0],
        cumulative[1],
        cumulative[2],
        QString(),
        QString(),
    };
    EXPECT_EQ(lines.mid(5), expected);

    EXPECT_EQ(get_split(db, kAnn, kFree, 200, "SC", 100), QStringLiteral("01:10.00  01:10.00  "));
    // The splits were saved on SC, so LC finds nothing.
    EXPECT_EQ(get_splitcum(db, kAnn, kFree, 200, "LC", 100), QString()) << "another course";
}

TEST_F(ReportLines, ASheetOfMoreThanThreeHundredLinesIsBuiltWhole) {
    // 5 strokes × 6 distances × 2 split sizes gives 60 groups.
    for (const char* stroke :
         {"Backstroke", "Breaststroke", "Butterfly", "Freestyle", "Individual Medley"}) {
        for (int distance : {50, 100, 200, 400, 800, 1500}) {
            splits(QString::fromLatin1(stroke), distance, 50, 3000);
            splits(QString::fromLatin1(stroke), distance, 100, 6000);
        }
    }
    const QStringList lines = build(ReportType::TargetSplits);
    EXPECT_GT(lines.size(), 300);
    QString running;
    // The 1500 by 100 has 15 splits of 6000. Its second running-total line holds splits 11 to 15,
    // starting at 66000, which is 11:00.00.
    for (int n = 11; n <= 15; ++n) running += time_text(6000 * n) + QStringLiteral("  ");
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("\t") + running)
        << "the last group is the 1500 individual medley in 100s";
}

}  // namespace
