#pragma once

#include <QDate>
#include <QString>

// A date in the system's short date form (the default locale's), as every
// screen shows dates; empty for no date.
QString short_date(const QDate& date);

// The form dates are stored in: ISO text, yyyy-MM-dd.
QString iso_date(const QDate& date);
QDate date_from_iso(const QString& text);
