/*
 * Sets or amends one target time per swimmer, stroke, distance and course, and lists the swimmer's
 * targets on the chosen course against their best times. The constructor wires the shared event
 * selection from TargetEventScreen with two callbacks: both refresh the best and target times, and
 * the first also refills the list. Double-clicking a listed row copies its stroke, distance,
 * target, description and date back into the entry fields. cmdupdate_Click checks the entry, saves
 * it through save_target, then resets the entry and refills the list. Every refill replaces the
 * model's rows with a fresh targets_against_best query.
 */
#include "targetsplits/FrmTargetTimes.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "common/TimeBoxes.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/ListColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/TimeEntry.h"
#include "screenkit/Widgets.h"
#include "store/Targets.h"
#include "ui_FrmTargetTimes.h"

namespace {

// The list's columns: the first has a list's standard width; the last repeats
// the stroke, too narrow to read.
QList<ListColumn<TargetListRow>> listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Seven columns, each giving a heading, a width, an alignment and a getter that reads that
    // cell's text from a TargetListRow.
    return {
        {QStringLiteral("Stroke"), kDefaultColumnTwips, left,
         [](const TargetListRow& row) { return row.stroke; }},
        {QStringLiteral("Distance"), 900, left,
         [](const TargetListRow& row) { return QString::number(row.distance); }},
        {QStringLiteral("Target Time"), 1100, left,
         [](const TargetListRow& row) { return row.target; }},
        {QStringLiteral("Best Time"), 1100, left,
         [](const TargetListRow& row) { return row.best; }},
        {QStringLiteral("Progress"), 1300, left,
         [](const TargetListRow& row) { return row.progress; }},
        {QStringLiteral("Description"), 4600, left,
         [](const TargetListRow& row) { return row.description; }},
        {QStringLiteral("Stroke"), 50, left, [](const TargetListRow& row) { return row.stroke; }},
    };
}

}  // namespace

FrmTargetTimes::FrmTargetTimes(AppContext& app, QWidget* parent)
    : TargetEventScreen(app, parent), m_ui(std::make_unique<Ui::FrmTargetTimes>()) {
    m_ui->setupUi(this);
    setHelpContext(300);
    useControls({m_ui->EventSelection1, m_ui->TimeEntry1, m_ui->DTPickertargetdate, m_ui->lblpb,
                 m_ui->Lbpbdate, m_ui->lblcurrtargettime, m_ui->lblcurrtargetdate, m_ui->Cmdhelp,
                 m_ui->CmdQuit},
                QStringLiteral("StatusBartarget"));

    // The model starts empty but with its columns, so the headings show before load fills any
    // rows.
    m_model = new RecordTableModel(this);
    m_model->setRecords<TargetListRow>({}, listColumns());
    m_ui->ListView1->setModel(m_model);
    // Only whole single rows can be selected, so a double-click always addresses one target.
    m_ui->ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->ListView1->verticalHeader()->hide();
    set_column_widths(m_ui->ListView1, listColumns());
    // The view reports double-clicks on rows only; one beside them is watched
    // for here, so that it can ask for a row.
    m_ui->ListView1->viewport()->installEventFilter(this);

    install_key_filter(m_ui->Txtdescription, KeyFilter::CommaEnter);

    onEventPicked(
        [this] {
            get_best_time();
            get_target_time();
            get_all_data();
        },
        [this] {
            get_best_time();
            get_target_time();
        });
    on(m_ui->cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
}

FrmTargetTimes::~FrmTargetTimes() = default;

// A double-click anywhere on the viewport, even below the last row, reaches ListView1_DblClick
// with whatever index lies under the pointer. Returning true consumes the event so the view's own
// double-click handling does not also run. All other events go on to Screen::eventFilter.
bool FrmTargetTimes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->ListView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        // The event's position is in viewport coordinates, which is what indexAt expects.
        const QModelIndex index = m_ui->ListView1->indexAt(click->position().toPoint());
        guarded(QStringLiteral("ListView1"), [&] { ListView1_DblClick(index); });
        return true;
    }
    return Screen::eventFilter(watched, event);
}

bool FrmTargetTimes::load() {
    // Clearing first means a reopened screen shows no stale rows before the refill at the end of
    // load.
    m_model->clear();
    // The stroke and distance lists wait at their placeholders; the course is
    // the default course of the settings.
    const bool courseChosen =
        loadEvent(QStringLiteral("Use this screen to set target times for your swims"), 0);
    m_stroke->setCurrentIndex(-1);
    m_distance->setCurrentIndex(-1);
    // The best and target times are looked up only when loadEvent reports that a course was
    // chosen. The list is filled either way.
    if (courseChosen) {
        get_best_time();
        get_target_time();
    }
    get_all_data();
    return true;
}

void FrmTargetTimes::get_target_time() {
    showTargetTime();
}

void FrmTargetTimes::get_all_data() {
    // The list shows the targets of the swimmer currently named in the list, on the course that
    // courseCode() gives.
    m_model->setRecords<TargetListRow>(
        targets_against_best(db(), m_swimmer->currentText(), courseCode()), listColumns());
}

void FrmTargetTimes::ListView1_DblClick(const QModelIndex& index) {
    const TargetListRow* listed = m_model->record<TargetListRow>(index.row());
    // findText returns -1 for text the list does not hold. So a missing record, or a stroke or
    // distance the lists no longer offer, leads to the reselect message below.
    const int stroke = listed ? m_stroke->findText(listed->stroke) : -1;
    const int distanceIndex = listed ? m_distance->findText(QString::number(listed->distance)) : -1;
    if (stroke < 0 || distanceIndex < 0) {
        services().messages->ok(QStringLiteral("Please reselect the target to modify."));
        return;
    }
    // A copy: the list is filled again below.
    const TargetListRow row = *listed;
    m_stroke->setCurrentIndex(stroke);
    m_distance->setCurrentIndex(distanceIndex);
    enterTargetText(row.target);
    m_ui->Txtdescription->setText(row.description);
    // The target is amended for the event it was set for: its stored date comes
    // back with it.
    if (row.date.isValid()) m_ui->DTPickertargetdate->setDate(row.date);
    // The best time, the current target and the list are refreshed for the stroke and distance
    // just set.
    get_best_time();
    get_target_time();
    get_all_data();
    // Focus goes to the seconds box so the copied target can be amended at once.
    m_time->box(TimeBox::Seconds)->setFocus();
}

void FrmTargetTimes::cmdupdate_Click() {
    // The time's own range checks come first. checkedChoice returning nothing then stops the save.
    if (!m_time->checkRanges()) return;
    const std::optional<TargetChoice> choice = checkedChoice(courseCode(), TargetScreen::Times);
    if (!choice) return;
    MessageService& messages = *services().messages;
    const TidyTime entered = m_time->tidy();
    // A target that tidies to zero is refused, and focus goes back to the minutes.
    if (entered.total == 0) {
        messages.ok(kZeroTargetMessage);
        focusOn(TargetFocus::Minutes);
        return;
    }

    // The row is built from the selection and the tidied time's text and total; the description is
    // added to it.
    TargetRow row = targetRow(*choice, entered.text, entered.total);
    row.description = m_ui->Txtdescription->text();
    try {
        save_target(db(), row);
    } catch (const DbError& error) {
        // On a database error the entry is kept as typed, because the clearing steps below are
        // skipped.
        show_save_failure(app(), QStringLiteral("Error during save."), error);
        return;
    }
    messages.ok(QStringLiteral("New target time saved."));

    // After a save, the shown target is refreshed, the entry is reset with its date back to today,
    // and the list is refilled so it includes the new target.
    get_target_time();
    m_time->clear();
    m_ui->Txtdescription->clear();
    m_ui->DTPickertargetdate->setDate(services().clock->today());
    m_stroke->setFocus();
    get_all_data();
}
