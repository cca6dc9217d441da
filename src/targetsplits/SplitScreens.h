#pragma once

#include <QString>
#include <functional>

class Database;
class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QWidget;
struct AppContext;

// What the four split screens share.

// The heading label's look: bold, larger, centred.
void style_heading(QLabel* heading);

// The three course options as one group, in the order short, long, yards.
QButtonGroup* course_group(QWidget* owner, QRadioButton* shortCourse, QRadioButton* longCourse,
                           QRadioButton* yards);

// The stroke list: every stored stroke in stored order, the first chosen.
void fill_stroke_list(Database& db, QComboBox* list);

// The distance list of the split screens: the stored distances above 50 (a
// shorter swim has no splits to show), in stored order, the first chosen; each
// entry keeps its number as item data.
void fill_split_distance_list(Database& db, QComboBox* list);

// Runs a handler; a database failure shows the standard database error box
// naming `proc`, and the screen stays usable. Returns whether it finished.
bool guarded(AppContext& app, const QString& proc, const std::function<void()>& handler);

// Return or Enter on a focused push button of the screen clicks it; no button
// is a default, so Return anywhere else starts nothing.
void click_focused_button_on_return(QWidget* screen);

// sounds_off afresh from the settings: 0, then -1 when the settings row turns
// sounds off.
void refresh_sounds_off(AppContext& app);
