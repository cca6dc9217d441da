/*
 * Tests the time-file import functions directly, without a screen. read_time_file_to_import turns
 * a path into either a refusal text or a parsed TimeFile. import_time_file stores that file or
 * returns a refusal, and throws DbError when the store cannot be written. import_messages turns
 * the outcome into what the user is told. The fixture's import helper chains these three in that
 * order and stops at the first refusal. Files come either from the export's TimeFileWriter or from
 * hand-made lines; swimmers and times list only the rows the import left beside the fixture's own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <utility>
#include <vector>

#include "store/Database.h"
#include "store/TimeRecords.h"
#include "support/Printing.h"
#include "support/TestProgram.h"
#include "timefiles/TimeFileExport.h"
#include "timefiles/TimeFileImport.h"

namespace {

const QString kSiân = QStringLiteral("Si\u00E2n O'Neill");
// The creation time handed to TimeFileWriter for every export in these tests.
const QDateTime kWritten(QDate(2026, 12, 14), QTime(10, 30, 5));

// The file the export writes of Siân: her swimmer line, a 100 freestyle with
// every field (its memo `memo`) and a bare 50 backstroke in long course.
QByteArray exported(TimeFileKind kind, const QString& memo = QStringLiteral("PB")) {
    // The swimmer is marked Amendable here, yet every imported swimmer row below reads 0: a file
    // never brings in a swimmer as the user's own.
    SwimmerRecord swimmer;
    swimmer.surname = QStringLiteral("O'Neill");
    swimmer.christianname = QStringLiteral("Si\u00E2n");
    swimmer.fullname = kSiân;
    swimmer.Dateofbirth = QDate(2010, 5, 1);
    swimmer.gender = QStringLiteral("F");
    swimmer.Amendable = true;
    swimmer.Club = QStringLiteral("Caf\u00E9 SC");
    // full sets every field, so its imported row carries pool, event, position, memo and
    // improvement over.
    TimeRow full;
    full.stroke = QStringLiteral("Freestyle");
    full.distance = 100;
    full.date = QDate(2026, 11, 28);
    full.swimtime = QStringLiteral("01:05.30");
    full.total = 6530;
    full.pool = QStringLiteral("Town");
    full.event = QStringLiteral("County");
    full.position = 2;
    full.memo = memo;
    full.improvement = 1.3;
    full.course = QStringLiteral("SC");
    // bare leaves the optional fields unset, and its imported row keeps them empty.
    TimeRow bare;
    bare.stroke = QStringLiteral("Backstroke");
    bare.distance = 50;
    bare.date = QDate(2026, 9, 1);
    bare.swimtime = QStringLiteral("00:35.00");
    bare.total = 3500;
    bare.course = QStringLiteral("LC");
    TimeFileWriter writer(kind, kWritten, QStringLiteral("Coach Kim"), kSiân);
    writer.addSwimmer(swimmer);
    writer.addTime(full);
    writer.addTime(bare);
    return writer.bytes();
}

// A small hand-made file of Siân's in the layout of the export.
const QByteArray kHead =
    "File created by Kestrova on 2026-12-14-10:30:05\r\n"
    "File sent by - Coach Kim\r\n"
    "All Times for Si\xC3\xA2n O'Neill\r\n"
    "O'Neill,Si\xC3\xA2n,Si\xC3\xA2n O'Neill,2010-05-01,F,false,,\r\n";
const QByteArray kFree =
    "Si\xC3\xA2n O'Neill,Freestyle,100,2026-11-28,01:05.30,6530,,,0,,no,no,no,SC,0\r\n";
const QByteArray kBack =
    "Si\xC3\xA2n O'Neill,Backstroke,50,2026-09-01,00:35.00,3500,,,0,,no,no,no,LC,0\r\n";

// line is taken by value, so the shared constants stay unchanged; every occurrence of from is
// replaced.
QByteArray with(QByteArray line, const char* from, const char* to) {
    return line.replace(from, to);
}

const QStringList kNewSiân = {
    QStringLiteral("The new swimmer Si\u00E2n O'Neill has been added to your system.")};
// Returns a one-element list so it can be appended to kNewSiân with +.
QStringList counts(int added, int existing) {
    return {QStringLiteral("%1 New Times have been added. --- %2 Times already existed.")
                .arg(added)
                .arg(existing)};
}
// The reason is passed without its closing period, which this adds.
QString badLine(int line, const QString& reason) {
    return QStringLiteral("This file cannot be imported: line %1 is not right. %2.")
        .arg(line)
        .arg(reason);
}

class TimeFileImportTest : public ::testing::Test {
protected:
    // The fixture's own rows, Ann Lee as the user's own swimmer with one time and Zed Other not
    // (the false argument), stay outside what swimmers() and times() list.
    TimeFileImportTest() {
        // Ann is the user's own; Zed came in an earlier file.
        program.addSwimmer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        program.addSwimmer(QStringLiteral("Zed"), QStringLiteral("Other"), false);
        program.addTime(QStringLiteral("Ann Lee"), QStringLiteral("Freestyle"), 100, "SC", 7000,
                        QDate(2026, 1, 1));
    }

    // Reads and imports the bytes as a file of that name: the messages the
    // user is shown.
    QStringList import(const QByteArray& bytes, const QString& name = QStringLiteral("in.btf")) {
        // A failed write returns an empty list, which matches none of the expected message lists
        // below.
        const QString path = program.path(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        file.close();
        // Each stage either refuses with one text, returned alone, or hands its value on to the
        // next: read, then store, then messages.
        const TimeFileToImport read = read_time_file_to_import(db, path);
        if (auto* refusal = std::get_if<QString>(&read)) return {*refusal};
        const auto result = import_time_file(db, std::get<TimeFile>(read));
        if (auto* refusal = std::get_if<QString>(&result)) return {*refusal};
        return import_messages(std::get<TimeFileImport>(result));
    }

    // The swimmers beside Ann and Zed, and every time beside Ann's.
    QStringList swimmers() {
        Statement q =
            db.prepare(QStringLiteral("SELECT * FROM swimmers WHERE fullname NOT IN ('Ann Lee', "
                                      "'Zed Other') ORDER BY rowid"));
        QStringList rows;
        while (q.next()) {
            rows << QStringList{q.text("surname"),     q.text("christianname"), q.text("fullname"),
                                q.text("Dateofbirth"), q.text("gender"),        q.text("Amendable"),
                                q.text("Club"),        q.text("Grade"),         q.text("image")}
                        .join(QLatin1Char('|'));
        }
        return rows;
    }
    // Ordered by counter, so rows appear in the order the import stored them.
    QStringList times() {
        Statement q = db.prepare(
            QStringLiteral("SELECT * FROM times WHERE fullname <> 'Ann Lee' ORDER BY counter"));
        QStringList rows;
        while (q.next()) {
            QStringList row;
            for (const char* column :
                 {"fullname", "stroke", "distance", "Date", "swimtime", "totaltimeinseconds",
                  "pool", "event", "position", "memo", "Amendable", "worldrecord", "ukrecord",
                  "course", "improvement"}) {
                row << q.text(column);
            }
            rows << row.join(QLatin1Char('|'));
        }
        return rows;
    }

    TestProgram program;
    // Refers to the store owned by program, which is declared just above and so is constructed
    // first.
    Database& db = program.db();
};

// Rows that a hand-made file of kHead, kFree and kBack leaves: the file's false flag is stored as
// 0, the line's 0 position and improvement are stored as 0, and totals come back as reals.
const QString kSiânRow =
    QStringLiteral("O'Neill|Si\u00E2n|Si\u00E2n O'Neill|2010-05-01|F|0|||None");
const QString kFreeRow =
    QStringLiteral("Si\u00E2n O'Neill|Freestyle|100|2026-11-28|01:05.30|6530.0|||0||0|0|0|SC|0.0");
const QString kBackRow =
    QStringLiteral("Si\u00E2n O'Neill|Backstroke|50|2026-09-01|00:35.00|3500.0|||0||0|0|0|LC|0.0");

// Each case imports one file, then compares the messages and the swimmer and time rows it leaves
// beside the fixture's own.
TEST_F(TimeFileImportTest, EachFileEndsInItsMessagesAndItsRows) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList messages;
        QStringList swimmers;  // beside Ann and Zed
        QStringList times;     // beside Ann's
        QString name = QStringLiteral("in.btf");
    };
    // The export's full time, with every field including the 1.3 improvement.
    const QString fullFree = QStringLiteral(
        "Si\u00E2n O'Neill|Freestyle|100|2026-11-28|01:05.30|6530.0|Town|County|2|PB|0|0|0|SC|1.3");
    // The export leaves the bare time's position, memo and improvement empty, whereas the
    // hand-made kBackRow stores 0 for them.
    const QString bareBack =
        QStringLiteral("Si\u00E2n O'Neill|Backstroke|50|2026-09-01|00:35.00|3500.0|||||0|0|0|LC|");
    // The export carries the club, which the hand-made swimmer line leaves empty.
    const QString clubRow =
        QStringLiteral("O'Neill|Si\u00E2n|Si\u00E2n O'Neill|2010-05-01|F|0|Caf\u00E9 SC||None");
    const std::vector<Case> cases = {
        {"the export's Best-Time-File",
         exported(TimeFileKind::BestTimes),
         kNewSiân + counts(2, 0),
         {clubRow},
         {fullFree, bareBack}},
        {"the export's All-Times-File, upper-case extension",
         exported(TimeFileKind::AllTimes),
         kNewSiân + counts(2, 0),
         {clubRow},
         {fullFree, bareBack},
         QStringLiteral("in.ATF")},
        {"the export's All-Times-File, an emoji with its presentation selector in a memo",
         exported(TimeFileKind::AllTimes, QStringLiteral("\u2764\uFE0F PB")),
         kNewSiân + counts(2, 0),
         {clubRow},
         {QString(fullFree).replace(QStringLiteral("|PB|"), QStringLiteral("|\u2764\uFE0F PB|")),
          bareBack}},
        {"LF line ends and blank lines",
         QByteArray(kHead + kFree + "\r\n  \r\n" + kBack + "\n\n").replace("\r\n", "\n"),
         kNewSiân + counts(2, 0),
         {kSiânRow},
         {kFreeRow, kBackRow}},
        {"CR line ends",
         QByteArray(kHead + kFree + "\r\n" + kBack).replace("\r\n", "\r"),
         kNewSiân + counts(2, 0),
         {kSiânRow},
         {kFreeRow, kBackRow}},
        {"Windows-1252 text",
         QByteArray(kHead + kFree).replace("\xC3\xA2", "\xE2"),
         kNewSiân + counts(1, 0),
         {kSiânRow},
         {kFreeRow}},
        {"a day-first date and a small-letter course",
         kHead + with(kFree, "2026-11-28", "28/11/2026") + with(kBack, ",LC,", ",lc,"),
         kNewSiân + counts(2, 0),
         {kSiânRow},
         {kFreeRow, kBackRow}},
        {"the same time on two dates, and a line twice",
         kHead + kFree + with(kFree, "2026-11-28", "2026-10-03") + kFree,
         kNewSiân + counts(2, 1),
         {kSiânRow},
         {kFreeRow,
          QString(kFreeRow).replace(QStringLiteral("2026-11-28"), QStringLiteral("2026-10-03"))}},
        {"a time line naming another swimmer",
         kHead + kFree + with(kBack, "Si\xC3\xA2n O'Neill", "Bob Ray"),
         kNewSiân + QStringList{counts(1, 0).first() +
                                QStringLiteral(" --- 1 Times were refused.\nLine 6: the time is "
                                               "for Bob Ray, not for Si\u00E2n O'Neill.")},
         {kSiânRow},
         {kFreeRow}},
        {"flags claiming a record and the user's own",
         with(kHead, ",false,", ",true,") + with(kFree, "no,no,no", "yes,yes,yes"),
         kNewSiân + counts(1, 0),
         {kSiânRow},
         {kFreeRow}},
        {"a swimmer the user's own",
         QByteArray(kHead + kFree).replace("Si\xC3\xA2n O'Neill", "ANN LEE"),
         {QStringLiteral("This file is for Ann Lee, one of your own swimmers. Times from another "
                         "user's file are never added to your own swimmers, so nothing has been "
                         "imported.")},
         {},
         {}},
        {"a bad line in the middle",
         kHead + kFree + with(kBack, ",LC,", ",XC,") + kFree,
         {badLine(6, QStringLiteral("The course \"XC\" is not SC, LC or SY"))},
         {},
         {}},
        {"a total with decimals, and a name spelt with more blanks",
         kHead + with(kFree, ",6530,", ",6530.00,") +
             with(kBack, "Si\xC3\xA2n O'Neill", " Si\xC3\xA2n  O'Neill "),
         kNewSiân + counts(2, 0),
         {kSiânRow},
         {kFreeRow, kBackRow}},
        {"a total whose decimals disagree",
         kHead + with(kFree, ",6530,", ",6530.5,"),
         {badLine(
             5, QStringLiteral("The time \"01:05.30\" is 6530 hundredths, not the total 6530.5"))},
         {},
         {}},
        {"a time that disagrees with its total",
         kHead + with(kFree, ",6530,", ",6531,"),
         {badLine(5,
                  QStringLiteral("The time \"01:05.30\" is 6530 hundredths, not the total 6531"))},
         {},
         {}},
        {"a zero time",
         kHead + kFree + with(kBack, "00:35.00,3500", "00:00.00,0"),
         {badLine(6, QStringLiteral("The time \"00:00.00\" is no time: a swim cannot be recorded "
                                    "with zero time"))},
         {},
         {}},
        {"a tab inside a field",
         kHead + with(kFree, ",,,0,", ",Town\tBaths,,0,"),
         {badLine(5, QStringLiteral("The line holds a tab, which no field may hold"))},
         {},
         {}},
        {"a stroke the program does not know",
         kHead + with(kFree, "Freestyle", "Crawl"),
         {badLine(5, QStringLiteral("The stroke \"Crawl\" is not one of the strokes"))},
         {},
         {}},
        {"a distance the program does not know",
         kHead + with(kFree, ",100,", ",75,"),
         {badLine(5, QStringLiteral("The distance 75 is not one of the distances"))},
         {},
         {}},
        {"a gender",
         with(kHead, ",F,", ",X,") + kFree,
         {badLine(4, QStringLiteral("The gender \"X\" is not M or F"))},
         {},
         {}},
        {"a position",
         kHead + with(kFree, ",0,,no", ",9,,no"),
         {badLine(5, QStringLiteral("The position \"9\" is not a place from 0 to 8"))},
         {},
         {}},
        {"a club too long",
         with(kHead, ",false,,", ",false,Thirty-one characters of a club,"),
         {badLine(4,
                  QStringLiteral("The club \"Thirty-one characters of a club\" is longer than 30 "
                                 "characters"))},
         {},
         {}},
        {"no swimmer line",
         kHead.left(kHead.indexOf("O'Neill,")),
         {badLine(4, QStringLiteral("The swimmer line is missing"))},
         {},
         {}},
        {"a binary file named .btf",
         QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         {QStringLiteral("This file cannot be imported. The file holds NUL bytes, so it is not a "
                         "text file.")},
         {},
         {}},
        {"a line too long",
         kHead + QByteArray(1100, 'x') + "\r\n",
         {badLine(5, QStringLiteral("The line is longer than 1024 bytes"))},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(import(c.bytes, c.name), c.messages);
        EXPECT_EQ(swimmers(), c.swimmers);
        EXPECT_EQ(times(), c.times);
        // Deletes what the case added but keeps the fixture's rows, so the next case starts from
        // the same store.
        db.execute(
            QStringLiteral("DELETE FROM swimmers WHERE fullname NOT IN ('Ann Lee', 'Zed Other')"));
        db.execute(QStringLiteral("DELETE FROM times WHERE fullname <> 'Ann Lee'"));
    }
}

// A second import of the same export, written in capitals, matches the stored swimmer and both
// times without regard to case, adds nothing and leaves the stored rows unchanged.
TEST_F(TimeFileImportTest, ASecondImportFindsTheSwimmerAndTheTimesWhateverTheirCase) {
    EXPECT_EQ(import(exported(TimeFileKind::AllTimes)), kNewSiân + counts(2, 0));
    const QStringList rows = times();
    const QByteArray shouted = QByteArray(exported(TimeFileKind::AllTimes))
                                   .replace("Si\xC3\xA2n O'Neill", "SI\xC3\x82N O'NEILL");
    // The already-exists message repeats the name as the file spells it.
    EXPECT_EQ(import(shouted),
              QStringList{QStringLiteral("This swimmer SI\u00C2N O'NEILL already exists.")} +
                  counts(0, 2));
    EXPECT_EQ(times(), rows);
    EXPECT_EQ(swimmers().size(), 1);
}

// A file one byte over kMaxTimeFileBytes is refused by size alone, and the message gives the cap
// in size_text's form.
TEST_F(TimeFileImportTest, AFileOverTheCapIsRefusedBeforeItIsRead) {
    const QString path = program.path(QStringLiteral("big.atf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxTimeFileBytes + 1));
    file.close();
    EXPECT_EQ(std::get<QString>(read_time_file_to_import(db, path)),
              QStringLiteral("This file cannot be imported. The file is larger than ") +
                  size_text(kMaxTimeFileBytes) + QStringLiteral("."));
}

// The import takes what the export writes, also a file of more than 4 MB.
TEST_F(TimeFileImportTest, ALargeExportedFileIsImportedWhole) {
    const QString kim = QStringLiteral("Kim Long");
    program.addSwimmer(QStringLiteral("Kim"), QStringLiteral("Long"));
    // There are four times per day, on day n/4, with total 6000 + n%4. For example, n = 5 falls on
    // the second day with total 6001 and swimtime 01:00.01, so no two rows are equal.
    constexpr int kTimes = 42000;
    {
        // All inserts go into one transaction, committed once.
        Transaction tx(db);
        TimeRow row;
        row.fullname = kim;
        row.stroke = QStringLiteral("Freestyle");
        row.distance = 100;
        row.course = QStringLiteral("SC");
        row.pool = QStringLiteral("Municipal Baths of the Town");
        row.event = QStringLiteral("Club Championships");
        row.memo = QStringLiteral("steady");
        for (int n = 0; n < kTimes; ++n) {
            row.date = QDate(2000, 1, 1).addDays(n / 4);
            row.total = 6000 + n % 4;
            row.swimtime = QStringLiteral("01:00.0%1").arg(n % 4);
            add_time_row(db, row);
        }
        tx.commit();
    }
    const TimeFileBuild build =
        build_time_file(db, TimeFileKind::AllTimes, kWritten, QStringLiteral("Kim"), kim);
    ASSERT_FALSE(build.refusal);
    // The export of these rows is larger than 4 MiB.
    ASSERT_GT(build.bytes.size(), 4 * 1024 * 1024);
    const QString path = program.path(QStringLiteral("kim.atf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(build.bytes), build.bytes.size());
    file.close();
    // Kim goes, then comes back from the file as someone else's swimmer.
    db.execute(QStringLiteral("DELETE FROM times WHERE fullname = ?"), kim);
    db.execute(QStringLiteral("DELETE FROM swimmers WHERE fullname = ?"), kim);

    const TimeFileToImport read = read_time_file_to_import(db, path);
    // On a refusal, the refusal text is printed with the failure.
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read)) << std::get<QString>(read).toStdString();
    const auto result = import_time_file(db, std::get<TimeFile>(read));
    ASSERT_TRUE(std::holds_alternative<TimeFileImport>(result));
    EXPECT_EQ(std::get<TimeFileImport>(result).added, kTimes);
    Statement count = db.prepare(QStringLiteral("SELECT count(*) FROM times WHERE fullname = ?"));
    count.bindAll(kim);
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.integer(0), kTimes);
}

// A name that only looks like one of the user's own swimmers is that
// swimmer, and the file is refused; one holding an invisible character is
// refused by its line, and by its field when the character is one that only a
// name may not hold. No second "Ann Lee" is ever added.
TEST_F(TimeFileImportTest, ALookAlikeNameIsNeverASecondSwimmer) {
    // The expected refusal for every spelling that the import matches to the fixture's own
    // swimmer.
    const QString own = QStringLiteral(
        "This file is for Ann Lee, one of your own swimmers. Times from another user's file are "
        "never added to your own swimmers, so nothing has been imported.");
    struct Case {
        const char* what;
        QByteArray name;
        QString refusal;
    };
    std::vector<Case> cases = {
        {"a blank after", "Ann Lee ", own},
        {"a blank before", " Ann Lee", own},
        {"two blanks", "Ann  Lee", own},
        {"a no-break space", "Ann\xC2\xA0Lee", own},
        {"an ideographic space", "Ann\xE3\x80\x80Lee", own},
        {"full-width letters", "\xEF\xBC\xA1nn Lee", own},
        {"another case", "aNN lEE", own},
        {"a zero-width space", "Ann\xE2\x80\x8BLee",
         badLine(3, QStringLiteral("The line holds an invisible character (U+200B)"))},
        {"a zero-width joiner", "Ann Lee\xE2\x80\x8D",
         badLine(3, QStringLiteral("The line holds an invisible character (U+200D)"))},
        {"a direction override",
         "\xE2\x80\xAE"
         "Ann Lee",
         badLine(3, QStringLiteral("The line holds an invisible character (U+202E)"))},
        {"a soft hyphen",
         "Ann Le\xC2\xAD"
         "e",
         badLine(3, QStringLiteral("The line holds an invisible character (U+00AD)"))},
        {"a C1 control", "Ann\xC2\x85Lee",
         badLine(3, QStringLiteral("The line holds a control character (U+0085)"))},
        {"a DEL", "Ann Lee\x7F",
         badLine(3, QStringLiteral("The line holds a control character (U+007F)"))},
        {"a bell", "Ann\x07Lee",
         badLine(3, QStringLiteral("The line holds a control character (U+0007)"))},
        {"a tag above U+FFFF", "Ann Lee\xF3\xA0\x80\x81",
         badLine(3, QStringLiteral("The line holds an invisible character (U+E0001)"))},
        {"a tab", "Ann\tLee",
         badLine(4, QStringLiteral("The line holds a tab, which no field may "
                                   "hold"))},
    };
    // Characters that show nothing though they are no format character: the
    // default-ignorable ones and the blank fillers. Line 3 takes them, as any
    // text may; the swimmer's name on line 4 may not.
    const std::pair<char32_t, const char*> showNothing[] = {
        {0x034F, "U+034F"}, {0x115F, "U+115F"},   {0x1160, "U+1160"},   {0x3164, "U+3164"},
        {0xFFA0, "U+FFA0"}, {0x180B, "U+180B"},   {0x17B4, "U+17B4"},   {0xFE0F, "U+FE0F"},
        {0x2800, "U+2800"}, {0x1D159, "U+1D159"}, {0xE0100, "U+E0100"}, {0x2065, "U+2065"},
    };
    for (const auto& [code, name] : showNothing) {
        // fromUcs4 also takes code points above U+FFFF, and toUtf8 gives the bytes the file holds.
        cases.push_back({name, "Ann" + QString::fromUcs4(&code, 1).toUtf8() + " Lee",
                         badLine(4, QStringLiteral("The swimmer's full name holds an invisible "
                                                   "character (%1)")
                                        .arg(QLatin1String(name)))});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The name goes into the title line, the swimmer line's full name and the time line, while
        // surname and christian name stay Lee and Ann.
        const QByteArray file =
            "File created by Kestrova on 2026-12-14-10:30:05\r\n"
            "File sent by - Coach Kim\r\nAll Times for " +
            c.name + "\r\nLee,Ann," + c.name + ",2010-05-01,F,false,,\r\n" + c.name +
            ",Freestyle,100,2026-11-28,01:05.30,6530,,,0,,no,no,no,SC,0\r\n";
        // The refusal is the only message, and no swimmer or time is left behind.
        EXPECT_EQ(import(file), QStringList{c.refusal});
        EXPECT_EQ(swimmers(), QStringList());
        EXPECT_EQ(times(), QStringList());
    }
}

// A store failure during the import throws DbError and leaves no row; the same parsed file then
// imports in full.
TEST_F(TimeFileImportTest, AnImportThatCannotBeStoredLeavesNothingBehind) {
    const QString path = program.path(QStringLiteral("sian.atf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(exported(TimeFileKind::AllTimes));
    file.close();
    const TimeFile read = std::get<TimeFile>(read_time_file_to_import(db, path));
    {
        // While reader is alive the import cannot write; the braces end its life before the retry.
        AnotherProgramReading reader(program);
        EXPECT_THROW(import_time_file(db, read), DbError);
    }
    EXPECT_EQ(swimmers(), QStringList());
    EXPECT_EQ(times(), QStringList());
    // The earlier read result is reused, so the file is parsed only once for both attempts.
    EXPECT_EQ(import_messages(std::get<TimeFileImport>(import_time_file(db, read))),
              kNewSiân + counts(2, 0));
}

}  // namespace
