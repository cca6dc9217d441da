/*
 * Builds the graph form the same way as the list form, adding the chart, the bar and line options,
 * the zoom and enlarge controls, and the four quantity options.
 */
#include "bikerun/Frmbikerunanalysisgraph.h"

#include "ui_Frmbikerunanalysisgraph.h"

Frmbikerunanalysisgraph::Frmbikerunanalysisgraph(AppContext& app, QWidget* parent)
    : BikeRunAnalysisScreen(app, parent), m_ui(std::make_unique<Ui::Frmbikerunanalysisgraph>()) {
    m_ui->setupUi(this);
    Controls c;
    bike_run_analysis_controls(*m_ui, c);
    c.chart = m_ui->MSChart1;
    c.bars = m_ui->OptBar;
    c.line = m_ui->Optline;
    c.zoom = m_ui->Chkzoom;
    c.enlarge = m_ui->cmdenlarge;
    // quantityOptions and quantities pair up by position: the n-th option picks the n-th quantity.
    // Both lists must keep the same order and length.
    c.quantityOptions = {m_ui->optdist, m_ui->Opttime, m_ui->Optspeed, m_ui->optpulse};
    c.quantities = {TriQuantity::Distance, TriQuantity::Time, TriQuantity::Speed,
                    TriQuantity::Pulse};
    // Opttime is handed over twice, as the time quantity option and as the leg's time option.
    wireLeg(c, {m_ui->Optbike, m_ui->Optrun, m_ui->Frame3, m_ui->Label12, m_ui->Label15,
                m_ui->Opttime});
}

Frmbikerunanalysisgraph::~Frmbikerunanalysisgraph() = default;
