#include "swimtimes/FrmShowtimes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "swimtimes/TimeSelectionControls.h"
#include "targetsplits/OpenLogSplits.h"
#include "targetsplits/OpenShowSplits.h"

namespace {

constexpr int kColumns = 10;
constexpr int kTimeColumn = 4;
constexpr int kImprovementColumn = 5;

struct ShownColumn {
    const char* title;
    int width;  // twips
    bool centred;
};
const ShownColumn kGridColumns[kColumns] = {
    {"Swimmer", 2000, false}, {"Distance", 800, true}, {"Stroke", 1100, false},
    {"Date", 1100, true},     {"Time", 1200, true},    {"Improvement (secs)", 2000, true},
    {"Pool", 2000, false},    {"Event", 2000, false},  {"Position", 1000, true},
    {"Memo", 2500, false},
};

// Roles of the values each listed row keeps, so that nothing is read back from
// the text it shows.
constexpr int kSwimRole = Qt::UserRole;  // on column 0: 1 when the row is a swim
constexpr int kCounterRole = Qt::UserRole + 1;
constexpr int kTotalRole = Qt::UserRole + 2;
constexpr int kDateRole = Qt::UserRole + 3;
constexpr int kDistanceRole = Qt::UserRole + 4;
constexpr int kStrokeRole = Qt::UserRole + 5;
constexpr int kCourseRole = Qt::UserRole + 6;
constexpr int kSwimmerRole = Qt::UserRole + 7;
constexpr int kTimeTextRole = Qt::UserRole + 8;

const QString kShowSplits = QStringLiteral("&Show Split Time for this event.");
const QString kLogSplits = QStringLiteral("&Log Split Times for this swim.");

}  // namespace

FrmShowtimes::FrmShowtimes(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("FrmShowtimes"));
    setWindowTitle(QStringLiteral("Show swim times."));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(210);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("  Logged Swim Times.  "), this);
    heading->setObjectName(QStringLiteral("lblheading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.5);
    heading->setFont(headingFont);
    layout->addWidget(heading, 0, Qt::AlignHCenter);

    auto* top = new QHBoxLayout;
    auto* selections = new QGroupBox(QStringLiteral("Selections."), this);
    auto* selectionsLayout = new QGridLayout(selections);
    auto makeList = [&](const char* name, const char* label, const char* tip, int row) {
        auto* list = new QComboBox(selections);
        list->setObjectName(QString::fromLatin1(name));
        list->setToolTip(QString::fromLatin1(tip));
        install_key_filter(list, KeyFilter::Swallow);
        selectionsLayout->addWidget(new QLabel(QString::fromLatin1(label), selections), row, 0);
        selectionsLayout->addWidget(list, row, 1);
        return list;
    };
    CmbSwimmer = makeList("CmbSwimmer", "Swimmer", "Select a swimmer.", 0);
    CmbSwimmer->setMinimumContentsLength(20);
    CmbStroke = makeList("CmbStroke", "Stroke", "Select a stroke.", 1);
    cmbDistance = makeList("cmbDistance", "Distance", "Select a distance.", 2);
    top->addWidget(selections);

    auto* options = new QVBoxLayout;
    auto* courseFrame = new QGroupBox(QStringLiteral("Course Type."), this);
    auto* courseLayout = new QVBoxLayout(courseFrame);
    m_courses = new QButtonGroup(this);
    auto makeOption = [](QWidget* frame, QLayout* frameLayout, const char* name,
                         const char* caption) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), frame);
        option->setObjectName(QString::fromLatin1(name));
        frameLayout->addWidget(option);
        return option;
    };
    optsc = makeOption(courseFrame, courseLayout, "optsc", "Short -25m");
    Optlc = makeOption(courseFrame, courseLayout, "Optlc", "Long -50m");
    optscy = makeOption(courseFrame, courseLayout, "optscy", "SCY -25yds");
    for (QRadioButton* option : {optsc, Optlc, optscy}) m_courses->addButton(option);
    options->addWidget(courseFrame);
    auto* sortFrame = new QGroupBox(QStringLiteral("Sorting order."), this);
    auto* sortLayout = new QVBoxLayout(sortFrame);
    Optsortbytime = makeOption(sortFrame, sortLayout, "Optsortbytime",
                               "Show in order of time (best time first)");
    optorderbydate = makeOption(sortFrame, sortLayout, "optorderbydate",
                                "Show in order of swim date (most recent first)");
    options->addWidget(sortFrame);
    top->addLayout(options);
    top->addStretch(1);
    layout->addLayout(top);

    auto makeButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    cmdshowtimes = makeButton("cmdshowtimes", "&Show Selected Times");
    Cmdjustpbs = makeButton("Cmdjustpbs", "Show &Best times only");
    auto* fillButtons = new QHBoxLayout;
    fillButtons->addWidget(cmdshowtimes);
    fillButtons->addWidget(Cmdjustpbs);
    fillButtons->addStretch(1);
    layout->addLayout(fillButtons);

    MSFlexGrid1 = new QTableWidget(1, kColumns, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setToolTip(
        QStringLiteral("Click on a row for the option to see the split history of that "
                       "stroke/distance or Log splits for that swim."));
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->horizontalHeader()->setMinimumHeight(twips(500));
    MSFlexGrid1->setMinimumSize(twips(15000), twips(4000));
    layout->addWidget(MSFlexGrid1, 1);

    Cmdprint = makeButton("Cmdprint", "&Print Best Times");
    Cmdprint->hide();
    Cmdprint->setEnabled(false);
    Cmdhelp = makeButton("Cmdhelp", "&Help");
    CmdQuit = makeButton("CmdQuit", "&Back");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdhelp);
    bottom->addStretch(1);
    bottom->addWidget(Cmdprint);
    bottom->addWidget(CmdQuit);
    layout->addLayout(bottom);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));

    lay_out_time_grid();

    on(cmdshowtimes, &QPushButton::clicked, [this] { fill_time_list(); });
    on(Cmdjustpbs, &QPushButton::clicked, [this] {
        clearGrid();
        lay_out_time_grid();
        MSFlexGrid1->setColumnHidden(kImprovementColumn, true);
        just_pbs();
    });
    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(CmdQuit, &QPushButton::clicked, [this] { close(); });
    for (QComboBox* list : {CmbSwimmer, CmbStroke, cmbDistance}) {
        on(list, &QComboBox::activated, [this] { selectionChanged(); });
    }
    for (QRadioButton* option : {optsc, Optlc, optscy, Optsortbytime, optorderbydate}) {
        on(option, &QRadioButton::clicked, [this] { selectionChanged(); });
    }
    on(MSFlexGrid1, &QTableWidget::cellClicked, [this](int row, int) { gridClicked(row); });
}

bool FrmShowtimes::load() {
    ProgramState& s = state();
    s.row_counter = 0;
    setStatus(QStringLiteral("Use this screen to show your recorded times"));

    fill_event_lists(db(), CmbStroke, cmbDistance);

    // The time list shows anyone's times: every swimmer is listed.
    pop_swim_combo(app(), CmbSwimmer, SwimmerList::EverySwimmer);

    check_normal_course(db(), m_courses);

    Optsortbytime->setChecked(true);
    lay_out_time_grid();
    set_next_step(cmdshowtimes, true);

    // An event handed over by an earlier screen is listed at once.
    if (!s.current_distance.isEmpty() && !s.current_swimmer.isEmpty() &&
        !s.current_stroke.isEmpty()) {
        const int swimmer = CmbSwimmer->findText(s.current_swimmer, Qt::MatchFixedString);
        const int distance = cmbDistance->findData(int(leading_number(s.current_distance)));
        const int stroke = CmbStroke->findText(s.current_stroke, Qt::MatchFixedString);
        if (swimmer >= 0 && distance >= 0 && stroke > 0) {
            CmbSwimmer->setCurrentIndex(swimmer);
            cmbDistance->setCurrentIndex(distance);
            CmbStroke->setCurrentIndex(stroke);
            fill_time_list();
        }
    }
    return true;
}

void FrmShowtimes::lay_out_time_grid() {
    for (int column = 0; column < kColumns; ++column) {
        const ShownColumn& spec = kGridColumns[column];
        auto* header = new QTableWidgetItem(QString::fromLatin1(spec.title));
        header->setTextAlignment(spec.centred ? Qt::AlignCenter
                                              : (Qt::AlignLeft | Qt::AlignVCenter));
        MSFlexGrid1->setHorizontalHeaderItem(column, header);
        MSFlexGrid1->setColumnWidth(column, twips(spec.width));
        MSFlexGrid1->setColumnHidden(column, false);
    }
}

QString FrmShowtimes::courseCode() const {
    return chosen_course(optsc->isChecked(), Optlc->isChecked(), optscy->isChecked());
}

void FrmShowtimes::clearGrid() {
    // Everything below the empty row under the header goes, whatever another
    // screen did to the shared row counter meanwhile.
    MSFlexGrid1->setRowCount(1);
    MSFlexGrid1->clearSelection();
}

void FrmShowtimes::appendLines(const std::vector<TimeListLine>& lines, bool bestView) {
    ProgramState& s = state();
    for (const TimeListLine& line : lines) {
        const int row = MSFlexGrid1->rowCount();
        MSFlexGrid1->insertRow(row);
        ++s.row_counter;
        if (line.separator) continue;
        const LoggedSwim& swim = line.swim;
        const QStringList cells = bestView ? best_time_cells(swim) : time_list_cells(swim);
        for (int column = 0; column < kColumns; ++column) {
            auto* item = new QTableWidgetItem(cells.value(column));
            if (kGridColumns[column].centred || column == kImprovementColumn) {
                item->setTextAlignment(Qt::AlignCenter);
            }
            MSFlexGrid1->setItem(row, column, item);
        }
        QTableWidgetItem* first = MSFlexGrid1->item(row, 0);
        first->setData(kSwimRole, true);
        first->setData(kCounterRole, swim.counter);
        first->setData(kTotalRole, swim.total);
        first->setData(kDateRole, swim.date);
        first->setData(kDistanceRole, swim.distance);
        first->setData(kStrokeRole, swim.stroke);
        first->setData(kCourseRole, swim.course);
        first->setData(kSwimmerRole, swim.fullname);
        first->setData(kTimeTextRole, swim.swimtime);
    }
    // The set widths are where columns start: a column grows to fit its
    // heading and cells, so nothing is cut off at larger fonts.
    for (int column = 0; column < kColumns; ++column) {
        if (MSFlexGrid1->isColumnHidden(column)) continue;
        const int set = MSFlexGrid1->columnWidth(column);
        MSFlexGrid1->resizeColumnToContents(column);
        if (MSFlexGrid1->columnWidth(column) < set) MSFlexGrid1->setColumnWidth(column, set);
    }
}

void FrmShowtimes::fill_time_list() {
    clearGrid();
    lay_out_time_grid();
    ProgramState& s = state();

    TimeSelection selection;
    selection.swimmer = CmbSwimmer->currentText();
    if (CmbStroke->currentIndex() > 0) selection.stroke = CmbStroke->currentText();
    if (cmbDistance->currentIndex() > 0) selection.distance = cmbDistance->currentData().toInt();
    selection.course = courseCode();
    const TimeOrder order = Optsortbytime->isChecked() ? TimeOrder::ByTime : TimeOrder::ByDate;

    s.row_counter = 0;
    s.found_counter = 0;
    try {
        const std::vector<LoggedSwim> swims = time_rows(db(), selection, order);
        appendLines(time_list_lines(swims), false);
        s.found_counter = qint32(swims.size());
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("fill_time_list"));
    }
    setStatus(count_text(s.found_counter, selection.swimmer));
    set_next_step(cmdshowtimes, false);
}

void FrmShowtimes::just_pbs() {
    ProgramState& s = state();
    s.row_counter = 0;
    s.found_counter = 0;
    auto* header = new QTableWidgetItem(QStringLiteral("Best Times"));
    header->setTextAlignment(Qt::AlignCenter);
    header->setBackground(QColor(0, 255, 0));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    MSFlexGrid1->setHorizontalHeaderItem(kTimeColumn, header);
    MSFlexGrid1->setColumnWidth(kTimeColumn, twips(1800));
    try {
        appendLines(best_time_lines(app(), CmbSwimmer->currentText(), courseCode()), true);
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("just_pbs"));
    }
}

void FrmShowtimes::selectionChanged() {
    set_next_step(cmdshowtimes, true);
}

std::optional<LoggedSwim> FrmShowtimes::swimAt(int row) const {
    const QTableWidgetItem* first = MSFlexGrid1->item(row, 0);
    if (!first || !first->data(kSwimRole).toBool()) return std::nullopt;
    LoggedSwim swim;
    swim.counter = first->data(kCounterRole).toLongLong();
    swim.total = first->data(kTotalRole).toLongLong();
    swim.date = first->data(kDateRole).toDate();
    swim.distance = first->data(kDistanceRole).toInt();
    swim.stroke = first->data(kStrokeRole).toString();
    swim.course = first->data(kCourseRole).toString();
    swim.fullname = first->data(kSwimmerRole).toString();
    swim.swimtime = first->data(kTimeTextRole).toString();
    return swim;
}

void FrmShowtimes::gridClicked(int row) {
    ProgramState& s = state();
    const QString course = courseCode();
    if (!course.isEmpty()) s.current_course = course;
    MSFlexGrid1->setCurrentCell(row, 1);
    const std::optional<LoggedSwim> swim = swimAt(row);
    s.current_distance = swim ? QString::number(swim->distance) : QString();

    const int chosen = services().popups->popup({kShowSplits, kLogSplits}, QCursor::pos());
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
    const int index = CmbSwimmer->findText(swimmer, Qt::MatchFixedString);
    if (index >= 0) CmbSwimmer->setCurrentIndex(index);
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
    s.current_swimmer = swim ? swim->fullname : CmbSwimmer->currentText();
    s.current_distance = swim ? QString::number(swim->distance) : QString();
    s.current_stroke = swim ? swim->stroke : QString();
    if (swim) s.current_course = swim->course;
    s.logged_swimtime = swim ? swim->swimtime : QString();
    s.logged_date = swim ? swim->date.toString(Qt::ISODate) : QString();
    s.logged_total = swim ? float(swim->total) : 0.0f;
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
