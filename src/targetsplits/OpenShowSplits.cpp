/*
 * Makes the handed-over event current, runs the split display on it, then restores the caller's
 * row_counter.
 */
#include "targetsplits/OpenShowSplits.h"

#include "screenkit/HandOver.h"
#include "targetsplits/Frmshowsplits.h"

QString open_showsplits(AppContext& app, QWidget* parent, const ShowSplitsHandOver& event) {
    ProgramState& s = app.state;
    const qint32 callerRows = s.row_counter;
    s.current_swimmer = event.swimmer;
    s.current_stroke = event.stroke;
    s.current_distance = event.distance;
    {
        // Scoped so the screen is destroyed before row_counter is restored and current_swimmer is
        // returned.
        Frmshowsplits screen(app, parent, event);
        open_handed_over(app, screen);
    }
    s.row_counter = callerRows;
    return s.current_swimmer;
}
