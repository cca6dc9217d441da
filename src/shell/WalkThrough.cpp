/*
 * Lists the steps of the about box's walk-through and opens their screens in turn. Each step takes
 * its factory from its own maker or else from its menu entry's screen. A step that has a
 * handed-over test is skipped while that test fails, and every screen that is made goes to the
 * opener service. Only the split screen is built here, from the program-wide state.
 */
#include "shell/WalkThrough.h"

#include "common/Dates.h"
#include "common/ProgramState.h"
#include "screenkit/Screen.h"
#include "targetsplits/frmlogsplits.h"
#include "trainingdiary/FrmDeleteDiary.h"

namespace {

// A swim counts as handed over only when it has a positive logged total and a logged date. If
// either is missing, the split screen stays out of the walk.
bool swimHandedOver(const ProgramState& state) {
    return state.logged_total > 0 && !state.logged_date.isEmpty();
}

// The split screen on the swim the program-wide values hold.
std::unique_ptr<Screen> splitScreen(AppContext& app, QWidget* parent) {
    const ProgramState& state = app.state;
    // The hand-over is filled wholly from the program-wide state: the total is widened to qint64,
    // and the date is read from the logged date text.
    LogSplitsHandOver swim;
    swim.swimmer = state.current_swimmer;
    swim.stroke = state.current_stroke;
    swim.distance = state.current_distance;
    swim.course = state.current_course;
    swim.total = qint64(state.logged_total);
    swim.swimtime = state.logged_swimtime;
    swim.date = date_from_iso(state.logged_date);
    return std::make_unique<frmlogsplits>(app, parent, swim);
}

}  // namespace

ScreenFactory WalkThroughStep::factory() const {
    // An explicit maker wins over the entry. With neither, or with an entry whose screen is null,
    // the factory is null, and walk_through_screens passes the step over.
    if (make) return make;
    return entry ? entry_screen(entry) : nullptr;
}

// A screen of the main window's menus is opened by its entry's factory, so it
// joins the walk as soon as its entry has its screen.
const std::vector<WalkThroughStep>& walk_through_steps() {
    // The list is built once, on the first call, and kept for the life of the program. Its order
    // is the order in which the screens open, and each step without an entry carries its own
    // factory.
    static const std::vector<WalkThroughStep> steps = {
        {"FrmCreateSwimmer", "mnucreateswimmer"},
        {"frmChangepicture", "mnupicturechange"},
        {"FrmDeleteSwimmers", "mnudeleteswimmer"},
        {"FrmSwimmers", "mnushowswimmers"},
        {"frmlogtimes", "mnurecordtimes"},
        {"FrmShowtimes", "mnushowtimes"},
        {"Frmcomparetimes", "mnucompareswimtimes"},
        {"frmlogsplits", nullptr, splitScreen, swimHandedOver},
        {"Frmgraphtimes", "mnutrends"},
        {"FrmDeletetimes", "mnudeleteswimtimes"},
        {"frmexport", "mnusend"},
        {"FrmExportalltimes", "mnuexportalltimes"},
        {"Frmimport", "mnuimport"},
        {"FrmTargetTimes", "mnusettargets"},
        {"frmShowTargets", "mnushowtargets"},
        {"frmimporttargettimes", "mnuimporttargets"},
        {"FrmTargetSplits", "mnuTargetsplits"},
        {"Frmshowtargetsplits", "mnushowtargetsplits"},
        {"Frmshowsplits", "mnushowsplits"},
        {"Frmdeletesplits", "mnudeletesplits"},
        {"Frmlogdistance", "mnulogdistance"},
        {"frmshowdistances", "mnushowdistances"},
        {"FrmAllswims", "mnushowalldistances"},
        {"FrmDeleteDiary", nullptr, screen_factory<FrmDeleteDiary>},
        {"FrmExportSessions", "mnuexporttrain"},
        {"FrmShowSessionDetail", "mnuspecificsession"},
        {"Frmweeklydistance", "mnuweekly"},
        {"frmeditdeletetraining", "mnueditdeletetraining"},
        {"Frmprintouts", "mnuprintouts"},
        {"frmmaintaincontrol", "mnumaintcontrol"},
        {"Frmdatabase", "mnudatabase"},
        {"Frmweb", "mnuweb"},
        {"Frmmaintainpersonaldata", "mnumainpersdata"},
        {"Frmgraphpdata", "mnugraphpdata"},
        {"frmtri", "mnumaintlong"},
        {"frmtrianalysis", "mnulonganalysis"},
    };
    return steps;
}

void walk_through_screens(AppContext& app, QWidget* parent) {
    for (const WalkThroughStep& step : walk_through_steps()) {
        const ScreenFactory make = step.factory();
        // The factory is checked before the handed-over test, so a screen the program lacks is
        // passed over without looking at the state.
        if (!make) continue;
        if (step.handedOver && !step.handedOver(app.state)) continue;
        // Each screen is a fresh one held only for this pass of the loop. It is destroyed when the
        // unique_ptr leaves scope, after open returns.
        std::unique_ptr<Screen> screen = make(app, parent);
        app.services->opener->open(*screen);
    }
}
