/*
 * Deletes or edits one logged swim. load fills the selection and empties the list;
 * Cmdgettimes_Click checks the three picks and calls fillList, which fetches only the swims' keys
 * and lets the paged model read rows as they come into view. Delete and Edit are enabled by
 * selectionChanged only while a row is selected; both the view's selection signal and a model
 * reset call it. After a delete or an edit, Cmdgettimes_Click runs again to fetch the list afresh.
 */
#include "swimtimes/FrmDeletetimes.h"

#include <QItemSelectionModel>
#include <QLabel>

#include "common/Dates.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/ListColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Twips.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "swimtimes/DeleteTimes.h"
#include "swimtimes/OpenLogTimes.h"
#include "swimtimes/TimeListScreens.h"
#include "ui_FrmDeletetimes.h"

namespace {

// The text of a swim's cell `field` (time_cell_text).
std::function<QString(const LoggedSwim&)> cell(int field) {
    // field is captured by value, so each column keeps its own index.
    return [field](const LoggedSwim& swim) { return time_cell_text(swim, field); };
}

// The time list's cells and the row's key.
QList<ListColumn<LoggedSwim>> listColumns() {
    // Built anew on each call; the constructor and fillList each call it twice.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        {QStringLiteral("Swimmer"), kDefaultColumnTwips, left, cell(0)},
        {QStringLiteral("Distance"), 850, centred, cell(1)},
        {QStringLiteral("Stroke"), kDefaultColumnTwips, left, cell(2)},
        {QStringLiteral("Date"), 1100, left, cell(3)},
        {QStringLiteral("Time"), 1000, centred, cell(4)},
        {QStringLiteral("Improvement"), kDefaultColumnTwips, centred, cell(5)},
        {QStringLiteral("Pool"), kDefaultColumnTwips, left, cell(6)},
        {QStringLiteral("Event"), kDefaultColumnTwips, left, cell(7)},
        {QStringLiteral("Position"), 900, centred, cell(8)},
        {QStringLiteral("Memo"), 3000, left, cell(9)},
        {QStringLiteral("Key"), kDefaultColumnTwips, left,
         [](const LoggedSwim& swim) { return QString::number(swim.counter); }},
    };
}

// Shown both when no usable row is selected and when the delete fails in the database.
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
    set_up_time_selection(selection);

    // Parented to the screen, which deletes it; m_model only points to it.
    m_model = new RecordTableModel(this);
    QTableView* list = m_ui->ListView1;
    set_up_time_list_view(list, m_model);
    list->setMinimumSize(twips(13500), twips(3500));
    // An empty record set gives the view its headings before anything is fetched.
    m_model->setRecords<LoggedSwim>({}, listColumns());
    set_column_widths(list, listColumns());
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));

    on(m_ui->Cmdgettimes, &QPushButton::clicked, [this] { Cmdgettimes_Click(); });
    on(m_ui->Cmddelete, &QPushButton::clicked, [this] { Cmddelete_Click(); });
    on(m_ui->Cmdedit, &QPushButton::clicked, [this] { Cmdedit_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    on(selection, &EventSelection::picked, [this] { set_next_step(m_ui->Cmdgettimes, true); });
    // This connects to the selection model the view holds now; setting another model on the view
    // would replace it and drop this connection.
    on(list->selectionModel(), &QItemSelectionModel::selectionChanged,
       [this] { selectionChanged(); });
    // Resetting a model clears the selection without emitting selectionChanged, so the buttons are
    // rechecked here.
    on(m_model, &QAbstractItemModel::modelReset, [this] { selectionChanged(); });
}

FrmDeletetimes::~FrmDeletetimes() = default;

bool FrmDeletetimes::load() {
    setStatus(QStringLiteral("Select a Swimmer,stroke and distance to see all logged times."));

    // Only the user's own swimmers' times can be changed here; the default
    // swimmer is preselected only when it is one of them.
    fill_time_selection(app(), m_ui->selection, SwimmerList::OwnSwimmers);

    // Empties the list, disables it and, with no row selected, disables Delete and Edit.
    m_model->clear();
    m_ui->ListView1->setEnabled(false);
    selectionChanged();
    set_next_step(m_ui->Cmdgettimes, true);
    return true;
}

void FrmDeletetimes::Cmdgettimes_Click() {
    m_ui->ListView1->setEnabled(false);
    EventSelection* selection = m_ui->selection;
    // Swimmer, stroke and distance must all be picked; the course is not checked here.
    if (selection->swimmer().isEmpty() || selection->stroke().isEmpty() ||
        selection->distance().isEmpty()) {
        services().messages->ok(
            QStringLiteral("To get Swim Times a swimmer, stroke and distance must be selected."));
        // Focus goes to the first list still without a pick.
        if (QComboBox* unpicked = selection->firstUnpicked()) unpicked->setFocus();
        return;
    }
    int count = 0;
    // When guarded reports a failure, the list stays disabled and nothing else changes.
    if (!guarded(QStringLiteral("Cmdgettimes_Click"), [&] { count = fillList(); })) return;
    if (count != 0) {
        m_ui->ListView1->setEnabled(true);
        // Get Times is no longer marked as the next step once swims are listed.
        set_next_step(m_ui->Cmdgettimes, false);
        // The user picks the swim in the list; Return there deletes nothing.
        focus_list(m_ui->ListView1, m_ui->Cmdgettimes, RowPick::CurrentOnly);
    } else {
        services().messages->ok(QStringLiteral(
            "No times were found for this selection. Please change the selections and retry."));
        m_ui->Cmdgettimes->setFocus();
    }
}

int FrmDeletetimes::fillList() {
    const TimeSelection chosen = chosen_times(*m_ui->selection);
    // Only the keys are read now; the shared pointer keeps them alive for the page reader after
    // fillList returns.
    auto keys = std::make_shared<const std::vector<qint64>>(times_to_amend(db(), chosen));
    const int count = int(keys->size());
    // Only the rows the view shows are read, a page at a time. No row stands
    // selected: Delete and Edit wait for the user's choice.
    m_model->setPagedRecords<LoggedSwim>(
        count,
        reporting_reader<LoggedSwim>(
            app(), this, QStringLiteral("Cmdgettimes_Click"),
            [this, keys](int first, int rows) {
                // A page is a slice of the keys: first 40 and rows 20 read the swims with keys[40]
                // to keys[59].
                return time_rows_by_keys(
                    db(), std::vector<qint64>(keys->begin() + first, keys->begin() + first + rows));
            },
            LoggedSwim{}),
        listColumns(), [](const LoggedSwim& swim) { return QVariant(swim.counter); });
    set_column_widths(m_ui->ListView1, listColumns());
    // The set widths are where columns start: a column grows to fit its
    // heading and cells, so nothing is cut off at larger fonts.
    grow_columns_to_fit(m_ui->ListView1);
    // Clearing both the selection and the current index leaves no row chosen, so Delete and Edit
    // stay disabled until the user picks one.
    m_ui->ListView1->clearSelection();
    m_ui->ListView1->selectionModel()->setCurrentIndex(QModelIndex(),
                                                       QItemSelectionModel::NoUpdate);
    setStatus(count_text(count, chosen.swimmer));
    return count;
}

int FrmDeletetimes::selectedRow() const {
    const QModelIndexList rows = m_ui->ListView1->selectionModel()->selectedRows();
    // The first selected row, or -1 when none is, which leaves Delete and Edit disabled.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void FrmDeletetimes::selectionChanged() {
    const bool chosen = selectedRow() >= 0;
    m_ui->Cmddelete->setEnabled(chosen);
    m_ui->Cmdedit->setEnabled(chosen);
}

void FrmDeletetimes::Cmddelete_Click() {
    const LoggedSwim* swim = m_model->record<LoggedSwim>(selectedRow());
    // A missing record or counter 0, as in the LoggedSwim{} given to the reader as its fallback,
    // counts as nothing selected.
    if (!swim || swim->counter == 0) {
        services().messages->ok(kReselectDelete);
        return;
    }
    // The key and the question's texts are taken from the record before the confirmation dialog
    // runs.
    const qint64 key = swim->counter;
    const QString question = deletion_question(swim->swimtime, short_date(swim->date));
    // Cancelling leaves the swim and the list as they were.
    if (!confirm_deletion(app(), question, QStringLiteral("Deletion has been cancelled."))) return;
    int deleted = 0;
    try {
        deleted = delete_logged_time(db(), key);
    } catch (const DbError& error) {
        show_save_failure(app(), kReselectDelete, error);
        return;
    }
    // Zero rows deleted means the swim was already gone.
    services().messages->ok(deleted > 0
                                ? QStringLiteral("Swim Time has been deleted.")
                                : QStringLiteral("This Swim Time was not found, so nothing was "
                                                 "deleted. It may have been deleted already."));
    // Fetches the same selection again; if the deleted swim was its last, the no-times message
    // follows.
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
    // The key is handed over as qint32.
    handOver.editTimeKey = qint32(swim->counter);
    open_logtimes(app(), this, handOver);
    // Runs after open_logtimes returns, so the list shows the amended swim, with no row selected.
    Cmdgettimes_Click();
}

void FrmDeletetimes::setStatus(const QString& text) {
    m_status->setText(text);
}
