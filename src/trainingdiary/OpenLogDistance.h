#pragma once

#include <QtGlobal>

class QWidget;
struct AppContext;

// How another screen opens the training-session screen (Frmlogdistance):
// `editSessionKey` is the `diary` "Auto-count" to amend, 0 for a new session.
// It writes the one-shot edit_session_key, which is back at rest once the
// screen has closed. Returns the screen's result.
int open_logdistance(AppContext& app, QWidget* parent, qint32 editSessionKey = 0);
