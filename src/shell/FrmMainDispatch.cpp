/*
 * Maps each main-window entry's control name to a factory that builds that entry's screen, and
 * answers lookups by name. The table is a function-local static, so it is built once on first use
 * and then shared by every caller. Its keys are views of string literals, so they stay valid for
 * the program's life. entry_screen is the only lookup, and MenuEntry::make in FrmMainMenu.cpp goes
 * through it, so an entry whose name is missing here reports itself unavailable. A separate
 * factory serves the hidden Command1 button and is not reached through the table.
 */
#include "shell/FrmMainDispatch.h"

#include <QString>
#include <map>

#include "bikerun/Frmbikerunanalysis.h"
#include "bikerun/Frmbikerunanalysisgraph.h"
#include "bikerun/Frmgraphbikerunweek.h"
#include "bikerun/frmbikerun.h"
#include "bikerun/frmbikerunplan.h"
#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmgraphlongdistmon.h"
#include "longdistance/Frmtrianalysisgraph.h"
#include "longdistance/frmtri.h"
#include "longdistance/frmtrianalysis.h"
#include "printouts/Frmprintouts.h"
#include "shell/Frmdatabase.h"
#include "shell/Frmnew.h"
#include "shell/Frmtips.h"
#include "shell/Frmweb.h"
#include "shell/frmAbout.h"
#include "shell/frmmaintaincontrol.h"
#include "swimmerlog/FrmCreateSwimmer.h"
#include "swimmerlog/FrmDeleteSwimmers.h"
#include "swimmerlog/FrmSwimmers.h"
#include "swimmerlog/Frmgraphpdata.h"
#include "swimmerlog/Frmmaintainpersonaldata.h"
#include "swimmerlog/frmChangepicture.h"
#include "swimmerlog/frmcv.h"
#include "swimtimes/FrmDeletetimes.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/Frmcomparecourses.h"
#include "swimtimes/Frmcomparetimes.h"
#include "swimtimes/Frmgraphtimes.h"
#include "swimtimes/frmlogtimes.h"
#include "swimtimes/frmshowsquadtimes.h"
#include "targetsplits/FrmTargetSplits.h"
#include "targetsplits/FrmTargetTimes.h"
#include "targetsplits/Frmdeletesplits.h"
#include "targetsplits/Frmshowsplits.h"
#include "targetsplits/Frmshowtargetsplits.h"
#include "targetsplits/frmShowTargets.h"
#include "timefiles/FrmExportalltimes.h"
#include "timefiles/Frmimport.h"
#include "timefiles/frmexport.h"
#include "timefiles/frmimporttargettimes.h"
#include "trainingdiary/FrmAllswims.h"
#include "trainingdiary/FrmExportSessions.h"
#include "trainingdiary/FrmShowSessionDetail.h"
#include "trainingdiary/Frmlogdistance.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/frmeditdeletetraining.h"
#include "trainingdiary/frmshowdistances.h"

// The screens of the main window's menu entries (and so of their toolbar
// buttons and of the matrix pop-up, which runs "mnushowtimes" and
// "mnurecordtimes", and of the click on the swimmer's picture, which runs
// "mnupicturechange"), by the entry's control name. An entry not listed has no
// screen yet and shows disabled; to enable it, include its screen's header
// above and add its line.
const std::map<std::string_view, ScreenFactory>& entry_screens() {
    // Keys are compared exactly, case included: "Mnushowsquadtimes" with its capital M matches
    // only the menu row spelled the same way, and "mnushowsquadtimes" would find nothing. Each
    // value is screen_factory instantiated for one screen class, which constructs that class with
    // the app context and parent it is given. If a key were listed twice, constructing the map
    // from this list would keep only its first line.
    static const std::map<std::string_view, ScreenFactory> screens = {
        {"mnucreateswimmer", screen_factory<FrmCreateSwimmer>},
        {"mnushowswimmers", screen_factory<FrmSwimmers>},
        {"mnupicturechange", screen_factory<frmChangepicture>},
        {"mnudeleteswimmer", screen_factory<FrmDeleteSwimmers>},
        {"mnurecordtimes", screen_factory<frmlogtimes>},
        {"mnushowtimes", screen_factory<FrmShowtimes>},
        {"mnucompareswimtimes", screen_factory<Frmcomparetimes>},
        {"mnucomparecourses", screen_factory<Frmcomparecourses>},
        {"mnutrends", screen_factory<Frmgraphtimes>},
        {"mnudeleteswimtimes", screen_factory<FrmDeletetimes>},
        {"mnusettargets", screen_factory<FrmTargetTimes>},
        {"mnushowtargets", screen_factory<frmShowTargets>},
        {"mnuimporttargets", screen_factory<frmimporttargettimes>},
        {"mnuTargetsplits", screen_factory<FrmTargetSplits>},
        {"mnushowtargetsplits", screen_factory<Frmshowtargetsplits>},
        {"mnushowsplits", screen_factory<Frmshowsplits>},
        {"mnudeletesplits", screen_factory<Frmdeletesplits>},
        {"mnulogdistance", screen_factory<Frmlogdistance>},
        {"mnuspecificsession", screen_factory<FrmShowSessionDetail>},
        {"mnushowdistances", screen_factory<frmshowdistances>},
        {"mnuweekly", screen_factory<Frmweeklydistance>},
        {"mnushowalldistances", screen_factory<FrmAllswims>},
        {"mnuexporttrain", screen_factory<FrmExportSessions>},
        {"mnueditdeletetraining", screen_factory<frmeditdeletetraining>},
        {"Mnushowsquadtimes", screen_factory<frmshowsquadtimes>},
        {"mnumaintlong", screen_factory<frmtri>},
        {"mnulonganalysis", screen_factory<frmtrianalysis>},
        {"mnulonganalysisgraph", screen_factory<Frmtrianalysisgraph>},
        {"mnugraphlong", screen_factory<Frmgraphlongdistance>},
        {"mnugraphmonlong", screen_factory<Frmgraphlongdistmon>},
        {"mnubikerun", screen_factory<frmbikerun>},
        {"mnubikerunanalysis", screen_factory<Frmbikerunanalysis>},
        {"mnubranalysisgraph", screen_factory<Frmbikerunanalysisgraph>},
        {"mnubikerunweekgraph", screen_factory<Frmgraphbikerunweek>},
        {"mnusend", screen_factory<frmexport>},
        {"mnuexportalltimes", screen_factory<FrmExportalltimes>},
        {"mnuimport", screen_factory<Frmimport>},
        {"mnuprintouts", screen_factory<Frmprintouts>},
        {"mnumainpersdata", screen_factory<Frmmaintainpersonaldata>},
        {"mnugraphpdata", screen_factory<Frmgraphpdata>},
        {"mnumaincv", screen_factory<frmcv>},
        {"mnumaintcontrol", screen_factory<frmmaintaincontrol>},
        {"mnudatabase", screen_factory<Frmdatabase>},
        {"mnushowtips", screen_factory<Frmtips>},
        {"mnuabout", screen_factory<frmAbout>},
        {"mnuweb", screen_factory<Frmweb>},
        {"mnunew", screen_factory<Frmnew>},
    };
    return screens;
}

// Looks the name up in the table and returns its factory, or nullptr when the name has no row. For
// example, "mnuprintthis" runs a command of the main window and opens no screen.
ScreenFactory entry_screen(std::string_view control) {
    const auto found = entry_screens().find(control);
    // Comparing with end() from a second call is sound because entry_screens() returns the same
    // static map every time.
    return found == entry_screens().end() ? nullptr : found->second;
}

// Kept outside the table because no menu row names it; it builds frmbikerunplan with the same
// factory template as the entries.
const ScreenFactory open_Command1 = screen_factory<frmbikerunplan>;
