#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <vector>

// A date in the system's short date form (the default locale's), as every
// screen shows dates; empty for no date.
QString short_date(const QDate& date);

// short_date for the many rows of one list or chart: the locale and its short
// form are looked up once, as the writer is made. A form of day, month and
// year numbers and names (as "dd/MM/yyyy" or "d MMM yyyy") with Latin digits
// is written piece by piece; any other through the locale, as short_date
// does.
class ShortDates {
public:
    ShortDates();
    QString operator()(const QDate& date) const;

private:
    // One piece of a numeric form: a field ('d', 'M' or 'y') of a width, or
    // a literal text (field 0).
    struct Piece {
        char field = 0;
        int width = 0;
        QString text;
    };

    QLocale m_locale;
    QString m_format;
    std::vector<Piece> m_pieces;  // empty: written through the locale
    QStringList m_dayNames;       // Monday first, when the form names the day
    QStringList m_monthNames;     // January first, when it names the month
};

// A time of day in the regional long time form (hours, minutes and seconds),
// without a time zone.
QString long_time(const QTime& time);

// A moment in the system's general date form: the short date, a blank and the
// long time.
QString general_date(const QDateTime& moment);

// The form dates are stored in: ISO text, yyyy-MM-dd.
QString iso_date(const QDate& date);
QDate date_from_iso(const QString& text);

// The age in whole years on `day` of someone born on `birthday`: the new year
// of age starts on the birthday itself (for 29 February, on 1 March in other
// years); negative before the birth. Worked out on the dates themselves, the
// same under every locale.
int age_on(const QDate& birthday, const QDate& day);
