/*
 * Turns dates and times into the texts the screens show and into stored ISO text, and reads stored
 * text back. short_date asks the locale on every call. ShortDates reads the short form once,
 * splits it into day, month and year pieces, and writes later dates from those pieces. age_on
 * compares the dates' own fields.
 */
#include "common/Dates.h"

#include <QLocale>

QString short_date(const QDate& date) {
    if (!date.isValid()) return QString();
    return QLocale().toString(date, QLocale::ShortFormat);
}

// Splits the short form into runs of one repeated character: "dd/MM/yyyy" gives d of width 2, "/",
// M of width 2, "/" and y of width 4. Any run it cannot write empties m_pieces, so every date then
// goes through the locale.
ShortDates::ShortDates() : m_format(m_locale.dateFormat(QLocale::ShortFormat)) {
    // Under a locale with non-Latin digits m_pieces stays empty, so the locale's own digits are
    // used.
    if (m_locale.zeroDigit() != QLatin1String("0")) return;
    for (qsizetype at = 0; at < m_format.size();) {
        const QChar c = m_format[at];
        qsizetype end = at;
        while (end < m_format.size() && m_format[end] == c) ++end;
        const int width = int(end - at);
        if (c == QLatin1Char('d') || c == QLatin1Char('M')) {
            // Widths 1 and 2 are numbers, 3 is a short name and 4 a long name; anything wider goes
            // to the locale.
            if (width > 4) {
                m_pieces.clear();
                return;
            }
            m_pieces.push_back({char(c.unicode()), width, {}});
            if (width > 2) {
                // A day's or a month's name, short or long, as the locale
                // writes it in a date.
                const QLocale::FormatType form =
                    width == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
                QStringList& names = c == QLatin1Char('d') ? m_dayNames : m_monthNames;
                const int count = c == QLatin1Char('d') ? 7 : 12;
                for (int i = 1; i <= count; ++i) {
                    names << (c == QLatin1Char('d') ? m_locale.dayName(i, form)
                                                    : m_locale.monthName(i, form));
                }
            }
        } else if (c == QLatin1Char('y')) {
            if (width != 2 && width != 4) {
                m_pieces.clear();
                return;
            }
            m_pieces.push_back({'y', width, {}});
        } else if (c.isLetter() || c == QLatin1Char('\'')) {
            m_pieces.clear();  // any other field, or quoted text
            return;
        } else {
            // A run of any other non-letter, such as "/" or a blank, is copied as literal text.
            m_pieces.push_back({0, 0, m_format.mid(at, width)});
        }
        at = end;
    }
}

QString ShortDates::operator()(const QDate& date) const {
    if (!date.isValid()) return QString();
    // Years of fewer or more than four digits go through the locale.
    if (m_pieces.empty() || date.year() < 1000 || date.year() > 9999) {
        return m_locale.toString(date, m_format);
    }
    QString text;
    text.reserve(12);
    // Collects digits from the right, up to four, then pads with zeros to the width: 5 at width 2
    // gives "05".
    const auto number = [&text](int value, int width) {
        char digits[4];
        int count = 0;
        do {
            digits[count++] = char('0' + value % 10);
            value /= 10;
        } while (value != 0 && count < 4);
        for (int pad = count; pad < width; ++pad) text += QLatin1Char('0');
        while (count > 0) text += QLatin1Char(digits[--count]);
    };
    for (const Piece& piece : m_pieces) {
        switch (piece.field) {
            case 'd':
                if (piece.width > 2) {
                    // dayOfWeek runs from 1 for Monday to 7, which matches the Monday-first list.
                    text += m_dayNames[date.dayOfWeek() - 1];
                } else {
                    number(date.day(), piece.width);
                }
                break;
            case 'M':
                if (piece.width > 2) {
                    text += m_monthNames[date.month() - 1];
                } else {
                    number(date.month(), piece.width);
                }
                break;
            case 'y':
                // A two-digit year keeps only its last two digits, so 2024 is written "24".
                number(piece.width == 2 ? date.year() % 100 : date.year(), piece.width);
                break;
            default:
                text += piece.text;
        }
    }
    return text;
}

QString long_time(const QTime& time) {
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Drops the time-zone field, then trims the blank left beside it.
    format.remove(QLatin1Char('t'));
    return QLocale().toString(time, format.trimmed());
}

QString general_date(const QDateTime& moment) {
    return short_date(moment.date()) + QLatin1Char(' ') + long_time(moment.time());
}

QString iso_date(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QDate date_from_iso(const QString& text) {
    // Only the first ten characters count, so a stored text with a time after the date still reads
    // as its date. Text that does not parse gives an invalid date.
    return QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

int age_on(const QDate& birthday, const QDate& day) {
    int age = day.year() - birthday.year();
    // Someone born on 29 February, checked on 28 February of a common year: the months are equal
    // and 29 is above 28, so the age stays one lower until 1 March.
    const bool birthdayToCome = birthday.month() > day.month() ||
                                (birthday.month() == day.month() && birthday.day() > day.day());
    if (birthdayToCome) --age;
    return age;
}
