/*
 * Builds the names and value marks for the thirty split columns and reads a row's splits back as
 * whole hundredths, rounding each stored real value to the nearest integer.
 */
#include "store/SplitColumns.h"

#include <cmath>

#include "store/Database.h"

QStringList split_time_columns() {
    QStringList columns;
    for (int n = 1; n <= kSplitColumns; ++n) columns << QStringLiteral("time%1").arg(n);
    return columns;
}

QString value_marks(qsizetype count) {
    QStringList list;
    for (qsizetype i = 0; i < count; ++i) list << QStringLiteral("?");
    return list.join(QStringLiteral(", "));
}

qint64 stored_hundredths(const Statement& row, const char* column) {
    // std::llround rounds halves away from zero, so a stored 1234.5 gives 1235.
    return qint64(std::llround(row.real(column)));
}

SplitTimes read_split_times(const Statement& row) {
    SplitTimes times{};
    for (int n = 1; n <= kSplitColumns; ++n) {
        const QByteArray column = QByteArrayLiteral("time") + QByteArray::number(n);
        times[std::size_t(n - 1)] = stored_hundredths(row, column.constData());
    }
    return times;
}
