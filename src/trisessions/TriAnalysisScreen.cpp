/*
 * Shared behaviour of the swim and the bike and run analysis screens, list and graph alike. Each
 * subclass builds its form and passes its controls to wire(), which connects their signals. load()
 * then resets the screen on each opening, and Show Data runs showData(), which reads, filters,
 * totals and charts the rows through the TriAnalysis functions. m_shownCount, m_chartTable and
 * m_axisTitle hold the last chart built, so Bars, Line and Zoom can redraw it without reading the
 * store again. Most changes to the controls only call setDue(), leaving Show Data marked as due
 * until it is pressed.
 */
#include "trisessions/TriAnalysisScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "common/Dates.h"
#include "common/SwimTime.h"
#include "screenkit/AppServices.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/KitChart.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"

namespace {

constexpr int kHelpContext = 690;
const QString kSelectSwimmer = QStringLiteral("Select a swimmer.");
const QString kNoData = QStringLiteral("no data");
const QString kEnlarge = QStringLiteral("&Enlarge Graph");
const QString kNormalSize = QStringLiteral("&Normal Size");

// The chart's normal and enlarged sizes; the enlarged chart takes the list's
// place.
const QSize kChartNormal = twips(13800, 4000);
const QSize kChartEnlarged = twips(13800, 5200);

// A pulse as stored; empty when none was given.
QString stored_pulse(const std::optional<double>& pulse) {
    return pulse ? shown_decimal_text(*pulse) : QString();
}

}  // namespace

// ---- Columns ----------------------------------------------------------------

QList<ListColumn<TriSession>> swim_list_columns(qint64 x, qint64 y, int noteWidth) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // x and y are captured by value, so pace columns keep the figures they were built with until
    // the columns are built again.
    return {
        {QStringLiteral("Log Date"), 1100, left,
         [](const TriSession& s) { return short_date(s.logdate); }},
        {QStringLiteral("Distance(m)"), 1100, Qt::AlignCenter,
         [](const TriSession& s) { return shown_decimal_text(s.metres); }},
        {QStringLiteral("km's"), 900, Qt::AlignCenter,
         [](const TriSession& s) { return shown_decimal_text(s.kilometres); }},
        {QStringLiteral("miles"), 900, Qt::AlignCenter,
         [](const TriSession& s) { return shown_decimal_text(s.miles); }},
        {QStringLiteral("Time"), 1200, Qt::AlignCenter,
         [](const TriSession& s) { return s.time_text; }},
        {QStringLiteral("Av time per x mtrs"), 1800, Qt::AlignCenter,
         [x](const TriSession& s) { return time_per_text(s, x); }},
        {QStringLiteral("Av distance per y mins"), 1800, Qt::AlignCenter,
         [y](const TriSession& s) { return distance_per_text(s, y); }},
        {QStringLiteral("Note"), noteWidth, left, [](const TriSession& s) { return s.note; }},
    };
}

// Bike and run distances use two-decimal text, unlike the swim list's plain decimal text.
QList<ListColumn<TriSession>> bike_run_list_columns(DistanceUnit unit, bool graph) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    QList<ListColumn<TriSession>> columns{
        {QStringLiteral("Log Date"), 1100, left,
         [](const TriSession& s) { return short_date(s.logdate); }},
        {QStringLiteral("Route"), 3000, left, [](const TriSession& s) { return s.route; }},
        {QStringLiteral("km's"), 900, Qt::AlignCenter,
         [](const TriSession& s) { return total_distance_text(s.kilometres); }},
        {QStringLiteral("miles"), 900, Qt::AlignCenter,
         [](const TriSession& s) { return total_distance_text(s.miles); }},
        {QStringLiteral("Time"), 1200, Qt::AlignCenter,
         [](const TriSession& s) { return s.time_text; }},
        {QStringLiteral("Speed"), 1800, Qt::AlignCenter,
         [unit](const TriSession& s) { return speed_text(s, unit); }},
    };
    // The graph screen gets one Av HR column made whole; the list screen gets Av HR and Max HR as
    // stored.
    if (graph) {
        columns.append({QStringLiteral("Av HR"), 900, Qt::AlignCenter,
                        [](const TriSession& s) { return pulse_text(s.avhr); }});
    } else {
        columns.append({QStringLiteral("Av HR"), 900, Qt::AlignCenter,
                        [](const TriSession& s) { return stored_pulse(s.avhr); }});
        columns.append({QStringLiteral("Max HR"), 900, Qt::AlignCenter,
                        [](const TriSession& s) { return stored_pulse(s.maxhr); }});
    }
    columns.append(
        {QStringLiteral("Note"), 4300, left, [](const TriSession& s) { return s.note; }});
    return columns;
}

// ---- TriAnalysisScreen --------------------------------------------------------

TriAnalysisScreen::TriAnalysisScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setHelpContext(kHelpContext);
    // These flags remove the minimize and maximize buttons and ask for a fixed-size dialog frame.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    // The swim leg is the default until a bike or run subclass calls setLeg().
    m_leg = kSwimLeg;
}

void TriAnalysisScreen::wire(const Controls& controls, const Texts& texts) {
    // The controls are stored first, because every lambda connected below reads m_c when its
    // signal fires, not when it is connected.
    m_c = controls;
    m_texts = texts;

    m_statusPanel = new QLabel(m_c.status);
    m_statusPanel->setObjectName(m_c.status->objectName() + QStringLiteral("Panel1"));
    // A stretch of 1 lets the panel take the status bar's free width.
    m_c.status->addWidget(m_statusPanel, 1);
    m_c.status->setSizeGripEnabled(false);
    if (m_c.logo) {
        m_c.logo->setPixmap(
            style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(32, 32));
    }

    // The model is parented to this screen, so Qt deletes it with the screen.
    m_model = new RecordTableModel(this);
    m_c.list->setModel(m_model);
    m_c.list->verticalHeader()->hide();
    m_c.list->setSelectionBehavior(QAbstractItemView::SelectRows);
    fit_columns_to_first_rows(m_c.list);
    m_c.list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The date controls are not checked for null, so every screen must hand over both of them.
    for (QDateEdit* date : {m_c.fromDate, m_c.toDate}) {
        date->setCalendarPopup(true);
        on(date, &QDateEdit::dateChanged, [this] { setDue(); });
    }

    const auto bindArrows = [](UpDownArrows* arrows, QLineEdit* box) {
        if (arrows && box) arrows->setBuddy(box);
    };
    bindArrows(m_c.fromArrows, m_c.fromDistance);
    bindArrows(m_c.toArrows, m_c.toDistance);
    bindArrows(m_c.perMetresArrows, m_c.perMetres);
    bindArrows(m_c.perMinutesArrows, m_c.perMinutes);
    // Only digits can be typed, which is what leading_number later reads from these boxes.
    for (QLineEdit* box : {m_c.fromDistance, m_c.toDistance, m_c.perMetres, m_c.perMinutes}) {
        if (box) install_key_filter(box, KeyFilter::Digit);
    }
    for (QLineEdit* box : {m_c.count, m_c.metres, m_c.miles, m_c.time}) {
        if (box) box->setReadOnly(true);
    }
    // A new pace figure's basis marks Show Data as due; a new distance range
    // does not.
    for (QLineEdit* box : {m_c.perMetres, m_c.perMinutes}) {
        if (box) on(box, &QLineEdit::textChanged, [this] { setDue(); });
    }
    for (QCheckBox* tick : {m_c.allDates, m_c.allDistances}) {
        on(tick, &QCheckBox::toggled, [this] { setDue(); });
    }
    // activated fires only on a user's pick, so filling the list from code never changes
    // current_swimmer.
    on(m_c.swimmer, &QComboBox::activated, [this] {
        state().current_swimmer = m_c.swimmer->currentText();
        setDue();
        setStatus(kSelectSwimmer);
    });
    on(m_c.getData, &QPushButton::clicked, [this] {
        showData();
        // The sessions shown are read with the arrows; with none, the user
        // changes the dates to look again.
        focus_list(m_c.list, m_c.fromDate);
    });
    on(m_c.help, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.quit, &QPushButton::clicked, [this] { reject(); });

    if (m_c.chart) {
        m_c.chart->setPlotBackground(Qt::white);
        m_c.chart->setSizes(kChartNormal, kChartEnlarged);
        m_c.chart->setStyle(KitChart::Style::Line);
        for (QRadioButton* option : m_c.quantityOptions) {
            on(option, &QRadioButton::clicked, [this] { setDue(); });
        }
        // The casts give the three buttons one element type for the initializer list.
        for (QAbstractButton* redraw :
             {static_cast<QAbstractButton*>(m_c.bars), static_cast<QAbstractButton*>(m_c.line),
              static_cast<QAbstractButton*>(m_c.zoom)}) {
            on(redraw, &QAbstractButton::clicked, [this] {
                // The redraw uses the stored chart table and does not read the store; while
                // nothing is shown, it does nothing.
                if (m_shownCount > 0) drawChart();
            });
        }
        on(m_c.enlarge, &QPushButton::clicked, [this] { toggleEnlarged(); });
    }
}

bool TriAnalysisScreen::load() {
    m_shownCount = 0;
    m_chartTable = {};
    m_axisTitle.clear();
    // The settings are read before setLeg(), so a bike or run screen's unit follows the current
    // settings row.
    const std::optional<ControlRow> control = read_control(db());
    m_routeUnit = analysis_unit(kBikeLeg, control);
    setLeg(m_leg);
    // The graph screens read the sound setting again as they open.
    if (m_c.chart) refresh_sounds_off(app(), control);

    m_model->clear();
    setStatus(m_texts.openingHint);
    const QDate today = services().clock->today();
    // The default range covers the 28 days before today and today itself, both ends included.
    m_c.fromDate->setDate(today.addDays(-28));
    m_c.toDate->setDate(today);
    m_c.allDistances->setChecked(m_texts.allDistancesAtOpening);
    m_c.allDates->setChecked(m_texts.allDatesAtOpening);
    if (m_c.perMetres) m_c.perMetres->setText(QStringLiteral("100"));
    if (m_c.perMinutes) m_c.perMinutes->setText(QStringLiteral("1"));
    m_c.fromDistance->clear();
    m_c.toDistance->clear();
    // This also rebuilds the column headings, now that the unit is known.
    pop_swim_combo();
    if (m_c.chart) {
        clearChart();
        m_c.chart->setEnlarged(false);
        m_c.list->show();
        m_c.enlarge->setText(kEnlarge);
        if (m_c.zoom) m_c.zoom->setChecked(false);
    }
    setDue();
    if (m_c.chart) {
        // setChecked does not emit clicked, so these defaults do not call the setDue() handlers
        // connected in wire().
        if (!m_c.quantityOptions.isEmpty()) m_c.quantityOptions.first()->setChecked(true);
        m_c.bars->setChecked(true);
    }
    return true;
}

void TriAnalysisScreen::setLeg(const QString& leg) {
    m_leg = leg;
    m_unit = is_route_leg(leg) ? m_routeUnit : DistanceUnit::Metres;
    // Before wire() there is no model, so only the leg and the unit change.
    if (m_model) setListColumns();
}

void TriAnalysisScreen::pop_swim_combo() {
    ::pop_swim_combo(app(), m_c.swimmer, SwimmerList::OwnSwimmers);
    m_c.swimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    setListColumns();
}

QList<ListColumn<TriSession>> TriAnalysisScreen::listColumns() const {
    if (is_route_leg(m_leg)) return bike_run_list_columns(m_unit, m_c.chart != nullptr);
    // A screen without the pace boxes passes x and y as 0. The pace functions then return nothing,
    // so those columns stay empty.
    const qint64 x = m_c.perMetres ? leading_number(m_c.perMetres->text()) : 0;
    const qint64 y = m_c.perMinutes ? leading_number(m_c.perMinutes->text()) : 0;
    return swim_list_columns(x, y, m_c.chart ? 4300 : 4500);
}

void TriAnalysisScreen::setListColumns() {
    const QList<ListColumn<TriSession>> columns = listColumns();
    // Only the headings are set here; the rows come with Show Data.
    m_model->setRecords<TriSession>({}, columns);
    set_column_widths(m_c.list, columns);
    // Headings wider than their starting width are not cut.
    grow_columns_to_fit(m_c.list);
}

TriFilter TriAnalysisScreen::filter() const {
    TriFilter filter;
    filter.all_dates = m_c.allDates->isChecked();
    filter.from_date = m_c.fromDate->date();
    filter.to_date = m_c.toDate->date();
    filter.all_distances = m_c.allDistances->isChecked();
    filter.from_distance = double(leading_number(m_c.fromDistance->text()));
    filter.to_distance = double(leading_number(m_c.toDistance->text()));
    if (m_c.route) {
        // A non-empty route box stands for a library that has routes.
        filter.route = route_filter(m_c.route->currentText(), m_leg, m_c.route->count() > 0);
    }
    return filter;
}

TriChartOptions TriAnalysisScreen::chartOptions() const {
    TriChartOptions options;
    options.unit = m_unit;
    options.x = m_c.perMetres ? leading_number(m_c.perMetres->text()) : 0;
    options.y = m_c.perMinutes ? leading_number(m_c.perMinutes->text()) : 0;
    // The loop runs only over indexes both lists have. The last checked option wins, and with none
    // checked the quantity stays Distance.
    for (qsizetype i = 0; i < m_c.quantityOptions.size() && i < m_c.quantities.size(); ++i) {
        if (m_c.quantityOptions[i]->isChecked()) options.quantity = m_c.quantities[i];
    }
    return options;
}

void TriAnalysisScreen::showData() {
    m_model->clear();
    m_shownCount = 0;
    const QString swimmer =
        m_c.swimmer->currentIndex() >= 0 ? m_c.swimmer->currentText() : QString();
    // The graph's list shows no greatest pulse.
    const TriAnalysisRead read = m_c.chart ? TriAnalysisRead::Graph : TriAnalysisRead::List;
    std::vector<TriSession> sessions = swimmer.isEmpty()
                                           ? std::vector<TriSession>{}
                                           : list_tri_analysis(db(), swimmer, m_leg, read);
    if (sessions.empty()) {
        services().messages->ok(no_sessions_message(m_leg));
        m_c.list->setEnabled(false);
        // Figures of another swimmer or leg are not left standing.
        showTotals({});
        if (m_c.chart) clearChart();
        set_next_step(m_c.getData, false);
        return;
    }

    // Filtering can leave nothing. The list is then empty but enabled, the totals are zero and the
    // chart is cleared.
    std::vector<TriSession> shown = filter_sessions(std::move(sessions), filter(), m_unit);
    const TriTotals totals = add_up(shown);
    if (m_c.chart && !shown.empty()) {
        const TriChartOptions options = chartOptions();
        // The chart is built from `shown` before `shown` is moved into the model below; swapping
        // these steps would chart an emptied vector.
        m_chartTable = make_chart(shown, options);
        m_axisTitle = value_axis_title(options.quantity, m_unit);
    }
    // The count is taken before the move, while `shown` still holds the rows.
    m_shownCount = int(shown.size());
    m_model->setRecords<TriSession>(std::move(shown), listColumns());
    m_c.list->setEnabled(true);
    grow_columns_to_fit(m_c.list);
    showTotals(totals);
    if (m_c.chart) {
        if (m_shownCount > 0) {
            drawChart();
        } else {
            clearChart();
        }
    }
    set_next_step(m_c.getData, false);
}

void TriAnalysisScreen::showTotals(const TriTotals& totals) {
    m_c.count->setText(QString::number(totals.count));
    m_c.time->setText(total_time_text(totals.seconds));
    // Bike and run put their one total, in the leg's unit, into the miles box. A swim screen may
    // have no metres box.
    if (is_route_leg(m_leg)) {
        m_c.miles->setText(total_distance_text(totals.distance(m_unit)));
        return;
    }
    if (m_c.metres) m_c.metres->setText(total_metres_text(totals.metres));
    m_c.miles->setText(total_miles_text(totals.miles));
}

void TriAnalysisScreen::drawChart() {
    KitChart* chart = m_c.chart;
    // Style, rows, titles and scale make one drawing.
    const KitChart::Batch drawing(*chart);
    chart->setStyle(m_c.bars->isChecked() ? KitChart::Style::Bars : KitChart::Style::Line);
    chart->setTitle(QString());
    chart->setRows(m_chartTable.rows);
    chart->setAxisTitles(QString(), m_axisTitle);
    // The zoom applies only when it is ticked and at least one row had a value. Otherwise the
    // automatic scale is restored.
    if (m_c.zoom->isChecked() && m_chartTable.zoom) {
        chart->setZoom(double(m_chartTable.zoom->first), double(m_chartTable.zoom->second));
    } else {
        chart->clearZoom();
    }
    set_next_step(m_c.getData, false);
}

void TriAnalysisScreen::clearChart() {
    // Zeroing the count makes Bars, Line and Zoom do nothing until Show Data draws again.
    m_shownCount = 0;
    m_chartTable = {};
    m_axisTitle.clear();
    const KitChart::Batch drawing(*m_c.chart);
    m_c.chart->clear();
    m_c.chart->clearZoom();
    m_c.chart->setAxisTitles(QString(), QString());
    m_c.chart->setTitle(kNoData);
}

void TriAnalysisScreen::toggleEnlarged() {
    const bool enlarge = !m_c.chart->isEnlarged();
    // The enlarged chart covers the list.
    m_c.list->setVisible(!enlarge);
    m_c.chart->setEnlarged(enlarge);
    m_c.enlarge->setText(enlarge ? kNormalSize : kEnlarge);
}

void TriAnalysisScreen::setDue() {
    set_next_step(m_c.getData, true);
}

void TriAnalysisScreen::setStatus(const QString& text) {
    m_statusPanel->setText(text);
}
