/*
 * Google Test uses these overloads to print QString and QDate values in failure messages.
 */
#include "support/Printing.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}
