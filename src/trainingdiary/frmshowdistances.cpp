/*
 * The distance-graph screen: DistanceScreen does the work, and this class gives it the controls,
 * the screen's texts, the monthly distance window from the database and the program-wide
 * month_chart table.
 */
#include "trainingdiary/frmshowdistances.h"

#include "ui_frmshowdistances.h"

frmshowdistances::frmshowdistances(AppContext& app, QWidget* parent)
    : DistanceScreen(app, parent), m_ui(std::make_unique<Ui::frmshowdistances>()) {
    m_ui->setupUi(this);
    const Controls c = controls_of(*m_ui);
    wire(c, m_ui->Frame2,
         {QStringLiteral("Use this screen to show a graph of your distances."),
          QStringLiteral("Distances swum by "), true});
}

frmshowdistances::~frmshowdistances() = default;

DistanceWindow frmshowdistances::window(const QString& swimmer, const QDate& picked) const {
    // The swimmer's monthly distances for the picked date, read from the database.
    return monthly_distances(db(), swimmer, picked);
}

std::vector<ChartRow>& frmshowdistances::chartTable() {
    // A reference into program-wide state, so the rows written here stay after the screen closes.
    return state().month_chart;
}
