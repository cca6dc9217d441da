#include "common/TypedDate.h"

#include <QLocale>
#include <QStringView>

namespace {

// The text is read by characters (code points), not by 16-bit units, so that a
// mark outside the Basic Multilingual Plane (an emoji) stands between two parts
// as any mark does. The character at `at`, and in `length` how many units it
// takes.
char32_t codePointAt(QStringView text, qsizetype at, qsizetype* length) {
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(c, text[at + 1]);
    }
    *length = 1;
    return c.unicode();
}

bool isPartCharacter(char32_t c) {
    return QChar::isLetter(c) || QChar::isDigit(c);
}

// What may stand between two parts: a mark (punctuation or a symbol) or a blank.
bool isSeparator(char32_t c) {
    return QChar::isPunct(c) || QChar::isSymbol(c) || QChar::isSpace(c);
}

// Whether a part is a run of decimal digits.
bool allDigits(QStringView part) {
    qsizetype length = 0;
    for (qsizetype at = 0; at < part.size(); at += length) {
        if (!QChar::isDigit(codePointAt(part, at, &length))) return false;
    }
    return !part.isEmpty();
}

// The number a run of decimal digits spells. Its length has been read
// first: it is never longer than a year's four digits.
int digitsValue(QStringView digits) {
    int value = 0;
    qsizetype length = 0;
    for (qsizetype at = 0; at < digits.size(); at += length) {
        value = value * 10 + QChar::digitValue(codePointAt(digits, at, &length));
    }
    return value;
}

// How many characters a part has, one outside the Basic Multilingual Plane
// counted once.
qsizetype digitCount(QStringView digits) {
    qsizetype count = 0;
    qsizetype length = 0;
    for (qsizetype at = 0; at < digits.size(); at += length) {
        codePointAt(digits, at, &length);
        ++count;
    }
    return count;
}

// The month a name stands for in `locale` (its long or short name, as written
// in a date or standing alone, without its points), 0 for none.
int monthNamed(QStringView name, const QLocale& locale) {
    const auto matches = [name](QString candidate) {
        candidate.remove(QLatin1Char('.'));
        return !candidate.isEmpty() && name.compare(candidate, Qt::CaseInsensitive) == 0;
    };
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            if (matches(locale.monthName(month, type)) ||
                matches(locale.standaloneMonthName(month, type))) {
                return month;
            }
        }
    }
    return 0;
}

}  // namespace

DateForm date_form_of(const QString& form) {
    DateForm read;
    std::array<DatePart, 3> order{};
    int found = 0;
    bool seen[3] = {false, false, false};
    bool quoted = false;
    for (qsizetype at = 0; at < form.size(); ++at) {
        const QChar c = form[at];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        DatePart part;
        if (c == QLatin1Char('d')) {
            part = DatePart::Day;
        } else if (c == QLatin1Char('M')) {
            part = DatePart::Month;
            if (form.mid(at, 3) == QLatin1String("MMM")) read.monthNames = true;
        } else if (c == QLatin1Char('y')) {
            part = DatePart::Year;
        } else {
            continue;
        }
        // "dddd" names the weekday, which is no part of the date typed.
        if (part == DatePart::Day && form.mid(at, 3) == QLatin1String("ddd")) {
            while (at + 1 < form.size() && form[at + 1] == c) ++at;
            continue;
        }
        if (!seen[int(part)] && found < 3) {
            seen[int(part)] = true;
            order[std::size_t(found++)] = part;
        }
        while (at + 1 < form.size() && form[at + 1] == c) ++at;
    }
    if (found == 3) read.order = order;
    return read;
}

int full_year(int twoDigits, int thisYear) {
    const int last = thisYear + kYearsAhead;
    return last - ((last - twoDigits) % 100 + 100) % 100;
}

std::vector<TextPart> date_text_parts(const QString& text) {
    std::vector<TextPart> parts;
    qsizetype length = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (!isPartCharacter(codePointAt(text, at, &length))) {
            at += length;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && isPartCharacter(codePointAt(text, end, &length))) {
            end += length;
        }
        parts.push_back({at, end - at});
        at = end;
    }
    return parts;
}

std::optional<QDate> read_typed_date(const QString& text, const DateForm& form, int thisYear,
                                     const QLocale& locale) {
    const QString typed = text.trimmed();
    const std::vector<TextPart> parts = date_text_parts(typed);
    // Between and around the parts stand marks and blanks only; the text
    // starts and ends with a part.
    qsizetype length = 0;
    for (qsizetype at = 0; at < typed.size(); at += length) {
        const char32_t c = codePointAt(typed, at, &length);
        if (!isPartCharacter(c) && !isSeparator(c)) return std::nullopt;
    }
    if (parts.empty() || parts.front().start != 0 || parts.back().end() != typed.size()) {
        return std::nullopt;
    }

    std::array<QStringView, 3> inOrder;
    if (parts.size() == 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            inOrder[i] = QStringView(typed).mid(parts[i].start, parts[i].length);
        }
    } else if (parts.size() == 1 && allDigits(typed) &&
               (digitCount(typed) == 6 || digitCount(typed) == 8)) {
        // Digits alone: two for the day and the month, the rest for the year.
        const qsizetype yearDigits = digitCount(typed) - 4;
        qsizetype at = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const qsizetype digits = form.order[i] == DatePart::Year ? yearDigits : 2;
            const qsizetype from = at;
            for (qsizetype n = 0; n < digits; ++n) {
                codePointAt(typed, at, &length);
                at += length;
            }
            inOrder[i] = QStringView(typed).mid(from, at - from);
        }
    } else {
        return std::nullopt;
    }

    int day = 0;
    int month = 0;
    int year = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const QStringView part = inOrder[i];
        // A part's length is read before its value: no run of digits longer
        // than a year's is ever counted up.
        const bool digits = allDigits(part);
        const qsizetype count = digitCount(part);
        switch (form.order[i]) {
            case DatePart::Day:
                if (!digits || count > 2) return std::nullopt;
                day = digitsValue(part);
                break;
            case DatePart::Month:
                if (digits && count <= 2) {
                    month = digitsValue(part);
                } else if (!digits && form.monthNames) {
                    month = monthNamed(part, locale);
                } else {
                    return std::nullopt;
                }
                break;
            case DatePart::Year:
                if (!digits || (count != 2 && count != 4)) return std::nullopt;
                year = count == 2 ? full_year(digitsValue(part), thisYear) : digitsValue(part);
                break;
        }
    }
    if (!QDate::isValid(year, month, day)) return std::nullopt;
    return QDate(year, month, day);
}
