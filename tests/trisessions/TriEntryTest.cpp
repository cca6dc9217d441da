/*
 * Tests the helpers behind a triathlon session entry form: filling the metre, kilometre and mile
 * boxes from whichever box was typed or from a pool's lengths, writing numbers as decimal text,
 * checking the hour, minute and second boxes, storing a duration, and the order of the save
 * checks. Each test runs a table of cases through one helper and compares every output field. The
 * input is streamed into the failure message so a failing row can be found.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/Distances.h"
#include "common/SwimTime.h"
#include "support/Printing.h"
#include "trisessions/TriEntry.h"

namespace {

using U = DistanceUnit;

// Typing into one box rewrites the other two, but the typed box's text comes back untouched. So
// "1." in miles stays "1.", while metres and kilometres become 1609.3 and 1.6093. Small results
// keep their real digits: 100 m gives 0.1 km.
TEST(Distances, CrossFillKeepsTheTypedBoxAndWritesTheOthersAsComputed) {
    struct Case {
        U unit;
        const char* typed;
        const char* metres;
        const char* km;
        const char* miles;
    };
    const Case cases[] = {
        {U::Metres, "1000", "1000", "1", "0.621388181196794"},
        {U::Metres, "100", "100", "0.1", "0.0621388181196794"},  // never a forced 0.01
        {U::Metres, "100000", "100000", "100", "62.1388181196794"},
        {U::Kilometres, "100", "100000", "100", "62.1388181196794"},
        {U::Kilometres, "10", "10000", "10", "6.21388181196794"},
        {U::Kilometres, "1000", "1000000", "1000", "621.388181196794"},
        {U::Kilometres, "0.05", "50", "0.05", "0.0310694090598397"},
        {U::Miles, "2.5", "4023.25", "4.02325", "2.5"},
        {U::Miles, "60", "96558", "96.558", "60"},
        {U::Miles, "6.2", "9977.66", "9.97766", "6.2"},
        {U::Miles, "600", "965580", "965.58", "600"},
        {U::Miles, "1.", "1609.3", "1.6093", "1."},  // the typed text stays as typed
    };
    for (const Case& c : cases) {
        const DistanceTexts texts = cross_fill_texts(c.unit, QString::fromLatin1(c.typed));
        EXPECT_EQ(texts.metres, QString::fromLatin1(c.metres)) << c.typed;
        EXPECT_EQ(texts.kilometres, QString::fromLatin1(c.km)) << c.typed;
        EXPECT_EQ(texts.miles, QString::fromLatin1(c.miles)) << c.typed;
    }
}

// Before saving, a box left empty or at zero beside a box that holds a distance is recomputed from
// that box. For example, kilometres 2.5 with miles "0" saves 2500 m and 1.55347045299198 miles.
// When every box holds a non-zero value, the boxes are saved as shown even if they differ
// slightly, as "0.621" does. With withMetres false the metre box stays empty, and a lone zero
// stays zero.
TEST(Distances, ASaveNeverKeepsOneUnitAtZeroBesideAnother) {
    struct Case {
        bool withMetres;
        DistanceTexts shown;
        DistanceTexts saved;
    };
    const Case cases[] = {
        {true, {"100000", "100", ""}, {"100000", "100", "62.1388181196794"}},
        {true, {"", "2.5", "0"}, {"2500", "2.5", "1.55347045299198"}},
        {true, {"0", "0", "6.2"}, {"9977.66", "9.97766", "6.2"}},
        {true, {"1000", "1", "0.621"}, {"1000", "1", "0.621"}},  // whole: as shown
        {true, {"", "", ""}, {"", "", ""}},                      // no distance at all
        {false, {"", "10", ""}, {"", "10", "6.21388181196794"}},
        {false, {"", "", "600"}, {"", "965.58", "600"}},
        {false, {"", "0", ""}, {"", "0", ""}},
    };
    for (const Case& c : cases) {
        const DistanceTexts saved = whole_distance_texts(c.shown, c.withMetres);
        EXPECT_EQ(saved.metres, c.saved.metres) << c.shown.kilometres.toStdString();
        EXPECT_EQ(saved.kilometres, c.saved.kilometres) << c.shown.kilometres.toStdString();
        EXPECT_EQ(saved.miles, c.saved.miles) << c.shown.kilometres.toStdString();
    }
}

// The pool name gives a length in metres ("M") or yards ("Yrds"), and the metre box is a whole
// number. So 40 lengths of 25 yards give 920 m and 0.92 km. An empty pool name or zero lengths
// give "0" in all three boxes.
TEST(Distances, LengthsOfEachPool) {
    struct Case {
        const char* pool;
        qint64 lengths;
        const char* metres;
        const char* km;
        const char* miles;
    };
    const Case cases[] = {
        {"25 M", 40, "1000", "1", "0.621388181196794"},
        {"50 M", 40, "2000", "2", "1.24277636239359"},
        {"33 M", 40, "1320", "1.32", "0.820232399179768"},
        {"33.3 M", 40, "1332", "1.332", "0.827689057354129"},  // 1332.05 to the metre
        {"33.3 M", 3, "100", "0.1", "0.0621388181196794"},     // 99.95, and no "0.01"
        {"33.3 M", 1, "33", "0.033", "0.0205058099794942"},
        {"25 Yrds", 40, "920", "0.92", "0.57167712670105"},
        {"50 Yrds", 40, "1840", "1.84", "1.1433542534021"},
        {"33 Yrds", 40, "1200", "1.2", "0.745665817436152"},
        {"", 40, "0", "0", "0"},  // no pool chosen yet
        {"25 M", 0, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        const DistanceTexts texts =
            distance_texts_from_lengths(QString::fromLatin1(c.pool), c.lengths);
        EXPECT_EQ(texts.metres, QString::fromLatin1(c.metres)) << c.pool << ' ' << c.lengths;
        EXPECT_EQ(texts.kilometres, QString::fromLatin1(c.km)) << c.pool << ' ' << c.lengths;
        EXPECT_EQ(texts.miles, QString::fromLatin1(c.miles)) << c.pool << ' ' << c.lengths;
    }
}

// One third prints fifteen significant digits, and whole values such as 72 print with no decimal
// point.
TEST(Distances, DecimalTextHasNoExponentAndNoTrailingZeros) {
    EXPECT_EQ(decimal_text(0), QStringLiteral("0"));
    EXPECT_EQ(decimal_text(0.00001), QStringLiteral("0.00001"));
    EXPECT_EQ(decimal_text(1.0 / 3.0), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(decimal_text(123456.5), QStringLiteral("123456.5"));
    EXPECT_EQ(decimal_text(72), QStringLiteral("72"));
}

// A box is refused when box_rule_message returns non-empty text. Hours pass up to 48, minutes and
// seconds pass up to 59, and an empty box passes.
TEST(TriEntry, TimeBoxRulesPassTheirBoundsAndRefuseBeyond) {
    struct Case {
        const BoxRule* rule;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {&hours_rule(), "48", false},  {&hours_rule(), "49", true},
        {&hours_rule(), "", false},    {&minutes_rule(), "59", false},
        {&minutes_rule(), "60", true}, {&seconds_rule(), "59", false},
        {&seconds_rule(), "60", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!box_rule_message(*c.rule, QString::fromLatin1(c.text)).isEmpty(), c.refused)
            << c.rule->message.toStdString() << " with " << c.text;
    }
    EXPECT_EQ(box_rule_message(minutes_rule(), "60"),
              QStringLiteral("Please enter less than 60 minutes and enter hours"));
}

// Each box is padded to two digits and joined as hours:minutes.seconds, with empty boxes read as
// zero. So 1 hour 5 minutes stores "01:05.00" and 3900 seconds. The total is then turned back into
// boxes to check the round trip.
TEST(TriEntry, DurationBoxesAreStoredAsTwoDigitsEach) {
    struct Case {
        const char *hours, *minutes, *seconds;
        const char* text;
        qint64 total;
    };
    const Case cases[] = {
        {"1", "5", "", "01:05.00", 3900},  {"", "5", "", "00:05.00", 300},
        {"1", "5", "9", "01:05.09", 3909}, {"48", "59", "59", "48:59.59", 48 * 3600 + 59 * 60 + 59},
        {"", "", "", "00:00.00", 0},
    };
    for (const Case& c : cases) {
        const DurationEntry entry = tidy_duration_boxes(c.hours, c.minutes, c.seconds);
        EXPECT_EQ(entry.text, QString::fromLatin1(c.text));
        EXPECT_EQ(entry.total_seconds, c.total);
        const DurationEntry back = duration_from_seconds(c.total);
        EXPECT_EQ(back.hours + back.minutes + back.seconds,
                  entry.hours + entry.minutes + entry.seconds);
    }
}

// The base entry passes every check. Each case breaks one field and expects the message and focus
// of the first check that fails. The order is swimmer, date, distance, then time, so the case that
// zeroes both metres and seconds must report distance.
TEST(TriEntry, SaveChecksInTheirOrder) {
    const QStringList listed{QStringLiteral("Ann Lee")};
    const QDate today(2026, 12, 14);
    EntryToCheck ok{QStringLiteral("Ann Lee"), listed, today, today, true, 1000, 60};
    EXPECT_FALSE(check_tri_entry(ok));

    struct Case {
        std::function<void(EntryToCheck&)> change;
        const char* message;
        SessionFocus focus;
    };
    const Case cases[] = {
        {[](EntryToCheck& e) { e.swimmer = QStringLiteral("Swimmer"); },
         "You must select a swimmer.", SessionFocus::Swimmer},
        {[](EntryToCheck& e) { e.swimmer = QStringLiteral("Zed Other"); },  // not the user's own
         "You must select a swimmer.", SessionFocus::Swimmer},
        {[](EntryToCheck& e) { e.date = e.today.addDays(1); },
         "The date for the swim cannot be in the future.", SessionFocus::Date},
        {[](EntryToCheck& e) { e.metres = 0, e.total_seconds = 0; },  // distance first
         "No distance data has been entered", SessionFocus::Distance},
        {[](EntryToCheck& e) { e.total_seconds = 0; }, "No time has been entered",
         SessionFocus::Minutes},
    };
    for (const Case& c : cases) {
        EntryToCheck entry = ok;
        c.change(entry);
        const auto problem = check_tri_entry(entry);
        ASSERT_TRUE(problem) << c.message;
        EXPECT_EQ(problem->message, QString::fromLatin1(c.message));
        EXPECT_EQ(problem->focus, c.focus) << c.message;
    }
    // With distance_required false the distance check is skipped, so zero metres with a time still
    // passes.
    EntryToCheck noDistanceNeeded = ok;
    noDistanceNeeded.distance_required = false;
    noDistanceNeeded.metres = 0;
    EXPECT_FALSE(check_tri_entry(noDistanceNeeded));
}

}  // namespace
