/*
 * Shows one swimmer's sessions, newest first, in a table model, either all of them or those from a
 * date; the selected row's key drives deletion or amendment. Changing the swimmer, the date or the
 * "all" box makes Get the next step again. Cmdgetdiary_Click lists the sessions through
 * listSessions and enables the list. Delete and edit take the selected key, act on it, then call
 * listAgain, which reports its own database failure without undoing what was done. Each row
 * carries its key under KeyRole; the Key column is hidden.
 */
#include "trainingdiary/frmeditdeletetraining.h"

#include "common/Dates.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/ListColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "trainingdiary/OpenLogDistance.h"
#include "trainingdiary/SessionList.h"
#include "trainingdiary/SessionViews.h"
#include "ui_frmeditdeletetraining.h"

namespace {

// Column positions: they follow the order of edit_list_cells and of listColumns, and they are used
// to read the selected row's cells and to hide the key.
enum Column { kSwimmer, kDate, kDistance, kStartTime, kPool, kDuration, kCoach, kNote, kKey };

const QString kReselectDelete = QStringLiteral("Please reselect the Swim that you want to Delete.");
const QString kReselectEdit = QStringLiteral("Please reselect the Swim that you want to edit.");

SessionColumns listColumns() {
    // Each column's getter builds the whole row of nine cells and takes its own one by position.
    const auto cell = [](int column) {
        return
            [column](const StoredSession& session) { return edit_list_cells(session).at(column); };
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;
    // The swimmer column has a list's standard width; the key's is too narrow to
    // be seen.
    return {
        {QStringLiteral("Swimmer"), kDefaultColumnTwips, left, cell(kSwimmer)},
        {QStringLiteral("Date"), 1100, left, cell(kDate)},
        {QStringLiteral("Distance"), 1000, centred, cell(kDistance)},
        {QStringLiteral("Start Time"), 1000, centred, cell(kStartTime)},
        {QStringLiteral("Pool"), 1300, left, cell(kPool)},
        {QStringLiteral("Duration"), 1000, centred, cell(kDuration)},
        {QStringLiteral("Coach"), 1300, left, cell(kCoach)},
        {QStringLiteral("Note"), 5000, left, cell(kNote)},
        {QStringLiteral("Key"), 10, left, cell(kKey)},
    };
}

}  // namespace

frmeditdeletetraining::frmeditdeletetraining(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmeditdeletetraining>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(550);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));

    // The model is parented to the screen.
    m_model = new RecordTableModel(this);
    show_session_list(m_ui->ListView1, m_model, listColumns());
    // The key travels in the rows' data; its column is not for reading.
    m_ui->ListView1->setColumnHidden(kKey, true);

    m_ui->Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    on(m_ui->Cmdgetdiary, &QPushButton::clicked, [this] { Cmdgetdiary_Click(); });
    on(m_ui->Cmddelete, &QPushButton::clicked, [this] { Cmddelete_Click(); });
    on(m_ui->Cmdedit, &QPushButton::clicked, [this] { Cmdedit_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    // Any change to the choices means the rows on show no longer match them, so Get is marked as
    // the next step.
    const auto getIsDue = [this] { set_next_step(m_ui->Cmdgetdiary, true); };
    on(m_ui->CmbSwimmer, &QComboBox::activated, getIsDue);
    on(m_ui->DTfrom, &QDateEdit::dateChanged, getIsDue);
    on(m_ui->Chkall, &QCheckBox::toggled, getIsDue);
}

frmeditdeletetraining::~frmeditdeletetraining() = default;

bool frmeditdeletetraining::load() {
    // row_counter is set back to 0 each time the screen loads.
    state().row_counter = 0;
    pop_swim_combo(app(), m_ui->CmbSwimmer);
    // The list stays disabled until a fetch finds sessions.
    m_ui->ListView1->setEnabled(false);
    // The From date starts two weeks before today, as the services' clock gives it.
    m_ui->DTfrom->setDate(services().clock->today().addDays(-14));
    set_next_step(m_ui->Cmdgetdiary, true);
    m_ui->Chkall->setChecked(false);
    return true;
}

void frmeditdeletetraining::Cmdgetdiary_Click() {
    m_ui->ListView1->setEnabled(false);
    // An empty swimmer box means no swimmer is picked; the list stays disabled.
    if (m_ui->CmbSwimmer->currentText().isEmpty()) {
        services().messages->ok(
            QStringLiteral("To get Training Session a swimmer must be selected."));
        return;
    }
    // When nothing is found, the list stays disabled and Get stays marked as the next step.
    if (listSessions() == 0) {
        services().messages->ok(
            QStringLiteral("No training sessions were found for this selection. Please change "
                           "the selections and retry."));
        set_next_step(m_ui->Cmdgetdiary, true);
        return;
    }
    m_ui->ListView1->setEnabled(true);
    // After a successful fetch, Get is no longer marked; focus_list gets the list and the swimmer
    // box.
    set_next_step(m_ui->Cmdgetdiary, false);
    focus_list(m_ui->ListView1, m_ui->CmbSwimmer);
}

int frmeditdeletetraining::listSessions() {
    // The model is cleared first, so if the query throws, the old rows are already gone.
    m_model->clear();
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    // A null From date stands for all sessions; the upper bound is null as well.
    const QDate from = m_ui->Chkall->isChecked() ? QDate() : m_ui->DTfrom->date();
    set_sessions(m_model, listColumns(), sessions_newest_first(db(), swimmer, from, QDate()));
    fit_session_list(m_ui->ListView1);
    const int count = m_model->rowCount();
    m_status->setText(edit_list_status(count, swimmer));
    return count;
}

void frmeditdeletetraining::listAgain() {
    try {
        // Only DbError is caught. The deletion or amendment has already happened and been
        // reported, so a failure here clears and disables the list, marks Get as the next step and
        // shows the error with this tag.
        Cmdgetdiary_Click();
    } catch (const DbError& error) {
        m_model->clear();
        m_ui->ListView1->setEnabled(false);
        set_next_step(m_ui->Cmdgetdiary, true);
        show_dao_error(app(), error, QStringLiteral("frmeditdeletetraining.Cmdgetdiary"));
    }
}

qint64 frmeditdeletetraining::selectedKey() const {
    const QModelIndexList rows = m_ui->ListView1->selectionModel()->selectedRows();
    // 0 stands for "no row selected", so callers treat key 0 as nothing picked.
    if (rows.isEmpty()) return 0;
    // Only the first selected row counts, and its key comes from KeyRole rather than from the
    // hidden column.
    return rows.first().data(RecordTableModel::KeyRole).toLongLong();
}

QString frmeditdeletetraining::selectedCell(int column) const {
    // selectedRows(column) gives, for each selected row, its index in that column.
    const QModelIndexList rows = m_ui->ListView1->selectionModel()->selectedRows(column);
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

void frmeditdeletetraining::selectKey(qint64 key) {
    const int row = session_row(*m_model, key);
    // A key that is no longer listed leaves the selection as it is.
    if (row < 0) return;
    const QModelIndex index = m_model->index(row, 0);
    // ClearAndSelect with Rows selects the whole row alone and makes it the current one.
    m_ui->ListView1->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_ui->ListView1->scrollTo(index);
}

void frmeditdeletetraining::Cmddelete_Click() {
    const qint64 key = selectedKey();
    if (key == 0) {
        services().messages->ok(kReselectDelete);
        return;
    }
    // The question is built from the texts the row shows, not from stored values.
    const QString question =
        session_deletion_question(selectedCell(kDate), selectedCell(kDistance));
    // When the user declines, nothing is deleted; the cancel text is handed to confirm_deletion.
    if (!confirm_deletion(app(), question, QStringLiteral("Deletion has been cancelled."))) return;
    int deleted = 0;
    try {
        // delete_session returns how many rows it removed; 0 means the key was already gone.
        deleted = delete_session(db(), key);
    } catch (const DbError& error) {
        // After a failed deletion the list is not fetched again.
        show_save_failure(app(), kReselectDelete, error);
        return;
    }
    services().messages->ok(deleted > 0
                                ? QStringLiteral("Training Session has been deleted.")
                                : QStringLiteral("This Training Session was not found, so nothing "
                                                 "was deleted. It may have been deleted already."));
    // The list is fetched again whether or not a row was removed.
    listAgain();
    focus_list(m_ui->ListView1, m_ui->CmbSwimmer);
}

void frmeditdeletetraining::Cmdedit_Click() {
    const qint64 key = selectedKey();
    if (key == 0) {
        services().messages->ok(kReselectEdit);
        return;
    }
    try {
        // The key is narrowed to qint32 for open_logdistance.
        open_logdistance(app(), this, qint32(key));
    } catch (const DbError& error) {
        show_save_failure(app(), kReselectEdit, error);
        return;
    }
    // The list is fetched again and the same session reselected, so the amended row stays selected
    // even when its place changes.
    listAgain();
    selectKey(key);
    focus_list(m_ui->ListView1, m_ui->CmbSwimmer);
}
