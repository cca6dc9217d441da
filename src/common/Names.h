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

// The characters a name, and any line of a file from outside, may not hold:
// they show nothing, or move the text about, yet change what the text is, so
// that two names that look alike would not be alike. They are the control
// characters (C0 but the tab, DEL and C1) and the invisible ones: line and
// paragraph separators, every format character (direction marks and
// overrides, zero-width characters, the soft hyphen, the tags above U+FFFF),
// every default-ignorable code point (variation selectors, the combining
// grapheme joiner, the Hangul fillers) and the characters that show as a
// blank without being a space (the blank Braille pattern U+2800). Spaces
// (the no-break space, the ideographic space) are allowed: they show, and the
// look-alike comparison takes them for blanks.
// The first such character of the text, if any; the tab is allowed here.
std::optional<char32_t> unwanted_character(QStringView text);
// Whether an unwanted character is a control character rather than an
// invisible one.
bool is_control_character(char32_t c);
// A character as the messages name it: "U+200B", "U+E0001".
QString character_code(char32_t c);

inline const QString kSelectSwimmer = QStringLiteral("You must select a swimmer.");

// Whether a swimmer box's text names one of the listed (the user's own)
// swimmers; its initial text "Swimmer" and an empty box do not.
bool is_listed_swimmer(const QString& swimmer, const QStringList& listed);
