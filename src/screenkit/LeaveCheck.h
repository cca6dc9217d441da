#pragma once

#include <functional>

class QWidget;

// A box whose entry is checked as the user leaves it: when the check fails, the
// mouse click that took the focus away ends there. The clicked button is not
// pressed and its action does not run, whatever the message box did meanwhile
// (the real one is modal; a test's returns at once). Leaving by the keyboard is
// not affected. Either way, once the focus is back in the box, assistive
// technology is told so last, after Qt's notice of the control the focus was
// leaving for.

// Notes, from now on, how `box` loses the focus.
void watch_leaving(QWidget* box);

// Called when the check of `box` has failed as it was left: when a mouse press
// took the focus, that press and its release go nowhere.
void end_click_leaving(QWidget* box);

// Runs `check` as `box` loses the focus to another control of its window (not
// when another window or a popup takes it), before the box itself handles the
// focus-out. A check that refuses returns false, having told the user and put
// the focus back; the click that moved the focus then ends there, as with
// end_click_leaving. While one such check runs, no other starts. The screen
// runs the same check again at its action.
void check_when_leaving(QWidget* box, std::function<bool()> check);
