#include "common/Names.h"

QString folded_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool same_name(const QString& a, const QString& b) {
    return folded_name(a) == folded_name(b);
}

QString look_alike_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// The code points Unicode marks Default_Ignorable_Code_Point (its derived core
// properties): a program that does not know what to do with one shows nothing
// at all for it, and it marks the unassigned code points among them so ahead
// of their use. The format characters among them are refused by the text rule
// already, by their category; the name rule refuses the rest. Unicode keeps
// this list stable.
constexpr CodeRange kDefaultIgnorable[] = {
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x200B, 0x200F},    // zero-width space, joiners and direction marks
    {0x202A, 0x202E},    // direction embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, isolates
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0xFFF0, 0xFFF8},    // unassigned, kept for more of the same
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical beam and phrase controls
    {0xE0000, 0xE0FFF},  // tags and variation selectors supplement
};

// Characters that are not default-ignorable but show as a blank all the same,
// without being a space: the blank Braille pattern and the null notehead.
constexpr char32_t kBlankFillers[] = {0x2800, 0x1D159};

// Default-ignorable or a blank filler: shows nothing, though it may be no
// format character.
bool showsNothing(char32_t c) {
    for (const CodeRange& range : kDefaultIgnorable) {
        if (c < range.first) break;
        if (c <= range.last) return true;
    }
    for (const char32_t filler : kBlankFillers) {
        if (c == filler) return true;
    }
    return false;
}

enum class Rule { Text, Name };

std::optional<char32_t> firstUnwanted(QStringView text, Rule rule) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // Plain text passes the cheap test alone.
        if (c >= 0x20 && c < 0x7F) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (is_control_character(c)) return c;
        if (rule == Rule::Name && showsNothing(c)) return c;
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Format || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph) {
            return c;
        }
    }
    return std::nullopt;
}

}  // namespace

bool is_control_character(char32_t c) {
    return (c < 0x20 && c != U'\t') || (c >= 0x7F && c < 0xA0);
}

std::optional<char32_t> unwanted_character(QStringView text) {
    return firstUnwanted(text, Rule::Text);
}

std::optional<char32_t> unwanted_name_character(QStringView name) {
    return firstUnwanted(name, Rule::Name);
}

QString character_code(char32_t c) {
    return QStringLiteral("U+") +
           QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString unwanted_character_text(char32_t c) {
    return (c == U'\t' || is_control_character(c) ? QStringLiteral("a control character (%1)")
                                                  : QStringLiteral("an invisible character (%1)"))
        .arg(character_code(c));
}

bool is_listed_swimmer(const QString& swimmer, const QStringList& listed) {
    return !swimmer.isEmpty() && swimmer != QLatin1String("Swimmer") && listed.contains(swimmer);
}
