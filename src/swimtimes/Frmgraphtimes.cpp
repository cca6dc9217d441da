/*
 * Charts every logged time of one event for one of the user's own swimmers and lists them beside
 * the chart with the best time and the swim count. Get Times checks that swimmer, stroke and
 * distance are picked, then runs load_trend_data under guarded. load_trend_data reads the swims
 * newest first with the best and target times, builds m_trend with make_trend, moves its rows into
 * the list model and fills the labels. drawChart then draws m_trend's points as a line or bars,
 * zoomed when asked. m_trend and m_trendCount connect these steps: the zoom and style buttons only
 * redraw after a Get Times has found more than one swim. toggleEnlarged swaps the list for a
 * larger chart and keeps the window on the display.
 */
#include "swimtimes/Frmgraphtimes.h"

#include <QLabel>
#include <QLayout>
#include <QScreen>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/KitChart.h"
#include "screenkit/ListColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/BestTimes.h"
#include "store/Database.h"
#include "store/Targets.h"
#include "store/TimeRecords.h"
#include "swimtimes/TimeList.h"
#include "swimtimes/TimeListScreens.h"
#include "ui_Frmgraphtimes.h"

namespace {

// The Enlarge button switches between these two captions; toggleEnlarged picks by the state it has
// just set.
const QString kEnlarge = QStringLiteral("&Enlarge Graph");
const QString kNormalSize = QStringLiteral("&Normal Size");

// Each list row shows its swim, its date in short form and its time text, in that order.
const QList<ListColumn<TrendListRow>> kListColumns = {
    {QStringLiteral("Swim"), 850, Qt::AlignLeft | Qt::AlignVCenter,
     [](const TrendListRow& row) { return row.swim; }},
    {QStringLiteral("Date"), 1200, Qt::AlignLeft | Qt::AlignVCenter,
     [](const TrendListRow& row) { return short_date(row.date); }},
    {QStringLiteral("Time"), 1000, Qt::AlignRight | Qt::AlignVCenter,
     [](const TrendListRow& row) { return row.time(); }},
};

}  // namespace

Frmgraphtimes::Frmgraphtimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmgraphtimes>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setHelpContext(230);

    EventSelection* selection = m_ui->selection;
    set_up_time_selection(selection);

    KitChart* chart = m_ui->MSChart1;
    chart->setPlotBackground(Qt::white);
    chart->setSizes(twips(10000, 5000), twips(13800, 6900));
    chart->setAxisTitles(QString(), QStringLiteral("Seconds"));

    m_model = new RecordTableModel(this);
    QTableView* list = m_ui->ListView1;
    list->setModel(m_model);
    // An empty record set shows the headings; the column widths are set from kListColumns before
    // the fit.
    m_model->setRecords<TrendListRow>({}, kListColumns);
    set_column_widths(list, kListColumns);
    list->setMinimumWidth(twips(4000));
    fit_columns_to_first_rows(list);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));

    on(m_ui->Cmdgettimes, &QPushButton::clicked, [this] {
        // The times beside the chart are read with the arrows (an enlarged
        // chart has them hidden, and the focus stays).
        if (getTimes()) focus_list(m_ui->ListView1, nullptr);
    });
    on(m_ui->cmdenlarge, &QPushButton::clicked, [this] { toggleEnlarged(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    // Picking any part of the event makes Get Times the next step again.
    on(selection, &EventSelection::picked, [this] { set_next_step(m_ui->Cmdgettimes, true); });
    for (QAbstractButton* redraw :
         std::initializer_list<QAbstractButton*>{m_ui->Chkzoom, m_ui->Optline, m_ui->OptBar}) {
        // Zoom and line/bar changes go through redrawWhenShown, which re-runs Get Times.
        on(redraw, &QAbstractButton::clicked, [this] { redrawWhenShown(); });
    }
}

Frmgraphtimes::~Frmgraphtimes() = default;

bool Frmgraphtimes::load() {
    m_model->clear();
    m_ui->Optline->setChecked(true);
    m_ui->Chkzoom->setChecked(false);
    // A zero count keeps the zoom and style buttons from redrawing before the first Get Times.
    m_trendCount = 0;
    m_trend = {};
    setStatus(QStringLiteral("Select a stroke and distance to see a graph of times."));

    // The user's own swimmers; each list shows its first entry.
    fill_time_selection(app(), m_ui->selection, SwimmerList::OwnSwimmers, AnyEvent::NotOffered);

    m_ui->MSChart1->clear();
    m_ui->MSChart1->setStyle(KitChart::Style::Line);
    // The chart goes back to normal size with the list showing, matching the Enlarge caption set
    // below.
    m_ui->MSChart1->clearZoom();
    m_ui->MSChart1->setEnlarged(false);
    m_ui->ListView1->show();
    m_ui->cmdenlarge->setText(kEnlarge);
    set_next_step(m_ui->Cmdgettimes, true);
    return true;
}

bool Frmgraphtimes::getTimes() {
    // The labels are cleared first, so a failed or empty lookup leaves no stale best time or
    // count.
    for (QLabel* label : {m_ui->lblpb, m_ui->Lbpbdate, m_ui->lblnumberoftimes}) label->clear();
    EventSelection* selection = m_ui->selection;
    // Any of the three left empty ends the call before anything is read; the focus goes to the
    // first unpicked list when there is one.
    if (selection->swimmer().isEmpty() || selection->stroke().isEmpty() ||
        selection->distance().isEmpty()) {
        services().messages->ok(
            QStringLiteral("To show data a swimmer, stroke and distance must be selected."));
        if (QComboBox* unpicked = selection->firstUnpicked()) unpicked->setFocus();
        return false;
    }
    int count = 0;
    // When guarded reports false, the method returns before m_trendCount is updated, so that count
    // keeps its earlier value.
    if (!guarded(QStringLiteral("Cmdgettimes_Click"), [&] { count = load_trend_data(); })) {
        return false;
    }
    m_trendCount = count;
    // load_trend_data has already emptied the list and m_trend; here the chart is cleared to
    // match.
    if (count == 0) {
        // Nothing of the last event is left standing: list, labels and chart.
        m_ui->MSChart1->clear();
        m_ui->MSChart1->clearZoom();
        services().messages->ok(
            QStringLiteral("No times were found for this selection. Please retry."));
        selection->swimmerList()->setFocus();
        return false;
    }
    drawChart();
    set_next_step(m_ui->Cmdgettimes, false);
    return true;
}

int Frmgraphtimes::load_trend_data() {
    m_model->clear();
    m_trend = {};
    EventSelection* selection = m_ui->selection;
    const QString swimmer = selection->swimmer();
    const QString stroke = selection->stroke();
    const int distance = int(leading_number(selection->distance()));
    const QString course = selection->course();
    const std::vector<EventSwim> swims =
        event_swims_newest_first(db(), swimmer, stroke, distance, course);
    // With no swims the method returns before the best-time lookup, so best_total keeps its
    // earlier value.
    if (swims.empty()) return 0;

    const std::optional<BestTime> best = lookup_best_time(db(), swimmer, stroke, distance, course);
    state().best_total = best_total_after(best);
    const std::optional<TargetTime> target =
        lookup_target_time(db(), swimmer, stroke, distance, course);
    // make_trend builds the list rows, the chart points and an optional zoom range from the
    // newest-first swims, the best time and the target.
    m_trend = make_trend(swims, best, target);

    // The list keeps the rows; the chart draws the points.
    m_model->setRecords<TrendListRow>(std::move(m_trend.rows), kListColumns);
    grow_columns_to_fit(m_ui->ListView1);
    m_ui->lblpb->setText(best ? best->time_text : kNoTime);
    m_ui->Lbpbdate->setText(best ? short_date(best->date) : QString());
    // The count label and the status line both use the number of swims read, the same number
    // returned.
    m_ui->lblnumberoftimes->setText(QString::number(swims.size()));
    setStatus(count_text(int(swims.size()), swimmer));
    return int(swims.size());
}

void Frmgraphtimes::drawChart() {
    KitChart* chart = m_ui->MSChart1;
    // The Batch object lives to the end of the method, so the style, rows and zoom are all set
    // while it is held.
    const KitChart::Batch drawing(*chart);
    chart->setStyle(m_ui->OptBar->isChecked() ? KitChart::Style::Bars : KitChart::Style::Line);
    chart->setRows(m_trend.points);
    // Zoom applies only when the box is ticked and the trend produced a range; otherwise the axis
    // is unzoomed.
    if (m_ui->Chkzoom->isChecked() && m_trend.zoom) {
        chart->setZoom(double(m_trend.zoom->first), double(m_trend.zoom->second));
    } else {
        chart->clearZoom();
    }
}

void Frmgraphtimes::redrawWhenShown() {
    // With one swim or none the change shows at the next Get Times.
    if (m_trendCount > 1) getTimes();
}

void Frmgraphtimes::toggleEnlarged() {
    // The new state is the opposite of the chart's own flag, so the list, caption and chart always
    // switch together.
    const bool enlarge = !m_ui->MSChart1->isEnlarged();
    // The enlarged chart takes the list's place.
    m_ui->ListView1->setVisible(!enlarge);
    m_ui->MSChart1->setEnlarged(enlarge);
    m_ui->cmdenlarge->setText(enlarge ? kNormalSize : kEnlarge);
    // The screen takes the chart's size, and stays whole on the display.
    layout()->activate();
    adjustSize();
    // The position is only corrected for a visible window on a known screen.
    if (const QScreen* shown = screen(); shown && isVisible()) {
        const QRect room = shown->availableGeometry();
        QRect frame = frameGeometry();
        // Bottom and right are corrected before top and left, so a frame bigger than the room
        // keeps its top-left corner on the display: a frame 900 high in an 800 room is moved up by
        // its bottom, then moveTop puts its top at the room's top and 100 stays below.
        if (frame.bottom() > room.bottom()) frame.moveBottom(room.bottom());
        if (frame.right() > room.right()) frame.moveRight(room.right());
        if (frame.top() < room.top()) frame.moveTop(room.top());
        if (frame.left() < room.left()) frame.moveLeft(room.left());
        move(frame.topLeft());
    }
}

void Frmgraphtimes::setStatus(const QString& text) {
    m_status->setText(text);
}
