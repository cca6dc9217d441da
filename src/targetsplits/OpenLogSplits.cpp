/*
 * Opens frmlogsplits on one swim. The swim is first written to the current_ and logged_ program
 * state, then the screen is built on the completed hand-over and run by open_handed_over, whose
 * result is returned.
 */
#include "targetsplits/OpenLogSplits.h"

#include "common/Dates.h"
#include "screenkit/HandOver.h"
#include "targetsplits/frmlogsplits.h"

int open_logsplits(AppContext& app, QWidget* parent, const LogSplitsHandOver& swim) {
    ProgramState& state = app.state;
    LogSplitsHandOver given = swim;
    // An empty course takes the current one, so the screen and current_course get the same code.
    if (given.course.isEmpty()) given.course = state.current_course;
    state.current_swimmer = given.swimmer;
    state.current_stroke = given.stroke;
    state.current_distance = given.distance;
    state.current_course = given.course;
    state.logged_total = float(given.total);
    state.logged_swimtime = given.swimtime;
    state.logged_date = iso_date(given.date);
    frmlogsplits screen(app, parent, given);
    return open_handed_over(app, screen);
}
