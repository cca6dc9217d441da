#pragma once

#include <QString>

// The shared key filters of text boxes and pick-only lists. Each rule takes a
// typed character's code and gives back the character the box takes for it
// (mostly the same), or 0 when the key is dropped.
constexpr int kBackspaceKey = 8;
constexpr int kEnterKey = 13;

// Digits and Backspace only.
int digit_key_filter(int key);
// Digits, Backspace and one point: a point only while `text` holds none.
// Under a locale whose decimal separator is not the point (the comma of
// de_DE), that separator is taken as the point: the box, the stored value and
// files keep the point. Elsewhere a comma is dropped.
int decimal_key_filter(const QString& text, int key);
// Everything but a comma (for text that goes into comma-separated files).
int comma_key_filter(int key);
// Everything but a comma and Enter.
int comma_enter_key_filter(int key);
// Nothing at all (pick-only lists).
int swallow_key(int key);

enum class KeyFilter { Digit, Decimal, Comma, CommaEnter, Swallow };

// The same rule applied to a whole text, as it would be typed character by
// character (what a paste or a drop is cleaned to).
QString apply_key_filter(KeyFilter filter, const QString& text);

// The rule of `filter` for one typed character's code, with `text` the box's
// text before it.
int filter_key(KeyFilter filter, const QString& text, int key);
