#pragma once

#include "common/InputFilters.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Binds a filter to a line edit, text edit or list: typed printable characters
// are dropped as the rule says, and text the user brings another way (a paste,
// a drop) is cleaned by the same rule. Keys that are not characters (Tab,
// Escape, Return, the arrows, Home, End, Delete, Backspace, F1) always pass,
// except Return in a box of several lines that takes no Enter. Text the
// program sets itself is never changed, and shortcuts such as copy and paste
// still work.
void install_key_filter(QWidget* box, KeyFilter filter);

// At most `limit` characters may be typed into the box; text the program writes
// there is not cut.
void limit_typing(QLineEdit* box, int limit);
// The same for every box of a form that carries the property "typingLimit".
void limit_typing_in(QWidget* screen);

// A plain-text box holds at most `length` characters, however they arrive
// (typed, pasted, dropped or set by the program): the rest is cut, and the
// cursor stands at the end.
void limit_length(QPlainTextEdit* box, int length);
