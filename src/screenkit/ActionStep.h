#pragma once

class QMetaMethod;
class QObject;

// The step every action of a screen takes first (connect_guarded runs it): no
// way of acting (a click, Return, a button's Alt key, a screen reader's or a
// switch's press, a menu, a toolbar button, a shortcut, a call of click())
// reads a date the user did not see.

// Whether `signal` is one by which the user acts: a button clicked or
// toggled, a menu entry, toolbar button or shortcut triggered or activated, a
// list's row or item activated, clicked or double-clicked, and the signals by
// which the kit's widgets pass such a choice on (a course chosen, an event
// picked, a time chosen, a graph asked for). A signal that tells of a value
// changed (a date, a text, an index) is none: a date box's own signals never
// take the step.
bool is_action_signal(const QMetaMethod& signal);

// Reads, before an action of `context`'s window, every date box of the window
// that holds a text the user typed or pasted and has not left yet, as leaving
// the box does. Returns whether each box holds the date it shows; when one
// does not, its refusal has been told, the box keeps its text, selected, with
// the focus, and the action must not run.
bool dates_read_before_action(QObject* context);
