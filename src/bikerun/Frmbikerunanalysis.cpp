#include "bikerun/Frmbikerunanalysis.h"

#include "ui_Frmbikerunanalysis.h"

// Builds the list form and hands its shared and leg controls to BikeRunAnalysisScreen. setupUi
// must run first so the control pointers exist.
Frmbikerunanalysis::Frmbikerunanalysis(AppContext& app, QWidget* parent)
    : BikeRunAnalysisScreen(app, parent), m_ui(std::make_unique<Ui::Frmbikerunanalysis>()) {
    m_ui->setupUi(this);
    Controls c;
    bike_run_analysis_controls(*m_ui, c);
    // The time option is left null because the list form has none.
    wireLeg(c, {m_ui->Optbike, m_ui->Optrun, m_ui->Frame3, m_ui->Label12, m_ui->Label15});
}

Frmbikerunanalysis::~Frmbikerunanalysis() = default;
