/*
 * Specialises DistanceScreen for weekly distances: the constructor builds the form and passes its
 * controls, chart frame and texts to wire; window asks weekly_distances for the data, and
 * chartTable points at the program-wide week_chart.
 */
#include "trainingdiary/Frmweeklydistance.h"

#include "ui_Frmweeklydistance.h"

Frmweeklydistance::Frmweeklydistance(AppContext& app, QWidget* parent)
    : DistanceScreen(app, parent), m_ui(std::make_unique<Ui::Frmweeklydistance>()) {
    m_ui->setupUi(this);
    const Controls c = controls_of(*m_ui);
    wire(c, m_ui->Frame2,
         {QStringLiteral("Use this screen to show a graph of your weekly distances."),
          QStringLiteral("Weekly Distances swum by "), false});
}

Frmweeklydistance::~Frmweeklydistance() = default;

DistanceWindow Frmweeklydistance::window(const QString& swimmer, const QDate& picked) const {
    return weekly_distances(db(), swimmer, picked);
}

std::vector<ChartRow>& Frmweeklydistance::chartTable() {
    return state().week_chart;
}
