#include <gtest/gtest.h>

#include <algorithm>

#include "printouts/Sheets.h"
#include "support/Printing.h"

namespace {

const QDateTime kPrinted(QDate(2026, 12, 14), QTime(10, 30));

// The sheet's lines as text: each cell at its column ("@8 50"), with the size
// and "U" or "B" for underlined and bold lines, "---" before a new page.
QStringList described(const Sheet& sheet) {
    QStringList lines;
    for (const SheetLine& line : sheet) {
        if (line.newPage) lines << QStringLiteral("---");
        QString text = QString::number(line.size);
        if (line.underline) text += QLatin1Char('U');
        if (line.bold) text += QLatin1Char('B');
        for (qsizetype n = 0; n < line.cells.size(); ++n) {
            text += QStringLiteral(" @%1 %2").arg(line.tabs[n]).arg(line.cells[n]);
        }
        lines << text;
    }
    return lines;
}

TimeRow row(const QString& course, int day) {
    TimeRow swim;
    swim.course = course;
    swim.distance = 100;
    swim.stroke = QStringLiteral("Freestyle");
    swim.date = QDate(2026, 11, day);
    swim.swimtime = QStringLiteral("01:05.30");
    swim.improvement = 1.3;
    swim.pool = QStringLiteral("Town");
    swim.event = QStringLiteral("County");
    return swim;
}

// The swim-times sheet of these courses' rows, as it hands its lines on.
Sheet swimTimes(bool bestFirst, const std::vector<std::vector<TimeRow>>& courses) {
    Sheet sheet;
    SwimTimesSheet builder(QStringLiteral("Ann Lee"), bestFirst, kPrinted,
                           [&sheet](const SheetLine& line) { sheet.push_back(line); });
    for (const std::vector<TimeRow>& rows : courses) {
        for (const TimeRow& swim : rows) builder.add(swim);
    }
    builder.finish();
    return sheet;
}

TEST(Sheets, CellsStandInTheirColumnsHoweverLongTheOneBefore) {
    const QList<int> stops = stops_from_widths(2, {7, 25, 12, 10, 60});
    EXPECT_EQ(stops, (QList<int>{0, 4, 8, 17, 44, 58, 70, 132}));
    const SheetLine line = placed_line(
        QStringLiteral("\t\t50     \tFreestyle                \t28/11/2026  \t00:30.00  \tTown"),
        stops);
    EXPECT_EQ(line.cells, (QStringList{"50", "Freestyle", "28/11/2026", "00:30.00", "Town"}));
    EXPECT_EQ(line.tabs, (QList<int>{8, 17, 44, 58, 70}));

    // The printer cuts a cell where the next begins; past the stops, a piece
    // follows two columns after the one before.
    const SheetLine longer =
        placed_line(QStringLiteral("\tA pool with a long name\tCounty\tafter"), {0, 4, 10});
    EXPECT_EQ(longer.tabs, (QList<int>{4, 10, 18}));
}

TEST(Sheets, ABuiltSheetHasItsHeadingInTheSizesAndColumnsOfItsKind) {
    const QStringList lines = {QStringLiteral("\t\t Kestrova Software."),
                               QStringLiteral("Target Times (SC)"),
                               QStringLiteral("Ann Lee"),
                               QString(),
                               QStringLiteral("\tDist   \tStroke"),
                               QStringLiteral("\t25     \tBackstroke"),
                               QString()};
    EXPECT_EQ(described(built_sheet(lines, ReportType::TargetTimes)),
              (QStringList{"6 @13  Kestrova Software.", "6", "6", "14U @43 Target Times (SC)",
                           "14U @45 Ann Lee", "14U", "10U @4 Dist @13 Stroke", "10",
                           "10 @4 25 @13 Backstroke", "10"}));
    const Sheet gala = built_sheet(lines, ReportType::Gala);
    EXPECT_EQ(gala[3].tabs, QList<int>{13});
    EXPECT_EQ(gala[4].tabs, QList<int>{13});
}

TEST(Sheets, TheSwimTimesSheetKeepsItsHeadingOnEveryPage) {
    const QStringList heading = {
        "6 @14 Kestrova Software. http://www.kestrova.example/ - Brackwell             "
        "14/12/2026 10:30:00",
        "6",
        "6",
        "6",
        "14 @43 Ann Lee  Recorded Times",
        "14",
        "14",
        "14 @14 Times shown in order of fastest first",
        "14"};
    const QString line = QStringLiteral(
        "10 @4 %1 @8 100 @14 Freestyle @33 %2/11/2026 @45 01:05.30 "
        "@55 1.30 @64 Town @86 County");

    // All three courses: one empty line after the short course only.
    const Sheet mixed =
        swimTimes(true, {{row("SC", 1), row("SC", 2)}, {row("LC", 3)}, {row("SY", 4)}});
    const QStringList mixedRows = {line.arg("SC").arg("01"), line.arg("SC").arg("02"), "10",
                                   line.arg("LC").arg("03"), line.arg("SY").arg("04")};
    EXPECT_EQ(described(mixed), heading + mixedRows);

    // Long course only: the heading counts 9 lines, so 57 rows fill the first
    // page and the 58th starts the next, under the heading again.
    std::vector<TimeRow> rows(58, row("LC", 5));
    const QStringList paged = described(swimTimes(false, {{}, rows}));
    ASSERT_EQ(paged.size(), 9 + 57 + 1 + 9 + 1);
    EXPECT_EQ(paged[7], "14 @14 Times shown in order of most recent first");
    EXPECT_EQ(paged[9 + 57], "---");
    EXPECT_EQ(paged.mid(9 + 58, 4), QStringList(paged.mid(0, 4)));
    EXPECT_EQ(paged.last(), line.arg("LC").arg("05"));

    // Short course last: its empty line still follows; no rows, no lines.
    EXPECT_EQ(described(swimTimes(true, {{row("SC", 1)}})),
              heading + (QStringList{line.arg("SC").arg("01"), "10"}));
    EXPECT_TRUE(swimTimes(true, {{}}).empty());
}

TEST(Sheets, TheCvSheetPrintsEachEntryWithItsNoteInPiecesOfSeventy) {
    CvEntry entry;
    entry.cvdate = QDate(2026, 6, 1);
    entry.event = QStringLiteral("County Champs");
    entry.location = QStringLiteral("Leeds");
    entry.details = QStringLiteral("2nd");
    entry.distance = QStringLiteral("100m");
    entry.stroke = QStringLiteral("Fly");
    entry.cvtime = QStringLiteral("1:05.3");
    QString note;
    for (int n = 0; n < 25; ++n) note += QStringLiteral("%1 note ...").arg(n % 10);
    entry.cvnote = note;  // 250 characters

    const QStringList sheet = described(cv_sheet(QStringLiteral("Ann Lee"), {entry}, kPrinted));
    ASSERT_EQ(sheet.size(), 7 + 4 + 4 + 2);
    EXPECT_EQ(sheet[4], "14 @43 Ann Lee  Swim CV");
    EXPECT_EQ(sheet.mid(7, 4), (QStringList{"10B @14 01/06/2026 @42 County Champs", "10 @14 Leeds",
                                            "10 @28 2nd", "10 @14 100m @28 Fly @42 1:05.3"}));
    EXPECT_EQ(sheet.mid(11, 4),
              (QStringList{"10 @14 " + note.mid(0, 70), "10 @14 " + note.mid(70, 70),
                           "10 @14 " + note.mid(140, 70), "10 @14 " + note.mid(210)}));
    EXPECT_EQ(sheet.mid(15), (QStringList{"10", "10"}));

    // A note of exactly 70 characters is one line, the two empty lines right
    // after it, also where a character takes two UTF-16 units; one of 71 is two.
    const QString swimmer = QStringLiteral("\U0001F3CA");
    for (const QString& seventy :
         {QString(70, QLatin1Char('x')), QString(69, QLatin1Char('x')) + swimmer,
          swimmer + QString(68, QLatin1Char('x')) + swimmer}) {
        SCOPED_TRACE(seventy.toStdString());
        entry.cvnote = seventy;
        const QStringList one =
            described(cv_sheet(QStringLiteral("Ann Lee"), {entry}, kPrinted)).mid(11);
        EXPECT_EQ(one, (QStringList{"10 @14 " + seventy, "10", "10"}));
        entry.cvnote = seventy + QStringLiteral("y");
        EXPECT_EQ(described(cv_sheet(QStringLiteral("Ann Lee"), {entry}, kPrinted)).mid(11),
                  (QStringList{"10 @14 " + seventy, "10 @14 y", "10", "10"}));
    }
    // A note of 250 characters beyond the first plane prints all of them.
    entry.cvnote = QString();
    for (int n = 0; n < 250; ++n) entry.cvnote += swimmer;
    const QStringList wide =
        described(cv_sheet(QStringLiteral("Ann Lee"), {entry}, kPrinted)).mid(11);
    ASSERT_EQ(wide.size(), 4 + 2);
    EXPECT_EQ(wide[3], "10 @14 " + entry.cvnote.right(2 * 40));

    // Without notes an entry takes six lines: ten fit after the first heading
    // (7 + 60 lines), the eleventh begins a new page.
    entry.cvnote.clear();
    const Sheet eleven =
        cv_sheet(QStringLiteral("Ann Lee"), std::vector<CvEntry>(11, entry), kPrinted);
    ASSERT_EQ(eleven.size(), std::size_t(7 + 60 + 7 + 6));
    EXPECT_TRUE(eleven[7 + 60].newPage);
    EXPECT_EQ(
        std::count_if(eleven.begin(), eleven.end(), [](const SheetLine& l) { return l.newPage; }),
        1);
    EXPECT_TRUE(cv_sheet(QStringLiteral("Ann Lee"), {}, kPrinted).empty());
}

}  // namespace
