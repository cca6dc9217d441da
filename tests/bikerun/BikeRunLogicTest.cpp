/*
 * Checks the entry rules behind the bike and run screens without opening a window. It covers the
 * distance and pulse box rules for each unit, which leg the settings choose, how a pulse converts
 * between box text and a stored value, and when a typed route is offered to the library. Each test
 * walks a table of cases, so a failure names its input.
 */
#include <gtest/gtest.h>

#include "bikerun/BikeRunEntry.h"
#include "longdistance/LongDistanceEntry.h"
#include "store/ControlRow.h"
#include "support/Printing.h"

namespace {

using U = DistanceUnit;

// Each bound is inclusive, so 100000 metres passes and 100001 is refused. Any non-empty message
// from box_rule_message counts as a refusal.
TEST(DistanceRules, EachScreenPassesItsBoundsAndRefusesBeyond) {
    struct Case {
        const BoxRule* rule;
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {&swim_distance_rule(U::Metres), "100000", false},
        {&swim_distance_rule(U::Metres), "100001", true},
        {&swim_distance_rule(U::Kilometres), "100", false},
        {&swim_distance_rule(U::Kilometres), "100.5", true},
        {&swim_distance_rule(U::Miles), "60", false},
        {&swim_distance_rule(U::Miles), "60.5", true},
        {&bike_run_distance_rule(U::Kilometres), "1000", false},
        {&bike_run_distance_rule(U::Kilometres), "1000.5", true},
        {&bike_run_distance_rule(U::Miles), "600", false},
        {&bike_run_distance_rule(U::Miles), "601", true},
        {&pulse_rule(), "30", false},
        {&pulse_rule(), "230", false},
        {&pulse_rule(), "29", true},
        {&pulse_rule(), "231", true},
        {&pulse_rule(), "0", true},
        {&pulse_rule(), "", false},  // an empty box is never refused
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!box_rule_message(*c.rule, QString::fromLatin1(c.text)).isEmpty(), c.refused)
            << c.rule->message.toStdString() << " with " << c.text;
    }
    // Mile bounds are printed with two decimals and kilometre bounds with none.
    EXPECT_EQ(box_rule_message(swim_distance_rule(U::Miles), "60.5"),
              QStringLiteral("Please enter a milage less than 60.00"));
    EXPECT_EQ(box_rule_message(bike_run_distance_rule(U::Kilometres), "1000.5"),
              QStringLiteral("Please enter a distance less than 1000 KM's"));
}

// Only the exact lower-case "bike" gives Bike. With no control row, the current leg passed in
// comes back unchanged.
TEST(BikeRunEntry, LegFromTheSettings) {
    struct Case {
        std::optional<const char*> setting;
        const char* leg;
    };
    const Case cases[] = {
        {"bike", "Bike"}, {"Bike", "Run"}, {"run", "Run"}, {"", "Run"}, {std::nullopt, "kept"}};
    for (const Case& c : cases) {
        std::optional<ControlRow> control;
        if (c.setting) {
            control.emplace();
            control->bikerundefault = QString::fromLatin1(*c.setting);
        }
        EXPECT_EQ(leg_from_settings(control, QStringLiteral("kept")), QString::fromLatin1(c.leg));
    }
}

// Blank text reads as no pulse. No value and zero both show as an empty box.
TEST(BikeRunEntry, PulseBoxesAndTheRouteOffer) {
    EXPECT_EQ(pulse_from_box(""), std::nullopt);
    EXPECT_EQ(pulse_from_box(" "), std::nullopt);
    EXPECT_EQ(pulse_from_box("142"), 142.0);
    EXPECT_EQ(pulse_box_text(std::nullopt), QString());
    EXPECT_EQ(pulse_box_text(0.0), QString());
    EXPECT_EQ(pulse_box_text(142.0), QStringLiteral("142"));

    const QStringList library{QStringLiteral("O'Neill's Loop"), QStringLiteral("Park")};
    struct Case {
        bool typed;
        const char* name;
        bool offered;
    };
    // Library matching ignores case and outer spaces, but a longer name sharing a prefix, such as
    // "Parkway", is still new.
    const Case cases[] = {
        {true, "River Path", true}, {false, "River Path", false},    {true, "", false},
        {true, "   ", false},       {true, "o'neill's loop", false}, {true, " Park ", false},
        {true, "Parkway", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(should_offer_route(c.typed, QString::fromLatin1(c.name), library), c.offered)
            << c.name;
    }
}

}  // namespace
