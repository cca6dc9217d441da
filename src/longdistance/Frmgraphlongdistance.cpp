#include "longdistance/Frmgraphlongdistance.h"

#include "ui_Frmgraphlongdistance.h"

Frmgraphlongdistance::Frmgraphlongdistance(AppContext& app, QWidget* parent)
    : TriPeriodScreen(app, parent, PeriodSpan::Weeks, kSwimLeg),
      m_ui(std::make_unique<Ui::Frmgraphlongdistance>()) {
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
    TriControls t;
    t.distance = m_ui->optdist;
    t.count = m_ui->optcount;
    t.title = m_ui->Label6;
    t.head = m_ui->lblhead;
    t.value = m_ui->Label5;
    t.count_box = m_ui->txtswims;
    t.miles_box = m_ui->txttotmiles;
    t.time_box = m_ui->txttottime;
    t.metres_box = m_ui->txttotdist;
    wire(c, t,
         {QStringLiteral("Use this screen to show a graph of your weekly distances."),
          QStringLiteral("Weekly Distances swum by "), false});
}

Frmgraphlongdistance::~Frmgraphlongdistance() = default;
