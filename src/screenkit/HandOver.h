#pragma once

class Screen;
struct AppContext;
struct ProgramState;

// Screens hand values to the screen they open through ProgramState. The
// one-shot fields (fast_log, edit_time_key, edit_session_key and the logged_*
// swim) mean something only while that screen is open; they go back to rest
// here, in one place.
void clear_hand_over(ProgramState& state);

// Opens `screen` through the screen opener and, once it has closed, clears the
// one-shot hand-over fields. Returns the screen's result (QDialog::result()).
int open_handed_over(AppContext& app, Screen& screen);
