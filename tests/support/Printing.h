#pragma once

#include <QDate>
#include <QString>
#include <ostream>

// Readable failure output: a QString prints as its text, in quotes.
void PrintTo(const QString& text, std::ostream* out);
// A date prints as yyyy-MM-dd.
void PrintTo(const QDate& date, std::ostream* out);
