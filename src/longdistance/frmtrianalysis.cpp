/*
 * Builds the long-distance analysis list screen. swim_analysis_controls fills the shared controls,
 * and wire takes them with the opening hint and no chart controls.
 */
#include "longdistance/frmtrianalysis.h"

#include "longdistance/SwimAnalysisControls.h"
#include "ui_frmtrianalysis.h"

frmtrianalysis::frmtrianalysis(AppContext& app, QWidget* parent)
    : TriAnalysisScreen(app, parent), m_ui(std::make_unique<Ui::frmtrianalysis>()) {
    m_ui->setupUi(this);
    Controls c;
    swim_analysis_controls(*m_ui, c);
    wire(c, {kSwimAnalysisHint, false, true});
}

frmtrianalysis::~frmtrianalysis() = default;
