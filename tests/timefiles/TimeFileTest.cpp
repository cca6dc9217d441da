#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

#include "support/Printing.h"
#include "timefiles/TimeFile.h"
#include "timefiles/TimeFileExport.h"

namespace {

const QString kSiân = QStringLiteral("Si\u00E2n O'Neill");
const QDateTime kWritten(QDate(2026, 12, 14), QTime(10, 30, 5));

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

TimeRow swim(const QString& stroke, int distance, qint64 total, const QString& course) {
    TimeRow row;
    row.fullname = kSiân;
    row.stroke = stroke;
    row.distance = distance;
    row.date = QDate(2026, 11, 28);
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
    TimeRow full = swim(QStringLiteral("Freestyle"), 100, 6530, QStringLiteral("SC"));
    full.pool = QStringLiteral("Caf\u00E9 Baths");
    full.event = QStringLiteral("County Champs");
    full.position = 2;
    full.memo = QStringLiteral("PB by 1.3s");
    full.improvement = double(130.0f / 100.0f);  // as a save stores it
    TimeRow bare = swim(QStringLiteral("Backstroke"), 1500, 123456, QStringLiteral("LC"));
    return {full, bare};
}

TEST(TimeFile, WritesTheFixedLayoutWhateverTheRegionalSettings) {
    // Written under German settings: the file still has ISO dates and points.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, QStringLiteral("Coach Kim"), kSiân);
    EXPECT_TRUE(writer.addSwimmer(swimmer()));
    for (const TimeRow& row : swims()) EXPECT_TRUE(writer.addTime(row));
    QLocale::setDefault(before);

    EXPECT_FALSE(writer.refusal());
    EXPECT_EQ(writer.timeLines(), 2);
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

TEST(TimeFile, ReadsBackWhatItWrote) {
    TimeFileWriter writer(TimeFileKind::BestTimes, kWritten, QStringLiteral("Coach Kim"), kSiân);
    writer.addSwimmer(swimmer());
    for (const TimeRow& row : swims()) writer.addTime(row);

    const TimeFileRead read = parse_time_file(writer.bytes());
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
        << std::get<TimeFileError>(read).reason.toStdString();
    const TimeFile& file = std::get<TimeFile>(read);
    EXPECT_EQ(file.created, QStringLiteral("File created by Kestrova on 2026-12-14-10:30:05"));
    EXPECT_EQ(file.sender, QStringLiteral("File sent by - Coach Kim"));
    EXPECT_EQ(file.contents, QStringLiteral("Best Times for ") + kSiân);

    SwimmerRecord expectedSwimmer = swimmer();
    expectedSwimmer.Amendable = false;
    EXPECT_EQ(file.swimmer.surname, expectedSwimmer.surname);
    EXPECT_EQ(file.swimmer.christianname, expectedSwimmer.christianname);
    EXPECT_EQ(file.swimmer.fullname, kSiân);
    EXPECT_EQ(file.swimmer.Dateofbirth, QDate(2010, 5, 1));
    EXPECT_EQ(file.swimmer.gender, QStringLiteral("F"));
    EXPECT_FALSE(file.swimmer.Amendable);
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
        EXPECT_EQ(line.time.improvement.has_value(), want.improvement.has_value());
        if (want.improvement) {
            EXPECT_FLOAT_EQ(float(*line.time.improvement), 1.3f);
        }
        EXPECT_FALSE(line.amendable || line.worldrecord || line.ukrecord);
    }
}

TEST(TimeFile, AValueThatWouldShiftTheFieldsIsRefusedByName) {
    struct Case {
        const char* what;
        std::function<void(SwimmerRecord&, TimeRow&)> spoil;
        QString sender;
        QString message;
    };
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
        {"memo", [](SwimmerRecord&, TimeRow& t) { t.memo = QStringLiteral("fast\nstart"); },
         QStringLiteral("Kim"),
         QStringLiteral("The memo of the 100 Freestyle (SC) swim of 28/11/2026 holds a line "
                        "break") +
             tail + QStringLiteral("\"fast\nstart\"") + end},
        {"sender", [](SwimmerRecord&, TimeRow&) {}, QStringLiteral("Kim, coach"),
         QStringLiteral("The sender's name holds a comma") + tail +
             QStringLiteral("\"Kim, coach\"") + end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwimmerRecord s = swimmer();
        TimeRow t = swims().front();
        c.spoil(s, t);
        TimeFileWriter writer(TimeFileKind::AllTimes, kWritten, c.sender, kSiân);
        const bool written = writer.addSwimmer(s) && writer.addTime(t);
        EXPECT_FALSE(written);
        ASSERT_TRUE(writer.refusal());
        EXPECT_EQ(*writer.refusal(), c.message);
        // Nothing is added after a refusal.
        EXPECT_FALSE(writer.addTime(swims().back()));
        EXPECT_EQ(writer.timeLines(), 0);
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
    const std::vector<Case> cases = {
        {"three lines only", head, 4, QStringLiteral("the swimmer line is missing")},
        {"short swimmer line", head + "Lee,Ann,Ann Lee\r\n", 4,
         QStringLiteral("the swimmer line has 3 fields where 8 are needed")},
        {"birthday in local form", head + "Lee,Ann,Ann Lee,01/05/2010,F,false,,\r\n", 4,
         QStringLiteral("the birthday \"01/05/2010\" is not a date (yyyy-MM-dd)")},
        {"empty line", head + swimmerLine + good + "\r\n" + good, 6,
         QStringLiteral("the time line has 1 fields where 15 are needed")},
        {"fourteen fields", head + swimmerLine + good.left(good.lastIndexOf(',')) + "\r\n", 5,
         QStringLiteral("the time line has 14 fields where 15 are needed")},
        {"distance", head + swimmerLine + QByteArray(good).replace(",100,", ",1OO,"), 5,
         QStringLiteral("the distance \"1OO\" is not a whole number")},
        {"date", head + swimmerLine + QByteArray(good).replace("2026-11-28", "28/11/2026"), 5,
         QStringLiteral("the date \"28/11/2026\" is not a date (yyyy-MM-dd)")},
        {"time", head + swimmerLine + QByteArray(good).replace("01:05.30", "1:05.3"), 5,
         QStringLiteral("the time \"1:05.3\" is not a time (mm:ss.hh)")},
        {"improvement", head + swimmerLine + good + QByteArray(good).replace(",0\r", ",0;5\r"), 6,
         QStringLiteral("the improvement \"0;5\" is not a number")},
        {"course", head + swimmerLine + QByteArray(good).replace(",SC,", ",XX,"), 5,
         QStringLiteral("the course \"XX\" is not SC, LC or SY")},
        {"not UTF-8", head + swimmerLine + QByteArray(good).replace("Town", "T\xF6wn"), 5,
         QStringLiteral("the line is not UTF-8 text")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimeFileRead read = parse_time_file(c.bytes);
        ASSERT_TRUE(std::holds_alternative<TimeFileError>(read));
        EXPECT_EQ(std::get<TimeFileError>(read).line, c.line);
        EXPECT_EQ(std::get<TimeFileError>(read).reason, c.reason);
    }

    // A byte-order mark, LF line ends, no end after the last line and a 16th
    // field are all taken.
    QByteArray loose = "\xEF\xBB\xBF" + head + swimmerLine + good + good;
    loose.replace("\r\n", "\n");
    loose.replace(",SC,0\n", ",SC,0,extra\n");
    loose.chop(1);
    const TimeFileRead read = parse_time_file(loose);
    ASSERT_TRUE(std::holds_alternative<TimeFile>(read))
        << std::get<TimeFileError>(read).reason.toStdString();
    const TimeFile& file = std::get<TimeFile>(read);
    EXPECT_EQ(file.created, QStringLiteral("File created"));
    ASSERT_EQ(file.times.size(), 2u);
    EXPECT_EQ(file.times[0].time.course, QStringLiteral("SC"));
    EXPECT_EQ(file.times[1].time.improvement, std::optional<double>(0));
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
              QStringLiteral("the file is larger than a time file can be"));
    EXPECT_TRUE(std::holds_alternative<TimeFileError>(
        read_time_file(dir.filePath(QStringLiteral("missing.atf")))));
}

}  // namespace

namespace {

TEST(TimeFileExport, TheProposedNameIsSafeAndTheDatabaseIsNeverChosen) {
    EXPECT_EQ(proposed_time_file_name(QStringLiteral("..Ann/Lee\\x:y"), TimeFileKind::BestTimes),
              QStringLiteral("__Ann_Lee_x_y.btf"));
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/ann"), TimeFileKind::AllTimes),
              QStringLiteral("/tmp/ann.atf"));
    EXPECT_EQ(with_time_file_extension(QStringLiteral("/tmp/ann.txt"), TimeFileKind::AllTimes),
              QStringLiteral("/tmp/ann.txt"));

    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("kestrova.db"));
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString path;
        bool refused;
    };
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
