#include "swimtimes/OpenLogTimes.h"

#include "screenkit/HandOver.h"
#include "swimtimes/frmlogtimes.h"

int open_logtimes(AppContext& app, QWidget* parent, const LogTimeHandOver& handOver) {
    ProgramState& state = app.state;
    if (!handOver.swimmer.isEmpty()) state.current_swimmer = handOver.swimmer;
    if (!handOver.stroke.isEmpty()) state.current_stroke = handOver.stroke;
    if (!handOver.distance.isEmpty()) state.current_distance = handOver.distance;
    if (!handOver.course.isEmpty()) state.current_course = handOver.course;
    state.fast_log = handOver.fastLog ? 1 : 0;
    state.edit_time_key = handOver.editTimeKey;
    frmlogtimes screen(app, parent);
    return open_handed_over(app, screen);
}
