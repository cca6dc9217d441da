#include "targetsplits/OpenLogSplits.h"

#include "common/Dates.h"
#include "screenkit/HandOver.h"
#include "targetsplits/frmlogsplits.h"

int open_logsplits(AppContext& app, QWidget* parent, const LogSplitsHandOver& swim) {
    ProgramState& state = app.state;
    state.current_swimmer = swim.swimmer;
    state.current_stroke = swim.stroke;
    state.current_distance = swim.distance;
    if (!swim.course.isEmpty()) state.current_course = swim.course;
    state.logged_total = float(swim.total);
    state.logged_swimtime = swim.swimtime;
    state.logged_date = iso_date(swim.date);
    frmlogsplits screen(app, parent);
    return open_handed_over(app, screen);
}
