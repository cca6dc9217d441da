/*
 * Converts swim times in hundredths and durations in seconds to and from their texts and box
 * entries. The two-digit pieces come from twoDigits and pad_left_two, and typed boxes are read by
 * leading_number.
 */
#include "common/SwimTime.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// 5 gives "005", whose last two characters are "05".
QString twoDigits(qint64 value) {
    return QStringLiteral("00%1").arg(value).right(2);
}

}  // namespace

TimeParts reverse_time(qint64 hundredths) {
    // 6530 gives minutes 1 and rest 530, then seconds 5 and hundredths 30: "01", "05", "30".
    const qint64 minutes = hundredths / 6000;
    const qint64 rest = hundredths - minutes * 6000;
    const qint64 seconds = rest / 100;
    return {twoDigits(minutes), twoDigits(seconds), twoDigits(rest - seconds * 100)};
}

MinuteSecondParts reverse_time_secs(qint64 seconds) {
    return {twoDigits(seconds / 60), twoDigits(seconds % 60)};
}

DurationParts reverse_time2(qint64 seconds) {
    const qint64 days = seconds / 86400;
    const qint64 rest = seconds % 86400;
    return {QString::number(days), twoDigits(rest / 3600), twoDigits((rest % 3600) / 60),
            twoDigits(rest % 60)};
}

DurationEntry tidy_duration_boxes(const QString& hours, const QString& minutes,
                                  const QString& seconds) {
    DurationEntry entry{pad_left_two(hours), pad_left_two(minutes), pad_left_two(seconds), 0, {}};
    // Boxes "1", "5", "9" become "01", "05", "09", so the total is 3600 + 300 + 9 = 3909 and the
    // text is "01:05.09".
    entry.total_seconds = leading_number(entry.hours) * 3600 + leading_number(entry.minutes) * 60 +
                          leading_number(entry.seconds);
    entry.text = entry.hours + QLatin1Char(':') + entry.minutes + QLatin1Char('.') + entry.seconds;
    return entry;
}

DurationEntry duration_from_seconds(qint64 seconds) {
    // Negative seconds count as 0. Hours are passed as a plain number, not folded into days.
    const qint64 whole = std::max<qint64>(0, seconds);
    return tidy_duration_boxes(QString::number(whole / 3600), twoDigits((whole % 3600) / 60),
                               twoDigits(whole % 60));
}

QString time_text(qint64 hundredths) {
    const TimeParts parts = reverse_time(hundredths);
    return parts.minutes + QLatin1Char(':') + parts.seconds + QLatin1Char('.') + parts.hundredths;
}

qint64 hundredths_from_time_text(const QString& text) {
    // Each part must be exactly two digits; blanks around the whole text are ignored.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2}):(\\d{2})\\.(\\d{2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return -1;
    return match.captured(1).toLongLong() * 6000 + match.captured(2).toLongLong() * 100 +
           match.captured(3).toLongLong();
}

QString pad_left_two(const QString& box) {
    // "5" becomes "005" and keeps "05"; an empty box gives "00".
    return (QStringLiteral("00") + box.trimmed()).right(2);
}

QString pad_hundredths(const QString& box) {
    // "5" becomes "500" and keeps "50".
    return (box.trimmed() + QStringLiteral("00")).left(2);
}

qint64 time_from_boxes(const QString& minutes, const QString& seconds, const QString& hundredths) {
    return leading_number(pad_left_two(minutes)) * 6000 +
           leading_number(pad_left_two(seconds)) * 100 + leading_number(pad_hundredths(hundredths));
}

qint64 leading_number(const QString& text) {
    // Blanks, then an optional sign and digits: "12abc" reads 12 and "abc" reads 0.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

double leading_decimal(const QString& text) {
    // Also takes "3." and ".5", as well as a sign.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
