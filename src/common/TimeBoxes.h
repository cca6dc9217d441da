#pragma once

#include <QString>

// The three-box time entry (minutes, seconds, hundredths) as the log-time and
// split screens read it.

enum class TimeBox { Minutes, Seconds, Hundredths };

// The message for a value out of a time box's range, or empty when it fits.
QString time_box_message(TimeBox box, qint64 value);

// The three boxes after tidying: minutes and seconds padded on the left to two
// digits, hundredths on the right ("5" is fifty hundredths), and their total.
struct TidyTime {
    QString minutes;
    QString seconds;
    QString hundredths;
    qint64 total = 0;
    QString text;  // "mm:ss.hh"
};
TidyTime tidy_time_boxes(const QString& minutes, const QString& seconds, const QString& hundredths);

// The total of three time boxes in hundredths, as tidy_time_boxes counts it.
qint64 time_boxes_total(const QString& minutes, const QString& seconds, const QString& hundredths);

// A race distance as the lists show it, read as a whole number (halves to the
// even neighbour).
int distance_number(const QString& text);
