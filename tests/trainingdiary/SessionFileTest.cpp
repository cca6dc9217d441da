/*
 * Checks the RTF writer and the session export text: the exact bytes of a small file, round trips
 * through the reader for awkward input, the characters dropped before writing, saving with its
 * failure reasons, and the head, block, body, end and file-name strings of a session file.
 * readParagraphs is the shared helper. It parses bytes with read_rtf and flattens the paragraphs
 * to text, so a test can compare what the reader sees with rtf_paragraphs, the writer's own split
 * of the same input.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/SaveFile.h"
#include "support/Printing.h"
#include "trainingdiary/RtfReader.h"
#include "trainingdiary/RtfWriter.h"
#include "trainingdiary/SessionFile.h"

namespace {

// The check on result.ok() does not stop the test, so the caller's comparison still runs and shows
// whatever paragraphs a failed parse produced.
QStringList readParagraphs(const QByteArray& bytes) {
    const RtfReadResult result = read_rtf(bytes);
    EXPECT_TRUE(result.ok());
    QStringList out;
    for (const RtfParagraph& paragraph : result.document.paragraphs) out << paragraph.text();
    return out;
}

TEST(RtfWriter, WritesTheExactBytesOfASmallFile) {
    const QString text = QStringLiteral("Short Note.\r\n{Pull} 4\\100 mit K\u00F6pfen\r\n\tend");
    const QByteArray expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Sans Serif;}}\r\n"
        "\\viewkind4\\pard\\plain\\f0\\fs17 Short Note.\\par\r\n"
        "\\{Pull\\} 4\\\\100 mit K\\u246?pfen\\par\r\n"
        "\\tab end}\r\n";
    EXPECT_EQ(write_rtf(text), expected);
}

TEST(RtfWriter, RoundTripsThroughTheReader) {
    // The cases are: empty text, leading and trailing line ends, text that looks like RTF control
    // words, lone LF and lone CR, characters outside Latin-1 and outside the BMP, and backslash
    // and braces next to line ends.
    const QString cases[] = {
        QString(),
        QStringLiteral("one line"),
        QStringLiteral("\r\nstarts and ends empty\r\n"),
        QStringLiteral("\\par {\\b not bold} \\u65? \\'41 }{"),
        QStringLiteral("tabs\tand  double  blanks\n\nLF only\rCR only"),
        QStringLiteral("\u00E9\u00DF\u20AC\u00A0\u2014 \U0001F3CA 123"),
        QStringLiteral("\\\r\n{\r\n}"),
    };
    for (const QString& text : cases) {
        const QByteArray bytes = write_rtf(text);
        // Every written byte stays below 0x80, so anything outside ASCII must reach the file as an
        // escape.
        for (const char byte : bytes) ASSERT_LT(static_cast<unsigned char>(byte), 0x80);
        const QStringList paragraphs = readParagraphs(bytes);
        // The reader must split paragraphs exactly where rtf_paragraphs does; on a mismatch the
        // raw RTF is printed.
        EXPECT_EQ(paragraphs, rtf_paragraphs(text)) << bytes.constData();
        // Clean text comes back as it was, with its line ends as LF.
        QString expected = text;
        // CRLF is folded first and any lone CR after it, so a CRLF never turns into two LFs.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        // The no-break space comes back as a plain space, so the expectation replaces it too.
        EXPECT_EQ(read_rtf(bytes).document.plainText(),
                  expected.replace(QChar::Nbsp, QLatin1Char(' ')));
    }
}

TEST(RtfWriter, LeavesOutWhatNoReaderShows) {
    // Mixes C0 controls, DEL, NEL, BOM, the object replacement character and a lone high surrogate
    // with the line and paragraph separators.
    const QString text = QStringLiteral("a\x01\x7F\u0085\uFEFF\uFFFCb") + QChar(0xD800) +
                         QStringLiteral("c\u2028d\u2029e");
    // The controls, NEL, BOM and U+FFFC vanish, the lone surrogate becomes U+FFFD, and U+2028 and
    // U+2029 each start a new paragraph.
    EXPECT_EQ(rtf_paragraphs(text), (QStringList{"ab\uFFFDc", "d", "e"}));
    EXPECT_EQ(readParagraphs(write_rtf(text)), rtf_paragraphs(text));
}

TEST(RtfWriter, SavesThroughASaveFileAndReportsTheReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Ann_Session_File.rtf"));
    // nullopt means the save worked; the second save replaces the first one's content, as the
    // read-back shows.
    EXPECT_EQ(save_rtf_file(path, QStringLiteral("old")), std::nullopt);
    EXPECT_EQ(save_rtf_file(path, QStringLiteral("new")), std::nullopt);
    EXPECT_EQ(read_rtf_file(path).document.plainText(), QStringLiteral("new"));

    // A folder that does not exist: the reason, and nothing written.
    const std::optional<QString> failed =
        save_rtf_file(dir.filePath(QStringLiteral("missing/file.rtf")), QStringLiteral("x"));
    // A save into a folder that does not exist must return a reason, and that reason must not be
    // empty.
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->isEmpty());
    // A read-only folder keeps the old file whole.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::optional<QString> refused = save_rtf_file(path, QStringLiteral("newer"));
    // Permissions are restored before any check, so a failed assertion cannot leave a folder that
    // QTemporaryDir cannot clean up.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Checked only when the save was refused, because folder permissions are not enforced
    // everywhere; a refusal must give a reason and leave the earlier content readable.
    if (refused) {
        EXPECT_FALSE(refused->isEmpty());
        EXPECT_EQ(read_rtf_file(path).document.plainText(), QStringLiteral("new"));
    }
}

TEST(SessionFile, HeadBlockAndEnd) {
    SessionFileHead head;
    head.created = QDateTime(QDate(2026, 12, 14), QTime(10, 30, 5));
    head.sender = QStringLiteral("Coach Kim");
    head.swimmer = QStringLiteral("Ann Lee");
    head.from = QDate(2026, 12, 7);
    head.to = QDate(2026, 12, 14);
    head.totals.total_distance = 12345;
    head.totals.total_sessions = 4;
    head.totals.year_distance = 3000;
    head.totals.year_sessions = 2;
    head.totals.first_date = QDate(2025, 1, 2);
    // Numbers get thousands separators (12345 prints as 12,345) and dates print day/month/year.
    // The month totals were left unset, so that line shows an empty distance and 0 sessions.
    EXPECT_EQ(session_file_head(head),
              QStringLiteral("\r\nFile created by Kestrova on 14/12/2026-10:30:05\r\n"
                             "File sent by - Coach Kim\r\n"
                             "Training sessions for Ann Lee from 07/12/2026 to 14/12/2026\r\n"
                             "\r\n\r\nSummary Session Data\r\n"
                             "Total Distance = 12,345 m  from 4 sessions since 02/01/2025\r\n"
                             "This year Distance = 3,000 m  from 2 sessions\r\n"
                             "This month Distance =  m  from 0 sessions\r\n\r\n\r\n"));

    DiaryExportRow session;
    session.date = QDate(2026, 12, 8);
    session.start_time = QStringLiteral("7:05");
    session.course = QStringLiteral("SC");
    session.coach = QStringLiteral("Kim");
    session.month = 12;
    session.weeknum = 50;
    session.distance = 2500;
    session.duration = 60;
    session.bignote = QStringLiteral("warm up\nmain set\nswim down");
    // A block opens with a line of 82 plus signs and closes with a line of 82 equals signs.
    const QString plus(82, '+');
    const QString equals(82, '=');
    // The start 7:05 is padded to 07:05. With no note, "Short Note." heads an empty section. The
    // bignote's LF line ends become CRLF under "Session record.".
    EXPECT_EQ(session_block(session),
              QStringLiteral("\r\n") + plus +
                  QStringLiteral("\r\nSession data for: 08/12/2026 Time: 07:05 at Pool: (SC)  "
                                 "with Coach: Kim\r\nMonth number 12 Week number 50\r\n\r\n"
                                 "Distance (m) 2500    Duration (minutes) 60\r\n\r\n"
                                 "Short Note.\r\n\r\n\r\nSession record.\r\n"
                                 "warm up\r\nmain set\r\nswim down\r\n") +
                  equals + QStringLiteral("\r\n\r\n"));

    DiaryExportRow nulls;
    nulls.date = QDate(2026, 12, 9);
    // A start time that is not a valid time prints as stored, and unset course, coach, month and
    // week print as empty.
    nulls.start_time = QStringLiteral("1_:__");
    EXPECT_TRUE(session_block(nulls).contains(
        QStringLiteral("Time: 1_:__ at Pool: ()  with Coach: \r\nMonth number  Week number \r\n")));

    const QString end = session_file_end();
    EXPECT_TRUE(end.startsWith(QStringLiteral(" End of File\r\n\r\n              Kestrova - ")));
    // The end text finishes without a line end.
    EXPECT_FALSE(end.endsWith(QStringLiteral("\n")));
}

TEST(SessionFile, BodyKeepsTheRangeBothDaysIncluded) {
    std::vector<DiaryExportRow> sessions(4);
    sessions[0].date = QDate(2026, 12, 6);
    sessions[1].date = QDate(2026, 12, 7);
    sessions[2].date = QDate(2026, 12, 14);
    sessions[3].date = QDate(2026, 12, 15);
    // Each note holds its own ISO date, so the body can be searched for the sessions that were
    // written.
    for (DiaryExportRow& s : sessions) s.note = s.date.toString(Qt::ISODate);
    // Both ends of the range are included and appear in date order; the days just outside it are
    // left out.
    const QString body = session_file_body(sessions, QDate(2026, 12, 7), QDate(2026, 12, 14));
    EXPECT_FALSE(body.contains(QStringLiteral("2026-12-06")));
    EXPECT_LT(body.indexOf(QStringLiteral("2026-12-07")),
              body.indexOf(QStringLiteral("2026-12-14")));
    EXPECT_FALSE(body.contains(QStringLiteral("2026-12-15")));
    EXPECT_TRUE(
        body.contains(QString(82, '=') + QStringLiteral("\r\n\r\n\r\n") + QString(82, '+')));
    EXPECT_TRUE(body.endsWith(session_file_end()));
    // With no sessions the body is only the end text.
    EXPECT_EQ(session_file_body({}, QDate(2026, 12, 7), QDate(2026, 12, 14)), session_file_end());
}

TEST(SessionFile, FileNames) {
    EXPECT_EQ(session_file_name(QStringLiteral("Ann Lee")),
              QStringLiteral("Ann Lee_Session_File.rtf"));
    // Path separators, the colon and each leading dot become underscores, while a dot inside the
    // name is kept.
    EXPECT_EQ(session_file_name(QStringLiteral("..a/b\\c:d.e")),
              QStringLiteral("__a_b_c_d.e_Session_File.rtf"));
    EXPECT_EQ(with_rtf_extension(QStringLiteral("/tmp/x")), QStringLiteral("/tmp/x.rtf"));
    // An existing extension is kept whatever its letter case.
    EXPECT_EQ(with_rtf_extension(QStringLiteral("/tmp/x.RTF")), QStringLiteral("/tmp/x.RTF"));
}

}  // namespace
