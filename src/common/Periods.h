#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

#include "common/ProgramState.h"

// The period numbers stored with every training session, long-distance swim and
// bike or run session. Weeks are ISO 8601 weeks (Monday first; week 1 is the
// first week with at least four days), so the last days of December can lie in
// week 1 of the next year and the first days of January in week 52 or 53 of the
// last. absweek counts weeks across years by the year the week belongs to:
// week-based year x 53 + week, so it always grows with the date.
struct PeriodNumbers {
    int weeknum = 0;    // ISO week, 1 to 53
    int week_year = 0;  // the ISO week-based year the week belongs to
    int absweek = 0;    // week_year * 53 + weeknum
    int month = 0;      // calendar month 1 to 12
    int year = 0;       // calendar year
    int absmonth = 0;   // year * 12 + month
};

PeriodNumbers period_numbers(const QDate& date);

// One week of a weekly window.
struct WeekKey {
    int weeknum = 0;
    int week_year = 0;
    int absweek = 0;
    QDate monday;
};

// The `count` real weeks ending with the week that holds `day`, oldest first.
// Stepping back crosses year ends over the weeks that exist: a 52-week year has
// no week 53 to show as an empty bar.
QVector<WeekKey> weeks_ending(const QDate& day, int count);

// The `count` months ending with the month of `day`, oldest first, as absmonth
// values (year x 12 + month).
QVector<int> months_ending(const QDate& day, int count);

// The 16 weeks of a weekly graph and the 12 months of a monthly one.
inline constexpr int kWeeksShown = 16;
inline constexpr int kMonthsShown = 12;

// The bars of a weekly or monthly graph: consecutive periods, oldest first, the
// last one holding the picked date. Each bar has its label and the key a stored
// row carries for it (absweek or absmonth).
struct PeriodWindow {
    QStringList labels;
    std::vector<qint64> keys;

    // The bar of a stored key; nothing for a key outside the window or no key.
    std::optional<std::size_t> barOf(std::optional<qint64> key) const;
};

// The `count` real weeks ending with the week of `picked` (weeks_ending),
// labelled "Wk " and the week number.
PeriodWindow week_window(const QDate& picked, int count);

// The `count` months ending with the month of `picked`, labelled "Jan" to
// "Dec" whatever the regional settings.
PeriodWindow month_window(const QDate& picked, int count);

// How the table beside a period chart writes each bar's value: as a whole
// number with the thousands grouped and nothing for 0 ("###,###"), or with two
// decimals ("###0.00").
enum class TableFigures { Whole, TwoDecimals };

// The table beside a period chart: the heading line (the period's name, a tab,
// the value's name), an empty line, one line per bar from the newest to the
// oldest (label, tab, value) and last "Total", a tab and the sum of the bars
// as a whole number. The sum is added at full precision and made whole once.
// Every line ends with CR LF.
QString period_table_text(const QString& periodHeading, const QString& valueHeading,
                          const std::vector<ChartRow>& bars, TableFigures figures);
