/*
 * Works out the week and month numbers stored with each session and the bars of the weekly and
 * monthly graphs. period_numbers gives a date's ISO week, its week-based year and the absweek and
 * absmonth keys. weeks_ending and months_ending step back from a picked date, and week_window and
 * month_window turn those periods into labels and keys. barOf then finds a stored row's bar by the
 * same key. period_table_text writes the bars as CR LF lines, newest first, for the table beside a
 * chart.
 */
#include "common/Periods.h"

#include <array>

#include "common/Formats.h"

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The bars' month names, whatever the regional settings.
const std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

PeriodNumbers period_numbers(const QDate& date) {
    PeriodNumbers numbers;
    // An invalid date leaves every number at 0.
    if (!date.isValid()) return numbers;
    // weekNumber writes the ISO week-based year into week_year, which can differ from date.year():
    // Monday 2024-12-30 is week 1 of 2025, so its absweek is 2025 x 53 + 1.
    numbers.weeknum = date.weekNumber(&numbers.week_year);
    // A 52-week year never uses the key week_year x 53 + 53, so keys are not consecutive across
    // such a year end.
    numbers.absweek = numbers.week_year * 53 + numbers.weeknum;
    numbers.month = date.month();
    numbers.year = date.year();
    numbers.absmonth = numbers.year * 12 + numbers.month;
    return numbers;
}

QVector<WeekKey> weeks_ending(const QDate& day, int count) {
    QVector<WeekKey> weeks;
    if (!day.isValid() || count <= 0) return weeks;
    weeks.resize(count);
    // dayOfWeek is 1 for Monday and 7 for Sunday, so a Sunday steps back 6 days to its Monday.
    QDate monday = day.addDays(1 - day.dayOfWeek());
    // Fills from the newest slot backwards, 7 days at a time, so that weeks[0] is the oldest.
    // Stepping by dates passes over week numbers a year does not have.
    for (int i = count - 1; i >= 0; --i, monday = monday.addDays(-7)) {
        const PeriodNumbers numbers = period_numbers(monday);
        weeks[i] = {numbers.weeknum, numbers.week_year, numbers.absweek, monday};
    }
    return weeks;
}

QVector<int> months_ending(const QDate& day, int count) {
    QVector<int> months;
    if (!day.isValid() || count <= 0) return months;
    // absmonth keys are consecutive across years: December 2023 is 24288 and January 2024 is
    // 24289.
    const int last = day.year() * 12 + day.month();
    for (int absmonth = last - count + 1; absmonth <= last; ++absmonth) months << absmonth;
    return months;
}

std::optional<std::size_t> PeriodWindow::barOf(std::optional<qint64> key) const {
    if (!key) return std::nullopt;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == *key) return i;
    }
    return std::nullopt;
}

PeriodWindow week_window(const QDate& picked, int count) {
    PeriodWindow window;
    for (const WeekKey& week : weeks_ending(picked, count)) {
        window.labels << QStringLiteral("Wk %1").arg(week.weeknum);
        window.keys.push_back(week.absweek);
    }
    return window;
}

PeriodWindow month_window(const QDate& picked, int count) {
    PeriodWindow window;
    for (const int absmonth : months_ending(picked, count)) {
        // absmonth is year x 12 + month, months 1 to 12.
        const int month = (absmonth - 1) % 12 + 1;
        // For 24288, (24287 % 12) + 1 is 12 and the index is 11, "Dec". Subtracting 1 before the
        // remainder keeps December from reading 0.
        window.labels << QString::fromLatin1(kMonthNames[std::size_t(month - 1)]);
        window.keys.push_back(absmonth);
    }
    return window;
}

QString period_table_text(const QString& periodHeading, const QString& valueHeading,
                          const std::vector<ChartRow>& bars, TableFigures figures) {
    QString text = periodHeading + QLatin1Char('\t') + valueHeading + kLineEnd + kLineEnd;
    double total = 0;
    // Windows are oldest first, so walking the bars in reverse writes the newest first.
    for (auto bar = bars.rbegin(); bar != bars.rend(); ++bar) {
        total += bar->value;
        const QString value = figures == TableFigures::Whole ? format_whole(bar->value)
                                                             : format_two_decimals(bar->value);
        text += bar->label + QLatin1Char('\t') + value + kLineEnd;
    }
    // The total keeps its full precision until this single whole-number formatting.
    text += QStringLiteral("Total\t") + format_whole(total) + kLineEnd;
    return text;
}
