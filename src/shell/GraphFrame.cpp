/*
 * Holds the 16-week graph's controls and chart. The constructor colours each leg's marker lines,
 * connects the options and Go to redrawAsked and the date box to weekChanged, and reserves room
 * for the chart. choice() reads the controls into a FrontGraphChoice. draw() loads three series
 * into the chart, and the chart itself is made only on the first draw, through chart(). setWeek
 * moves the date without signalling.
 */
#include "shell/GraphFrame.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "screenkit/DateBox.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/KitChart.h"
#include "screenkit/Twips.h"
#include "screenkit/Widgets.h"
#include "ui_GraphFrame.h"

namespace {

// The 16-week graph: 14100 twips wide as it has always been; lower, so that
// the window with its header, menus and toolbar fits a 1024x768 screen.
const QSize kGraphSize = twips(14100, 3900);

// The colours of the 16-week graph's legs.
const QColor kSwimColour(0, 192, 0);
const QColor kBikeColour(0, 0, 255);
const QColor kRunColour(255, 0, 0);

}  // namespace

GraphFrame::GraphFrame(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::GraphFrame>()) {
    m_ui->setupUi(this);
    // Each leg's colour marks its options and its scale.
    const std::pair<QWidget*, QColor> legends[] = {
        {m_ui->lineswim, kSwimColour},      {m_ui->linebike, kBikeColour},
        {m_ui->linerun, kRunColour},        {m_ui->lineswimscale, kSwimColour},
        {m_ui->linebikescale, kBikeColour}, {m_ui->linerunscale, kRunColour}};
    // Each legend line has its palette's Window role set to its leg's colour.
    for (const auto& [line, colour] : legends) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, colour);
        line->setPalette(palette);
    }
    // Both text roles are set on the Run option so that its label shows in the run colour
    // whichever role the style paints with.
    QPalette red = m_ui->optr->palette();
    red.setColor(QPalette::WindowText, kRunColour);
    red.setColor(QPalette::ButtonText, kRunColour);
    m_ui->optr->setPalette(red);

    for (QComboBox* list : {m_ui->cmbswimscale, m_ui->cmbbikescale, m_ui->Cmbrunscale}) {
        install_key_filter(list, KeyFilter::Swallow);
    }
    // The chart's place keeps its size while the chart is not made yet, so
    // that the window has one size on either face.
    m_ui->graphPlace->setMinimumSize(kGraphSize);
    show_four_digit_years(m_ui->DTset);
    // A date change has its own signal, separate from redrawAsked, so the owner can tell the two
    // apart.
    connect(m_ui->DTset, &QDateEdit::dateChanged, this, &GraphFrame::weekChanged);
    for (QRadioButton* option :
         {m_ui->Opttime, m_ui->Optdist, m_ui->opts, m_ui->optb, m_ui->optr, m_ui->Optall}) {
        connect(option, &QRadioButton::clicked, this, &GraphFrame::redrawAsked);
    }
    connect(m_ui->cmbgo, &QPushButton::clicked, this, &GraphFrame::redrawAsked);
}

GraphFrame::~GraphFrame() = default;

void GraphFrame::prepareDateBox(const std::function<void(const QString&)>& tell,
                                const std::function<QDate()>& today) {
    prepare_date_boxes_in(this, tell, today);
}

void GraphFrame::setWeek(const QDate& date) {
    // The blocker holds back dateChanged, so setting the week from code does not emit weekChanged
    // or set off a redraw.
    const QSignalBlocker quiet(m_ui->DTset);
    m_ui->DTset->setDate(date);
}

FrontGraphChoice GraphFrame::choice(const QString& unitLabel, const QDate& today) const {
    FrontGraphChoice choice;
    choice.picked = m_ui->DTset->date();
    // Bike is tested first, then Run, then All. If none of these is checked, the leg is Swim.
    choice.leg = m_ui->optb->isChecked()     ? FrontLeg::Bike
                 : m_ui->optr->isChecked()   ? FrontLeg::Run
                 : m_ui->Optall->isChecked() ? FrontLeg::All
                                             : FrontLeg::Swim;
    choice.time = m_ui->Opttime->isChecked();
    choice.unitLabel = unitLabel;
    choice.swimScale = m_ui->cmbswimscale->currentText().toDouble();
    choice.bikeScale = m_ui->cmbbikescale->currentText().toDouble();
    choice.runScale = m_ui->Cmbrunscale->currentText().toDouble();
    choice.today = today;
    return choice;
}

KitChart& GraphFrame::chart() {
    // The chart is made once, on first use. Its Qt parent is graphPlace, which owns it, so m_chart
    // is never deleted here.
    if (!m_chart) {
        m_chart = new KitChart(m_ui->graphPlace);
        m_chart->setObjectName(QStringLiteral("MSChart1"));
        m_chart->setAccessibleName(QStringLiteral("16-week graph"));
        m_chart->setSizes(kGraphSize, kGraphSize);
        m_chart->setPlotBackground(Qt::white);
        m_chart->setStyle(KitChart::Style::Bars);
        // graphPlace must already have a layout from the form, since the chart is added to it.
        m_ui->graphPlace->layout()->addWidget(m_chart);
    }
    return *m_chart;
}

void GraphFrame::draw(const FrontGraph& graph, const FrontGraphTexts& texts) {
    // The series always come in Swim, Bike, Run order. Each series takes one value per row of
    // graph.rows, even when only one leg is chosen.
    QList<KitChart::Series> series = {{QStringLiteral("Swim"), {}, kSwimColour},
                                      {QStringLiteral("Bike"), {}, kBikeColour},
                                      {QStringLiteral("Run"), {}, kRunColour}};
    for (const FrontChartRow& row : graph.rows) {
        series[0].values << row.swim;
        series[1].values << row.bike;
        series[2].values << row.run;
    }
    KitChart& drawn = chart();
    // The bar labels are the window's week labels, oldest first, and they line up with the rows.
    drawn.setSeries(graph.window.labels, series);
    drawn.setAxisTitles(QString(), texts.axis);
    m_ui->Frmgraf->setTitle(texts.caption);
}
