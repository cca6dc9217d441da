#pragma once

#include <vector>

#include "shell/FrmMainDispatch.h"

struct ProgramState;

// The about box's walk-through: every screen of the program, one after another,
// in this fixed order.
struct WalkThroughStep {
    const char* screen;  // the screen's name
    // The main-window entry that opens the screen, or null when none does.
    const char* entry = nullptr;
    // The screen's own factory, for a screen that no entry opens.
    ScreenFactory make = nullptr;
    // Whether the values handed to the screen are set; null when it needs none.
    bool (*handedOver)(const ProgramState&) = nullptr;

    // The screen's factory; null while the program does not have the screen.
    ScreenFactory factory() const;
};

const std::vector<WalkThroughStep>& walk_through_steps();

// Opens the screens of the walk-through, each a fresh one owned by `parent`,
// each as soon as the one before has closed. Each opens as its menu entry opens
// it, with the program-wide values as they are, but with no sound; a screen
// the program does not have, or whose handed values are not set (the split
// screen without a swim), is passed over. Nothing on the main window is
// refreshed.
void walk_through_screens(AppContext& app, QWidget* parent);
