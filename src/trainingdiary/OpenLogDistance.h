#pragma once

#include <QtGlobal>

class QWidget;
struct AppContext;

// How another screen opens the training-session screen (Frmlogdistance):
// `editSessionKey` is the `diary` "Auto-count" to amend, 0 for a new session.
// Returns the screen's result once it has closed; the one-shot values are back
// at rest by then.
int open_logdistance(AppContext& app, QWidget* parent, qint32 editSessionKey = 0);
