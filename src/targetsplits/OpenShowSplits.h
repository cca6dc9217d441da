#pragma once

#include <QString>

class QWidget;
struct AppContext;

// How another screen opens the split display (Frmshowsplits) on one event.
struct ShowSplitsHandOver {
    QString swimmer;
    QString stroke;
    QString distance;  // digits, "200"
};

// Opens the split display on that event and returns once it has closed. The
// caller's row_counter is kept (the display counts its own rows in it). Returns
// the swimmer chosen last on the display (current_swimmer).
QString open_showsplits(AppContext& app, QWidget* parent, const ShowSplitsHandOver& event);
