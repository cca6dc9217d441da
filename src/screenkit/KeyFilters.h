#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "common/InputFilters.h"

class QDateTimeEdit;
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

// A date box is one Tab stop: Tab and Shift+Tab leave it from any of its
// sections (day, month, year), and Left and Right move between them, selecting
// the part they reach as Tab into the box selects its first, so that typed
// digits (or a month's name) replace it; a click selects the part under it in
// the same way. It takes a date as people type it, with or without
// separators: a part that is full moves on by itself, a separator typed right
// after that move is not a second one, and a separator after a part not yet
// full moves on (en_US 7/9/2001). A year typed with fewer digits than the box
// shows becomes the full year (full_year, counted from `today`, the system's
// date when none is given) as the user leaves the year part by any way, so a
// leave check, Save and a button's Alt key all see it; a year outside the
// box's range gives its nearest date. A 29 February typed before its year is
// kept once a leap year is typed. Called again, it only takes the new `today`.
void one_tab_stop(QDateTimeEdit* box, std::function<QDate()> today = {});
// The same for every date box of a screen; and every list or table of the
// screen is one Tab stop too: Tab leaves it from any row (the arrows move
// within it), rather than stepping through its cells.
void one_tab_stop_in(QWidget* screen, const std::function<QDate()>& today = {});

// How many years after this one a year typed short may lie.
inline constexpr int kYearsAhead = 10;
// The year a date box takes for a year typed with `digits` digits (1 to 3)
// that read as the number `typed`, in `thisYear`: one or two digits are a
// year of the hundred that end kYearsAhead years after this one (in 2026:
// 98 is 1998, 7 and 07 are 2007, 36 is 2036 and 37 is 1937); three digits the
// latest year that ends in them no later than that (998 is 1998).
int full_year(int typed, int digits, int thisYear);

// A date form with its year written in four digits, the rest as it is: the
// locale's short form "M/d/yy" becomes "M/d/yyyy", "dd.MM.yy" "dd.MM.yyyy".
// Quoted text is kept.
QString four_digit_year_form(const QString& form);
// A date box shows and takes its year in four digits (its form widened by
// four_digit_year_form), so that a year typed in full is kept as typed: under a
// locale whose short form has a two-digit year, 1998 stays 1998 and 2098 shows
// as 2098. Lists and print-outs keep the locale's short form.
void show_four_digit_years(QDateTimeEdit* box);
// The same for every date box of a screen; a screen does it as it shows,
// before its layout is made, so that each box is sized for its longer dates.
void show_four_digit_years_in(QWidget* screen);
