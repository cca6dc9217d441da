#pragma once

#include <memory>

class QWidget;
class Screen;
struct AppContext;

// Makes the screen that a main-window entry opens (modally, with the main
// window as its parent).
using ScreenFactory = std::unique_ptr<Screen> (*)(AppContext& app, QWidget* parent);

template <typename T>
std::unique_ptr<Screen> screen_factory(AppContext& app, QWidget* parent) {
    return std::make_unique<T>(app, parent);
}

// One factory per entry of the main window, named after the entry's control.
// An entry whose factory is null has no screen yet: the main window shows it
// disabled. The factories are defined in FrmMainDispatch.cpp, each in a block of
// its own; that file says how to enable one.

// &Swimmers
extern const ScreenFactory open_mnucreateswimmer;  // FrmCreateSwimmer
extern const ScreenFactory open_mnushowswimmers;   // FrmSwimmers
extern const ScreenFactory open_mnupicturechange;  // frmChangepicture (also the picture click)
extern const ScreenFactory open_mnudeleteswimmer;  // FrmDeleteSwimmers
// Swim-&Times
extern const ScreenFactory open_mnurecordtimes;       // frmlogtimes (also the matrix pop-up)
extern const ScreenFactory open_mnushowtimes;         // FrmShowtimes (also the matrix pop-up)
extern const ScreenFactory open_mnucompareswimtimes;  // Frmcomparetimes
extern const ScreenFactory open_mnucomparecourses;    // Frmcomparecourses
extern const ScreenFactory open_mnutrends;            // Frmgraphtimes
extern const ScreenFactory open_mnudeleteswimtimes;   // FrmDeletetimes
// S&wap-Swim-Times
extern const ScreenFactory open_mnusend;            // frmexport
extern const ScreenFactory open_mnuexportalltimes;  // FrmExportalltimes
extern const ScreenFactory open_mnuimport;          // Frmimport
// Tar&gets
extern const ScreenFactory open_mnusettargets;     // FrmTargetTimes
extern const ScreenFactory open_mnushowtargets;    // frmShowTargets
extern const ScreenFactory open_mnuimporttargets;  // frmimporttargettimes
// Split Ti&mes
extern const ScreenFactory open_mnuTargetsplits;      // FrmTargetSplits
extern const ScreenFactory open_mnushowtargetsplits;  // Frmshowtargetsplits
extern const ScreenFactory open_mnushowsplits;        // Frmshowsplits
extern const ScreenFactory open_mnudeletesplits;      // Frmdeletesplits
// &Training Sessions
extern const ScreenFactory open_mnulogdistance;         // Frmlogdistance
extern const ScreenFactory open_mnuspecificsession;     // FrmShowSessionDetail
extern const ScreenFactory open_mnushowdistances;       // frmshowdistances
extern const ScreenFactory open_mnuweekly;              // Frmweeklydistance
extern const ScreenFactory open_mnushowalldistances;    // FrmAllswims
extern const ScreenFactory open_mnuexporttrain;         // FrmExportSessions
extern const ScreenFactory open_mnueditdeletetraining;  // frmeditdeletetraining
// S&quad
extern const ScreenFactory open_Mnushowsquadtimes;  // frmshowsquadtimes
// &Print-Outs
extern const ScreenFactory open_mnuprintouts;  // Frmprintouts
// &Personal Data
extern const ScreenFactory open_mnumainpersdata;  // Frmmaintainpersonaldata
extern const ScreenFactory open_mnugraphpdata;    // Frmgraphpdata
extern const ScreenFactory open_mnumaincv;        // frmcv
// &Long Distance
extern const ScreenFactory open_mnumaintlong;          // frmtri
extern const ScreenFactory open_mnulonganalysis;       // frmtrianalysis
extern const ScreenFactory open_mnulonganalysisgraph;  // Frmtrianalysisgraph
extern const ScreenFactory open_mnugraphlong;          // Frmgraphlongdistance
extern const ScreenFactory open_mnugraphmonlong;       // Frmgraphlongdistmon
// &Bike and Run
extern const ScreenFactory open_mnubikerun;           // frmbikerun
extern const ScreenFactory open_mnubikerunanalysis;   // Frmbikerunanalysis
extern const ScreenFactory open_mnubranalysisgraph;   // Frmbikerunanalysisgraph
extern const ScreenFactory open_mnubikerunweekgraph;  // Frmgraphbikerunweek
// &Control
extern const ScreenFactory open_mnumaintcontrol;  // frmmaintaincontrol
extern const ScreenFactory open_mnudatabase;      // Frmdatabase
extern const ScreenFactory open_mnushowtips;      // Frmtips
// &Help
extern const ScreenFactory open_mnuabout;  // frmAbout
extern const ScreenFactory open_mnuweb;    // Frmweb
extern const ScreenFactory open_mnunew;    // Frmnew
// The hidden button of the swimmer header.
extern const ScreenFactory open_Command1;  // frmbikerunplan
