#pragma once

#include "common/InputFilters.h"

class QWidget;

// Binds a filter to a line edit, text edit or list: typed printable characters
// are dropped as the rule says, and text the user brings another way (a paste,
// a drop) is cleaned by the same rule. Keys that are not characters (Tab,
// Escape, Return, the arrows, Home, End, Delete, Backspace, F1) always pass,
// except Return in a box of several lines that takes no Enter. Text the
// program sets itself is never changed, and shortcuts such as copy and paste
// still work.
void install_key_filter(QWidget* box, KeyFilter filter);
