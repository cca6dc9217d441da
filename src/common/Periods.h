#pragma once

#include <QDate>
#include <QVector>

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
