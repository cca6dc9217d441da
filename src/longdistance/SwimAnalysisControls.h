#pragma once

#include "trisessions/TriAnalysisScreen.h"

// The controls the two long-distance analysis forms have in common, under the
// same names in both; `Form` is either form's Ui class.
template <typename Form>
void swim_analysis_controls(Form& ui, TriAnalysisScreen::Controls& c) {
    c.swimmer = ui.CmbSwimmer;
    c.fromDate = ui.DTPickerfrom;
    c.toDate = ui.DTPickerto;
    c.allDates = ui.Chkalldates;
    c.fromDistance = ui.txtfromdist;
    c.toDistance = ui.txttodist;
    c.fromArrows = ui.UpDownfrom;
    c.toArrows = ui.UpDownto;
    c.allDistances = ui.chkalldistances;
    c.perMetres = ui.txtavme;
    c.perMetresArrows = ui.UpDownavme;
    c.perMinutes = ui.txtavmins;
    c.perMinutesArrows = ui.UpDownmins;
    c.getData = ui.Cmdgetdata;
    c.help = ui.Cmdhelp;
    c.quit = ui.CmdQuittri;
    c.list = ui.ListView1;
    c.status = ui.StatusBarmpd;
    c.count = ui.txtswims;
    c.metres = ui.txttotdist;
    c.miles = ui.txttotmiles;
    c.time = ui.txttottime;
    c.logo = ui.Image1;
}

// The hint of both screens as they open.
inline const QString kSwimAnalysisHint =
    QStringLiteral("Select a swimmer for whom to maintain data.");
