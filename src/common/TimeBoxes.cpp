/*
 * Checks and tidies the three-box time entry. time_box_message bounds the value of one box.
 * tidy_time_boxes pads the three boxes, joins them into "mm:ss.hh" and counts their total in
 * hundredths. time_boxes_total and distance_number are thin reads built on the shared number
 * helpers.
 */
#include "common/TimeBoxes.h"

#include <cmath>

#include "common/Formats.h"
#include "common/SwimTime.h"

QString time_box_message(TimeBox box, qint64 value) {
    switch (box) {
        case TimeBox::Minutes:
            // The bound itself passes: 59 gives no message, 60 does.
            if (value > 59)
                return QStringLiteral("You can not enter a value of more than 59 minutes.");
            break;
        case TimeBox::Seconds:
            if (value > 59)
                return QStringLiteral("You can not enter a value of more than 59 seconds.");
            break;
        case TimeBox::Hundredths:
            if (value > 99) {
                return QStringLiteral("You can not enter a value of more than 99 hundredths.");
            }
            break;
    }
    return QString();
}

TidyTime tidy_time_boxes(const QString& minutes, const QString& seconds,
                         const QString& hundredths) {
    TidyTime tidy;
    tidy.minutes = pad_left_two(minutes);
    tidy.seconds = pad_left_two(seconds);
    tidy.hundredths = pad_hundredths(hundredths);
    // The total is read from the padded texts. Boxes "1", "5" and "5" give 6000 + 500 + 50 = 6550,
    // because hundredths "5" pads to "50".
    tidy.total = leading_number(tidy.minutes) * 6000 + leading_number(tidy.seconds) * 100 +
                 leading_number(tidy.hundredths);
    tidy.text = tidy.minutes + QLatin1Char(':') + tidy.seconds + QLatin1Char('.') + tidy.hundredths;
    return tidy;
}

qint64 time_boxes_total(const QString& minutes, const QString& seconds, const QString& hundredths) {
    return tidy_time_boxes(minutes, seconds, hundredths).total;
}

int distance_number(const QString& text) {
    // nearbyint rounds in the current rounding mode, which by default takes halves to the even
    // neighbour: "2.5" gives 2 and "3.5" gives 4.
    return int(std::nearbyint(leading_decimal(text)));
}
