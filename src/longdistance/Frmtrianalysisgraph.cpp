/*
 * Builds the long-distance analysis screen that draws a chart. swim_analysis_controls fills the
 * shared controls and the chart's own controls are added here.
 */
#include "longdistance/Frmtrianalysisgraph.h"

#include "longdistance/SwimAnalysisControls.h"
#include "ui_Frmtrianalysisgraph.h"

Frmtrianalysisgraph::Frmtrianalysisgraph(AppContext& app, QWidget* parent)
    : TriAnalysisScreen(app, parent), m_ui(std::make_unique<Ui::Frmtrianalysisgraph>()) {
    m_ui->setupUi(this);
    Controls c;
    swim_analysis_controls(*m_ui, c);
    c.chart = m_ui->MSChart1;
    c.bars = m_ui->OptBar;
    c.line = m_ui->Optline;
    c.zoom = m_ui->Chkzoom;
    c.enlarge = m_ui->cmdenlarge;
    // The options and the quantities pair by position, from Distance first to TimePer fourth, so
    // the two lists must stay in step.
    c.quantityOptions = {m_ui->Optdist, m_ui->Opttime, m_ui->Optdistper, m_ui->Opttimeper};
    c.quantities = {TriQuantity::Distance, TriQuantity::Time, TriQuantity::DistancePer,
                    TriQuantity::TimePer};
    wire(c, {kSwimAnalysisHint, false, true});
}

Frmtrianalysisgraph::~Frmtrianalysisgraph() = default;
