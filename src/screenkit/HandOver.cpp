/*
 * Resets ProgramState's one-shot hand-over fields to zero or empty, and opens a screen, resetting
 * them once it closes.
 */
#include "screenkit/HandOver.h"

#include "screenkit/AppContext.h"
#include "screenkit/Screen.h"

void clear_hand_over(ProgramState& state) {
    state.fast_log = 0;
    state.edit_time_key = 0;
    state.edit_session_key = 0;
    state.logged_total = 0;
    state.logged_swimtime.clear();
    state.logged_date.clear();
}

int open_handed_over(AppContext& app, Screen& screen) {
    app.services->opener->open(screen);
    // Cleared only after open returns, so the fields stay set while the screen runs.
    clear_hand_over(app.state);
    return screen.result();
}
