/*
 * Reads one swimmer's personal-data entries and shows a chosen measure as a list, a chart and its
 * first and last values. Cmdgetdata_Click is the single way to a display: it calls fetch, which
 * reads the entries, builds m_graph with pdata_graph and fills the list, then draws, or clears
 * everything through clearFetched when nothing was found. m_count holds how many entries the last
 * fetch found; the line, bar and zoom controls, and the weight option, fetch again only while it
 * is above zero. Enlarge swaps the chart's size and hides the choices and the list.
 */
#include "swimmerlog/Frmgraphpdata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "common/Dates.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/KitChart.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Twips.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "store/PersonalData.h"
#include "ui_Frmgraphpdata.h"

namespace {

constexpr int kHelpContext = 660;

// The two chart sizes are handed to the chart once; setEnlarged switches between them.
const QSize kChartNormal = twips(10000, 5000);
const QSize kChartEnlarged = twips(13800, 6900);

// Only the third column depends on the measure: its heading is the measure's name and its text is
// the row's value in that measure, so the columns are rebuilt whenever the measure changes. A row
// numbered 3 shows "Log 3" in the first column.
QList<ListColumn<PdataListRow>> listColumns(Measure measure) {
    return {
        {QStringLiteral("Log Number"), 1000, Qt::AlignLeft | Qt::AlignVCenter,
         [](const PdataListRow& r) { return QStringLiteral("Log ") + QString::number(r.number); }},
        {QStringLiteral("Log Date"), 1200, Qt::AlignLeft | Qt::AlignVCenter,
         [](const PdataListRow& r) { return short_date(r.logdate); }},
        {measure_name(measure), 1000, Qt::AlignRight | Qt::AlignVCenter,
         [measure](const PdataListRow& r) { return measure_text(r.value, measure); }}};
}

}  // namespace

Frmgraphpdata::Frmgraphpdata(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmgraphpdata>()) {
    m_ui->setupUi(this);
    setHelpContext(kHelpContext);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));
    m_model = new RecordTableModel(this);
    m_ui->ListView1->setModel(m_model);
    m_ui->ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ui->ListView1->verticalHeader()->hide();
    fit_columns_to_first_rows(m_ui->ListView1);
    m_ui->MSChart1->setSizes(kChartNormal, kChartEnlarged);
    m_ui->MSChart1->setPlotBackground(Qt::white);

    // Picking a swimmer reads nothing: it marks Show Data as the next step and moves the focus
    // there.
    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] {
        set_next_step(m_ui->Cmdgetdata, true);
        m_ui->Cmdgetdata->setFocus();
    });
    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] {
        // The entries are read with the arrows; with none, another swimmer
        // is picked.
        if (Cmdgetdata_Click()) {
            focus_list(m_ui->ListView1, nullptr);
        } else {
            m_ui->CmbSwimmer->setFocus();
        }
    });
    // Weight passes false, so it fetches only when entries are shown; height and pulse always
    // fetch, which with no swimmer picked gives the must-be-selected message.
    on(m_ui->optweight, &QRadioButton::clicked, [this] { measureChosen(false); });
    on(m_ui->Optheight, &QRadioButton::clicked, [this] { measureChosen(true); });
    on(m_ui->Optpulse, &QRadioButton::clicked, [this] { measureChosen(true); });
    for (QAbstractButton* redraws :
         std::initializer_list<QAbstractButton*>{m_ui->Optline, m_ui->OptBar, m_ui->Chkzoom}) {
        on(redraws, &QAbstractButton::clicked, [this] {
            // Line, bars and zoom redraw by fetching again, and only when something is shown; with
            // m_count at 0 just the option changes.
            if (m_count > 0) Cmdgetdata_Click();
        });
    }
    on(m_ui->cmdenlarge, &QPushButton::clicked, [this] { cmdenlarge_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmgraphpdata::~Frmgraphpdata() = default;

bool Frmgraphpdata::load() {
    m_count = 0;
    // The options are reset before setListColumns, so the opening columns are those of weight.
    m_ui->Optline->setChecked(true);
    m_ui->optweight->setChecked(true);
    m_ui->Chkzoom->setChecked(false);
    setListColumns();
    m_status->setText(QStringLiteral("Select a swimmer and data type to see graph of times."));
    pop_swim_combo(app(), m_ui->CmbSwimmer);
    set_swimmer_placeholder(m_ui->CmbSwimmer);
    m_ui->MSChart1->setEnlarged(false);
    m_ui->MSChart1->setStyle(KitChart::Style::Line);
    clearFetched();
    set_next_step(m_ui->Cmdgetdata, true);
    (m_ui->CmbSwimmer->currentIndex() >= 0 ? static_cast<QWidget*>(m_ui->Cmdgetdata)
                                           : m_ui->CmbSwimmer)
        ->setFocus();
    return true;
}

Measure Frmgraphpdata::measure() const {
    if (m_ui->Optheight->isChecked()) return Measure::Height;
    if (m_ui->Optpulse->isChecked()) return Measure::Pulse;
    // Weight is the measure whenever neither height nor pulse is ticked.
    return Measure::Weight;
}

void Frmgraphpdata::setListColumns() {
    const QList<ListColumn<PdataListRow>> columns = listColumns(measure());
    // An empty record list drops the rows and keeps only the columns of the measure.
    m_model->setRecords<PdataListRow>({}, columns);
    set_column_widths(m_ui->ListView1, columns);
}

bool Frmgraphpdata::Cmdgetdata_Click() {
    m_ui->lblnumberoftimes->clear();
    // An empty swimmer name is refused before any read.
    if (m_ui->CmbSwimmer->currentText().isEmpty()) {
        services().messages->ok(QStringLiteral("To show data a swimmer must be selected."));
        m_ui->CmbSwimmer->setFocus();
        return false;
    }
    if (fetch() == 0) {
        // Finding nothing clears the chart, the figures and the list, so none of an earlier
        // swimmer's data stays on screen beside the message.
        clearFetched();
        services().messages->ok(
            QStringLiteral("No data was found for this swimmer. Please retry."));
        return false;
    }
    draw();
    // Once data is shown, Show Data is no longer marked as the next step.
    set_next_step(m_ui->Cmdgetdata, false);
    return true;
}

int Frmgraphpdata::fetch() {
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    const QVector<PersonalDataEntry> entries = list_personal_measures(db(), swimmer);
    // m_count is set before the zero return, so a fetch that finds nothing also stops later
    // redraws.
    m_count = int(entries.size());
    setListColumns();
    if (m_count == 0) return 0;
    const Measure shown = measure();
    // m_graph is kept so draw can use the list, the chart rows and the zoom range without reading
    // again.
    m_graph = pdata_graph(entries, shown);
    m_ui->lblnumberoftimes->setText(QString::number(m_count));
    m_ui->lblrange->setText(measure_name(shown) + QStringLiteral(":first to last:"));
    m_ui->lblfrom->setText(m_graph.from);
    m_ui->lblto->setText(m_graph.to);
    m_model->setRecords<PdataListRow>(m_graph.list, listColumns(shown));
    grow_columns_to_fit(m_ui->ListView1);
    // The status line is set only when entries were found.
    m_status->setText(pdata_found_status(m_count, swimmer));
    return m_count;
}

void Frmgraphpdata::clearFetched() {
    // Nothing found: no chart, no figures, nothing left of an earlier fetch.
    m_count = 0;
    m_graph = {};
    m_model->clear();
    m_ui->MSChart1->clear();
    m_ui->MSChart1->clearZoom();
    m_ui->MSChart1->setAxisTitles(QString(), QString());
    m_ui->lblrange->setText(QStringLiteral("Range:"));
    m_ui->lblfrom->clear();
    m_ui->lblto->clear();
    m_ui->lblnumberoftimes->clear();
}

// The columns follow the new measure at once, even when nothing is fetched.
void Frmgraphpdata::measureChosen(bool fetchAlways) {
    setListColumns();
    if (fetchAlways || m_count > 0) Cmdgetdata_Click();
}

void Frmgraphpdata::draw() {
    KitChart* chart = m_ui->MSChart1;
    const KitChart::Batch drawing(*chart);
    chart->setStyle(m_ui->OptBar->isChecked() ? KitChart::Style::Bars : KitChart::Style::Line);
    chart->setRows(m_graph.chart, measure_name(measure()));
    chart->setAxisTitles(QString(), measure_name(measure()));
    // Zoom is applied only when it is ticked and pdata_graph gave a range; otherwise it is
    // cleared, so an earlier zoom never stays on a new drawing.
    if (m_ui->Chkzoom->isChecked() && m_graph.zoom) {
        chart->setZoom(double(m_graph.zoom->first), double(m_graph.zoom->second));
    } else {
        chart->clearZoom();
    }
}

void Frmgraphpdata::cmdenlarge_Click() {
    // The toggle goes by the chart's own state, which load resets to normal, so the button text
    // and the hidden controls always match the chart.
    const bool enlarge = !m_ui->MSChart1->isEnlarged();
    // The enlarged chart takes the place of the choices, the summary and the
    // list.
    m_ui->Frametop->setVisible(!enlarge);
    m_ui->ListView1->setVisible(!enlarge);
    m_ui->MSChart1->setEnlarged(enlarge);
    m_ui->cmdenlarge->setText(enlarge ? QStringLiteral("&Normal Size")
                                      : QStringLiteral("&Enlarge Graph"));
}
