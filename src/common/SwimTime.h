#pragma once

#include <QString>

// Swim times are whole hundredths of a second (minutes x 6000 + seconds x 100 +
// hundredths) and, as text, "mm:ss.hh".

struct TimeParts {
    QString minutes;     // two digits
    QString seconds;     // two digits
    QString hundredths;  // two digits
};

// Splits a time in hundredths into its two-digit minutes, seconds and
// hundredths texts ("05" for 5).
TimeParts reverse_time(qint64 hundredths);

struct MinuteSecondParts {
    QString minutes;
    QString seconds;
};

// Splits a number of seconds into two-digit minutes and seconds texts.
MinuteSecondParts reverse_time_secs(qint64 seconds);

struct DurationParts {
    QString days;
    QString hours;
    QString minutes;
    QString seconds;
};

// Splits a number of seconds into days and two-digit hours, minutes and seconds.
DurationParts reverse_time2(qint64 seconds);

// A duration entered in three boxes (hours, minutes, seconds), as it is stored:
// each box as two digits ("5" is "05", an empty box "00"), the whole duration in
// seconds and its text "hh:mm.ss" ("01:05.09").
struct DurationEntry {
    QString hours;
    QString minutes;
    QString seconds;
    qint64 total_seconds = 0;
    QString text;
};
DurationEntry tidy_duration_boxes(const QString& hours, const QString& minutes,
                                  const QString& seconds);
// The same for a stored duration in seconds; hours are not folded into days.
DurationEntry duration_from_seconds(qint64 seconds);

// The eight-character time text of a time in hundredths: "01:05.30".
QString time_text(qint64 hundredths);

// The time text read back into hundredths; -1 when it is not "mm:ss.hh".
qint64 hundredths_from_time_text(const QString& text);

// The three-box entry: minutes and seconds boxes are padded with zeros on the
// left ("5" is "05"), the hundredths box on the right ("5" is "50").
QString pad_left_two(const QString& box);
QString pad_hundredths(const QString& box);
qint64 time_from_boxes(const QString& minutes, const QString& seconds, const QString& hundredths);

// A number typed into a box is read by its leading number; an empty box, or one
// without a leading number, reads as 0.
qint64 leading_number(const QString& text);
double leading_decimal(const QString& text);
