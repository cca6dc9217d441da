#pragma once

struct AppContext;

// How the graphs of other subsystems print the weekly or monthly
// training-distance screen: a fresh screen is loaded without being shown (for
// current_swimmer, else the default swimmer, and the current week or month),
// its picture printed in landscape after the printer dialog, and the screen
// destroyed. Nothing is shown, no message box included. Returns whether it was
// printed: false for a cancelled printer dialog or any failure, which the
// calling screen reports.
bool print_weekly_training_distances(AppContext& app);
bool print_monthly_training_distances(AppContext& app);
