#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Names the program compares "without regard to case" (swimmers, templates)
// are the same when they differ only in the case of any letter, accented or
// not ("Élan" and "élan"), and however their accents were composed. The
// database's own case-blind comparison folds plain ASCII letters only, so such
// comparisons are made here.
QString folded_name(const QString& name);
bool same_name(const QString& a, const QString& b);

// A name folded further, for names from outside files, which must not pass
// for another swimmer by looking alike: blanks trimmed and each run made one,
// the Unicode compatibility form (a full-width "Ａ" is "A", a no-break space a
// blank, a ligature its letters), and case folded. Two names that fold alike
// name one swimmer.
QString look_alike_name(const QString& name);

// Two rules keep out of a text the characters that change what it is while
// showing nothing, or move it about. Both allow the tab, which the callers
// treat as they need, and spaces (the no-break space, the ideographic space):
// they show, and the look-alike comparison takes them for blanks.
//
// The text rule, for every line of a file from outside and every value but a
// name that a time file carries (a memo, a pool, an event, a club): no control
// character (C0 but the tab, DEL and C1), no line or paragraph separator and
// no format character (direction marks and overrides, zero-width spaces and
// joiners, the soft hyphen, the byte-order mark, the tags above U+FFFF). The
// other characters that show nothing pass: the variation selector of the
// emoji "❤️" (U+2764 U+FE0F), as phone keyboards type it, belongs in a memo.
// The first character the rule refuses, if any.
std::optional<char32_t> unwanted_character(QStringView text);
// The name rule, for a swimmer's names wherever they come from (Create
// Swimmer, the fields of a time file that name someone), which must never pass
// for another's: the text rule, and besides it every other default-ignorable
// code point (variation selectors, the combining grapheme joiner, the Hangul
// fillers, the Khmer inherent vowels) and the characters that show as a blank
// without being a space (the blank Braille pattern U+2800), so that two names
// that look alike are alike. The first character the rule refuses, if any.
std::optional<char32_t> unwanted_name_character(QStringView name);
// Whether an unwanted character is a control character rather than an
// invisible one.
bool is_control_character(char32_t c);
// A character as the messages name it: "U+200B", "U+E0001".
QString character_code(char32_t c);
// An unwanted character (or the tab) as a refusal names it: "a control
// character (U+0009)", "an invisible character (U+200B)".
QString unwanted_character_text(char32_t c);

inline const QString kSelectSwimmer = QStringLiteral("You must select a swimmer.");

// Whether a swimmer box's text names one of the listed (the user's own)
// swimmers; its initial text "Swimmer" and an empty box do not.
bool is_listed_swimmer(const QString& swimmer, const QStringList& listed);
