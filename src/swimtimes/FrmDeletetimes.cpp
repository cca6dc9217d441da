#include "swimtimes/FrmDeletetimes.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/GridColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "swimtimes/DeleteTimes.h"
#include "swimtimes/OpenLogTimes.h"
#include "ui_FrmDeletetimes.h"

namespace {

// The rows a column is fitted to (grow_columns_to_fit).
constexpr int kFittedRows = 50;

constexpr int kStandardWidth = 1440;  // twips
constexpr int kKeyColumn = 10;

const QList<GridColumn> kListColumns = {
    {QStringLiteral("Swimmer"), kStandardWidth},
    {QStringLiteral("Distance"), 850, Qt::AlignCenter},
    {QStringLiteral("Stroke"), kStandardWidth},
    {QStringLiteral("Date"), 1100},
    {QStringLiteral("Time"), 1000, Qt::AlignCenter},
    {QStringLiteral("Improvement"), kStandardWidth, Qt::AlignCenter},
    {QStringLiteral("Pool"), kStandardWidth},
    {QStringLiteral("Event"), kStandardWidth},
    {QStringLiteral("Position"), 900, Qt::AlignCenter},
    {QStringLiteral("Memo"), 3000},
    {QStringLiteral("Key"), kStandardWidth},
};

// The time list's cells and the row's key.
QList<RecordColumn<LoggedSwim>> listColumns() {
    QList<RecordColumn<LoggedSwim>> columns;
    for (int i = 0; i < kListColumns.size(); ++i) {
        columns.append(
            {kListColumns[i].heading, kListColumns[i].alignment, [i](const LoggedSwim& swim) {
                 return i == kKeyColumn ? QString::number(swim.counter) : time_cell_text(swim, i);
             }});
    }
    return columns;
}

const QString kReselectDelete = QStringLiteral("Please reselect the Swim that you want to Delete.");
const QString kReselectEdit = QStringLiteral("Please reselect the Swim that you want to edit.");

}  // namespace

FrmDeletetimes::FrmDeletetimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmDeletetimes>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(240);

    EventSelection* selection = m_ui->selection;
    selection->courseOptions()->setObjectNames(QStringLiteral("optsc"), QStringLiteral("Optlc"),
                                               QStringLiteral("optscy"));
    selection->courseOptions()->setAccessibleName(QStringLiteral("Course Type"));
    selection->setPickHints(QStringLiteral("Select a swimmer."), QStringLiteral("Select a stroke."),
                            QStringLiteral("Select a distance."));
    selection->swimmerList()->setMinimumContentsLength(20);

    m_model = new RecordTableModel(this);
    QTableView* list = m_ui->ListView1;
    list->setModel(m_model);
    list->setMinimumSize(twips(13500), twips(3500));
    // Columns grow to fit the rows on screen and a few below, not the first
    // thousand rows of a long list.
    list->horizontalHeader()->setResizeContentsPrecision(kFittedRows);
    m_model->setRecords<LoggedSwim>({}, listColumns());
    apply_grid_columns(list, kListColumns);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));

    on(m_ui->Cmdgettimes, &QPushButton::clicked, [this] { Cmdgettimes_Click(); });
    on(m_ui->Cmddelete, &QPushButton::clicked, [this] { Cmddelete_Click(); });
    on(m_ui->Cmdedit, &QPushButton::clicked, [this] { Cmdedit_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    for (QComboBox* combo :
         {selection->swimmerList(), selection->strokeList(), selection->distanceList()}) {
        on(combo, &QComboBox::activated, [this] { set_next_step(m_ui->Cmdgettimes, true); });
    }
    on(selection->courseOptions(), &CourseOptions::courseChosen,
       [this] { set_next_step(m_ui->Cmdgettimes, true); });
    on(list->selectionModel(), &QItemSelectionModel::selectionChanged,
       [this] { selectionChanged(); });
    on(m_model, &QAbstractItemModel::modelReset, [this] { selectionChanged(); });
}

FrmDeletetimes::~FrmDeletetimes() = default;

bool FrmDeletetimes::load() {
    setStatus(QStringLiteral("Select a Swimmer,stroke and distance to see all logged times."));

    // Only the user's own swimmers' times can be changed here; the default
    // swimmer is preselected only when it is one of them.
    QStringList distances{kAllDistances};
    for (int distance : stored_distances(db())) distances << QString::number(distance);
    EventSelection* selection = m_ui->selection;
    selection->fill(app(), QStringList{kAllStrokes} + stored_strokes(db()), distances,
                    SwimmerList::OwnSwimmers);
    selection->strokeList()->setCurrentIndex(0);
    selection->distanceList()->setCurrentIndex(0);
    const std::optional<ControlRow> control = read_control(db());
    selection->courseOptions()->setCourse(control ? control->defaultcourse : kShortCourse);

    m_model->clear();
    m_ui->ListView1->setEnabled(false);
    selectionChanged();
    set_next_step(m_ui->Cmdgettimes, true);
    return true;
}

void FrmDeletetimes::Cmdgettimes_Click() {
    m_ui->ListView1->setEnabled(false);
    EventSelection* selection = m_ui->selection;
    if (selection->swimmer().isEmpty() || selection->stroke().isEmpty() ||
        selection->distance().isEmpty()) {
        services().messages->ok(
            QStringLiteral("To get Swim Times a swimmer, stroke and distance must be selected."));
        return;
    }
    int count = 0;
    if (!guarded(QStringLiteral("Cmdgettimes_Click"), [&] { count = fillList(); })) return;
    if (count != 0) {
        m_ui->ListView1->setEnabled(true);
        set_next_step(m_ui->Cmdgettimes, false);
    } else {
        services().messages->ok(QStringLiteral(
            "No times were found for this selection. Please change the selections and retry."));
    }
}

int FrmDeletetimes::fillList() {
    EventSelection* selection = m_ui->selection;
    TimeSelection chosen;
    chosen.swimmer = selection->swimmer();
    if (selection->strokeList()->currentIndex() > 0) chosen.stroke = selection->stroke();
    if (selection->distanceList()->currentIndex() > 0) {
        chosen.distance = int(leading_number(selection->distance()));
    }
    chosen.course = selection->course();

    auto keys = std::make_shared<const std::vector<qint64>>(times_to_amend(db(), chosen));
    const int count = int(keys->size());
    // Only the rows the view shows are read, a page at a time. No row stands
    // selected: Delete and Edit wait for the user's choice.
    m_readFailed = false;
    m_model->setPagedRecords<LoggedSwim>(
        count,
        [this, keys](int first, int rows) {
            try {
                return time_rows_by_keys(
                    db(), std::vector<qint64>(keys->begin() + first, keys->begin() + first + rows));
            } catch (const DbError& error) {
                // Reported after the view has drawn, not from inside it.
                if (!m_readFailed) {
                    m_readFailed = true;
                    QMetaObject::invokeMethod(
                        this,
                        [this, error] {
                            guarded(QStringLiteral("Cmdgettimes_Click"), [&] { throw error; });
                        },
                        Qt::QueuedConnection);
                }
                return std::vector<LoggedSwim>(size_t(rows));
            }
        },
        listColumns(), [](const LoggedSwim& swim) { return QVariant(swim.counter); });
    apply_grid_columns(m_ui->ListView1, kListColumns);
    // The set widths are where columns start: a column grows to fit its
    // heading and cells, so nothing is cut off at larger fonts.
    grow_columns_to_fit(m_ui->ListView1);
    m_ui->ListView1->clearSelection();
    m_ui->ListView1->selectionModel()->setCurrentIndex(QModelIndex(),
                                                       QItemSelectionModel::NoUpdate);
    setStatus(count_text(count, chosen.swimmer));
    return count;
}

int FrmDeletetimes::selectedRow() const {
    const QModelIndexList rows = m_ui->ListView1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FrmDeletetimes::selectionChanged() {
    const bool chosen = selectedRow() >= 0;
    m_ui->Cmddelete->setEnabled(chosen);
    m_ui->Cmdedit->setEnabled(chosen);
}

void FrmDeletetimes::Cmddelete_Click() {
    const LoggedSwim* swim = m_model->record<LoggedSwim>(selectedRow());
    if (!swim || swim->counter == 0) {
        services().messages->ok(kReselectDelete);
        return;
    }
    const qint64 key = swim->counter;
    const QString question = deletion_question(swim->swimtime, short_date(swim->date));
    if (!services().messages->yesNoDefaultNo(question, QStringLiteral("Confirm deletion."))) {
        services().messages->ok(QStringLiteral("Deletion has been cancelled."));
        return;
    }
    int deleted = 0;
    try {
        deleted = delete_logged_time(db(), key);
    } catch (const DbError&) {
        services().messages->ok(kReselectDelete);
        return;
    }
    services().messages->ok(deleted > 0
                                ? QStringLiteral("Swim Time has been deleted.")
                                : QStringLiteral("This Swim Time was not found, so nothing was "
                                                 "deleted. It may have been deleted already."));
    Cmdgettimes_Click();
}

void FrmDeletetimes::Cmdedit_Click() {
    const LoggedSwim* swim = m_model->record<LoggedSwim>(selectedRow());
    if (!swim || swim->counter == 0) {
        services().messages->ok(kReselectEdit);
        return;
    }
    // The log-time screen opens on this swim and amends it. The list is fetched
    // again to show the amended values.
    LogTimeHandOver handOver;
    handOver.editTimeKey = qint32(swim->counter);
    open_logtimes(app(), this, handOver);
    Cmdgettimes_Click();
}

void FrmDeletetimes::setStatus(const QString& text) {
    m_status->setText(text);
}
