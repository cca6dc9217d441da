#include "common/Periods.h"

PeriodNumbers period_numbers(const QDate& date) {
    PeriodNumbers numbers;
    if (!date.isValid()) return numbers;
    numbers.weeknum = date.weekNumber(&numbers.week_year);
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
    QDate monday = day.addDays(1 - day.dayOfWeek());
    for (int i = count - 1; i >= 0; --i, monday = monday.addDays(-7)) {
        const PeriodNumbers numbers = period_numbers(monday);
        weeks[i] = {numbers.weeknum, numbers.week_year, numbers.absweek, monday};
    }
    return weeks;
}

QVector<int> months_ending(const QDate& day, int count) {
    QVector<int> months;
    if (!day.isValid() || count <= 0) return months;
    const int last = day.year() * 12 + day.month();
    for (int absmonth = last - count + 1; absmonth <= last; ++absmonth) months << absmonth;
    return months;
}
