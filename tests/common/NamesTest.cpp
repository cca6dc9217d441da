#include <gtest/gtest.h>

#include <optional>

#include "common/Names.h"

namespace {

struct Point {
    char32_t code;
    bool text;  // refused by the text rule
    bool name;  // refused by the name rule
};

// The first and last point of each range the rules refuse by their own
// tables, and the points just outside, wherever they show: a range cut short
// or run over by one fails here. A point just outside may be refused all the
// same, for its category.
constexpr Point kPoints[] = {
    // Control characters but the tab, and DEL with the C1 controls.
    {0x0000, true, true},
    {0x0008, true, true},
    {0x0009, false, false},
    {0x000A, true, true},
    {0x001F, true, true},
    {0x0020, false, false},
    {0x007E, false, false},
    {0x007F, true, true},
    {0x009F, true, true},
    {0x00A0, false, false},
    // The default-ignorable code points, range by range.
    {0x00AC, false, false},
    {0x00AD, true, true},
    {0x00AE, false, false},
    {0x034E, false, false},
    {0x034F, false, true},
    {0x0350, false, false},
    {0x061B, false, false},
    {0x061C, true, true},
    {0x061D, false, false},
    {0x115E, false, false},
    {0x115F, false, true},
    {0x1160, false, true},
    {0x1161, false, false},
    {0x17B3, false, false},
    {0x17B4, false, true},
    {0x17B5, false, true},
    {0x17B6, false, false},
    {0x180A, false, false},
    {0x180B, false, true},
    {0x180E, true, true},
    {0x180F, false, true},
    {0x1810, false, false},
    {0x200A, false, false},
    {0x200B, true, true},
    {0x200F, true, true},
    {0x2010, false, false},
    {0x2029, true, true},  // a paragraph separator
    {0x202A, true, true},
    {0x202E, true, true},
    {0x202F, false, false},
    {0x205F, false, false},
    {0x2060, true, true},
    {0x2065, false, true},
    {0x206F, true, true},
    {0x2070, false, false},
    {0x3163, false, false},
    {0x3164, false, true},
    {0x3165, false, false},
    {0xFDFF, false, false},
    {0xFE00, false, true},
    {0xFE0F, false, true},
    {0xFE10, false, false},
    {0xFEFE, false, false},
    {0xFEFF, true, true},
    {0xFF00, false, false},
    {0xFF9F, false, false},
    {0xFFA0, false, true},
    {0xFFA1, false, false},
    {0xFFEF, false, false},
    {0xFFF0, false, true},
    {0xFFF8, false, true},
    {0xFFF9, true, true},  // an interlinear annotation anchor
    {0x1BC9F, false, false},
    {0x1BCA0, true, true},
    {0x1BCA3, true, true},
    {0x1BCA4, false, false},
    {0x1D172, false, false},
    {0x1D173, true, true},
    {0x1D17A, true, true},
    {0x1D17B, false, false},
    {0xDFFFF, false, false},
    {0xE0000, false, true},
    {0xE0001, true, true},
    {0xE0100, false, true},
    {0xE0FFF, false, true},
    {0xE1000, false, false},
    // The blank fillers.
    {0x27FF, false, false},
    {0x2800, false, true},
    {0x2801, false, false},
    {0x1D158, false, false},
    {0x1D159, false, true},
    {0x1D15A, false, false},
};

TEST(Names, EachRangeOfRefusedCharactersEndsWhereItShould) {
    for (const Point& p : kPoints) {
        SCOPED_TRACE(character_code(p.code).toStdString());
        // Between letters, as a name holds it, and named by its code point,
        // a pair of surrogates as one. (QString::fromUcs4 would drop U+FEFF
        // as a byte-order mark.)
        QString text = QStringLiteral("Ann");
        if (QChar::requiresSurrogates(p.code)) {
            text += QChar(QChar::highSurrogate(p.code));
            text += QChar(QChar::lowSurrogate(p.code));
        } else {
            text += QChar(char16_t(p.code));
        }
        text += QStringLiteral("Lee");
        const std::optional<char32_t> refused = p.code;
        EXPECT_EQ(unwanted_character(text), p.text ? refused : std::nullopt);
        EXPECT_EQ(unwanted_name_character(text), p.name ? refused : std::nullopt);
    }
    // Which refused characters the messages call control characters: the
    // ends of the two ranges, and the tab, which the rules let through.
    const std::pair<char32_t, bool> controls[] = {
        {0x0000, true},  {0x0008, true},  {0x0009, false}, {0x000A, true}, {0x001F, true},
        {0x0020, false}, {0x007E, false}, {0x007F, true},  {0x009F, true}, {0x00A0, false},
    };
    for (const auto& [code, control] : controls) {
        SCOPED_TRACE(character_code(code).toStdString());
        EXPECT_EQ(is_control_character(code), control);
    }
}

}  // namespace
