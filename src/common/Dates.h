#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// A date in the system's short date form (the default locale's), as every
// screen shows dates; empty for no date.
QString short_date(const QDate& date);

// A time of day in the regional long time form (hours, minutes and seconds),
// without a time zone.
QString long_time(const QTime& time);

// A moment in the system's general date form: the short date, a blank and the
// long time.
QString general_date(const QDateTime& moment);

// The form dates are stored in: ISO text, yyyy-MM-dd.
QString iso_date(const QDate& date);
QDate date_from_iso(const QString& text);
