#include "common/Formats.h"

#include <QList>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QLocale ungrouped(QLocale locale) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The symbols the default locale writes a number with, read once for each
// default locale: the system's locale answers every one of them afresh, and
// writing a number through it asked them all again (a comparison of two
// swimmers writes dozens of numbers).
struct NumberSymbols {
    QLocale locale;  // the default locale they were read from
    QString decimalPoint;
    QString negativeSign;
    char32_t zeroDigit = U'0';
    // ".", "-" and "0": the C locale's text is the text.
    bool plain = true;
    // A zero that is no single character: the locale writes every number.
    bool ownWriting = false;
};

const NumberSymbols& numberSymbols() {
    thread_local std::optional<NumberSymbols> symbols;
    const QLocale current;
    if (symbols && symbols->locale == current) return *symbols;
    symbols = NumberSymbols{current, current.decimalPoint(), current.negativeSign()};
    const QList<uint> zero = current.zeroDigit().toUcs4();
    symbols->ownWriting = zero.size() != 1;
    if (zero.size() == 1) symbols->zeroDigit = char32_t(zero.front());
    symbols->plain = symbols->decimalPoint == QLatin1String(".") &&
                     symbols->negativeSign == QLatin1String("-") && symbols->zeroDigit == U'0';
    return *symbols;
}

bool digitsPointAndSign(const QString& text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; });
}

// The C locale's text of a number, of digits, point and sign only, in the
// default locale's digits, decimal point and minus sign.
QString inSymbols(const QString& text, const NumberSymbols& symbols) {
    if (symbols.plain) return text;
    QString written;
    written.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == u'.') {
            written += symbols.decimalPoint;
        } else if (c == u'-') {
            written += symbols.negativeSign;
        } else {
            written += QChar::fromUcs4(symbols.zeroDigit + char32_t(c.unicode() - u'0'));
        }
    }
    return written;
}

// A number as the default locale writes it without grouping (as
// QLocale::toString does): the C locale's text with the default locale's
// digits, decimal point and minus sign. A text with anything else in it (an
// exponent, an infinity) is the locale's own.
QString ungroupedNumber(double value, char format, int precision) {
    const QString text = QString::number(value, format, precision);
    const NumberSymbols& symbols = numberSymbols();
    if (!digitsPointAndSign(text) || symbols.ownWriting)
        return ungrouped(symbols.locale).toString(value, format, precision);
    return inSymbols(text, symbols);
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
    return ungroupedNumber(value, 'f', 2);
}

QString format_percent(double ratio) {
    return ungroupedNumber(ratio * 100.0, 'f', 2) + QLatin1Char('%');
}

QString single_text(double value) {
    const float single = float(value);
    return ungroupedNumber(double(single), 'g', 7);
}

QString plain_number(double value) {
    return ungroupedNumber(value, 'g', 15);
}

QString decimal_separator() {
    return numberSymbols().decimalPoint;
}

QString shown_number(const QString& plain) {
    const NumberSymbols& symbols = numberSymbols();
    if (!digitsPointAndSign(plain)) return plain;
    if (symbols.ownWriting) {
        // Written again by the locale, with as many decimals as it has.
        const qsizetype point = plain.indexOf(u'.');
        const int decimals = point < 0 ? 0 : int(plain.size() - point - 1);
        bool number = false;
        const double value = QLocale::c().toDouble(plain, &number);
        return number ? ungrouped(symbols.locale).toString(value, 'f', decimals) : plain;
    }
    return inSymbols(plain, symbols);
}
