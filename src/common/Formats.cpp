#include "common/Formats.h"

#include <QLocale>
#include <cmath>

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

qint64 whole_number(double value) {
    if (!std::isfinite(value)) return 0;
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest < 0.5) return qint64(floor);
    if (rest > 0.5) return qint64(floor) + 1;
    return std::fmod(floor, 2.0) == 0.0 ? qint64(floor) : qint64(floor) + 1;
}

QString format_whole(double value) {
    return format_thousands(whole_number(value));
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

QString plain_number(double value) {
    return ungrouped().toString(value, 'g', 15);
}
