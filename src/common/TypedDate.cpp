#include "common/TypedDate.h"

#include <QLocale>

namespace {

bool isPartCharacter(QChar c) {
    return c.isLetter() || c.isDigit();
}

// What may stand between two parts: a mark (punctuation or a symbol) or a blank.
bool isSeparator(QChar c) {
    return c.isPunct() || c.isSymbol() || c.isSpace();
}

// The number a run of decimal digits spells, or none for anything else.
std::optional<int> digitsValue(QStringView digits) {
    int value = 0;
    for (const QChar c : digits) {
        if (!c.isDigit()) return std::nullopt;
        value = value * 10 + c.digitValue();
    }
    return value;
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
    for (qsizetype at = 0; at < text.size();) {
        if (!isPartCharacter(text[at])) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < text.size() && isPartCharacter(text[end])) ++end;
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
    for (const QChar c : typed) {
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
    } else if (parts.size() == 1 && (typed.size() == 6 || typed.size() == 8)) {
        // Digits alone: two for the day and the month, the rest for the year.
        const qsizetype yearDigits = typed.size() - 4;
        qsizetype at = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const qsizetype length = form.order[i] == DatePart::Year ? yearDigits : 2;
            inOrder[i] = QStringView(typed).mid(at, length);
            at += length;
        }
    } else {
        return std::nullopt;
    }

    int day = 0;
    int month = 0;
    int year = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const QStringView part = inOrder[i];
        const std::optional<int> number = digitsValue(part);
        switch (form.order[i]) {
            case DatePart::Day:
                if (!number || part.size() > 2) return std::nullopt;
                day = *number;
                break;
            case DatePart::Month:
                if (number && part.size() <= 2) {
                    month = *number;
                } else if (!number && form.monthNames) {
                    month = monthNamed(part, locale);
                } else {
                    return std::nullopt;
                }
                break;
            case DatePart::Year:
                if (!number || (part.size() != 2 && part.size() != 4)) return std::nullopt;
                year = part.size() == 2 ? full_year(*number, thisYear) : *number;
                break;
        }
    }
    if (!QDate::isValid(year, month, day)) return std::nullopt;
    return QDate(year, month, day);
}
