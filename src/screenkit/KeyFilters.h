#pragma once

#include "common/InputFilters.h"

class QWidget;

// Binds a filter to a line edit, text edit or list: typed characters are
// dropped as the rule says, and text that arrives another way (a paste, a drop)
// is cleaned by the same rule. Shortcuts such as copy and paste still work.
void install_key_filter(QWidget* box, KeyFilter filter);
