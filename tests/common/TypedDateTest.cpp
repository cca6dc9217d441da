/*
 * Checks the typed-date helpers. date_form_of takes the part order and the use of month names from
 * a date format string, and full_year widens a two-digit year against the current year.
 * read_typed_date turns typed text into a date under a DateForm, or refuses it. date_text_parts
 * splits a text into its runs. The read cases pass a form, a fixed year of 2026 and an English
 * locale, so each expected date stays the same whenever the test runs.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "common/TypedDate.h"

namespace {

// Single-letter aliases keep the order arrays in the tables below short.
constexpr auto D = DatePart::Day;
constexpr auto M = DatePart::Month;
constexpr auto Y = DatePart::Year;

TEST(TypedDate, TheFormGivesTheOrderOfItsParts) {
    const struct {
        const char* form;
        std::array<DatePart, 3> order;
        bool names;
    } forms[] = {
        {"dd/MM/yyyy", {D, M, Y}, false},   {"M/d/yyyy", {M, D, Y}, false},
        {"dd.MM.yyyy", {D, M, Y}, false},   {"yyyy-MM-dd", {Y, M, D}, false},
        {"d MMM yyyy", {D, M, Y}, true},    {"dddd, d MMMM yyyy", {D, M, Y}, true},
        {"'y' MM/dd/yy", {M, D, Y}, false},
    };
    // The last form's quoted 'y' is literal text, not a year part, so its order comes from MM, dd
    // and yy alone.
    for (const auto& f : forms) {
        const DateForm form = date_form_of(QString::fromLatin1(f.form));
        EXPECT_EQ(form.order, f.order) << f.form;
        EXPECT_EQ(form.monthNames, f.names) << f.form;
    }
}

// A two-digit year is a year of the hundred that end ten years after this one.
TEST(TypedDate, ATwoDigitYearIsTheYearOfItsCentury) {
    const struct {
        int typed, thisYear, year;
    } cases[] = {
        {98, 2026, 1998}, {36, 2026, 2036}, {37, 2026, 1937}, {26, 2026, 2026},
        {7, 2026, 2007},  {0, 2026, 2000},  {98, 2090, 2098}, {99, 1999, 1999},
    };
    // The window is the hundred years that end ten after thisYear. In 2026 it runs from 1937 to
    // 2036, so 36 gives 2036 and 37 gives 1937. In 2090 it runs from 2001 to 2100, so 98 gives
    // 2098.
    for (const auto& c : cases) {
        EXPECT_EQ(full_year(c.typed, c.thisYear), c.year) << c.typed << " in " << c.thisYear;
    }
}

// What a text spells, in each order: any marks or blanks between the parts,
// short days and months, two- or four-digit years, digits alone; and what it
// does not: nothing is corrected or guessed.
TEST(TypedDate, ATextSpellsTheDateItsPartsGiveOrNone) {
    // A default DateForm reads day, month, year without month names, which is why the dmy case "3
    // Apr 1998" is refused.
    const DateForm dmy;
    const DateForm mdy{{M, D, Y}, false};
    const DateForm ymd{{Y, M, D}, false};
    const DateForm named{{D, M, Y}, true};
    const QDate none;
    const struct {
        const DateForm& form;
        const char* text;
        QDate date;
    } cases[] = {
        {dmy, "03/04/1998", {1998, 4, 3}},
        {dmy, "3-4-1998", {1998, 4, 3}},
        {dmy, "3.4.98", {1998, 4, 3}},
        {dmy, " 3 4 1998 ", {1998, 4, 3}},
        {dmy, "3 / 4 / 1998", {1998, 4, 3}},
        {dmy, "03041998", {1998, 4, 3}},
        {dmy, "030498", {1998, 4, 3}},
        {dmy, "29/2/00", {2000, 2, 29}},
        {dmy, "31/12/36", {2036, 12, 31}},
        {dmy, "1/1/37", {1937, 1, 1}},
        {mdy, "1-5-2001", {2001, 1, 5}},
        {mdy, "12/25/99", {1999, 12, 25}},
        {mdy, "07092001", {2001, 7, 9}},
        {ymd, "1998-04-03", {1998, 4, 3}},
        {named, "3 Apr 1998", {1998, 4, 3}},
        {named, "3 april 1998", {1998, 4, 3}},
        {named, "3/4/1998", {1998, 4, 3}},
        // Any mark, one outside the Basic Multilingual Plane too.
        {dmy,
         "3\U0001F600"
         "4\U0001F600"
         "1998",
         {1998, 4, 3}},
        {dmy, "3 \U0001F3CA 4 \U0001F3CA 1998", {1998, 4, 3}},
        // Refused.
        {dmy, "31/02/1999", none},
        {dmy, "29/02/1999", none},
        {dmy, "16/04/199", none},
        {dmy, "16/04/1", none},
        {dmy, "16/04/19988", none},
        {dmy, "16/04/0000", none},
        {dmy, "003/04/1998", none},
        {dmy, "3/13/1998", none},
        {dmy, "0/4/1998", none},
        {dmy, "3/4", none},
        {dmy, "3/4/1998/5", none},
        {dmy, "3 Apr 1998", none},
        {dmy, "3a/4/1998", none},
        {dmy, "/3/4/1998", none},
        {dmy, "3/4/1998.", none},
        {dmy, "3\u200b/4/1998", none},
        {dmy, "3041998", none},
        // Parts too long for any number a part may be.
        {dmy, "3/4/12345678901", none},
        {dmy, "12345678901/4/1998", none},
        {dmy, "3/99999999999999999999/1998", none},
        {named, "3/4/12345678901", none},
        // A letter outside the Basic Multilingual Plane is no mark.
        {dmy,
         "3\U0001D400"
         "4/1998",
         none},
        {dmy, "", none},
        {dmy, "  ", none},
        {named, "3 Foo 1998", none},
    };
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    for (const auto& c : cases) {
        const std::optional<QDate> read =
            read_typed_date(QString::fromUtf8(c.text), c.form, 2026, english);
        // A refusal becomes a null QDate, which equals none.
        EXPECT_EQ(read.value_or(QDate()), c.date) << '"' << c.text << '"';
    }
}

TEST(TypedDate, TheTextPartsAreTheRunsOfLettersAndDigits) {
    // Letters and digits run together into one part, so "Apr1998" starts at 7 with length 7, while
    // the slashes, blanks and final full stop only separate parts.
    const std::vector<TextPart> parts = date_text_parts(QStringLiteral(" 03//4 Apr1998."));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].start, 1);
    EXPECT_EQ(parts[0].length, 2);
    EXPECT_EQ(parts[1].start, 5);
    EXPECT_EQ(parts[1].length, 1);
    EXPECT_EQ(parts[2].start, 7);
    EXPECT_EQ(parts[2].length, 7);
}

}  // namespace
