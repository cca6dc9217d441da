/*
 * Builds the monthly long-distance graph. It is wired like the weekly one, but counts in months,
 * has its own hint and title, and sets the last flag.
 */
#include "longdistance/Frmgraphlongdistmon.h"

#include "ui_Frmgraphlongdistmon.h"

Frmgraphlongdistmon::Frmgraphlongdistmon(AppContext& app, QWidget* parent)
    : TriPeriodScreen(app, parent, PeriodSpan::Months, kSwimLeg),
      m_ui(std::make_unique<Ui::Frmgraphlongdistmon>()) {
    m_ui->setupUi(this);
    const Controls c = controls_of(*m_ui);
    const TriControls t = tri_controls_of(*m_ui);
    wire(c, t,
         {QStringLiteral("Use this screen to show a graph of your distances."),
          QStringLiteral("Distances swum by "), true});
}

Frmgraphlongdistmon::~Frmgraphlongdistmon() = default;
