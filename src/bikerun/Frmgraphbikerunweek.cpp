#include "bikerun/Frmgraphbikerunweek.h"

#include "bikerun/BikeRunEntry.h"
#include "ui_Frmgraphbikerunweek.h"

Frmgraphbikerunweek::Frmgraphbikerunweek(AppContext& app, QWidget* parent)
    : TriPeriodScreen(app, parent, PeriodSpan::Weeks, kRunLeg),
      m_ui(std::make_unique<Ui::Frmgraphbikerunweek>()) {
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
    t.bike = m_ui->Optbike;
    t.run = m_ui->Optrun;
    t.gross_box = m_ui->txtgr;
    t.count_label = m_ui->Label12;
    t.distance_label = m_ui->Label15;
    t.gross_label = m_ui->lblgross;
    wire(c, t,
         {QStringLiteral("Use this screen to show a graph of your weekly distances."),
          QStringLiteral("Weekly Distances "), false});
}

Frmgraphbikerunweek::~Frmgraphbikerunweek() = default;

QString Frmgraphbikerunweek::openingLeg(const std::optional<ControlRow>& control) const {
    return leg_from_settings(control, kRunLeg);
}
