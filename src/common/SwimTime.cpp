#include "common/SwimTime.h"

#include <QRegularExpression>

namespace {

QString twoDigits(qint64 value) {
    return QStringLiteral("00%1").arg(value).right(2);
}

}  // namespace

TimeParts reverse_time(qint64 hundredths) {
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

QString time_text(qint64 hundredths) {
    const TimeParts parts = reverse_time(hundredths);
    return parts.minutes + QLatin1Char(':') + parts.seconds + QLatin1Char('.') + parts.hundredths;
}

qint64 hundredths_from_time_text(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2}):(\\d{2})\\.(\\d{2})$"));
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch()) return -1;
    return match.captured(1).toLongLong() * 6000 + match.captured(2).toLongLong() * 100 +
           match.captured(3).toLongLong();
}

QString pad_left_two(const QString& box) {
    return (QStringLiteral("00") + box.trimmed()).right(2);
}

QString pad_hundredths(const QString& box) {
    return (box.trimmed() + QStringLiteral("00")).left(2);
}

qint64 time_from_boxes(const QString& minutes, const QString& seconds, const QString& hundredths) {
    return leading_number(pad_left_two(minutes)) * 6000 +
           leading_number(pad_left_two(seconds)) * 100 + leading_number(pad_hundredths(hundredths));
}

qint64 leading_number(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

double leading_decimal(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const auto match = pattern.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}
