/*
 * Sets a target time for one event together with its splits at 50 or 100, either entered one at a
 * time or rescaled from stored splits to a new target. try_get_data runs on every event pick and
 * split-distance click: it resets the due count and the entry, refreshes the best time and target,
 * works out how many splits are due and loads any stored splits into the second list. Cmdok_Click
 * feeds splits into m_entry and keeps the first list, the remainder label and the Save state in
 * step. CmdSetSplits_Click fills m_entry from rescaled stored splits, and cmdupdate_Click stores
 * the target and splits together only when their count and sum match. Save stays disabled until
 * the entered splits add up to the target.
 */
#include "targetsplits/FrmTargetSplits.h"

#include <QButtonGroup>
#include <cmath>

#include "common/Formats.h"
#include "common/SwimTime.h"
#include "common/TimeBoxes.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/TimeEntry.h"
#include "screenkit/Widgets.h"
#include "targetsplits/SplitLists.h"
#include "targetsplits/TargetSplits.h"
#include "ui_FrmTargetSplits.h"

namespace {

const QString kSumMessage = QStringLiteral(
    "Total time of Splits does not equal the total time of the swim. Please correct.");
const QString kCountMessage =
    QStringLiteral("The number of splits entered is incorrect. Please adjust.");

}  // namespace

FrmTargetSplits::FrmTargetSplits(AppContext& app, QWidget* parent)
    : TargetEventScreen(app, parent), m_ui(std::make_unique<Ui::FrmTargetSplits>()) {
    m_ui->setupUi(this);
    setHelpContext(320);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    useControls({m_ui->EventSelection1, m_ui->TimeEntry1, m_ui->DTPickertargetdate, m_ui->lblpb,
                 m_ui->Lbpbdate, m_ui->lblcurrtargettime, m_ui->lblcurrtargetdate, m_ui->Cmdhelp,
                 m_ui->CmdQuit},
                QStringLiteral("StatusBarmain"));
    m_split = m_ui->TimeEntry2;
    tellRanges(m_split);

    // The group makes the two split-distance options exclusive.
    auto* splitGroup = new QButtonGroup(this);
    splitGroup->addButton(m_ui->opt50);
    splitGroup->addButton(m_ui->Opt100);

    m_entered = new RecordTableModel(this);
    m_stored = new RecordTableModel(this);
    // Both lists start with no rows; ListView1 shows the splits being entered and ListView2 the
    // stored ones.
    set_split_rows(*m_entered, {});
    set_split_rows(*m_stored, {});
    m_ui->ListView1->setModel(m_entered);
    m_ui->ListView2->setModel(m_stored);
    // Single-row selection without a row header is what the double-click in ListView1 works with.
    for (QTableView* list : {m_ui->ListView1, m_ui->ListView2}) {
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->verticalHeader()->hide();
        set_column_widths(list, split_list_columns());
    }

    // Both pick callbacks lead to the same refresh.
    onEventPicked([this] { eventPicked(); }, [this] { eventPicked(); });
    on(m_ui->opt50, &QRadioButton::clicked, [this] { splitDistanceClicked(50); });
    on(m_ui->Opt100, &QRadioButton::clicked, [this] { splitDistanceClicked(100); });
    on(m_ui->Cmdok, &QPushButton::clicked, [this] { Cmdok_Click(); });
    on(m_ui->ListView1, &QTableView::doubleClicked,
       [this](const QModelIndex& index) { ListView1_DblClick(index); });
    on(m_ui->CmdSetSplits, &QPushButton::clicked, [this] { CmdSetSplits_Click(); });
    on(m_ui->cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });

    // Nothing can be entered, saved or rescaled until a selection opens an entry.
    openEntry(false);
    showSaveDue(false);
    m_ui->CmdSetSplits->setEnabled(false);
    m_ui->framesplits->setTitle(QString());
}

FrmTargetSplits::~FrmTargetSplits() = default;

bool FrmTargetSplits::load() {
    // The first stroke and the first distance over 50; the course is the
    // default course of the settings.
    const bool courseChosen =
        loadEvent(QStringLiteral("Use this screen to set target splits."), 50);
    // Each list takes its first entry, or no pick when it is empty.
    m_stroke->setCurrentIndex(m_stroke->count() > 0 ? 0 : -1);
    m_distance->setCurrentIndex(m_distance->count() > 0 ? 0 : -1);
    // The event is refreshed only when loadEvent reports that a course was chosen.
    if (courseChosen) eventPicked();
    return true;
}

void FrmTargetSplits::eventPicked() {
    try_get_data();
    // The date the user picked stays through every refresh; only picking an
    // event brings its target's date back, and only a date the save accepts.
    if (m_storedTargetDate.isValid() && m_storedTargetDate >= services().clock->today()) {
        // A stored target dated before today, for example, leaves the picker on the date it
        // already showed.
        m_ui->DTPickertargetdate->setDate(m_storedTargetDate);
    }
}

bool FrmTargetSplits::selectionComplete() const {
    // A distance of 50 or less never completes the selection, so splits never open for it; the
    // swimmer must be a real list entry with text.
    return distance() > 50 && m_swimmer->currentIndex() >= 0 &&
           !m_swimmer->currentText().isEmpty() && !m_stroke->currentText().isEmpty() &&
           !courseCode().isEmpty();
}

void FrmTargetSplits::openEntry(bool open) {
    m_split->setEnabled(open);
    m_ui->Cmdok->setEnabled(open);
}

void FrmTargetSplits::showSaveDue(bool due) {
    m_ui->cmdupdate->setEnabled(due);
    set_next_step(m_ui->cmdupdate, due);
}

void FrmTargetSplits::splitDistanceClicked(int splitDistance) {
    m_splitDist = splitDistance;
    try_get_data();
}

void FrmTargetSplits::try_get_data() {
    // The due count and the stored date are reset first, so an incomplete selection leaves no
    // split due and no stored date.
    m_due = 0;
    // No split is due, so nothing can be entered until the entry opens again.
    openEntry(false);
    m_storedTargetDate = QDate();
    if (!selectionComplete()) return;
    get_best_time();
    get_target_time();
    // Without a split distance the refresh stops after the best time and target are shown.
    if (m_splitDist == 0) return;
    // A 100 always takes 50 splits, and the option is checked to match.
    if (distance() == 100) {
        m_splitDist = 50;
        m_ui->opt50->setChecked(true);
    }
    // A non-empty problem empties both lists, disables rescaling and shows the problem; no split
    // is due.
    const QString problem = SplitEntry::split_count_problem(distance(), m_splitDist);
    if (!problem.isEmpty()) {
        set_split_rows(*m_entered, {});
        set_split_rows(*m_stored, {});
        m_ui->CmdSetSplits->setEnabled(false);
        m_ui->Lblnumberofsplits->setText(QStringLiteral("Number of splits to enter."));
        services().messages->ok(problem);
        return;
    }
    m_due = SplitEntry::splits_for(distance(), m_splitDist);
    set_split_rows(*m_entered, {});
    m_ui->Lblnumberofsplits->setText(QString::number(m_due) +
                                     QStringLiteral(" Splits to be entered - as time per split."));
    openEntry(true);
    m_ui->framesplits->setTitle(QStringLiteral("Enter Split 1"));
    // clean_array resets the entry with the split distance and due count set just above, so it
    // must follow them.
    clean_array();
    m_ui->Lblremainings->clear();
    // Stored splits are read last, since Pop_found_splits uses m_due and m_splitDist.
    get_target_split();
}

void FrmTargetSplits::get_target_time() {
    const std::optional<TargetTime> target = showTargetTime();
    // The target total is rounded to the nearest whole value; with no target it is 0, which leaves
    // the stored list without percentage shares.
    m_storedTargetTotal = target ? qint64(std::nearbyint(target->total)) : 0;
    m_storedTargetDate = target ? target->date : QDate();
    if (target) {
        enterTargetText(target->time_text);
    } else {
        // With no target, the target time boxes are cleared.
        m_time->clear();
    }
}

void FrmTargetSplits::get_target_split() {
    m_ui->CmdSetSplits->setEnabled(false);
    set_split_rows(*m_stored, {});
    // m_found stays empty when no splits are stored for this event and split distance.
    m_found = find_split_targets(db(), m_swimmer->currentText(), m_stroke->currentText(),
                                 distance(), m_splitDist, courseCode());
    m_ui->Lblcurrent->setText(m_found ? QStringLiteral("Current Target Splits.")
                                      : QStringLiteral("No Target Splits Set."));
    if (m_found) Pop_found_splits();
}

void FrmTargetSplits::Pop_found_splits() {
    m_ui->CmdSetSplits->setEnabled(true);
    set_split_rows(*m_stored, {});
    // Rescaling is enabled whenever stored splits were found, even if the early return below
    // leaves the list empty.
    if (m_splitDist == 0 || !m_found) return;
    std::vector<SplitListRow> rows;
    for (int n = 1; n <= m_due; ++n) {
        // Split n is stored element n - 1 and covers n times the split distance; split 3 at 50,
        // for example, ends at 150.
        const qint64 stored = (*m_found)[std::size_t(n - 1)];
        SplitListRow row;
        row.split = n;
        row.distance = n * m_splitDist;
        row.time = time_text(stored);
        if (m_storedTargetTotal > 0) {
            // Each share is taken against the stored target total; with a total of 0 the share is
            // left out.
            row.share = format_percent(double(stored) / double(m_storedTargetTotal));
        }
        rows.push_back(row);
    }
    set_split_rows(*m_stored, std::move(rows));
}

void FrmTargetSplits::clean_array() {
    // The entry is emptied for the current split distance and due count, for one-at-a-time entry.
    m_entry.reset(m_splitDist, m_due, EntryMethod::Individual);
    m_ui->framesplits->setTitle(QStringLiteral("Enter Split 1"));
}

void FrmTargetSplits::refresh_split_list() {
    std::vector<SplitListRow> rows;
    // Only entered splits are listed, with shares taken against the target read at the last OK or
    // Set.
    for (int n = 1; n <= m_entry.entered(); ++n) {
        const SplitRow& split = m_entry.row(n);
        SplitListRow row;
        row.split = n;
        row.distance = n * m_entry.splitDistance();
        row.time = split.text;
        if (m_newTargetTotal > 0) {
            row.share = format_percent(double(split.split) / double(m_newTargetTotal));
        }
        rows.push_back(row);
    }
    set_split_rows(*m_entered, std::move(rows));
}

void FrmTargetSplits::show_remainder() {
    m_ui->Lblremainings->setText(target_remainder_text(m_newTargetTotal, m_entry.sum()));
}

bool FrmTargetSplits::timesInRange() {
    // The split boxes are checked only when the target boxes pass.
    return m_time->checkRanges() && m_split->checkRanges();
}

qint64 FrmTargetSplits::readTime(TimeEntry* entry) {
    return entry->tidy().total;
}

void FrmTargetSplits::Cmdok_Click() {
    if (!timesInRange()) return;
    MessageService& messages = *services().messages;
    // The target is read again on every OK, so changing it mid-way changes the remainder and the
    // shares.
    m_newTargetTotal = readTime(m_time);
    if (m_newTargetTotal == 0) {
        messages.ok(kZeroTargetMessage);
        m_time->clear();
        m_time->box(TimeBox::Minutes)->setFocus();
        return;
    }
    // The split is tidied from the raw box texts, not through the entry's own tidy.
    const TidyTime split = tidy_time_boxes(m_split->box(TimeBox::Minutes)->text(),
                                           m_split->box(TimeBox::Seconds)->text(),
                                           m_split->box(TimeBox::Hundredths)->text());
    const SplitEntry::Outcome outcome =
        m_entry.accept({split.minutes, split.seconds, split.hundredths});
    if (outcome == SplitEntry::Outcome::Zero) {
        messages.ok(QStringLiteral("A Split cannot be recorded with zero time."));
        m_split->clear();
        m_split->box(TimeBox::Minutes)->setFocus();
        return;
    }
    // Outcomes other than Zero and Accepted return without any message here.
    if (outcome != SplitEntry::Outcome::Accepted) return;

    const int entered = m_entry.entered();
    // OK is disabled once every due split is entered.
    if (entered == m_due) m_ui->Cmdok->setEnabled(false);
    refresh_split_list();
    show_remainder();

    const qint64 sum = m_entry.sum();
    if (entered < m_due) {
        m_ui->framesplits->setTitle(QStringLiteral("Enter Split %1").arg(entered + 1));
    } else {
        m_ui->framesplits->setTitle(QStringLiteral("Splits"));
        // Save is offered only when the full set matches the target; otherwise the user is told
        // and Save stays off.
        if (m_entry.matches(m_newTargetTotal)) {
            showSaveDue(true);
        } else {
            showSaveDue(false);
            messages.ok(kSumMessage);
        }
    }

    const qint64 left = m_newTargetTotal - sum;
    // With one split left and the sum below the target, the last split is prefilled. For example,
    // a target of 6000 with 4500 entered after 3 of 4 splits puts 1500 in the boxes and moves
    // focus to OK.
    if (entered + 1 == m_due && sum < m_newTargetTotal) {
        m_split->setTotal(left);
        m_ui->Cmdok->setFocus();
    } else {
        m_split->clear();
    }
    // Both tests run, and the later one wins: a remainder of 7000 ends on Minutes, 500 ends on
    // Seconds, and 50 leaves the focus where it was.
    if (left > 100) m_split->box(TimeBox::Seconds)->setFocus();
    if (left > 6000) m_split->box(TimeBox::Minutes)->setFocus();
}

void FrmTargetSplits::ListView1_DblClick(const QModelIndex& index) {
    // A double-click that hits no split (an empty list) does nothing.
    if (!index.isValid() || m_due == 0) return;
    const SplitListRow* taken = m_entered->record<SplitListRow>(index.row());
    if (!taken) return;
    const int k = taken->split;
    // Only an entered split can be taken back; its boxes are refilled and the frame title names
    // it.
    if (k < 1 || k > m_entry.entered()) return;
    const TimeParts boxes = m_entry.takeBack(k);
    m_split->box(TimeBox::Minutes)->setText(boxes.minutes);
    m_split->box(TimeBox::Seconds)->setText(boxes.seconds);
    m_split->box(TimeBox::Hundredths)->setText(boxes.hundredths);
    m_ui->framesplits->setTitle(QStringLiteral("Enter Split %1").arg(k));
    // OK is enabled again even when every split had been entered.
    m_ui->Cmdok->setEnabled(true);
}

void FrmTargetSplits::CmdSetSplits_Click() {
    if (!timesInRange()) return;
    MessageService& messages = *services().messages;
    m_newTargetTotal = readTime(m_time);
    if (m_newTargetTotal == 0) {
        messages.ok(QStringLiteral(
            "Splits cannot be set without a target time. Please set a target time."));
        return;
    }
    // Rescaling needs a complete selection, a split distance and a due count.
    if (!selectionComplete() || m_splitDist <= 0 || m_due <= 0) {
        messages.ok(QStringLiteral(
            "There is not yet enough information to set splits. Please select the swimmer, "
            "stroke, distance, split distance, and Target Time."));
        return;
    }
    // Without stored splits there is nothing to rescale; rescale_splits may also give nothing.
    const auto splits = m_found ? rescale_splits(*m_found, m_due, m_newTargetTotal) : std::nullopt;
    if (!splits) {
        messages.ok(kNoSplitsToRescaleMessage);
        return;
    }
    // The rescaled splits replace every entry, so OK is disabled at the end.
    m_entry.fill(*splits);
    refresh_split_list();
    m_ui->framesplits->setTitle(QStringLiteral("Splits"));
    if (m_entry.matches(m_newTargetTotal)) {
        showSaveDue(true);
    } else {
        showSaveDue(false);
        messages.ok(
            QStringLiteral("Kestrova has calculated the new splits as best possible but some "
                           "manual adjustment is required to match the target time."));
    }
    show_remainder();
    m_ui->Cmdok->setEnabled(false);
}

void FrmTargetSplits::cmdupdate_Click() {
    if (!timesInRange()) return;
    // With no course option chosen the splits are for the short course.
    const std::optional<TargetChoice> choice = checkedChoice(
        courseCode().isEmpty() ? QStringLiteral("SC") : courseCode(), TargetScreen::Splits);
    // No choice means nothing is saved.
    if (!choice) return;
    MessageService& messages = *services().messages;
    const qint64 target = readTime(m_time);
    if (target == 0) {
        messages.ok(kZeroTargetMessage);
        m_time->clear();
        m_time->box(TimeBox::Minutes)->setFocus();
        return;
    }
    // The count is checked first, then the sum, then matches as a last check of the full set.
    if (m_due == 0 || m_entry.entered() != m_due) {
        messages.ok(kCountMessage);
        return;
    }
    if (m_entry.sum() != target) {
        messages.ok(QStringLiteral(
            "The total time for the splits must equal the target time. Please adjust."));
        return;
    }
    // A split taken back and not yet entered again, or one of no time, is not
    // an entered split.
    if (!m_entry.matches(target)) {
        messages.ok(kCountMessage);
        return;
    }

    // The same time text goes into both the target row and the splits row.
    const QString text = time_text(target);
    const TargetRow newTarget = targetRow(*choice, text, target);
    SplitTargetsRow splitsRow;
    splitsRow.fullname = choice->swimmer;
    splitsRow.stroke = choice->stroke;
    splitsRow.distance = distance();
    splitsRow.splitDistance = m_splitDist;
    splitsRow.course = choice->course;
    splitsRow.date = choice->date;
    splitsRow.targettime = text;
    splitsRow.total = target;
    splitsRow.times = m_entry.times();
    try {
        // The target and its splits are saved in one call; on failure the entered splits are kept.
        save_target_with_splits(db(), newTarget, splitsRow);
    } catch (const DbError& error) {
        show_save_failure(app(), QStringLiteral("Error during save."), error);
        return;
    }
    messages.ok(QStringLiteral("Target Split Times saved sucessfully."));

    showSaveDue(false);
    set_split_rows(*m_entered, {});
    set_split_rows(*m_stored, {});
    clear_options({m_ui->opt50, m_ui->Opt100});
    // The due count and split distance are zeroed before clean_array, so the entry resets to no
    // splits.
    m_due = 0;
    m_splitDist = 0;
    clean_array();
    m_ui->Lblremainings->clear();
    // No split is due until a split distance is chosen again.
    openEntry(false);
}
