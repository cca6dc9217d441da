/*
 * Lists a swimmer's logged sets of splits for one stroke, distance, course and split distance, and
 * deletes the set the user activates in the list. load fills the lists and sets the defaults. Any
 * pick of swimmer, stroke, distance, course or split option marks the get-times button as the next
 * step. Cmdgettimes_Click queries splits_to_delete into a text table, and each row carries its
 * set's counter as a key. Activating a row asks for confirmation, deletes by that key and lists
 * again. found_counter in the shared ProgramState holds the number of sets last listed.
 */
#include "targetsplits/Frmdeletesplits.h"

#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/CourseOptions.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "targetsplits/SplitScreens.h"
#include "targetsplits/TextTable.h"
#include "ui_Frmdeletesplits.h"

namespace {

// Positions within listColumns: Date is the third column and Time the fourth. These must follow
// that list's order, because the deletion question reads cells by them.
constexpr int kTimeColumn = 3;
constexpr int kDateColumn = 2;

// The Split Times column is wide enough to hold a whole sequence of splits on one line.
TextColumns listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The stroke has a list's standard width, growing to its longest name;
    // the key is never shown.
    return {{QStringLiteral("Distance"), 850, left},
            {QStringLiteral("Stroke"), kDefaultColumnTwips, left},
            {QStringLiteral("Date"), 1100, left},
            {QStringLiteral("Time"), 1000, Qt::AlignCenter},
            {QStringLiteral("Split"), 800, Qt::AlignCenter},
            {QStringLiteral("Split Times"), 25000, left},
            {QStringLiteral("Key"), 0, left}};
}

}  // namespace

Frmdeletesplits::Frmdeletesplits(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmdeletesplits>()) {
    m_ui->setupUi(this);
    // The window offers neither minimize nor maximize.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(240);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));
    m_model = new RecordTableModel(this);
    show_text_table(m_ui->ListView1, m_model, listColumns());

    on(m_ui->Cmdgettimes, &QPushButton::clicked, [this] { Cmdgettimes_Click(); });
    // A double click, or Return on the chosen row.
    on(m_ui->ListView1, &QAbstractItemView::activated,
       [this](const QModelIndex& index) { ListView1_DblClick(index); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    // QComboBox::activated and QRadioButton::clicked fire only on user action, so only the user's
    // picks mark Cmdgettimes as due.
    const auto due = [this] { set_next_step(m_ui->Cmdgettimes, true); };
    for (QComboBox* list : {m_ui->CmbSwimmer, m_ui->CmbStroke, m_ui->cmbDistance}) {
        connect(list, &QComboBox::activated, this, due);
    }
    connect(m_ui->CourseType, &CourseOptions::courseChosen, this, due);
    for (QRadioButton* option : {m_ui->Optsplit50, m_ui->Optsplit100}) {
        connect(option, &QRadioButton::clicked, this, due);
    }
}

Frmdeletesplits::~Frmdeletesplits() = default;

bool Frmdeletesplits::load() {
    setStatus(QStringLiteral(
        "Select a Swimmer,stroke, distance and split distance to see all logged splits."));
    fill_stroke_list(db(), m_ui->CmbStroke);
    fill_split_distance_list(db(), m_ui->cmbDistance);
    // Only the user's own swimmers' splits can be deleted; the default swimmer
    // is chosen only when it is one of them.
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
    const std::optional<ControlRow> control = read_control(db());
    // Without a control row the course falls back to short course.
    m_ui->CourseType->setCourse(control ? control->defaultcourse : kShortCourse);
    m_ui->Optsplit50->setChecked(true);
    // The list stays disabled until a search finds rows, so activating it beforehand does nothing.
    m_ui->ListView1->setEnabled(false);
    set_next_step(m_ui->Cmdgettimes, true);
    return true;
}

SplitSelection Frmdeletesplits::selection() const {
    SplitSelection chosen;
    chosen.swimmer = m_ui->CmbSwimmer->currentText();
    chosen.stroke = m_ui->CmbStroke->currentText();
    // The distance comes from the chosen item's data, not its text.
    chosen.distance = m_ui->cmbDistance->currentData().toInt();
    chosen.course = m_ui->CourseType->course();
    chosen.splitDistance = chosen_split_distance(m_ui->Optsplit100->isChecked());
    return chosen;
}

void Frmdeletesplits::Cmdgettimes_Click() {
    ProgramState& s = state();
    // The list is disabled first, so a search that fails or finds nothing leaves no row to
    // activate.
    m_ui->ListView1->setEnabled(false);
    const SplitSelection chosen = selection();
    if (chosen.swimmer.isEmpty() || chosen.stroke.isEmpty() ||
        m_ui->cmbDistance->currentIndex() < 0) {
        services().messages->ok(
            QStringLiteral("To get SplitTimes a swimmer, stroke ,distance and split distance "
                           "must be selected."));
        (chosen.swimmer.isEmpty()  ? m_ui->CmbSwimmer
         : chosen.stroke.isEmpty() ? m_ui->CmbStroke
                                   : m_ui->cmbDistance)
            ->setFocus();
        return;
    }
    m_model->clear();
    // The counter is reset before the query, so a failed search does not leave the previous count
    // in place.
    s.found_counter = 0;
    const std::vector<LoggedSplitsListRow> found = splits_to_delete(db(), chosen);
    std::vector<TextRow> rows;
    // Each row shows its cells and keeps its set's counter as a hidden key for the deletion.
    for (const LoggedSplitsListRow& row : found) rows.push_back({row.cells(), row.counter});
    set_text_rows(m_model, listColumns(), std::move(rows));
    s.found_counter = qint32(found.size());
    setStatus(split_status_text(s.found_counter, chosen.swimmer));
    if (s.found_counter > 0) {
        m_ui->ListView1->setEnabled(true);
        // Once rows are listed, the get-times button is no longer marked as due.
        set_next_step(m_ui->Cmdgettimes, false);
        // The user picks the splits to delete in the list.
        focus_list(m_ui->ListView1, m_ui->Cmdgettimes);
    } else {
        services().messages->ok(
            QStringLiteral("No Split times were found for this selection. Please change the "
                           "selections and retry."));
        m_ui->Cmdgettimes->setFocus();
    }
}

void Frmdeletesplits::ListView1_DblClick(const QModelIndex& index) {
    // An invalid index, or a list disabled after an empty search, ignores the activation.
    if (!index.isValid() || !m_ui->ListView1->isEnabled()) return;
    const TextRow* chosen = m_model->record<TextRow>(index.row());
    if (!chosen || !chosen->key.isValid()) return;
    const QVariant key = chosen->key;
    // The question quotes the row's Time and Date cells. QStringList::value gives an empty string
    // if the row is shorter.
    const QString question =
        split_deletion_question(chosen->cells.value(kTimeColumn), chosen->cells.value(kDateColumn));
    if (!confirm_deletion(app(), question, QStringLiteral("Deletion has been cancelled."))) return;
    MessageService& messages = *services().messages;
    int deleted = 0;
    try {
        // A count of zero means no set matched the key, which leads to the already-deleted message
        // below.
        deleted = delete_logged_splits(db(), key.toLongLong());
    } catch (const DbError& error) {
        // On a database error the list is left as it was; it is not refilled.
        show_save_failure(app(), QStringLiteral("Deletion Cancelled."), error);
        return;
    }
    messages.ok(deleted > 0 ? QStringLiteral("Split Time has been deleted.")
                            : QStringLiteral("This Split Time was not found; it had already been "
                                             "deleted."));
    // The deletion stands whatever happens to the list: a failure to list
    // again is reported on its own.
    guarded(QStringLiteral("Cmdgettimes_Click"), [this] { Cmdgettimes_Click(); });
}

void Frmdeletesplits::setStatus(const QString& text) {
    m_status->setText(text);
}
