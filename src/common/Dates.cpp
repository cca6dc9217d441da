#include "common/Dates.h"

#include <QLocale>

QString short_date(const QDate& date) {
    if (!date.isValid()) return QString();
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString long_time(const QTime& time) {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale().toString(time, format.trimmed());
}

QString general_date(const QDateTime& moment) {
    return short_date(moment.date()) + QLatin1Char(' ') + long_time(moment.time());
}

QString iso_date(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QDate date_from_iso(const QString& text) {
    return QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}
