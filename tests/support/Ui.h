#pragma once

// Helpers that drive a screen the way a user does: find a control by its object
// name, click it, type into it, pick from a list. A control that is missing,
// hidden or disabled where the user could not use it throws, so the test fails
// with the control's name.

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace ui {

class ControlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T = QWidget>
T* find(QObject* root, const QString& name) {
    T* control = root->findChild<T*>(name);
    if (!control) {
        throw ControlError("no control named " + name.toStdString() + " of the expected kind");
    }
    return control;
}

template <typename T = QWidget>
bool has(QObject* root, const QString& name) {
    return root->findChild<T*>(name) != nullptr;
}

// Clicks a button, option button or check box; it must be visible and enabled.
void click(QObject* root, const QString& name);

// Clicks into a line edit (its window made active), empties it and types text
// as keys to the focused box, so the box's key filter applies, then leaves it
// with Tab: the box's checks run as the focus moves on. A box on a window that
// is not shown cannot be typed into.
void type(QObject* root, const QString& name, const QString& text);

// Reaches a date box as Tab does and types the digits of `date` over it as
// keys, in the box's own display form (each part written in full, as
// "dd/MM/yyyy"), then leaves it with Tab.
void typeDate(QObject* root, const QString& name, const QDate& date);

// Clicks one part (day, month or year) of a date box as the user does: a
// press and release in the middle of that part as the box draws it now. The
// click moves the focus, so a box left by it runs its checks first.
void clickDatePart(QDateTimeEdit* box, QDateTimeEdit::Section part);

// Reaches a date box as the user does, with Tab (`part` NoSection: as Tab
// reaches it) or with a click on `part`, and types `keys` to the focused box
// as ui::keys does. The focus stays in the box.
void typeIntoDate(QDateTimeEdit* box, QDateTimeEdit::Section part, const QString& keys);

// Types a script to whichever control has the focus, as the keyboard gives
// it: each character as its key, and in braces a key by its name ({Tab},
// {Backtab}, {Backspace}, {Delete}, {Home}, {End}, {Left}, {Right}, {Up},
// {Down}, {Return}), a shortcut ({Ctrl+A}, {Alt+S}), or {Paste=text}: text put
// on the clipboard and pasted with Ctrl+V. Text comes into the focused control
// the other ways too: {MenuPaste=text}, put on the clipboard and pasted with
// Paste of the control's menu (opened by the keyboard, Paste chosen by its
// key); {MiddlePaste=text}, the system's selection pasted into a date box by a
// middle-click where its cursor stands; {Drop=text}, dropped on the control
// (ui::dropText); {InputMethod=text}, committed by an input method.
void keys(const QString& script);

// Clicks into a box, replaces its text by pasting `text` with Ctrl+V (past the
// key filter, as a paste goes), then leaves it with Tab.
void setText(QObject* root, const QString& name, const QString& text);

// Picks an item of a list by its text as the user does: a click opens the
// list (Alt+Down on an editable one), the item is highlighted and taken with
// Return. The click moves the focus, so the box left runs its checks first.
void pick(QObject* root, const QString& name, const QString& itemText);

// The text a control shows: label, line edit, button, combo box, plain text.
QString text(QObject* root, const QString& name);

bool isEnabled(QObject* root, const QString& name);
bool isVisible(QObject* root, const QString& name);

// The items of a combo box.
QStringList items(QObject* root, const QString& name);

}  // namespace ui

class QAbstractItemView;

namespace ui {

// Grids and lists shown as item views (a table widget or a model in a view).
// The text of one cell.
QString cell(QAbstractItemView* view, int row, int column);
// The texts of one row, every column.
QStringList rowTexts(QAbstractItemView* view, int row);
// Every row from `firstRow` on, each row's texts joined with " | ".
QStringList tableTexts(QAbstractItemView* view, int firstRow = 0);
// Clicks a cell as the user does (selects it and emits clicked).
void clickCell(QAbstractItemView* view, int row, int column);

}  // namespace ui

namespace ui {

// The controls of `screen` a user reaches that assistive technology hears by
// no name or a wrong one, as Qt's accessibility layer reports the name (an
// accessible name, or the text of the label whose buddy the control is).
// Reached are the visible controls that take the focus (boxes, list boxes,
// buttons, text panes), the tables and lists, the charts and the value labels
// (framed text labels, named by their caption rather than by the value they
// show). Listed are a control with no name; a name with stray blanks (leading,
// trailing or doubled); a name that does not say the caption the user reads
// now (a button's own text, else the text of its buddy label; spacing, case
// and a closing colon aside, the name must hold it); a control heard by the
// value it shows rather than by a caption (a list box as Qt names it on
// Linux); and a box or list that shows only a placeholder that is neither its
// name nor its description. Each entry reads "objectName (ClassName)", with
// what is wrong when the name is not simply missing.
QStringList unnamedControls(QWidget* screen);

}  // namespace ui

namespace ui {

// The labels of `screen` whose shown text assistive technology does not read
// first: a visible label showing text (a value label showing a figure, a date
// or a name, whatever its frame) whose accessible name is not that text, one
// showing nothing (no text, no picture) that is heard by a name, and a
// value label (a label whose accessible name is a caption other than its text)
// whose caption is neither within its description nor the name of a label
// related to it as its label. Each entry reads "objectName (ClassName) shows
// TEXT" and what is heard.
QStringList unreadValues(QWidget* screen);

// The value labels of `screen` (visible text labels whose accessible name is a
// caption other than their text) whose name does not follow their value:
// each is given another text for a moment, and must then be named by it and
// have told assistive technology of that name. Each entry reads
// "objectName (ClassName)" and what was heard.
QStringList untoldValueChanges(QWidget* screen);

// The visible group boxes of `screen` that assistive technology hears by
// another caption than their own: a frame is heard by its accessible name if
// it has one, else by its title (mnemonic marks taken out), and an untitled
// frame by nothing. Qt names a frame that sits inside another after the outer
// frame's title. Each entry reads "objectName (ClassName) titled TITLE, heard
// as NAME".
QStringList misheardFrames(QWidget* screen);

}  // namespace ui

namespace ui {

// The pick-only lists of `screen` a user reaches whose item or caption a
// screen reader does not hear as the user sees them. A screen reader takes
// the item a list shows from the list's text and its caption from its label
// (the first label relation), else from its name. Listed are a list without a
// text; a text other than the item it shows (empty while it shows none); a
// name other than its caption (its accessible name, else the text of its
// shown buddy label); and a label relation that says another caption. Each
// entry reads "objectName (ClassName)" and what is heard.
QStringList unreadListItems(QWidget* screen);

// The pick-only lists of `screen` a user reaches whose change of item a screen
// reader is not told of. Each list of two items or more, from the first, takes
// the focus and a Down key press (Up on its last item), then the opposite
// press back to the item it showed, if it showed one: each change must be
// told as a change of the list's text, from the item it showed to the one it
// shows, its text reading the new item as the news comes. A list that takes
// no focus, or a press that picks nothing, is listed too. Each entry reads
// "objectName (ClassName)" and what happened.
QStringList untoldItemChanges(QWidget* screen);

}  // namespace ui
