#include "trainingdiary/Frmweeklydistance.h"

#include "ui_Frmweeklydistance.h"

Frmweeklydistance::Frmweeklydistance(AppContext& app, QWidget* parent)
    : DistanceScreen(app, parent), m_ui(std::make_unique<Ui::Frmweeklydistance>()) {
    m_ui->setupUi(this);
    Controls c;
    c.swimmer = m_ui->CmbSwimmer;
    c.date = m_ui->DTPicker1;
    c.getData = m_ui->Cmdgetdata;
    c.help = m_ui->Cmdhelp;
    c.print = m_ui->Cmdprint;
    c.quit = m_ui->CmdQuit;
    c.chart = m_ui->MSChart1;
    c.table = m_ui->txtdata;
    c.name = m_ui->lblname;
    c.date_shown = m_ui->lbldate;
    c.week = m_ui->Lblweek;
    c.status = m_ui->Statusbarshowweekly;
    wire(c, m_ui->Frame2,
         {QStringLiteral("Use this screen to show a graph of your weekly distances."),
          QStringLiteral("Weekly Distances swum by "), false});
}

Frmweeklydistance::~Frmweeklydistance() = default;

DistanceWindow Frmweeklydistance::window(const std::vector<DiaryDistance>& sessions,
                                         const QDate& picked) const {
    return weekly_distances(sessions, picked);
}

std::vector<ChartRow>& Frmweeklydistance::chartTable() {
    return state().week_chart;
}
