/*
 * Sets up the weekly bike and run graph on TriPeriodScreen in weeks, starting on the Run leg until
 * the settings are read. The form's controls go to wire along with the help text and the title.
 * openingLeg later picks the leg from the settings row.
 */
#include "bikerun/Frmgraphbikerunweek.h"

#include "bikerun/BikeRunEntry.h"
#include "ui_Frmgraphbikerunweek.h"

Frmgraphbikerunweek::Frmgraphbikerunweek(AppContext& app, QWidget* parent)
    : TriPeriodScreen(app, parent, PeriodSpan::Weeks, kRunLeg),
      m_ui(std::make_unique<Ui::Frmgraphbikerunweek>()) {
    m_ui->setupUi(this);
    const Controls c = controls_of(*m_ui);
    const TriControls t = tri_controls_of(*m_ui);
    wire(c, t,
         {QStringLiteral("Use this screen to show a graph of your weekly distances."),
          QStringLiteral("Weekly Distances "), false});
}

Frmgraphbikerunweek::~Frmgraphbikerunweek() = default;

QString Frmgraphbikerunweek::openingLeg(const std::optional<ControlRow>& control) const {
    // Without a settings row the screen keeps Run.
    return leg_from_settings(control, kRunLeg);
}
