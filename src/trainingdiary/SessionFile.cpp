/*
 * Builds the session report as text for saving as a rich-text file. session_file_head gives the
 * heading and totals, and session_file_body gives one session_block per session in range followed
 * by session_file_end. Each part is a list of lines joined with CR LF. The head and every block
 * also end with CR LF, so parts can be appended one after another; only the end leaves its last
 * line open.
 */
#include "trainingdiary/SessionFile.h"

#include <QTime>

#include "common/Dates.h"
#include "common/Formats.h"
#include "common/SaveFile.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
// The tagline and address are used only in the footer line written by session_file_end.
const QString kProductTagline = QStringLiteral("The training log for swimmers");
const QString kProductAddress = QStringLiteral("http://www.kestrova.example/");

// An absent value gives empty text, so its label is followed by nothing.
QString number(const std::optional<qint64>& value) {
    return value ? QString::number(*value) : QString();
}

// A stored start time as "hh:mm"; text that is not a time of day as stored.
QString startTimeText(const QString& stored) {
    // The input is trimmed before each parse: " 9:05" and "9:05:30" both give "09:05". Text that
    // matches neither format comes back untrimmed.
    for (const char* format : {"H:mm", "H:mm:ss"}) {
        const QTime time = QTime::fromString(stored.trimmed(), QString::fromLatin1(format));
        if (time.isValid()) return time.toString(QStringLiteral("hh:mm"));
    }
    return stored;
}

// Text whose own line breaks become the file's.
QString withFileLineEnds(QString text) {
    // The order matters. CR LF is folded first so it does not become two line ends, then a lone
    // CR, and only then does every LF become CR LF: "a\r\nb\rc" gives "a\r\nb\r\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kLineEnd);
    return text;
}

}  // namespace

QString session_file_head(const SessionFileHead& head) {
    const TrainingTotals& t = head.totals;
    QStringList lines;
    // The leading empty entry makes the head start with a blank line; the creation date and time
    // are joined by "-".
    lines << QString()
          << QStringLiteral("File created by Kestrova on ") + short_date(head.created.date()) +
                 QLatin1Char('-') + long_time(head.created.time())
          << QStringLiteral("File sent by - ") + head.sender
          << QStringLiteral("Training sessions for ") + head.swimmer + QStringLiteral(" from ") +
                 short_date(head.from) + QStringLiteral(" to ") + short_date(head.to)
          << QString() << QString() << QStringLiteral("Summary Session Data")
          << QStringLiteral("Total Distance = ") + format_thousands(t.total_distance) +
                 QStringLiteral(" m  from ") + QString::number(t.total_sessions) +
                 QStringLiteral(" sessions since ") + short_date(t.first_date)
          << QStringLiteral("This year Distance = ") + format_thousands(t.year_distance) +
                 QStringLiteral(" m  from ") + QString::number(t.year_sessions) +
                 QStringLiteral(" sessions")
          << QStringLiteral("This month Distance = ") + format_thousands(t.month_distance) +
                 QStringLiteral(" m  from ") + QString::number(t.month_sessions) +
                 QStringLiteral(" sessions")
          << QString() << QString();
    return lines.join(kLineEnd) + kLineEnd;
}

QString session_block(const DiaryExportRow& s) {
    QStringList lines;
    // The 14 entries start with a blank line. The two notes may add lines of their own, so a block
    // can be longer than 14 lines.
    lines << QString() << QString(82, QLatin1Char('+'))
          << QStringLiteral("Session data for: ") + short_date(s.date) + QStringLiteral(" Time: ") +
                 startTimeText(s.start_time) + QStringLiteral(" at Pool: ") + s.pool +
                 QLatin1Char('(') + s.course + QLatin1Char(')') + QStringLiteral("  with Coach: ") +
                 s.coach
          << QStringLiteral("Month number ") + number(s.month) + QStringLiteral(" Week number ") +
                 number(s.weeknum)
          << QString()
          << QStringLiteral("Distance (m) ") + number(s.distance) +
                 QStringLiteral("    Duration (minutes) ") + number(s.duration)
          << QString() << QStringLiteral("Short Note.") << withFileLineEnds(s.note) << QString()
          << QStringLiteral("Session record.") << withFileLineEnds(s.bignote)
          << QString(82, QLatin1Char('=')) << QString();
    return lines.join(kLineEnd) + kLineEnd;
}

QString session_file_end() {
    return QStringLiteral(" End of File") + kLineEnd + kLineEnd + QString(14, QLatin1Char(' ')) +
           QStringLiteral("Kestrova - ") + kProductTagline + QStringLiteral(". ") + kProductAddress;
}

QString session_file_body(const std::vector<DiaryExportRow>& sessions, const QDate& from,
                          const QDate& to) {
    QString text;
    for (const DiaryExportRow& session : sessions) {
        // Sessions without a valid date are skipped. Both bounds are inclusive, and when from is
        // after to no block is written, leaving only the end.
        if (!session.date.isValid() || session.date < from || session.date > to) continue;
        text += session_block(session);
    }
    return text + session_file_end();
}

QString session_file_name(const QString& swimmer) {
    return safe_file_name(swimmer + QStringLiteral("_Session_File")) + QStringLiteral(".rtf");
}

QString with_rtf_extension(const QString& path) {
    // The check ignores case: "log.RTF" is kept, while "log.txt" becomes "log.txt.rtf".
    if (path.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive)) return path;
    return path + QStringLiteral(".rtf");
}
