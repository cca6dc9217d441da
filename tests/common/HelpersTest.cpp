/*
 * Tests the shared helpers without any screen: time texts and hundredth counts, ISO week and month
 * numbering and week windows, number and date texts, standard events and course suffixes, and the
 * choice of the database password. The locale tests set the default locale for each case. They
 * save the default first and restore it at the end, so later tests run under the locale they
 * started with.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <limits>
#include <string>

#include "common/DatabasePassword.h"
#include "common/Dates.h"
#include "common/Distances.h"  // beside Events.h: the two define no name twice
#include "common/Events.h"
#include "common/Formats.h"
#include "common/Periods.h"
#include "common/SwimTime.h"

namespace {

TEST(SwimTime, ReverseTimeAndTimeText) {
    struct Case {
        qint64 hundredths;
        const char* text;
    };
    // Each text is the padded minutes:seconds.hundredths form: 6250 hundredths is 62.50 seconds,
    // that is "01:02.50". 359999 is the largest value with two-digit minutes.
    for (const Case& c : {Case{0, "00:00.00"}, Case{5, "00:00.05"}, Case{6250, "01:02.50"},
                          Case{359999, "59:59.99"}}) {
        EXPECT_EQ(time_text(c.hundredths), QString::fromLatin1(c.text)) << c.hundredths;
        EXPECT_EQ(hundredths_from_time_text(QString::fromLatin1(c.text)), c.hundredths);
    }
    // Text not in the padded two-digit shape gives -1 rather than a guessed value.
    EXPECT_EQ(hundredths_from_time_text(QStringLiteral("1:02.5")), -1);
    const MinuteSecondParts ms = reverse_time_secs(125);
    EXPECT_EQ(ms.minutes, QStringLiteral("02"));
    EXPECT_EQ(ms.seconds, QStringLiteral("05"));
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second. Days come unpadded and the rest as
    // two digits, so the parts join to "1010101".
    const DurationParts d = reverse_time2(90061);
    EXPECT_EQ(d.days + d.hours + d.minutes + d.seconds, QStringLiteral("1010101"));
}

TEST(SwimTime, ThreeBoxEntryPadsHundredthsOnTheRight) {
    // The hundredths box is padded on the right: "5" means 50. So minutes 1, seconds 2 and "5"
    // give 62 × 100 + 50 = 6250, while "05" stays 5. Blank boxes count as zero.
    EXPECT_EQ(time_from_boxes("1", "2", "5"), 6250);
    EXPECT_EQ(time_from_boxes("", "59", "05"), 5905);
    EXPECT_EQ(time_from_boxes(" ", "", ""), 0);
    // Only the digits at the start are read; with none the result is 0.
    EXPECT_EQ(leading_number("12abc"), 12);
    EXPECT_EQ(leading_number("abc"), 0);
    EXPECT_DOUBLE_EQ(leading_decimal("1.75m"), 1.75);
    EXPECT_DOUBLE_EQ(leading_decimal(""), 0.0);
}

TEST(Periods, WeeksBelongToTheirIsoYear) {
    struct Case {
        QDate date;
        int weeknum;
        int weekYear;
    };
    // The week number and absweek follow the ISO week year, which can differ from the calendar
    // year at a year end, while year and absmonth use the calendar year. The multiplier 53 leaves
    // room for a 53-week year, so absweek keeps rising with the date.
    for (const Case& c :
         {Case{QDate(2008, 12, 31), 1, 2009}, Case{QDate(2021, 1, 2), 53, 2020},
          Case{QDate(2024, 12, 30), 1, 2025}, Case{QDate(2026, 12, 14), 51, 2026}}) {
        const PeriodNumbers p = period_numbers(c.date);
        EXPECT_EQ(p.weeknum, c.weeknum) << c.date.toString().toStdString();
        EXPECT_EQ(p.absweek, c.weekYear * 53 + c.weeknum);
        EXPECT_EQ(p.year, c.date.year());
        EXPECT_EQ(p.absmonth, c.date.year() * 12 + c.date.month());
    }
    // absweek grows with the date across a year end.
    EXPECT_LT(period_numbers(QDate(2008, 12, 28)).absweek,
              period_numbers(QDate(2008, 12, 31)).absweek);
}

TEST(Periods, AWeeklyWindowStepsBackOverRealWeeksOnly) {
    // 2020 has 53 weeks, 2019 has 52.
    QVector<WeekKey> weeks = weeks_ending(QDate(2021, 1, 10), 3);
    // The window is returned oldest first. Stepping back from week 1 passes week 53 of a 53-week
    // year before week 52, with no week skipped or invented.
    ASSERT_EQ(weeks.size(), 3);
    EXPECT_EQ(weeks[0].weeknum, 52);
    EXPECT_EQ(weeks[1].weeknum, 53);
    EXPECT_EQ(weeks[2].weeknum, 1);
    EXPECT_EQ(weeks[2].week_year, 2021);

    // After a 52-week year the step goes straight from 52 to 1. Week 1 starts on a Monday that
    // still falls in the previous calendar year.
    weeks = weeks_ending(QDate(2020, 1, 1), 2);
    EXPECT_EQ(weeks[0].weeknum, 52);
    EXPECT_EQ(weeks[0].week_year, 2019);
    EXPECT_EQ(weeks[1].weeknum, 1);
    EXPECT_EQ(weeks[1].monday, QDate(2019, 12, 30));

    EXPECT_EQ(weeks_ending(QDate(2026, 12, 14), 16).size(), 16);
    // Months come oldest first as year × 12 + month, so December of one year is followed by
    // January of the next.
    const QVector<int> months = months_ending(QDate(2027, 2, 3), 3);
    EXPECT_EQ(months, (QVector<int>{2026 * 12 + 12, 2027 * 12 + 1, 2027 * 12 + 2}));
}

TEST(Formats, ScreenNumberFormats) {
    // Digits are grouped in thousands, and zero gives empty text rather than "0".
    EXPECT_EQ(format_thousands(12345), QStringLiteral("12,345"));
    EXPECT_EQ(format_thousands(0), QString());
    EXPECT_EQ(format_two_decimals(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(format_two_decimals(0.5), QStringLiteral("0.50"));
    EXPECT_EQ(format_percent(0.25), QStringLiteral("25.00%"));
    // single_text goes through float and seven significant digits, so 1.12f shows as "1.12" and
    // whole values show no decimals.
    EXPECT_EQ(single_text(1.12f), QStringLiteral("1.12"));
    EXPECT_EQ(single_text(25), QStringLiteral("25"));
    EXPECT_EQ(short_date(QDate(2026, 12, 4)), QStringLiteral("04/12/2026"));
    // An invalid date writes as empty text.
    EXPECT_EQ(short_date(QDate()), QString());
}

// The writer of many short dates writes what short_date writes, under locales
// of every kind of short form: numbers in either order, two-digit years,
// month names, other digits.
TEST(Dates, ShortDatesWriteWhatShortDateWrites) {
    const QLocale before;
    const char* const locales[] = {"en_GB", "en_US", "de_DE", "ja_JP", "nl_NL", "fi_FI", "ar_EG",
                                   "fa_IR", "ko_KR", "hu_HU", "bg_BG", "C",     "fr_FR", "ru_RU"};
    const QDate dates[] = {
        {2026, 12, 4}, {2024, 2, 29}, {1999, 1, 1}, {2031, 10, 31}, {812, 5, 6}, {10321, 3, 3}, {}};
    for (const char* name : locales) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        // A new writer is built after each setDefault, so each one is checked against the locale
        // in force at that time. The dates include a three-digit year, a five-digit year and an
        // invalid date.
        const ShortDates writer;
        for (const QDate& date : dates) {
            EXPECT_EQ(writer(date), short_date(date))
                << name << " " << date.toString().toStdString();
        }
    }
    QLocale::setDefault(before);
}

// The number texts are the default locale's, ungrouped, whatever its decimal
// point, minus sign and digits (the system's locale included), also where
// the locale writes an exponent or an infinity.
TEST(Formats, NumberTextsAreTheDefaultLocalesUngrouped) {
    const QLocale before;
    const QLocale locales[] = {QLocale::system(), QLocale::c(),     QLocale("en_GB"),
                               QLocale("de_DE"),  QLocale("fr_FR"), QLocale("ar_EG"),
                               QLocale("fa_IR"),  QLocale("my_MM"), QLocale("sv_SE"),
                               QLocale("de_CH"),  QLocale("hi_IN")};
    const double values[] = {
        0,      0.5,  1234.5, -3.25, 12.3456789,   1.5e-5,
        2.5e20, -0.0, 1e300,  0.005, -1234567.891, std::numeric_limits<double>::infinity()};
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        // The expected texts come from the same locale with grouping turned off, so any decimal
        // mark, minus sign or digits the locale uses must match.
        QLocale ungrouped = locale;
        ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
        for (double value : values) {
            const std::string at = locale.name().toStdString() + " " + std::to_string(value);
            EXPECT_EQ(format_two_decimals(value), ungrouped.toString(value, 'f', 2)) << at;
            // The percent check feeds value / 100 and repeats the × 100 in its expectation, so
            // rounding in that step is the same on both sides.
            const double ratio = value / 100;
            EXPECT_EQ(format_percent(ratio), ungrouped.toString(ratio * 100.0, 'f', 2) + u'%')
                << at;
            EXPECT_EQ(single_text(value), ungrouped.toString(double(float(value)), 'g', 7)) << at;
            EXPECT_EQ(plain_number(value), ungrouped.toString(value, 'g', 15)) << at;
        }
        // A number text with a point shows its decimals in the locale's.
        for (const QString& plain : {QStringLiteral("1.0005"), QStringLiteral("-3.25"),
                                     QStringLiteral("1000"), QStringLiteral("0.0000621")}) {
            const qsizetype point = plain.indexOf(u'.');
            // The decimals kept are the digits after the point: "1.0005" keeps 4 and "1000" keeps
            // 0.
            const int decimals = point < 0 ? 0 : int(plain.size() - point - 1);
            EXPECT_EQ(shown_number(plain), ungrouped.toString(plain.toDouble(), 'f', decimals))
                << locale.name().toStdString() << " " << plain.toStdString();
        }
        // Text that is not a plain decimal, such as an exponent form, comes back unchanged.
        EXPECT_EQ(shown_number(QStringLiteral("1e5")), QStringLiteral("1e5")) << "no such text";
    }
    QLocale::setDefault(before);
    // After the restore, the helpers write in the default locale again.
    EXPECT_EQ(format_two_decimals(-3.25), QLocale().toString(-3.25, 'f', 2));
}

TEST(Events, TheStandardEvents) {
    // Freestyle at 1500 is a standard event but Backstroke at 1500 is not, and Individual Medley
    // counts at 100 but not at 50.
    EXPECT_TRUE(is_standard_event("Freestyle", 1500));
    EXPECT_FALSE(is_standard_event("Backstroke", 1500));
    EXPECT_FALSE(is_standard_event("Individual Medley", 50));
    EXPECT_TRUE(is_standard_event("Individual Medley", 100));
    // A course code is trimmed and upper-cased. Yard courses get a yards suffix and long course a
    // metres suffix.
    EXPECT_EQ(normalize_course(" sy "), QStringLiteral("SY"));
    EXPECT_EQ(distance_suffix("SY"), QStringLiteral(" yds"));
    EXPECT_EQ(distance_suffix("LC"), QStringLiteral(" m"));
}

TEST(DatabasePassword, TheEnvironmentThenTheSettingThenTheDefault) {
    // The order is the environment value first, then the setting, and only with neither the
    // default.
    EXPECT_EQ(choose_database_password(std::nullopt, std::nullopt).password,
              kDefaultDatabasePassword);
    EXPECT_TRUE(is_valid_database_password(kDefaultDatabasePassword));
    EXPECT_EQ(choose_database_password(std::nullopt, "ABC1234").password,
              QStringLiteral("ABC1234"));
    EXPECT_EQ(choose_database_password(QStringLiteral("ZZZ9999"), "ABC1234").password,
              QStringLiteral("ZZZ9999"));
    // A value must be exactly seven capital letters or digits: lower case, six or eight
    // characters, or a hyphen are all refused. A refused value gives an empty password and an
    // error that never repeats it.
    for (const char* bad : {"abc1234", "ABC123", "ABC12345", "ABC-123"}) {
        const PasswordSetting refused =
            choose_database_password(QString::fromLatin1(bad), std::nullopt);
        EXPECT_TRUE(refused.password.isEmpty()) << bad;
        EXPECT_TRUE(refused.error.contains("seven capital letters or digits"));
        EXPECT_FALSE(refused.error.contains(QString::fromLatin1(bad))) << "never shows the value";
    }
    // Set but empty is a mistake to report, never a quiet fall-back to the default.
    const PasswordSetting empty = choose_database_password(QString(), "ABC1234");
    EXPECT_TRUE(empty.password.isEmpty());
    EXPECT_TRUE(empty.error.contains("KESTROVA_DB_PASSWORD is set but empty"));
    const PasswordSetting emptySetting = choose_database_password(std::nullopt, QString());
    EXPECT_TRUE(emptySetting.password.isEmpty());
    EXPECT_TRUE(emptySetting.error.contains("Database/Password is set but empty"));
}

}  // namespace
