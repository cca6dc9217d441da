#include "bikerun/Frmbikerunanalysisgraph.h"

#include <cmath>

#include "bikerun/BikeRunAnalysis.h"
#include "common/Dates.h"
#include "common/Formats.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KitChart.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/TriAnalysis.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "ui_Frmbikerunanalysisgraph.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

const QList<GridColumn> kColumns = {
    {QStringLiteral("Log Date"), 1100, kLeft}, {QStringLiteral("Route"), 3000, kLeft},
    {QStringLiteral("km's"), 900, kCentre},    {QStringLiteral("miles"), 900, kCentre},
    {QStringLiteral("Time"), 1200, kCentre},   {QStringLiteral("Speed"), 1800, kCentre},
    {QStringLiteral("Av HR"), 900, kCentre},   {QStringLiteral("Note"), 4300, kLeft},
};

// The chart's starting sizes in twips: normal above the list, and enlarged
// over it. The width leaves room for the frame around it on a 1024-pixel
// screen; the layout widens the chart to the frame.
constexpr int kChartWidth = 12000;
constexpr int kChartHeight = 4200;
constexpr int kEnlargedHeight = 5600;

const QString kEnlarge = QStringLiteral("&Enlarge Graph");
const QString kNormalSize = QStringLiteral("&Normal Size");

QList<RecordColumn<TriSession>> list_columns(DistanceUnit unit) {
    using Texts = std::function<QString(const TriSession&)>;
    const QList<Texts> texts = {
        [](const TriSession& s) { return short_date(s.logdate); },
        [](const TriSession& s) { return s.route; },
        [](const TriSession& s) { return format_two_decimals(s.kilometres); },
        [](const TriSession& s) { return format_two_decimals(s.miles); },
        [](const TriSession& s) { return s.time_text; },
        [unit](const TriSession& s) { return speed_text(s, unit); },
        // Whole, as the chart plots it; empty when no pulse was stored.
        [](const TriSession& s) { return pulse_text(s.avhr); },
        [](const TriSession& s) { return s.note; },
    };
    QList<RecordColumn<TriSession>> columns;
    for (int i = 0; i < kColumns.size(); ++i) {
        columns.append({kColumns[i].heading, kColumns[i].alignment, texts[i]});
    }
    return columns;
}

}  // namespace

Frmbikerunanalysisgraph::Frmbikerunanalysisgraph(AppContext& app, QWidget* parent)
    : BikeRunAnalysisScreen(app, parent), m_ui(std::make_unique<Ui::Frmbikerunanalysisgraph>()) {
    m_ui->setupUi(this);
    bind(*m_ui);

    // A new quantity is drawn at the next Show Data.
    for (QRadioButton* option : {m_ui->optdist, m_ui->Opttime, m_ui->Optspeed, m_ui->optpulse}) {
        on(option, &QRadioButton::toggled, [this](bool checked) {
            if (checked) set_next_step(m_ui->Cmdgetdata, true);
        });
    }
    // Bars, Line and Zoom redraw the last data at once.
    on(m_ui->OptBar, &QRadioButton::toggled, [this](bool checked) {
        if (checked) redraw();
    });
    on(m_ui->Optline, &QRadioButton::toggled, [this](bool checked) {
        if (checked) redraw();
    });
    on(m_ui->Chkzoom, &QCheckBox::toggled, [this] { redraw(); });
    on(m_ui->cmdenlarge, &QPushButton::clicked, [this] { cmdenlarge_Click(); });
}

Frmbikerunanalysisgraph::~Frmbikerunanalysisgraph() = default;

bool Frmbikerunanalysisgraph::load() {
    shown_count = 0;
    chart_table.clear();
    zoom_bounds.reset();
    chart_title.clear();
    // The graph screens take the sound setting afresh.
    const std::optional<ControlRow> control = read_control(db());
    state().sounds_off = control && control->soundsoff ? -1 : 0;
    openFilters();
    setup_chart();
    set_next_step(m_ui->Cmdgetdata, true);
    m_ui->optdist->setChecked(true);
    m_ui->OptBar->setChecked(true);
    return true;
}

void Frmbikerunanalysisgraph::setup_chart() {
    KitChart* chart = m_ui->MSChart1;
    chart->setPlotBackground(Qt::white);
    chart->setStyle(KitChart::Style::Line);
    chart->setSizes(KitChart::twips(kChartWidth, kChartHeight),
                    KitChart::twips(kChartWidth, kEnlargedHeight));
    chart->setEnlarged(false);
    chart->clear();
    m_ui->ListView1->setVisible(true);
    m_ui->cmdenlarge->setText(kEnlarge);
}

void Frmbikerunanalysisgraph::legCaptionsSet() {
    m_ui->Opttime->setText(leg_captions(leg(), unit_label(unit())).time_option);
}

void Frmbikerunanalysisgraph::set_list_columns() {
    model().setRecords<TriSession>({}, list_columns(unit()));
    apply_grid_columns(m_ui->ListView1, kColumns);
}

void Frmbikerunanalysisgraph::listSessions(std::vector<TriSession> shown) {
    model().setRecords<TriSession>(std::move(shown), list_columns(unit()),
                                   [](const TriSession& s) { return QVariant(s.triid); });
    apply_grid_columns(m_ui->ListView1, kColumns);
}

void Frmbikerunanalysisgraph::sessionsShown(const std::vector<TriSession>* shown) {
    if (!shown || shown->empty()) {
        // Nothing to draw: the chart shows no data of an earlier search.
        clearChart();
        return;
    }
    TriChartOptions options;
    options.unit = unit();
    if (m_ui->Opttime->isChecked()) {
        options.quantity = TriQuantity::Time;
    } else if (m_ui->Optspeed->isChecked()) {
        options.quantity = TriQuantity::Speed;
    } else if (m_ui->optpulse->isChecked()) {
        options.quantity = TriQuantity::Pulse;
    } else {
        options.quantity = TriQuantity::Distance;
    }
    TriChart chart = make_chart(*shown, options);
    shown_count = int(shown->size());
    chart_table = std::move(chart.rows);
    zoom_bounds = chart.zoom;
    chart_title = value_axis_title(options.quantity, unit());
    draw_chart();
}

void Frmbikerunanalysisgraph::clearChart() {
    shown_count = 0;
    chart_table.clear();
    zoom_bounds.reset();
    chart_title.clear();
    m_ui->MSChart1->clearZoom();
    m_ui->MSChart1->setAxisTitles({}, {});
    m_ui->MSChart1->clear();
}

void Frmbikerunanalysisgraph::redraw() {
    if (shown_count > 0) draw_chart();
}

void Frmbikerunanalysisgraph::draw_chart() {
    KitChart* chart = m_ui->MSChart1;
    chart->setStyle(m_ui->OptBar->isChecked() ? KitChart::Style::Bars : KitChart::Style::Line);
    chart->setAxisTitles({}, chart_title);
    // A session without the figure (no pulse stored, no time to make a speed
    // of) is not plotted.
    std::vector<ChartRow> plotted;
    for (const ChartRow& row : chart_table) {
        if (std::isfinite(row.value)) plotted.push_back(row);
    }
    chart->setRows(plotted);
    if (m_ui->Chkzoom->isChecked() && zoom_bounds) {
        chart->setZoom(double(zoom_bounds->first), double(zoom_bounds->second));
    } else {
        chart->clearZoom();
    }
}

void Frmbikerunanalysisgraph::cmdenlarge_Click() {
    KitChart* chart = m_ui->MSChart1;
    const bool enlarge = !chart->isEnlarged();
    // Enlarged, the chart takes the list's place below it as well.
    m_ui->ListView1->setVisible(!enlarge);
    chart->setEnlarged(enlarge);
    m_ui->cmdenlarge->setText(enlarge ? kNormalSize : kEnlarge);
}
