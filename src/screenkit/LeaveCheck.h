#pragma once

class QWidget;

// A box whose entry is checked as the user leaves it: when the check fails, the
// mouse click that took the focus away ends there. The clicked button is not
// pressed and its action does not run, whatever the message box did meanwhile
// (the real one is modal; a test's returns at once). Leaving by the keyboard is
// not affected.

// Notes, from now on, how `box` loses the focus.
void watch_leaving(QWidget* box);

// Called when the check of `box` has failed as it was left: when a mouse press
// took the focus, that press and its release go nowhere.
void end_click_leaving(QWidget* box);
