/*
 * Tests a time-file writer and reader, a target-file reader, and the helpers that name an exported
 * file. A TimeFileWriter is built with a kind, a creation time, a sender and the subject's name.
 * addSwimmer and then addTime each format a row at once, or set a refusal that stops every later
 * add, and bytes() returns the text built so far. parse_time_file and parse_target_file return
 * either the parsed file or a FileError whose line is the file line that failed, or 0 for a
 * whole-file refusal. Most tests write a file and then read it back, or feed the readers
 * hand-built bytes, and compare exact error texts.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include "common/Names.h"
#include "support/Printing.h"
#include "timefiles/TargetFile.h"
#include "timefiles/TimeFile.h"
#include "timefiles/TimeFileExport.h"

namespace {

// The shared full name. It holds a non-ASCII letter, so the written bytes must be UTF-8. The same
// name fills the swimmer's full name, every time row's full name and the header's subject.
const QString kSiân = QStringLiteral("Si\u00E2n O'Neill");
// Feeds the first header line, which the expected text shows in the fixed form
// yyyy-MM-dd-hh:mm:ss.
const QDateTime kWritten(QDate(2026, 12, 14), QTime(10, 30, 5));

// The swimmer line's source. Club is left empty, so the written line has an empty seventh field
// between the flag and the grade.
SwimmerRecord swimmer() {
    SwimmerRecord row;
    row.surname = QStringLiteral("O'Neill");
    row.christianname = QStringLiteral("Si\u00E2n");
    row.fullname = kSiân;
    row.Dateofbirth = QDate(2010, 5, 1);
    row.gender = QStringLiteral("F");
    row.Amendable = true;  // the user's own, yet written "false"
    row.Grade = QStringLiteral("U14");
    return row;
}

// Builds a time row whose text time is derived from the hundredths total, so the two always agree,
// as the readers require.
TimeRow swim(const QString& stroke, int distance, qint64 total, const QString& course) {
    TimeRow row;
    row.fullname = kSiân;
    row.stroke = stroke;
    row.distance = distance;
    row.date = QDate(2026, 11, 28);
    // Minutes are total/6000, seconds total/100%60 and hundredths total%100, each padded to two
    // digits. For 6530 this gives 1, 5 and 30, so "01:05.30"; for 123456 it gives 20, 34 and 56,
    // so "20:34.56".
    row.swimtime = QStringLiteral("%1:%2.%3")
                       .arg(total / 6000, 2, 10, QLatin1Char('0'))
                       .arg(total / 100 % 60, 2, 10, QLatin1Char('0'))
                       .arg(total % 100, 2, 10, QLatin1Char('0'));
    row.total = total;
    row.course = course;
    return row;
}

// Two swims: one with every field, one with nothing but the required ones.
std::vector<TimeRow> swims() {
    // Every optional field is set, so the first expected time line shows each column filled.
    TimeRow full = swim(QStringLiteral("Freestyle"), 100, 6530, QStringLiteral("SC"));
    full.pool = QStringLiteral("Caf\u00E9 Baths");
    full.event = QStringLiteral("County Champs");
    full.position = 2;
    full.memo = QStringLiteral("PB by 1.3s");
    // The float quotient widened to double keeps float rounding digits. The writer must still
    // print "1.3", and the read-back compares it at float precision only.
    full.improvement = double(130.0f / 100.0f);  // as a save stores it
    // Pool, event, position, memo and improvement stay unset and are written as empty fields,
    // position included (not 0).
    TimeRow bare = swim(QStringLiteral("Backstroke"), 1500, 123456, QStringLiteral("LC"));
    return {full, bare};
}

// The locale is switched only around construction and the add calls, and restored before bytes()
// is read. The check therefore proves that the formatting done while adding ignores the regional
// settings.
TEST(TimeFile, WritesTheFixedLayoutWhateverTheRegionalSettings) {
    // Written under German settings: the file still has ISO dates and points.
    const QLocale before;
    // setDefault is process-wide. Only EXPECT macros sit between it and the restore, so the
    // restore always runs and later tests see the old locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, QStringLiteral("Coach Kim"), kSiân);
    EXPECT_TRUE(writer.addSwimmer(swimmer()));
    for (const TimeRow& row : swims()) EXPECT_TRUE(writer.addTime(row));
    QLocale::setDefault(before);

    EXPECT_FALSE(writer.refusal());
    // Counts time rows only; the header and swimmer lines are not included.
    EXPECT_EQ(writer.timeLines(), 2);
    // The layout: three header lines, a swimmer line of 8 fields, then one 15-field time line per
    // swim, all CR LF ended and UTF-8. The swimmer's flag is written "false" and the three flags
    // before the course are written "no".
    const QByteArray expected =
        "File created by Kestrova on 2026-12-14-10:30:05\r\n"
        "File sent by - Coach Kim\r\n"
        "All Times for Si\xC3\xA2n O'Neill\r\n"
        "O'Neill,Si\xC3\xA2n,Si\xC3\xA2n O'Neill,2010-05-01,F,false,,U14\r\n"
        "Si\xC3\xA2n O'Neill,Freestyle,100,2026-11-28,01:05.30,6530,Caf\xC3\xA9 Baths,"
        "County Champs,2,PB by 1.3s,no,no,no,SC,1.3\r\n"
        "Si\xC3\xA2n O'Neill,Backstroke,1500,2026-11-28,20:34.56,123456,,,,,no,no,no,LC,\r\n";
    EXPECT_EQ(writer.bytes(), expected);
}

// Round trip with the best-times kind, which changes the third header line to "Best Times for".
TEST(TimeFile, ReadsBackWhatItWrote) {
    TimeFileWriter writer(TimeFileKind::BestTimes, kWritten, QStringLiteral("Coach Kim"), kSiân);
    writer.addSwimmer(swimmer());
    for (const TimeRow& row : swims()) writer.addTime(row);

    // The error branch is only reached through the failure message below, which the ASSERT streams
    // only when the read failed.
    const TimeFileRead read = parse_time_file(writer.bytes());
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
        << std::get<TimeFileError>(read).reason.toStdString();
    const TimeFile& file = std::get<TimeFile>(read);
    EXPECT_EQ(file.created, QStringLiteral("File created by Kestrova on 2026-12-14-10:30:05"));
    EXPECT_EQ(file.sender, QStringLiteral("File sent by - Coach Kim"));
    EXPECT_EQ(file.contents, QStringLiteral("Best Times for ") + kSiân);

    // The writer always writes the swimmer flag as "false", so the read-back is compared against a
    // copy with it cleared.
    SwimmerRecord expectedSwimmer = swimmer();
    expectedSwimmer.Amendable = false;
    EXPECT_EQ(file.swimmer.surname, expectedSwimmer.surname);
    EXPECT_EQ(file.swimmer.christianname, expectedSwimmer.christianname);
    EXPECT_EQ(file.swimmer.fullname, kSiân);
    EXPECT_EQ(file.swimmer.Dateofbirth, QDate(2010, 5, 1));
    EXPECT_EQ(file.swimmer.gender, QStringLiteral("F"));
    EXPECT_FALSE(file.swimmer.Amendable);
    // An empty club field reads back as a null QString, not as some placeholder.
    EXPECT_EQ(file.swimmer.Club, QString());
    EXPECT_EQ(file.swimmer.Grade, QStringLiteral("U14"));

    const std::vector<TimeRow> written = swims();
    ASSERT_EQ(file.times.size(), written.size());
    for (std::size_t n = 0; n < written.size(); ++n) {
        SCOPED_TRACE(n);
        const TimeFileLine& line = file.times[n];
        const TimeRow& want = written[n];
        EXPECT_EQ(line.time.fullname, want.fullname);
        EXPECT_EQ(line.time.stroke, want.stroke);
        EXPECT_EQ(line.time.distance, want.distance);
        EXPECT_EQ(line.time.date, want.date);
        EXPECT_EQ(line.time.swimtime, want.swimtime);
        EXPECT_EQ(line.time.total, want.total);
        EXPECT_EQ(line.time.pool, want.pool);
        EXPECT_EQ(line.time.event, want.event);
        EXPECT_EQ(line.time.position, want.position);
        EXPECT_EQ(line.time.memo, want.memo);
        EXPECT_EQ(line.time.course, want.course);
        // The bare swim's empty improvement field must read back as no value, not as 0.
        EXPECT_EQ(line.time.improvement.has_value(), want.improvement.has_value());
        if (want.improvement) {
            EXPECT_FLOAT_EQ(float(*line.time.improvement), 1.3f);
        }
        // The three "no" flags of each written time line read back as false.
        EXPECT_FALSE(line.amendable || line.worldrecord || line.ukrecord);
    }
}

// A value holding a comma would shift the fields; a value other than a
// swimmer's name holding a character the text rule refuses would make a file
// the import refuses. The sender's name names no swimmer: it is held to the
// rule of any other text. A stored name cannot be changed, so its refusal
// does not ask for a change.
TEST(TimeFile, AValueTheFileCannotCarryIsRefusedByName) {
    // Each case spoils one value, or only the sender. It gives the exact refusal text expected
    // from whichever add call meets the value first.
    struct Case {
        const char* what;
        std::function<void(SwimmerRecord&, TimeRow&)> spoil;
        QString sender;
        QString message;
    };
    // Shared pieces of every refusal. The closing sentence differs only for a stored name, which
    // cannot be edited.
    const QString tail = QStringLiteral(", which a time file cannot carry: ");
    const QString end = QStringLiteral(". Change it, then create the file again.");
    const std::vector<Case> cases = {
        {"club", [](SwimmerRecord& s, TimeRow&) { s.Club = QStringLiteral("North, East"); },
         QStringLiteral("Kim"),
         QStringLiteral("The club of ") + kSiân + QStringLiteral(" holds a comma") + tail +
             QStringLiteral("\"North, East\"") + end},
        {"pool", [](SwimmerRecord&, TimeRow& t) { t.pool = QStringLiteral("Town, North"); },
         QStringLiteral("Kim"),
         QStringLiteral("The pool of the 100 Freestyle (SC) swim of 28/11/2026 holds a comma") +
             tail + QStringLiteral("\"Town, North\"") + end},
        {"memo", [](SwimmerRecord&, TimeRow& t) { t.memo = QStringLiteral("fast,\nstart"); },
         QStringLiteral("Kim"),
         QStringLiteral("The memo of the 100 Freestyle (SC) swim of 28/11/2026 holds a comma") +
             tail + QStringLiteral("\"fast,\nstart\"") + end},
        {"a memo with a control character",
         [](SwimmerRecord&, TimeRow& t) { t.memo = QStringLiteral("fast\u0007"); },
         QStringLiteral("Kim"),
         QStringLiteral("The memo of the 100 Freestyle (SC) swim of 28/11/2026 holds a control "
                        "character (U+0007)") +
             tail + QStringLiteral("\"fast\u0007\"") + end},
        {"sender", [](SwimmerRecord&, TimeRow&) {}, QStringLiteral("Kim, coach"),
         QStringLiteral("The sender's name holds a comma") + tail +
             QStringLiteral("\"Kim, coach\"") + end},
        {"a last name stored with a comma",
         [](SwimmerRecord& s, TimeRow&) { s.surname = QStringLiteral("O'Neill, Jr"); },
         QStringLiteral("Kim"),
         QStringLiteral("The last name of ") + kSiân + QStringLiteral(" holds a comma") + tail +
             QStringLiteral("\"O'Neill, Jr\". A swimmer's name cannot be changed, so this "
                            "swimmer's times cannot be sent in a time file; Print-Outs can "
                            "print them.")},
        {"a sender's name with a zero-width space", [](SwimmerRecord&, TimeRow&) {},
         QStringLiteral("Kim\u200B"),
         QStringLiteral("The sender's name holds an invisible character (U+200B)") + tail +
             QStringLiteral("\"Kim\u200B\"") + end},
    };
    // Every case starts from a fresh swimmer and the full swim, so only the spoiled value can
    // cause the refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwimmerRecord s = swimmer();
        TimeRow t = swims().front();
        c.spoil(s, t);
        TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, c.sender, s.fullname);
        // The && short-circuits: when addSwimmer already refuses (club, last name), addTime is
        // never called for the spoiled row.
        const bool written = writer.addSwimmer(s) && writer.addTime(t);
        EXPECT_FALSE(written);
        ASSERT_TRUE(writer.refusal());
        // The messages quote the raw value, line breaks included, and name a swim by distance,
        // stroke, course and a day/month/year date rather than the file's ISO date.
        EXPECT_EQ(*writer.refusal(), c.message);
        // Nothing is added after a refusal.
        EXPECT_FALSE(writer.addTime(swims().back()));
        EXPECT_EQ(writer.timeLines(), 0);
    }
}

// A swimmer's names are written as they were stored, even with a character
// the name rule refuses (one stored before names were held to it): no screen
// can change a stored name. The reader then refuses the file, naming the
// character: by the name rule on the swimmer line, or by the text rule on line
// 3 for what every line is held to.
TEST(TimeFile, AStoredNameIsWrittenAsStoredAndTheReaderRefusesIt) {
    // line is the file line the reader is expected to name, and reason its exact text.
    struct Case {
        const char* what;
        std::function<void(SwimmerRecord&)> spoil;
        int line;
        QString reason;
    };
    const std::vector<Case> cases = {
        {"a combining grapheme joiner in the full name",
         [](SwimmerRecord& s) { s.fullname = QStringLiteral("Si\u00E2n\u034F O'Neill"); }, 4,
         QStringLiteral("the swimmer's full name holds an invisible character (U+034F)")},
        {"a variation selector in the first name",
         [](SwimmerRecord& s) { s.christianname = QStringLiteral("Si\u00E2n\uFE0F"); }, 4,
         QStringLiteral("the first name holds an invisible character (U+FE0F)")},
        {"a blank Braille pattern in the last name",
         [](SwimmerRecord& s) { s.surname = QStringLiteral("O'Neill\u2800"); }, 4,
         QStringLiteral("the last name holds an invisible character (U+2800)")},
        {"a zero-width space in the full name",
         [](SwimmerRecord& s) { s.fullname = QStringLiteral("Si\u00E2n\u200B O'Neill"); }, 3,
         QStringLiteral("the line holds an invisible character (U+200B)")},
        {"a control character in the first name",
         [](SwimmerRecord& s) { s.christianname = QStringLiteral("Si\u00E2n\u0007"); }, 4,
         QStringLiteral("the line holds a control character (U+0007)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwimmerRecord s = swimmer();
        c.spoil(s);
        // The subject is the spoiled full name, so the header line carries it too.
        TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, QStringLiteral("Kim"), s.fullname);
        EXPECT_TRUE(writer.addSwimmer(s));
        EXPECT_TRUE(writer.addTime(swims().front()));
        // The streamed text dereferences the refusal only when the assertion fails, that is, when
        // a refusal is present.
        ASSERT_FALSE(writer.refusal()) << writer.refusal()->toStdString();
        // The three names are joined exactly as stored, showing that the writer neither cleans nor
        // refuses them.
        const QByteArray names =
            (s.surname + QLatin1Char(',') + s.christianname + QLatin1Char(',') + s.fullname)
                .toUtf8();
        EXPECT_TRUE(writer.bytes().contains("All Times for " + s.fullname.toUtf8() + "\r\n" +
                                            names + ",2010-05-01,F,false,,U14\r\n" +
                                            s.fullname.toUtf8() + ",Freestyle,100,"))
            << writer.bytes().toStdString();
        const TimeFileRead read = parse_time_file(writer.bytes());
        ASSERT_TRUE(std::holds_alternative<TimeFileError>(read));
        EXPECT_EQ(std::get<TimeFileError>(read).line, c.line);
        EXPECT_EQ(std::get<TimeFileError>(read).reason, c.reason);
    }
}

// A memo typed with Enter, or holding a tab, is written on its own line with
// each break and tab as one blank, and reads back so.
TEST(TimeFile, ALineBreakOrATabInsideAValueIsWrittenAsOneBlank) {
    // Every break form is tried in one value: CR LF, a tab, two LFs, a lone CR, and a line
    // separator in the pool. Breaks are also tried in the club and a tab in the sender.
    SwimmerRecord s = swimmer();
    s.Club = QStringLiteral("North\r\nEast");
    TimeRow t = swims().front();
    t.memo = QStringLiteral("fast\r\nstart\tthen\n\nslow\rend");
    t.pool = QStringLiteral("Town\u2028Baths");
    TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, QStringLiteral("Kim\tCoach"), kSiân);
    EXPECT_TRUE(writer.addSwimmer(s));
    EXPECT_TRUE(writer.addTime(t));
    ASSERT_FALSE(writer.refusal()) << writer.refusal()->toStdString();
    // Five line ends: three headers, the swimmer line and the one time line. No break inside a
    // value made an extra line.
    EXPECT_EQ(writer.bytes().count("\r\n"), 5);
    EXPECT_TRUE(writer.bytes().contains("File sent by - Kim Coach\r\n"));
    const TimeFileRead read = parse_time_file(writer.bytes());
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
        << std::get<TimeFileError>(read).reason.toStdString();
    const TimeFile& file = std::get<TimeFile>(read);
    EXPECT_EQ(file.swimmer.Club, QStringLiteral("North East"));
    ASSERT_EQ(file.times.size(), 1u);
    // CR LF became one blank, the tab one, the two LFs two, and the CR one. So "then  slow" keeps
    // a double blank.
    EXPECT_EQ(file.times[0].time.memo, QStringLiteral("fast start then  slow end"));
    EXPECT_EQ(file.times[0].time.pool, QStringLiteral("Town Baths"));
}

// A value that names no one is held to the text rule alone: a memo's emoji
// with its presentation selector, as phone keyboards type it, and the other
// characters only a name may not hold are written and read back as they are.
TEST(TimeFile, AValueThatNamesNoOneKeepsWhatOnlyANameMayNotHold) {
    // Characters the name rule refuses but the text rule allows; some of them are named in the
    // reader cases below.
    const char32_t codes[] = {0xFE0F, 0x034F, 0x2800, 0x3164, 0x180B, 0xE0100};
    for (const char32_t code : codes) {
        // fromUcs4 turns a code point above U+FFFF into a surrogate pair, so the last code is
        // tested as one character of two UTF-16 units.
        const QString c = QString::fromUcs4(&code, 1);
        SCOPED_TRACE(character_code(code).toStdString());
        SwimmerRecord s = swimmer();
        s.Club = QStringLiteral("North") + c;
        // The character is placed at the start, the middle and the end of values, so no position
        // is treated differently.
        s.Grade = c + QStringLiteral("U14");
        TimeRow t = swims().front();
        t.pool = QStringLiteral("Town") + c + QStringLiteral("Baths");
        t.event = QStringLiteral("Gala") + c;
        // The memo opens with an emoji and its presentation selector, as the overview of this test
        // describes. The code point under test is then appended.
        t.memo = QStringLiteral("\u2764\uFE0F PB") + c;
        TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, QStringLiteral("Coach Kim") + c,
                              kSiân);
        EXPECT_TRUE(writer.addSwimmer(s));
        EXPECT_TRUE(writer.addTime(t));
        ASSERT_FALSE(writer.refusal()) << writer.refusal()->toStdString();
        // The bytes are the memo's UTF-8 form, found between the empty position field and the
        // three flags.
        EXPECT_TRUE(
            writer.bytes().contains(",\xE2\x9D\xA4\xEF\xB8\x8F PB" + c.toUtf8() + ",no,no,no,"));
        const TimeFileRead read = parse_time_file(writer.bytes());
        ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
            << std::get<TimeFileError>(read).reason.toStdString();
        const TimeFile& file = std::get<TimeFile>(read);
        // The sender line keeps the character, since the sender names no swimmer.
        EXPECT_EQ(file.sender, QStringLiteral("File sent by - Coach Kim") + c);
        EXPECT_EQ(file.swimmer.Club, s.Club);
        EXPECT_EQ(file.swimmer.Grade, s.Grade);
        ASSERT_EQ(file.times.size(), 1u);
        EXPECT_EQ(file.times[0].time.pool, t.pool);
        EXPECT_EQ(file.times[0].time.event, t.event);
        EXPECT_EQ(file.times[0].time.memo, t.memo);
    }
}

// CR LF, LF and CR alone each end a line, and the lines are numbered alike.
TEST(TimeFile, EveryKindOfLineEndReadsAlike) {
    const QByteArray lines[] = {
        "File created",
        "File sent by - Kim",
        "All Times for Ann Lee",
        "Lee,Ann,Ann Lee,2010-05-01,F,false,,",
        "",
        "Ann Lee,Freestyle,100,2026-11-28,01:05.30,6530,Town,,0,,no,no,no,SC,0"};
    // Each ending is tried over the whole file; CR LF must count as one end, not as a CR and then
    // an LF.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        // Hex labels the trace, because the endings are not printable.
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        QByteArray bytes;
        for (const QByteArray& line : lines) bytes += line + end;
        const TimeFileRead read = parse_time_file(bytes);
        ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
            << std::get<TimeFileError>(read).reason.toStdString();
        const TimeFile& file = std::get<TimeFile>(read);
        EXPECT_EQ(file.created, QStringLiteral("File created"));
        ASSERT_EQ(file.times.size(), 1u);
        EXPECT_EQ(file.times[0].line, 6);
        EXPECT_EQ(file.times[0].time.pool, QStringLiteral("Town"));
        // A bad line is named by the same number.
        const TimeFileRead bad = parse_time_file(QByteArray(bytes).replace(",SC,", ",XX,"));
        ASSERT_TRUE(std::holds_alternative<TimeFileError>(bad));
        EXPECT_EQ(std::get<TimeFileError>(bad).line, 6);
    }
}

TEST(TimeFile, ReadingNamesTheFirstLineThatIsNotWhole) {
    const QByteArray head = "File created\r\nFile sent by - Kim\r\nAll Times for Ann Lee\r\n";
    const QByteArray swimmerLine = "Lee,Ann,Ann Lee,2010-05-01,F,false,,\r\n";
    const QByteArray good =
        "Ann Lee,Freestyle,100,2026-11-28,01:05.30,6530,Town,,0,,no,no,no,SC,0\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        int line;
        QString reason;
    };
    // Among the cases: "fourteen fields" cuts the last comma and everything after it. "a DEL in
    // Windows-1252" adds a byte that is not valid UTF-8, so that line is read as Windows-1252 and
    // the DEL is still named. Two byte-order marks opening a later line are refused.
    const std::vector<Case> cases = {
        {"three lines only", head, 4, QStringLiteral("the swimmer line is missing")},
        {"short swimmer line", head + "Lee,Ann,Ann Lee\r\n", 4,
         QStringLiteral("the swimmer line has 3 fields where 8 are needed")},
        {"birthday", head + "Lee,Ann,Ann Lee,31/02/2010,F,false,,\r\n", 4,
         QStringLiteral("the birthday \"31/02/2010\" is not a date (yyyy-MM-dd or dd/MM/yyyy)")},
        {"fourteen fields", head + swimmerLine + good.left(good.lastIndexOf(',')) + "\r\n", 5,
         QStringLiteral("the time line has 14 fields where 15 are needed")},
        {"distance", head + swimmerLine + QByteArray(good).replace(",100,", ",1OO,"), 5,
         QStringLiteral("the distance \"1OO\" is not a whole number")},
        {"date", head + swimmerLine + QByteArray(good).replace("2026-11-28", "2026-11-31"), 5,
         QStringLiteral("the date \"2026-11-31\" is not a date (yyyy-MM-dd or dd/MM/yyyy)")},
        {"time", head + swimmerLine + QByteArray(good).replace("01:05.30", "1:05.3"), 5,
         QStringLiteral("the time \"1:05.3\" is not a time (mm:ss.hh)")},
        {"improvement", head + swimmerLine + good + QByteArray(good).replace(",0\r", ",0;5\r"), 6,
         QStringLiteral("the improvement \"0;5\" is not a number")},
        {"course", head + swimmerLine + QByteArray(good).replace(",SC,", ",XX,"), 5,
         QStringLiteral("the course \"XX\" is not SC, LC or SY")},
        {"a zero time",
         head + swimmerLine + good + QByteArray(good).replace("01:05.30,6530", "00:00.00,0"), 6,
         QStringLiteral("the time \"00:00.00\" is no time: a swim cannot be recorded with zero "
                        "time")},
        {"a tab in the pool", head + swimmerLine + QByteArray(good).replace("Town", "To\twn"), 5,
         QStringLiteral("the line holds a tab, which no field may hold")},
        {"a tab in a name", head + "Lee,Ann,Ann\tLee,2010-05-01,F,false,,\r\n" + good, 4,
         QStringLiteral("the line holds a tab, which no field may hold")},
        {"a C1 control", head + swimmerLine + QByteArray(good).replace("Town", "To\xC2\x85wn"), 5,
         QStringLiteral("the line holds a control character (U+0085)")},
        {"a line separator",
         head + swimmerLine + QByteArray(good).replace("Town", "To\xE2\x80\xA8wn"), 5,
         QStringLiteral("the line holds an invisible character (U+2028)")},
        {"a paragraph separator", head + "Lee,Ann,Ann Lee\xE2\x80\xA9,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the line holds an invisible character (U+2029)")},
        {"a direction override",
         head + swimmerLine +
             QByteArray(good).replace("Ann",
                                      "\xE2\x80\xAE"
                                      "Ann"),
         5, QStringLiteral("the line holds an invisible character (U+202E)")},
        {"a zero-width space", head + "Lee,Ann,Ann\xE2\x80\x8BLee,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the line holds an invisible character (U+200B)")},
        // What only a name may not hold is named with the field.
        {"a combining grapheme joiner in the full name",
         head + "Lee,Ann,Ann\xCD\x8F Lee,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the swimmer's full name holds an invisible character (U+034F)")},
        {"a variation selector in the first name",
         head + "Lee,Ann\xEF\xB8\x8F,Ann Lee,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the first name holds an invisible character (U+FE0F)")},
        {"a blank Braille pattern in the last name",
         head + "\xE2\xA0\x80Lee,Ann,Ann Lee,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the last name holds an invisible character (U+2800)")},
        {"a Hangul filler in a time line's name",
         head + swimmerLine + good + QByteArray(good).replace("Ann Lee", "Ann\xE3\x85\xA4Lee"), 6,
         QStringLiteral("the full name holds an invisible character (U+3164)")},
        {"a DEL", head + "Lee,Ann,Ann\x7FLee,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the line holds a control character (U+007F)")},
        {"a DEL in Windows-1252",
         head + "Lee,Ann,Ann L\xE9"
                "e\x7F,2010-05-01,F,false,,\r\n",
         4, QStringLiteral("the line holds a control character (U+007F)")},
        {"a language tag, above U+FFFF",
         head + "Lee,Ann,Ann Lee\xF3\xA0\x80\x81,2010-05-01,F,false,,\r\n", 4,
         QStringLiteral("the line holds an invisible character (U+E0001)")},
        {"a byte-order mark inside",
         head + swimmerLine + QByteArray(good).replace("Town", "\xEF\xBB\xBFTown"), 5,
         QStringLiteral("the line holds an invisible character (U+FEFF)")},
        {"two byte-order marks opening a line",
         head + swimmerLine + "\xEF\xBB\xBF\xEF\xBB\xBF" + good, 5,
         QStringLiteral("the line holds an invisible character (U+FEFF)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimeFileRead read = parse_time_file(c.bytes);
        ASSERT_TRUE(std::holds_alternative<TimeFileError>(read));
        EXPECT_EQ(std::get<TimeFileError>(read).line, c.line);
        EXPECT_EQ(std::get<TimeFileError>(read).reason, c.reason);
    }

    // A byte-order mark (and one opening any line of UTF-8), LF line ends,
    // blank lines, no end after the last line and a 16th field are all taken.
    QByteArray loose = "\xEF\xBB\xBF\xEF\xBB\xBF" + head + swimmerLine + good + "\r\n \r\n" +
                       "\xEF\xBB\xBF" + good;
    // Only LF ends are left.
    loose.replace("\r\n", "\n");
    // Only the first time line ends with ",SC,0\n", so only it gains a 16th field. The last has no
    // line end yet.
    loose.replace(",SC,0\n", ",SC,0,extra\n");
    // The final LF is removed, so the last line has no end.
    loose.chop(1);
    const TimeFileRead read = parse_time_file(loose);
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
        << std::get<TimeFileError>(read).reason.toStdString();
    const TimeFile& file = std::get<TimeFile>(read);
    EXPECT_EQ(file.created, QStringLiteral("File created"));
    ASSERT_EQ(file.times.size(), 2u);
    EXPECT_EQ(file.times[0].time.course, QStringLiteral("SC"));
    // The last line's improvement field "0" reads as a present zero, not as no value.
    EXPECT_EQ(file.times[1].time.improvement, std::optional<double>(0));
    EXPECT_EQ(file.times[1].line, 8);
    EXPECT_EQ(file.times[1].time.fullname, QStringLiteral("Ann Lee"));

    // Text that is not UTF-8 is Windows-1252, on every line alike.
    const TimeFileRead older =
        parse_time_file(head + swimmerLine + QByteArray(good).replace("Town", "T\xF6wn\x80"));
    ASSERT_TRUE(std::holds_alternative<TimeFile>(older));
    EXPECT_EQ(std::get<TimeFile>(older).times[0].time.pool, QStringLiteral("T\u00F6wn\u20AC"));
}

// Values that recur from line to line, in an order that comes back to each
// only now and then, are read as each line has them.
TEST(TimeFile, EachLineKeepsItsOwnValuesThoughTheyRecur) {
    // Forty time lines cycle strokes, pools, events and memos with different periods. A value from
    // an earlier line must never be reported for a later one.
    QByteArray bytes =
        "File created\r\nFile sent by - Kim\r\nAll Times for Ann Lee\r\n"
        "Lee,Ann,Ann Lee,2010-05-01,F,false,,\r\n";
    const auto value = [](const char* kind, int line, int kinds) {
        return QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(line * 7 % kinds);
    };
    constexpr int kLines = 40;
    for (int n = 0; n < kLines; ++n) {
        bytes += "Ann Lee," + value("Stroke", n, 13).toUtf8() + ",100,2026-11-28,01:05.30,6530," +
                 value("Pool", n, 11).toUtf8() + "," + value("Event", n, 17).toUtf8() + ",," +
                 value("Memo", n, 9).toUtf8() + ",no,no,no," + (n % 3 ? "SC" : "lc") + ",\r\n";
    }
    const TimeFileRead read = parse_time_file(bytes);
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
        << std::get<TimeFileError>(read).reason.toStdString();
    const TimeFile& file = std::get<TimeFile>(read);
    ASSERT_EQ(file.times.size(), std::size_t(kLines));
    for (int n = 0; n < kLines; ++n) {
        SCOPED_TRACE(n);
        const TimeRow& time = file.times[std::size_t(n)].time;
        EXPECT_EQ(time.fullname, QStringLiteral("Ann Lee"));
        EXPECT_EQ(time.stroke, value("Stroke", n, 13));
        EXPECT_EQ(time.pool, value("Pool", n, 11));
        EXPECT_EQ(time.event, value("Event", n, 17));
        EXPECT_EQ(time.memo, value("Memo", n, 9));
        // The reader gives the course in capitals, so "lc" reads back as "LC".
        EXPECT_EQ(time.course, n % 3 ? QStringLiteral("SC") : QStringLiteral("LC"));
    }
}

// A file with one field of a line set to `value`: line 4 is the swimmer line,
// line 5 a time line.
QByteArray timeFileWith(int line, int field, const QByteArray& value) {
    // Split into fields, so a single field can be replaced without touching its neighbours.
    QList<QByteArray> swimmerLine = QByteArray("Lee,Ann,Ann Lee,2010-05-01,F,false,,").split(',');
    QList<QByteArray> timeLine =
        QByteArray("Ann Lee,Freestyle,100,2026-11-28,01:05.30,6530,Town,,0,,no,no,no,SC,0")
            .split(',');
    // Any line number other than 4 selects the time line.
    QList<QByteArray>& fields = line == 4 ? swimmerLine : timeLine;
    while (fields.size() <= field) fields << QByteArray();
    // The list is padded with empty fields first, so an index past the end adds fields. Index 15
    // makes a 16th field.
    fields[field] = value;
    return "File created\r\nFile sent by - Kim\r\nAll Times for Ann Lee\r\n" +
           swimmerLine.join(',') + "\r\n" + timeLine.join(',') + "\r\n";
}

// Blank lines of 1,022 blanks and the line end, to a file of `size` bytes.
QByteArray paddedTo(QByteArray bytes, qint64 size) {
    const QByteArray blank = QByteArray(1022, ' ') + "\r\n";
    while (bytes.size() + blank.size() <= size) bytes += blank;
    return bytes + QByteArray(size - bytes.size(), ' ');
}

// Each length limit of the two readers: a value at the limit is taken, one
// character (or byte) more is refused, naming the line.
TEST(OutsideFiles, EachLengthLimitTakesTheLongestValueAndRefusesOneMore) {
    // The strokes and distances the target reader accepts. Here only one of each, since the limits
    // use only that stroke and distance.
    const KnownEvents events({QStringLiteral("Freestyle")}, {100});
    // Both readers are wrapped to give just the optional error, so one table can drive both.
    const auto targets = [&events](const QByteArray& bytes) -> std::optional<FileError> {
        const TargetFileRead read = parse_target_file(bytes, events);
        if (auto* error = std::get_if<FileError>(&read)) return *error;
        return std::nullopt;
    };
    const auto times = [](const QByteArray& bytes) -> std::optional<FileError> {
        const TimeFileRead read = parse_time_file(bytes);
        if (auto* error = std::get_if<FileError>(&read)) return *error;
        return std::nullopt;
    };
    const QByteArray target = "Targets\r\nFreestyle,100,01:05.30,6530,SC";
    struct Limit {
        const char* what;
        // Given a length, returns a file with a value of that many characters (or the whole line
        // or file of that many bytes).
        std::function<QByteArray(int)> file;  // the file with a value of that length
        int limit;
        std::function<std::optional<FileError>(const QByteArray&)> read;
        int line;
        QString past;  // the reason a value one longer is refused
    };
    // An "é" is one character of two bytes: limits count characters.
    const auto field = [](int line, int index, const char* letter = "x") {
        // Builds length copies of the letter in the chosen field of a time file.
        return [=](int length) {
            return timeFileWith(line, index, QByteArray(letter).repeated(length));
        };
    };
    // The two-argument arg fills %1 and %2; the following arg fills %3 with the limit.
    const auto longer = [](const char* what, const QString& value, int limit) {
        return QStringLiteral("the %1 \"%2\" is longer than %3 characters")
            .arg(QLatin1String(what), value)
            .arg(limit);
    };
    const QString x = QStringLiteral("x");
    const QString e = QStringLiteral("\u00E9");
    const std::vector<Limit> limits = {
        {"last name", field(4, 0), 20, times, 4, longer("last name", x.repeated(21), 20)},
        {"first name", field(4, 1, "\xC3\xA9"), 19, times, 4,
         longer("first name", e.repeated(20), 19)},
        {"swimmer's full name", field(4, 2), 40, times, 4,
         longer("swimmer's full name", x.repeated(41), 40)},
        {"club", field(4, 6), 30, times, 4, longer("club", x.repeated(31), 30)},
        {"grade", field(4, 7), 10, times, 4, longer("grade", x.repeated(11), 10)},
        {"full name of a time", field(5, 0, "\xC3\xA9"), 40, times, 5,
         longer("full name", e.repeated(41), 40)},
        {"stroke", field(5, 1), 30, times, 5, longer("stroke", x.repeated(31), 30)},
        {"pool", field(5, 6), 30, times, 5, longer("pool", x.repeated(31), 30)},
        {"event", field(5, 7), 29, times, 5, longer("event", x.repeated(30), 29)},
        {"memo", field(5, 9, "\xC3\xA9"), 49, times, 5, longer("memo", e.repeated(50), 49)},
        {"distance digits", [](int n) { return timeFileWith(5, 2, QByteArray("1").repeated(n)); },
         9, times, 5, QStringLiteral("the distance \"1111111111\" is not a whole number")},
        {"time line bytes",
         [](int n) {
             // The time line with a 16th field, which is ignored, before it.
             const QByteArray line =
                 "Ann Lee,Freestyle,100,2026-11-28,01:05.30,6530,Town,,0,,no,no,no,SC,0,";
             // line already ends with the comma that opens the 16th field. The joined time line is
             // therefore exactly n bytes, and the filler field is ignored when under the limit.
             return timeFileWith(5, 15, QByteArray(n - line.size(), 'y'));
         },
         kMaxOutsideLineBytes, times, 5,
         QStringLiteral("the line is longer than %1 bytes").arg(kMaxOutsideLineBytes)},
        {"time file bytes", [](int n) { return paddedTo(timeFileWith(5, 0, "Ann Lee"), n); },
         int(kMaxTimeFileBytes), times, 0,
         QStringLiteral("the file is larger than %1").arg(size_text(kMaxTimeFileBytes))},
        {"target line bytes", [&target](int n) { return target + "," + QByteArray(n - 31, 'y'); },
         kMaxOutsideLineBytes, targets, 2,
         QStringLiteral("the line is longer than %1 bytes").arg(kMaxOutsideLineBytes)},
        {"target file bytes", [&target](int n) { return paddedTo(target + "\r\n", n); },
         int(kMaxTargetFileBytes), targets, 0,
         QStringLiteral("the file is larger than %1").arg(size_text(kMaxTargetFileBytes))},
    };
    // Each limit is checked twice: at the limit nothing is refused, and one past it the named line
    // and reason must match.
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.what);
        const std::optional<FileError> at = l.read(l.file(l.limit));
        // The message is evaluated only on failure, when an error exists to dereference.
        EXPECT_FALSE(at) << at->reason.toStdString();
        const std::optional<FileError> past = l.read(l.file(l.limit + 1));
        ASSERT_TRUE(past);
        EXPECT_EQ(past->line, l.line);
        EXPECT_EQ(past->reason, l.past);
    }
}

// Seconds run from 00 to 59: a time of 60 to 99 seconds is refused by both
// readers, even with the total it would make.
TEST(OutsideFiles, SecondsOf60To99AreRefused) {
    // The target reader needs the stroke and distance known, so that only the time can be refused.
    const KnownEvents events({QStringLiteral("Freestyle")}, {100});
    for (const char* seconds : {"60", "75", "99"}) {
        SCOPED_TRACE(seconds);
        const QByteArray time = QByteArray("01:") + seconds + ".00";
        // The total matches the time's own arithmetic: "75" gives 6000 + 7500 = 13500. The refusal
        // comes from the seconds field alone, not from a mismatch.
        const QByteArray total = QByteArray::number(6000 + QByteArray(seconds).toInt() * 100);
        const QString reason =
            QStringLiteral("the time \"%1\" is not a time (mm:ss.hh)").arg(QLatin1String(time));

        const TimeFileRead read =
            parse_time_file(timeFileWith(5, 4, time).replace(",6530,", "," + total + ","));
        ASSERT_TRUE(std::holds_alternative<FileError>(read));
        EXPECT_EQ(std::get<FileError>(read).line, 5);
        EXPECT_EQ(std::get<FileError>(read).reason, reason);

        const TargetFileRead target =
            parse_target_file("Targets\r\nFreestyle,100," + time + "," + total + ",SC", events);
        ASSERT_TRUE(std::holds_alternative<FileError>(target));
        EXPECT_EQ(std::get<FileError>(target).line, 2);
        EXPECT_EQ(std::get<FileError>(target).reason, reason);
    }
}

TEST(TimeFile, AFileTooLargeIsRefusedBeforeItIsRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.atf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(kMaxTimeFileBytes + 1));
    file.close();
    const TimeFileRead read = read_time_file(path);
    ASSERT_TRUE(std::holds_alternative<TimeFileError>(read));
    EXPECT_EQ(std::get<TimeFileError>(read).line, 0);
    EXPECT_EQ(std::get<TimeFileError>(read).reason,
              QStringLiteral("the file is larger than ") + size_text(kMaxTimeFileBytes));
    // A missing file is also an error; its reason is not checked.
    EXPECT_TRUE(std::holds_alternative<TimeFileError>(
        read_time_file(dir.filePath(QStringLiteral("missing.atf")))));
}

}  // namespace

namespace {

// '.', '/', '\\' and ':' each become '_', and the kind supplies the extension. The two leading
// dots become two underscores.
TEST(TimeFileExport, TheProposedNameIsSafeAndTheDatabaseIsNeverChosen) {
    EXPECT_EQ(proposed_time_file_name(QStringLiteral("..Ann/Lee\\x:y"), TimeFileKind::BestTimes),
              QStringLiteral("__Ann_Lee_x_y.btf"));
    // A name with no extension gets the kind's extension.
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/ann"), TimeFileKind::AllTimes),
              QStringLiteral("/tmp/ann.atf"));
    // A name with a dot gets the extension unless it ends with it already.
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/Ann.Lee"), TimeFileKind::BestTimes),
              QStringLiteral("/tmp/Ann.Lee.btf"));
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/ann.txt"), TimeFileKind::AllTimes),
              QStringLiteral("/tmp/ann.txt.atf"));
    // The ending check ignores letter case, so ".ATF" is not doubled.
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/Ann.Lee.ATF"), TimeFileKind::AllTimes),
              QStringLiteral("/tmp/Ann.Lee.ATF"));
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/ann.btf"), TimeFileKind::BestTimes),
              QStringLiteral("/tmp/ann.btf"));

    QTemporaryDir dir;
    // The file is created so that the database path exists on disk when it is compared.
    const QString database = dir.filePath(QStringLiteral("kestrova.db"));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString path;
        bool refused;
    };
    // Refused: a name ending in swimming.mdb in any letter case, with or without a prefix, the
    // database itself, and a path that reaches it through "sub/..". The sub folder is never
    // created. An ordinary export name is allowed.
    const Case cases[] = {
        {dir.filePath(QStringLiteral("swimming.MDB")), true},
        {dir.filePath(QStringLiteral("14-12-26-10-30-00swimming.mdb")), true},
        {database, true},
        {dir.filePath(QStringLiteral("sub/../kestrova.db")), true},
        {dir.filePath(QStringLiteral("ann.btf")), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_database_file(c.path, database), c.refused) << c.path.toStdString();
    }
}

}  // namespace

namespace {

TEST(TargetFile, ReadingNamesTheFirstLineThatIsNotRight) {
    const KnownEvents events({QStringLiteral("Freestyle"), QStringLiteral("Individual Medley")},
                             {50, 100});
    const QByteArray head = "My targets\r\n";
    const QByteArray good = "Freestyle,100,01:05.30,6530,SC\r\n";
    struct Case {
        const char* what;
        QByteArray bytes;
        int line;
        QString reason;
    };
    // "a total" is refused because 01:05.30 works out to 6530 hundredths, not 6503. "too large"
    // adds the limit in blanks after the heading, and the expected size text for it is "64 KB".
    const std::vector<Case> cases = {
        {"four fields", head + good + "Freestyle,100,01:05.30,6530\r\n", 3,
         QStringLiteral("the target line has 4 fields where 5 are needed")},
        {"a stroke", head + "Crawl,100,01:05.30,6530,SC\r\n", 2,
         QStringLiteral("the stroke \"Crawl\" is not one of the strokes")},
        {"a distance", head + "Freestyle,200,01:05.30,6530,SC\r\n", 2,
         QStringLiteral("the distance 200 is not one of the distances")},
        {"a time", head + "Freestyle,100,01:65.30,6530,SC\r\n", 2,
         QStringLiteral("the time \"01:65.30\" is not a time (mm:ss.hh)")},
        {"a total", head + "Freestyle,100,01:05.30,6503,SC\r\n", 2,
         QStringLiteral("the time \"01:05.30\" is 6530 hundredths, not the total 6503")},
        {"a course", head + "Freestyle,100,01:05.30,6530,LM\r\n", 2,
         QStringLiteral("the course \"LM\" is not SC, LC or SY")},
        {"a control character", head + "Freestyle,100,01:05.30,6530,SC\x1B\r\n", 2,
         QStringLiteral("the line holds a control character (U+001B)")},
        // The file names no one: its lines are held to the text rule alone.
        {"a variation selector", head + "Freestyle,100,01:05.30,6530,SC\xEF\xB8\x8F\r\n", 2,
         QStringLiteral("the course \"SC\uFE0F\" is not SC, LC or SY")},
        {"too large", head + QByteArray(kMaxTargetFileBytes, ' '), 0,
         QStringLiteral("the file is larger than 64 KB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TargetFileRead read = parse_target_file(c.bytes, events);
        ASSERT_TRUE(std::holds_alternative<FileError>(read));
        EXPECT_EQ(std::get<FileError>(read).line, c.line);
        EXPECT_EQ(std::get<FileError>(read).reason, c.reason);
    }

    // Blanks around fields, small letters, a sixth field and blank lines.
    const TargetFileRead read =
        parse_target_file(head + "\r\n individual medley ,50, 00:31.00 ,3100,lc,extra\n\n", events);
    ASSERT_TRUE(std::holds_alternative<TargetFile>(read));
    const TargetFile& file = std::get<TargetFile>(read);
    EXPECT_EQ(file.heading, QStringLiteral("My targets"));
    ASSERT_EQ(file.targets.size(), 1u);
    const TargetLine& target = file.targets.front();
    EXPECT_EQ(target.line, 3);
    EXPECT_EQ(target.stroke, QStringLiteral("Individual Medley"));
    EXPECT_EQ(target.distance, 50);
    EXPECT_EQ(target.targettime, QStringLiteral("00:31.00"));
    EXPECT_EQ(target.total, 3100);
    EXPECT_EQ(target.course, QStringLiteral("LC"));
    // Empty input is a target file with no targets, not an error. std::get would throw here if an
    // error were returned.
    EXPECT_TRUE(std::get<TargetFile>(parse_target_file({}, events)).targets.empty());
}

// The heading is the file's first line, blank or not: a blank first line
// leaves the heading empty, and no target is taken for a heading.
TEST(TargetFile, ABlankFirstLineIsAnEmptyHeading) {
    const KnownEvents events({QStringLiteral("Freestyle"), QStringLiteral("Backstroke")}, {100});
    // Both an empty and a blank-only first line give an empty heading, and neither is read as a
    // target.
    for (const QByteArray& first : {QByteArray(), QByteArray("   ")}) {
        SCOPED_TRACE(first.toStdString());
        const TargetFileRead read = parse_target_file(
            first + "\r\nFreestyle,100,01:05.30,6530,SC\r\nBackstroke,100,01:15.00,7500,SC\r\n",
            events);
        ASSERT_TRUE(std::holds_alternative<TargetFile>(read))
            << std::get<FileError>(read).reason.toStdString();
        const TargetFile& file = std::get<TargetFile>(read);
        EXPECT_EQ(file.heading, QString());
        ASSERT_EQ(file.targets.size(), 2u);
        EXPECT_EQ(file.targets[0].stroke, QStringLiteral("Freestyle"));
        // The targets keep file line numbers, starting at 2 after the heading.
        EXPECT_EQ(file.targets[0].line, 2);
        EXPECT_EQ(file.targets[1].line, 3);
    }
}

}  // namespace
