#pragma once

#include <QString>

// Number formats of the screens, in the default locale.

// "###,###": thousands separated by the locale's separator; nothing at all for 0.
QString format_thousands(qint64 value);

// A figure made whole: the nearest whole number, a half going to the even
// neighbour (2.5 is 2, 3.5 is 4).
qint64 whole_number(double value);

// "###,###" for a figure that may have decimals: made whole (whole_number),
// then as format_thousands.
QString format_whole(double value);

// "###0.00": two decimals, at least one digit before the separator, no grouping.
QString format_two_decimals(double value);

// "Percent": a ratio times 100 with two decimals and a percent sign (0.25 is
// "25.00%").
QString format_percent(double ratio);

// A single-precision figure as text: at most seven significant digits, no
// trailing zeros, no grouping (1.12, 0.5, 25).
QString single_text(double value);

// A stored number as the system writes it by default: no grouping, no fixed
// number of decimals, no trailing zeros (72.5, 1.8, 60, 0), with the
// locale's decimal separator.
QString plain_number(double value);

// The default locale's decimal separator ("." or ",", mostly), as the texts
// above write it, read once for each default locale.
QString decimal_separator();

// A number text as QString::number writes it (the digits 0 to 9, a point
// before the decimals, a minus sign), as the screens show it: in the default
// locale's decimal separator, minus sign and digits, ungrouped, with the same
// decimals ("1.0005" is "1,0005" under a decimal comma). Stored values, files
// and the boxes a user types into keep the point. A text that is not such a
// number is handed back as it is.
QString shown_number(const QString& plain);
