#pragma once

#include "trisessions/TriAnalysisScreen.h"

class QGroupBox;

// What the bike and run analysis list and its graph add to the shared
// analysis screen: the Bike and Run options and the leg they choose, the
// route box of the leg's library, and the captions and arrow steps that
// follow the leg. The leg opens as the settings say: Bike when their
// bike-or-run default is exactly "bike", else Run.
class BikeRunAnalysisScreen : public TriAnalysisScreen {
    Q_OBJECT
public:
    bool load() override;

    // Fills the route box with the all-routes entry and the current leg's
    // routes; empty and idle when the leg has none.
    void pop_route_combo();

protected:
    // The controls the two forms have beside those of the shared screen.
    struct LegControls {
        QRadioButton* bike = nullptr;
        QRadioButton* run = nullptr;
        QGroupBox* distanceFrame = nullptr;
        QLabel* countLabel = nullptr;
        QLabel* totalLabel = nullptr;
        QRadioButton* timeOption = nullptr;  // graph only
    };

    BikeRunAnalysisScreen(AppContext& app, QWidget* parent);
    // Called by the screen's constructor once its form is set up.
    void wireLeg(const Controls& controls, const LegControls& leg);

private:
    void legSwitched(const QString& leg);
    void set_leg_captions();

    Controls m_controls;
    LegControls m_leg;
};

// The controls the two bike and run analysis forms share, named alike.
template <typename Form>
void bike_run_analysis_controls(Form& form, TriAnalysisScreen::Controls& c) {
    c.swimmer = form.CmbSwimmer;
    c.fromDate = form.DTPickerfrom;
    c.toDate = form.DTPickerto;
    c.allDates = form.Chkalldates;
    c.fromDistance = form.txtfromdist;
    c.toDistance = form.txttodist;
    c.fromArrows = form.UpDownfrom;
    c.toArrows = form.UpDownto;
    c.allDistances = form.chkalldistances;
    c.route = form.Cmbroute;
    c.getData = form.Cmdgetdata;
    c.help = form.Cmdhelp;
    c.quit = form.CmdQuittri;
    c.list = form.ListView1;
    c.status = form.StatusBarmpd;
    c.count = form.txtswims;
    c.miles = form.txttotmiles;
    c.time = form.txttottime;
}
