#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QLocale;

// Reading a date as a user types it into a date box: one text, in the order of
// day, month and year of the box's form, whatever marks or blanks stand
// between the parts.

enum class DatePart { Day, Month, Year };

// The order of the parts in a date form and whether it names the month: "dd/MM/yyyy"
// is day, month, year; "M/d/yy" month, day, year; "d MMM yyyy" names it. Quoted
// text is skipped. A form without all three takes day, month, year.
struct DateForm {
    std::array<DatePart, 3> order{DatePart::Day, DatePart::Month, DatePart::Year};
    bool monthNames = false;
};
DateForm date_form_of(const QString& form);

// How many years after this one a two-digit year may lie.
inline constexpr int kYearsAhead = 10;
// The year a two-digit year stands for, in `thisYear`: the year of the hundred
// that end kYearsAhead years after this one (in 2026: 98 is 1998, 07 is 2007,
// 36 is 2036 and 37 is 1937).
int full_year(int twoDigits, int thisYear);

// One part of a typed date: a run of letters or digits, where it starts in the
// text and how long it is. Whatever lies between two parts is their separator.
struct TextPart {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
};
std::vector<TextPart> date_text_parts(const QString& text);

// The date a typed text spells in `form`, or none. It spells one when it holds
// a day and a month of one or two digits (or, where the form names months, the
// month's name in `locale`, long or short, in any case) and a year of two or
// four digits, in the form's order, with one or more marks or blanks between
// them (blanks may stand before and after); a text of six or eight digits
// alone is a two-digit day and month and the year in the form's order. A
// two-digit year is read by full_year. A day that its month does not have (31
// February), a year of one, three or five digits, a letter or anything else
// spells none: nothing is corrected and nothing is guessed.
std::optional<QDate> read_typed_date(const QString& text, const DateForm& form, int thisYear,
                                     const QLocale& locale);
