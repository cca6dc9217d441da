#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QComboBox;
class QLabel;
class QStatusBar;
class QWidget;
struct AppContext;

// Gives a new control its name (its object name, which tests find it by) and
// hands it back.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// One box of the three-box time entry (minutes, seconds or hundredths): two
// digits at most, so the value checked is the value stored, and digits only.
class QLineEdit;
QLineEdit* make_time_box(QWidget* parent, const char* name, const QString& toolTip,
                         const QString& text = {});

// Gives `widget` a tool tip that shows `text` as it is, never as markup (a
// stored name such as "<b>Eve</b>" shows its brackets), and the same text as
// its accessible description. An empty text takes the tool tip away.
void set_plain_tool_tip(QWidget* widget, const QString& text);

// A screen's status bar: a QStatusBar named `name` whose first panel is a label
// named `name` + "Panel1", which carries the hint and the result of the last
// action.
QLabel* add_status_bar(QWidget* screen, const QString& name, QStatusBar** bar = nullptr);

// Marks the button the user should press next: a green face (and bold text, so
// it is clear without colour), or the normal face again. The button's dynamic
// property "nextStep" says which, for tests.
void set_next_step(QAbstractButton* button, bool due);
bool is_next_step(const QAbstractButton* button);

// Leaves no option of an exclusive group checked: radio buttons that are
// auto-exclusive or members of an exclusive button group, which a user (and
// setChecked(false) alone) cannot uncheck. The group stays exclusive.
void clear_options(const QList<QAbstractButton*>& options);

// Fills a data screen's swimmer list: the user's own swimmers sorted by name
// (or every swimmer, for the screens that show anyone's data), with
// current_swimmer selected when it is listed, else the default swimmer of the
// settings when that one is listed; otherwise nothing is selected and the list
// waits for a pick. The list is pick-only, and a pick sets current_swimmer.
enum class SwimmerList { OwnSwimmers, EverySwimmer };
void pop_swim_combo(AppContext& app, QComboBox* list, SwimmerList which = SwimmerList::OwnSwimmers);

// A swimmer list that waits for a pick shows "Swimmer", and says so to
// assistive technology beside the caption of its label.
void set_swimmer_placeholder(QComboBox* list);

// The swimmers a swimmer list offers, and whether its text names one of them
// (its placeholder "Swimmer" and an empty list do not).
QStringList listed_swimmers(const QComboBox* list);
bool picks_listed_swimmer(const QComboBox* list);

// The caption of a log screen's mode: "Create mode", or "Edit mode" while a
// stored entry is open to be amended or deleted.
QString mode_caption(bool editing);
