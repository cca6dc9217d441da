/*
 * Builds the weekly long-distance graph on TriPeriodScreen, counting in weeks for the swim leg.
 * The form's controls are then handed to wire with the hint and title.
 */
#include "longdistance/Frmgraphlongdistance.h"

#include "ui_Frmgraphlongdistance.h"

Frmgraphlongdistance::Frmgraphlongdistance(AppContext& app, QWidget* parent)
    : TriPeriodScreen(app, parent, PeriodSpan::Weeks, kSwimLeg),
      m_ui(std::make_unique<Ui::Frmgraphlongdistance>()) {
    m_ui->setupUi(this);
    const Controls c = controls_of(*m_ui);
    const TriControls t = tri_controls_of(*m_ui);
    wire(c, t,
         {QStringLiteral("Use this screen to show a graph of your weekly distances."),
          QStringLiteral("Weekly Distances swum by "), false});
}

Frmgraphlongdistance::~Frmgraphlongdistance() = default;
