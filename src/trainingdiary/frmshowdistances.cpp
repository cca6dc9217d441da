#include "trainingdiary/frmshowdistances.h"

#include "ui_frmshowdistances.h"

frmshowdistances::frmshowdistances(AppContext& app, QWidget* parent)
    : DistanceScreen(app, parent), m_ui(std::make_unique<Ui::frmshowdistances>()) {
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
    c.status = m_ui->Statusbarshowdistances;
    wire(c, m_ui->Frame2,
         {QStringLiteral("Use this screen to show a graph of your distances."),
          QStringLiteral("Distances swum by "), true});
}

frmshowdistances::~frmshowdistances() = default;

DistanceWindow frmshowdistances::window(const std::vector<DiaryDistance>& sessions,
                                        const QDate& picked) const {
    return monthly_distances(sessions, picked);
}

std::vector<ChartRow>& frmshowdistances::chartTable() {
    return state().month_chart;
}
