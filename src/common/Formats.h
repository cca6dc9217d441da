#pragma once

#include <QString>

// Number formats of the screens, in the default locale.

// "###,###": thousands separated by the locale's separator; nothing at all for 0.
QString format_thousands(qint64 value);

// "###0.00": two decimals, at least one digit before the separator, no grouping.
QString format_two_decimals(double value);

// "Percent": a ratio times 100 with two decimals and a percent sign (0.25 is
// "25.00%").
QString format_percent(double ratio);

// A single-precision figure as text: at most seven significant digits, no
// trailing zeros, no grouping (1.12, 0.5, 25).
QString single_text(double value);
