#include "common/Formats.h"

#include <QLocale>

namespace {

QLocale ungrouped() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

QString format_thousands(qint64 value) {
    if (value == 0) return QString();
    return QLocale().toString(value);
}

QString format_two_decimals(double value) {
    return ungrouped().toString(value, 'f', 2);
}

QString format_percent(double ratio) {
    return ungrouped().toString(ratio * 100.0, 'f', 2) + QLatin1Char('%');
}

QString single_text(double value) {
    const float single = float(value);
    return ungrouped().toString(double(single), 'g', 7);
}
