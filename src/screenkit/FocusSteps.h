#pragma once

#include <initializer_list>

class QAbstractItemView;
class QWidget;

// Where the focus goes after a step, so that the user's next key works on what
// comes next and never on a button by accident.

// After a listing: the list, with its first row current and selected (unless a
// row already is), so that the arrows read it at once and Return presses no
// button. The first row is the first that shows anything: a list may keep
// empty rows under its heading or between groups. Where a button acts on the
// selected row, `pick` CurrentOnly leaves the row unselected, so that the
// button waits for the user's own pick. A list that is empty, disabled or
// hidden hands the focus to `otherwise`, the control the user fills it from.
enum class RowPick { Select, CurrentOnly };
void focus_list(QAbstractItemView* list, QWidget* otherwise, RowPick pick = RowPick::Select);

// The focus goes to the first of `controls` that can take it: shown and
// enabled. Nothing changes when none can.
void focus_first_able(std::initializer_list<QWidget*> controls);
