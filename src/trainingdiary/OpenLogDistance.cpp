/*
 * Writes edit_session_key before building Frmlogdistance with the same key, then opens the screen
 * modally and returns its result.
 */
#include "trainingdiary/OpenLogDistance.h"

#include "screenkit/HandOver.h"
#include "trainingdiary/Frmlogdistance.h"

int open_logdistance(AppContext& app, QWidget* parent, qint32 editSessionKey) {
    app.state.edit_session_key = editSessionKey;
    Frmlogdistance screen(app, parent, editSessionKey);
    return open_handed_over(app, screen);
}
