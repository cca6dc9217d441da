#include "shell/FrmMainDispatch.h"

#include "screenkit/Screen.h"

// The screens of the main window's menu entries, toolbar buttons and matrix
// pop-up: one block per entry.
//
// To enable an entry once its screen exists, change only that entry's block:
// include the screen's header on the line under the block's comment and
// replace nullptr with screen_factory<TheScreen>, for example
//
//     // "&Log Swim Times." -> frmlogtimes
//     #include "swimtimes/frmlogtimes.h"
//     const ScreenFactory open_mnurecordtimes = screen_factory<frmlogtimes>;
//
// The menu entry and its toolbar button are then enabled; the entry plays its
// sound and runs its refresh as the table in FrmMainMenu.cpp says. The matrix
// pop-up opens its two screens through open_mnushowtimes and
// open_mnurecordtimes, and the click on the swimmer's picture through
// open_mnupicturechange. The blocks are kept apart by blank lines so that
// entries enabled on different branches merge without conflicts.

// "&Create new swimmer." -> FrmCreateSwimmer
#include "swimmerlog/FrmCreateSwimmer.h"
const ScreenFactory open_mnucreateswimmer = screen_factory<FrmCreateSwimmer>;

// "&Show swimmers." -> FrmSwimmers
#include "swimmerlog/FrmSwimmers.h"
const ScreenFactory open_mnushowswimmers = screen_factory<FrmSwimmers>;

// "&Amend swimmers's details." -> frmChangepicture
const ScreenFactory open_mnupicturechange = nullptr;

// "&Delete a swimmer." -> FrmDeleteSwimmers
const ScreenFactory open_mnudeleteswimmer = nullptr;

// "&Log Swim Times." -> frmlogtimes
#include "swimtimes/frmlogtimes.h"
const ScreenFactory open_mnurecordtimes = screen_factory<frmlogtimes>;

// "&Show Swim Times." -> FrmShowtimes
#include "swimtimes/FrmShowtimes.h"
const ScreenFactory open_mnushowtimes = screen_factory<FrmShowtimes>;

// "&Compare Swim Times." -> Frmcomparetimes
const ScreenFactory open_mnucompareswimtimes = nullptr;

// "Compare Swim Times &Per Course." -> Frmcomparecourses
const ScreenFactory open_mnucomparecourses = nullptr;

// "Show Swim Time Trends." -> Frmgraphtimes
const ScreenFactory open_mnutrends = nullptr;

// "&Delete or Edit Swim Times." -> FrmDeletetimes
#include "swimtimes/FrmDeletetimes.h"
const ScreenFactory open_mnudeleteswimtimes = screen_factory<FrmDeletetimes>;

// "Create a &Best-Time-File." -> frmexport
const ScreenFactory open_mnusend = nullptr;

// "Create an &All-Times-File." -> FrmExportalltimes
const ScreenFactory open_mnuexportalltimes = nullptr;

// "&Import a Time-File." -> Frmimport
const ScreenFactory open_mnuimport = nullptr;

// "&Set Target Times." -> FrmTargetTimes
#include "targetsplits/FrmTargetTimes.h"
const ScreenFactory open_mnusettargets = screen_factory<FrmTargetTimes>;

// "Show Targets &vs Best Times." -> frmShowTargets
#include "targetsplits/frmShowTargets.h"
const ScreenFactory open_mnushowtargets = screen_factory<frmShowTargets>;

// "&Import Target Times" -> frmimporttargettimes
const ScreenFactory open_mnuimporttargets = nullptr;

// "Set &Target Splits" -> FrmTargetSplits
#include "targetsplits/FrmTargetSplits.h"
const ScreenFactory open_mnuTargetsplits = screen_factory<FrmTargetSplits>;

// "Show &Target Splits" -> Frmshowtargetsplits
#include "targetsplits/Frmshowtargetsplits.h"
const ScreenFactory open_mnushowtargetsplits = screen_factory<Frmshowtargetsplits>;

// "Show &Logged Split Times." -> Frmshowsplits
#include "targetsplits/Frmshowsplits.h"
const ScreenFactory open_mnushowsplits = screen_factory<Frmshowsplits>;

// "&Delete logged Split Times." -> Frmdeletesplits
#include "targetsplits/Frmdeletesplits.h"
const ScreenFactory open_mnudeletesplits = screen_factory<Frmdeletesplits>;

// "&Log Training Session." -> Frmlogdistance
#include "trainingdiary/Frmlogdistance.h"
const ScreenFactory open_mnulogdistance = screen_factory<Frmlogdistance>;

// "Show Specific Session Details." -> FrmShowSessionDetail
#include "trainingdiary/FrmShowSessionDetail.h"
const ScreenFactory open_mnuspecificsession = screen_factory<FrmShowSessionDetail>;

// "Show &Monthly Training distances." -> frmshowdistances
#include "trainingdiary/frmshowdistances.h"
const ScreenFactory open_mnushowdistances = screen_factory<frmshowdistances>;

// "Show &Weekly Training distances" -> Frmweeklydistance
#include "trainingdiary/Frmweeklydistance.h"
const ScreenFactory open_mnuweekly = screen_factory<Frmweeklydistance>;

// "&Show Selected Session entries." -> FrmAllswims
#include "trainingdiary/FrmAllswims.h"
const ScreenFactory open_mnushowalldistances = screen_factory<FrmAllswims>;

// "E&xport Training Sessions." -> FrmExportSessions
#include "trainingdiary/FrmExportSessions.h"
const ScreenFactory open_mnuexporttrain = screen_factory<FrmExportSessions>;

// "&Delete or Edit Training Sessions." -> frmeditdeletetraining
#include "trainingdiary/frmeditdeletetraining.h"
const ScreenFactory open_mnueditdeletetraining = screen_factory<frmeditdeletetraining>;

// "Swimmers Times" -> frmshowsquadtimes
const ScreenFactory open_Mnushowsquadtimes = nullptr;

// "&Print-Outs" -> Frmprintouts
const ScreenFactory open_mnuprintouts = nullptr;

// "&Log Personal Data" -> Frmmaintainpersonaldata
const ScreenFactory open_mnumainpersdata = nullptr;

// "&Graph Personal Data" -> Frmgraphpdata
const ScreenFactory open_mnugraphpdata = nullptr;

// "&Swimming  CV" -> frmcv
const ScreenFactory open_mnumaincv = nullptr;

// "&Log Long Distance Swims" -> frmtri
#include "longdistance/frmtri.h"
const ScreenFactory open_mnumaintlong = screen_factory<frmtri>;

// "Long &Distance Analysis" -> frmtrianalysis
#include "longdistance/frmtrianalysis.h"
const ScreenFactory open_mnulonganalysis = screen_factory<frmtrianalysis>;

// "Long Distance &Analysis Graphs" -> Frmtrianalysisgraph
#include "longdistance/Frmtrianalysisgraph.h"
const ScreenFactory open_mnulonganalysisgraph = screen_factory<Frmtrianalysisgraph>;

// "&Graph Weekly Long Distance Swims" -> Frmgraphlongdistance
#include "longdistance/Frmgraphlongdistance.h"
const ScreenFactory open_mnugraphlong = screen_factory<Frmgraphlongdistance>;

// "Graph &Monthly Long Distance Swims" -> Frmgraphlongdistmon
#include "longdistance/Frmgraphlongdistmon.h"
const ScreenFactory open_mnugraphmonlong = screen_factory<Frmgraphlongdistmon>;

// "&Log Bike and Run Sessions" -> frmbikerun
#include "bikerun/frmbikerun.h"
const ScreenFactory open_mnubikerun = screen_factory<frmbikerun>;

// "&Bike Run Analysis" -> Frmbikerunanalysis
#include "bikerun/Frmbikerunanalysis.h"
const ScreenFactory open_mnubikerunanalysis = screen_factory<Frmbikerunanalysis>;

// "&Graphical Analysis of Bike and Run Data" -> Frmbikerunanalysisgraph
#include "bikerun/Frmbikerunanalysisgraph.h"
const ScreenFactory open_mnubranalysisgraph = screen_factory<Frmbikerunanalysisgraph>;

// "Graph &weekly distances" -> Frmgraphbikerunweek
#include "bikerun/Frmgraphbikerunweek.h"
const ScreenFactory open_mnubikerunweekgraph = screen_factory<Frmgraphbikerunweek>;

// "&Maintain the Control Settings." -> frmmaintaincontrol
#include "shell/frmmaintaincontrol.h"
const ScreenFactory open_mnumaintcontrol = screen_factory<frmmaintaincontrol>;

// "&Database utilities." -> Frmdatabase
const ScreenFactory open_mnudatabase = nullptr;

// "&Show Tips" -> Frmtips
const ScreenFactory open_mnushowtips = nullptr;

// "About Kestrova." -> frmAbout
const ScreenFactory open_mnuabout = nullptr;

// "&Kestrova on the Web." -> Frmweb
const ScreenFactory open_mnuweb = nullptr;

// "&Whats new in this release." -> Frmnew
const ScreenFactory open_mnunew = nullptr;

// The hidden button Command1 of the swimmer header -> frmbikerunplan
const ScreenFactory open_Command1 = nullptr;
