#include "swimtimes/FrmShowtimes.h"

#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>

#include "common/SwimTime.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Twips.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "swimtimes/TimeListScreens.h"
#include "targetsplits/OpenLogSplits.h"
#include "targetsplits/OpenShowSplits.h"
#include "ui_FrmShowtimes.h"

namespace {

constexpr int kTimeColumn = 4;
constexpr int kImprovementColumn = 5;

// The text of a line's cell `field` (time_cell_text); an empty line shows
// empty cells.
std::function<QString(const TimeListLine&)> cell(int field) {
    return [field](const TimeListLine& line) {
        return line.separator ? QString() : time_cell_text(line.swim, field);
    };
}

// The list's columns. The best-times view shows the position where the
// (hidden) improvement stands.
QList<ListColumn<TimeListLine>> listColumns(bool bestView) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        {QStringLiteral("Swimmer"), 2000, left, cell(0)},
        {QStringLiteral("Distance"), 800, centred, cell(1)},
        {QStringLiteral("Stroke"), 1100, left, cell(2)},
        {QStringLiteral("Date"), 1100, centred, cell(3)},
        {QStringLiteral("Time"), 1200, centred, cell(kTimeColumn)},
        {QStringLiteral("Improvement (secs)"), 2000, centred,
         cell(bestView ? 8 : kImprovementColumn)},
        {QStringLiteral("Pool"), 2000, left, cell(6)},
        {QStringLiteral("Event"), 2000, left, cell(7)},
        {QStringLiteral("Position"), 1000, centred, cell(8)},
        {QStringLiteral("Memo"), 2500, left, cell(9)},
    };
}

QVariant lineKey(const TimeListLine& line) {
    return line.separator ? QVariant() : QVariant(line.swim.counter);
}

const QString kShowSplits = QStringLiteral("&Show Split Time for this event.");
const QString kLogSplits = QStringLiteral("&Log Split Times for this swim.");

}  // namespace

FrmShowtimes::FrmShowtimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmShowtimes>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(210);

    EventSelection* selection = m_ui->selection;
    set_up_time_selection(selection);
    m_ui->Cmdprint->hide();

    m_model = new RecordTableModel(this);
    set_up_time_list_view(m_ui->MSFlexGrid1, m_model);
    m_ui->MSFlexGrid1->horizontalHeader()->setMinimumHeight(twips(500));
    m_ui->MSFlexGrid1->setMinimumSize(twips(14000), twips(4000));
    m_ui->MSFlexGrid1->installEventFilter(this);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));
    lay_out_time_grid(false);

    on(m_ui->cmdshowtimes, &QPushButton::clicked, [this] { fill_time_list(); });
    on(m_ui->Cmdjustpbs, &QPushButton::clicked, [this] { just_pbs(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    on(selection, &EventSelection::picked, [this] { selectionChanged(); });
    for (QRadioButton* option : {m_ui->Optsortbytime, m_ui->optorderbydate}) {
        on(option, &QRadioButton::clicked, [this] { selectionChanged(); });
    }
    on(m_ui->MSFlexGrid1, &QTableView::clicked,
       [this](const QModelIndex& index) { gridClicked(index.row()); });
}

FrmShowtimes::~FrmShowtimes() = default;

bool FrmShowtimes::load() {
    ProgramState& s = state();
    s.row_counter = 0;
    setStatus(QStringLiteral("Use this screen to show your recorded times"));

    // The time list shows anyone's times: every swimmer is listed.
    EventSelection* selection = m_ui->selection;
    fill_time_selection(app(), selection, SwimmerList::EverySwimmer);

    m_ui->Optsortbytime->setChecked(true);
    showLines({}, false);
    set_next_step(m_ui->cmdshowtimes, true);

    // An event handed over by an earlier screen is listed at once.
    if (!s.current_distance.isEmpty() && !s.current_swimmer.isEmpty() &&
        !s.current_stroke.isEmpty()) {
        const int swimmer =
            selection->swimmerList()->findText(s.current_swimmer, Qt::MatchFixedString);
        const int distance = selection->distanceList()->findText(
            QString::number(leading_number(s.current_distance)));
        const int stroke =
            selection->strokeList()->findText(s.current_stroke, Qt::MatchFixedString);
        if (swimmer >= 0 && distance > 0 && stroke > 0) {
            selection->swimmerList()->setCurrentIndex(swimmer);
            selection->distanceList()->setCurrentIndex(distance);
            selection->strokeList()->setCurrentIndex(stroke);
            fill_time_list();
        }
    }
    return true;
}

void FrmShowtimes::lay_out_time_grid(bool bestView) {
    QTableView* grid = m_ui->MSFlexGrid1;
    set_column_widths(grid, listColumns(bestView));
    grid->setColumnHidden(kImprovementColumn, bestView);
    if (bestView) {
        m_model->setHeading(kTimeColumn, QStringLiteral("Best Times"), true);
        grid->setColumnWidth(kTimeColumn, twips(1800));
    }
}

QString FrmShowtimes::courseCode() const {
    return m_ui->selection->course();
}

void FrmShowtimes::showLines(std::vector<TimeListLine> lines, bool bestView) {
    // The first row is the empty one under the header.
    lines.insert(lines.begin(), TimeListLine{true, {}});
    state().row_counter = qint32(lines.size() - 1);
    m_model->setRecords<TimeListLine>(std::move(lines), listColumns(bestView), lineKey);
    laidOut(bestView);
}

void FrmShowtimes::showRows(std::vector<qint64> keys) {
    // The first row is the empty one under the header. A list of a swimmer's
    // whole log holds tens of thousands of swims: only the rows the view
    // shows are read, a page at a time.
    keys.insert(keys.begin(), 0);
    state().row_counter = qint32(keys.size() - 1);
    auto rows = std::make_shared<const std::vector<qint64>>(std::move(keys));
    m_model->setPagedRecords<TimeListLine>(int(rows->size()),
                                           reporting_reader<TimeListLine>(
                                               app(), this, QStringLiteral("fill_time_list"),
                                               [this, rows](int first, int count) {
                                                   return time_list_lines(db(), *rows, first,
                                                                          count);
                                               },
                                               TimeListLine{true, {}}),
                                           listColumns(false), lineKey);
    laidOut(false);
}

void FrmShowtimes::laidOut(bool bestView) {
    lay_out_time_grid(bestView);
    // The set widths are where columns start: a column grows to fit its
    // heading and cells, so nothing is cut off at larger fonts.
    grow_columns_to_fit(m_ui->MSFlexGrid1);
}

void FrmShowtimes::fill_time_list() {
    ProgramState& s = state();
    const TimeSelection chosen = chosen_times(*m_ui->selection);
    const TimeOrder order =
        m_ui->Optsortbytime->isChecked() ? TimeOrder::ByTime : TimeOrder::ByDate;

    s.found_counter = 0;
    std::vector<TimeKey> keys;
    guarded(QStringLiteral("fill_time_list"), [&] { keys = time_keys(db(), chosen, order); });
    s.found_counter = qint32(keys.size());
    showRows(time_list_rows(keys));
    setStatus(count_text(s.found_counter, chosen.swimmer));
    set_next_step(m_ui->cmdshowtimes, false);
    readList();
}

void FrmShowtimes::readList() {
    // The user reads the times with the arrows, from the first one listed;
    // with none, the selection is what changes next.
    focus_list(m_ui->MSFlexGrid1, m_ui->selection->swimmerList());
}

void FrmShowtimes::just_pbs() {
    ProgramState& s = state();
    s.found_counter = 0;
    std::vector<TimeListLine> lines;
    guarded(QStringLiteral("just_pbs"),
            [&] { lines = best_time_lines(app(), m_ui->selection->swimmer(), courseCode()); });
    showLines(std::move(lines), true);
    readList();
}

void FrmShowtimes::selectionChanged() {
    set_next_step(m_ui->cmdshowtimes, true);
}

std::optional<LoggedSwim> FrmShowtimes::swimAt(int row) const {
    const TimeListLine* line = m_model->record<TimeListLine>(row);
    if (!line || line->separator) return std::nullopt;
    return line->swim;
}

bool FrmShowtimes::eventFilter(QObject* watched, QEvent* event) {
    // Return on a row offers its menu, as a click does.
    if (watched == m_ui->MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = m_ui->MSFlexGrid1->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            guarded(QStringLiteral("MSFlexGrid1_KeyPress"), [&] { gridClicked(current.row()); });
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void FrmShowtimes::gridClicked(int row) {
    ProgramState& s = state();
    const QString course = courseCode();
    if (!course.isEmpty()) s.current_course = course;
    QTableView* grid = m_ui->MSFlexGrid1;
    grid->setCurrentIndex(m_model->index(row, 1));
    const std::optional<LoggedSwim> swim = swimAt(row);
    s.current_distance = swim ? QString::number(swim->distance) : QString();

    const QPoint where =
        grid->viewport()->mapToGlobal(grid->visualRect(grid->currentIndex()).center());
    const int chosen = services().popups->popup({kShowSplits, kLogSplits},
                                                grid->underMouse() ? QCursor::pos() : where);
    if (chosen == 0) showSplits(row);
    if (chosen == 1) logSplits(row);
}

void FrmShowtimes::showSplits(int row) {
    const std::optional<LoggedSwim> swim = swimAt(row);
    const QString distance = swim ? QString::number(swim->distance) : QString();
    const QString stroke = swim ? swim->stroke : QString();
    if (!swim || swim->distance == 25 || stroke.isEmpty()) {
        services().messages->ok(
            QStringLiteral("Please click on a row that has a distance and stroke in, or for a "
                           "swim greater than 25 M."));
        return;
    }
    // The split display may choose another swimmer; this list follows it.
    const QString swimmer = open_showsplits(app(), this, {swim->fullname, stroke, distance});
    QComboBox* swimmers = m_ui->selection->swimmerList();
    const int index = swimmers->findText(swimmer, Qt::MatchFixedString);
    if (index >= 0) swimmers->setCurrentIndex(index);
}

void FrmShowtimes::logSplits(int row) {
    ProgramState& s = state();
    if (s.log_splits_on == 0) {
        services().messages->ok(*log_splits_refusal(false, std::nullopt));
        return;
    }
    // The row's swim is handed over as the row holds it, with its own swimmer
    // and course, even when the selections were changed after the list was
    // filled. An empty row hands over nothing and is refused below.
    const std::optional<LoggedSwim> swim = swimAt(row);
    s.current_swimmer = swim ? swim->fullname : m_ui->selection->swimmer();
    s.current_distance = swim ? QString::number(swim->distance) : QString();
    s.current_stroke = swim ? swim->stroke : QString();
    if (swim) s.current_course = swim->course;
    if (const std::optional<QString> refusal = log_splits_refusal(true, swim)) {
        services().messages->ok(*refusal);
        return;
    }
    // The split screen changes nothing of this screen, so nothing is refreshed.
    open_logsplits(app(), this,
                   {swim->fullname, swim->stroke, QString::number(swim->distance), swim->course,
                    swim->total, swim->swimtime, swim->date});
}

void FrmShowtimes::setStatus(const QString& text) {
    m_status->setText(text);
}
