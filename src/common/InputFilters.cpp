#include "common/InputFilters.h"

#include "common/Formats.h"

int digit_key_filter(int key) {
    if ((key >= '0' && key <= '9') || key == kBackspaceKey) return key;
    return 0;
}

int decimal_key_filter(const QString& text, int key) {
    if (digit_key_filter(key) != 0) return key;
    // The locale's own decimal separator (the comma of de_DE, as the user
    // writes numbers and a German keypad types it) is the point the box holds.
    const QString separator = decimal_separator();
    if (key == '.' || (separator.size() == 1 && key == separator.front().unicode())) {
        return text.contains(QLatin1Char('.')) ? 0 : '.';
    }
    return 0;
}

int comma_key_filter(int key) {
    return key == ',' ? 0 : key;
}

int comma_enter_key_filter(int key) {
    return (key == ',' || key == kEnterKey) ? 0 : key;
}

int swallow_key(int) {
    return 0;
}

int filter_key(KeyFilter filter, const QString& text, int key) {
    switch (filter) {
        case KeyFilter::Digit:
            return digit_key_filter(key);
        case KeyFilter::Decimal:
            return decimal_key_filter(text, key);
        case KeyFilter::Comma:
            return comma_key_filter(key);
        case KeyFilter::CommaEnter:
            return comma_enter_key_filter(key);
        case KeyFilter::Swallow:
            return swallow_key(key);
    }
    return 0;
}

namespace {

// A line break that arrives by paste counts as Enter.
int asKey(QChar c) {
    if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
        return kEnterKey;
    }
    return c.unicode();
}

}  // namespace

QString apply_key_filter(KeyFilter filter, const QString& text) {
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\r')) continue;  // half of a pasted line break
        const int key = asKey(c);
        const int kept = filter_key(filter, cleaned, key);
        if (kept == 0) continue;
        cleaned.append(kept == key ? c : QChar(char16_t(kept)));
    }
    return cleaned;
}
