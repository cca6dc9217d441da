#include "swimtimes/OpenLogTimes.h"

#include "screenkit/HandOver.h"
#include "swimtimes/frmlogtimes.h"

int open_logtimes(AppContext& app, QWidget* parent, const LogTimeHandOver& handOver) {
    ProgramState& state = app.state;
    // An empty field of the event leaves the current one as it is; the screen
    // is handed the event it stands for.
    LogTimeHandOver given = handOver;
    const std::pair<QString*, QString*> fields[] = {
        {&given.swimmer, &state.current_swimmer},
        {&given.stroke, &state.current_stroke},
        {&given.distance, &state.current_distance},
        {&given.course, &state.current_course},
    };
    for (const auto& [field, current] : fields) {
        if (field->isEmpty()) {
            *field = *current;
        } else {
            *current = *field;
        }
    }
    state.fast_log = given.fastLog ? 1 : 0;
    state.edit_time_key = given.editTimeKey;
    frmlogtimes screen(app, parent, given);
    return open_handed_over(app, screen);
}
