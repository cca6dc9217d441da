#pragma once

#include <QString>

#include "common/InputFilters.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Binds a filter to a line edit, text edit or list (an editable list's text
// part, whether the list or that part is given, for the keys the keyboard sends
// the list as for keys sent to the part): typed printable characters
// are dropped as the rule says, or typed as the character the rule takes them
// for (a decimal comma as the point); a pick-only list, KeyFilter::Swallow, is
// never edited: a typed letter or digit picks an entry that starts with it.
// Text the user brings another way (a paste, a drop) is cleaned by the same
// rule. Keys that are not characters (Tab, Escape, Return, the arrows, Home,
// End, Delete, Backspace, F1) always pass, except Return in a box of several
// lines that takes no Enter. Text the program sets itself is never changed,
// and shortcuts such as copy and paste still work.
void install_key_filter(QWidget* box, KeyFilter filter);

// The box holds at most `limit` characters (code points) of what the user
// brings, however it arrives: typed, pasted (Ctrl+V, the context menu) or
// dropped. What comes in past the limit is cut at a whole character, so an
// emoji is never cut in half; text the program writes there is not cut. An
// editable list's text part holds it for the keys the list gets too.
void limit_typing(QLineEdit* box, int limit);
// The same for every line box of a form that carries the property
// "typingLimit", and for every line box with a maximum length of its own
// (which the limit takes over: a box's maximum counts UTF-16 units and cuts
// text the program sets).
void limit_typing_in(QWidget* screen);
// Runs `tell` each time a typed character is refused because `box` already
// holds its limit, so that a screen can say why nothing came.
void tell_when_full(QLineEdit* box, std::function<void()> tell);

// A plain-text box holds at most `length` characters (code points), however
// they arrive (typed, pasted, dropped or set by the program): what the user
// brings past the limit is cut where it came in, at a whole character, and
// text the program sets is cut at its end.
void limit_length(QPlainTextEdit* box, int length);

// Every list or table of the screen is one Tab stop: Tab leaves it from any
// row (the arrows move within it), rather than stepping through its cells.
void one_tab_stop_in(QWidget* screen);
