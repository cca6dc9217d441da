/*
 * Records one swim per Save, either as a new row (create mode) or by amending one stored row (edit
 * mode), and shows the chosen event's best time and target beside the entry. load resets to create
 * mode and fills the event lists. It applies the settings' default pool and course, then presets
 * the event from the hand-over, and when the hand-over carries a time key it loads that row into
 * the boxes. Every pick in the event selection calls refreshLabels, which reads the best time and
 * target afresh. m_typedPool is set by typing in the pool box and cleared by a pick from its list,
 * and it decides whether a Save offers to add the pool to the library. cmdupdate_Click checks the
 * entry, builds a SwimRow from the boxes, stores it, then announces it, offers the pool and
 * splits, and clears the time for the next swim.
 */
#include "swimtimes/frmlogtimes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/AppServices.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/BestTimes.h"
#include "store/ControlRow.h"
#include "store/Targets.h"
#include "store/TriData.h"
#include "swimtimes/TimeList.h"
#include "targetsplits/OpenLogSplits.h"
#include "ui_frmlogtimes.h"

namespace {

// The full-box warning in the constructor spells this limit out as 30 in its text, so a change
// here must be made there too.
constexpr int kPoolLength = 30;
// Cap on the memo text, enforced by limit_length rather than by typing limits.
constexpr int kMemoLength = 49;

// Texts for lblmode: load and leaveEditMode show kCreateMode, and showEditRow shows kEditMode.
const QString kCreateMode = QStringLiteral(" Create Mode ");
const QString kEditMode = QStringLiteral(" Edit Mode ");
const QString kHint = QStringLiteral("Use this screen to record your swim times");
// Shared by readBestTime and storeSwim, so a failed best-time read and a failed store give the
// same message.
const QString kSaveError = QStringLiteral("Error with the save routine.");

}  // namespace

frmlogtimes::frmlogtimes(AppContext& app, QWidget* parent, LogTimeHandOver handOver)
    : Screen(app, parent),
      m_ui(std::make_unique<Ui::frmlogtimes>()),
      m_handOver(std::move(handOver)) {
    m_ui->setupUi(this);
    setHelpContext(200);

    m_ui->selection->courseOptions()->setObjectNames(
        QStringLiteral("optsc"), QStringLiteral("Optlc"), QStringLiteral("optscy"));
    // Messages raised by the time entry appear as OK prompts through the application's message
    // service.
    m_ui->timeEntry->setMessageSink([this](const QString& text) { services().messages->ok(text); });

    QLineEdit* pool = m_ui->Cmbpool->lineEdit();
    // The same comma key filter is applied to the event and memo boxes below.
    install_key_filter(pool, KeyFilter::Comma);
    limit_typing(pool, kPoolLength);
    // Runs when typing reaches the 30-character limit set just above.
    tell_when_full(pool, [this] {
        services().messages->ok(QStringLiteral("Pool may only be 30 characters long"));
    });
    // The keys typed into the pool box reach the list, which has the focus.
    m_ui->Cmbpool->installEventFilter(this);
    install_key_filter(m_ui->Txtevent, KeyFilter::Comma);
    // Caps the memo box at four text lines of its own font.
    m_ui->Txtmemo->setMaximumHeight(m_ui->Txtmemo->fontMetrics().lineSpacing() * 4);
    install_key_filter(m_ui->Txtmemo, KeyFilter::Comma);
    limit_length(m_ui->Txtmemo, kMemoLength);
    // Index i holds place i + 1; chosenPlace and showEditRow both rely on this order.
    Options = {m_ui->Option1, m_ui->Option2, m_ui->Option3, m_ui->Option4,
               m_ui->Option5, m_ui->Option6, m_ui->Option7, m_ui->Option8};

    const QFontMetrics metrics = m_ui->lblpb->fontMetrics();
    // The minimum widths come from sample texts with two spaces of padding, so the labels keep
    // their width whatever time or date they show.
    const int timeWidth = metrics.horizontalAdvance(QStringLiteral("00:00.00  "));
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("00/00/0000  "));
    for (QLabel* label : {m_ui->lbltargettime, m_ui->lblpb}) label->setMinimumWidth(timeWidth);
    for (QLabel* label : {m_ui->lbltargetdate, m_ui->Lbpbdate}) label->setMinimumWidth(dateWidth);
    m_ui->existingGrid->setColumnStretch(3, 1);

    // The status label that load fills with the screen's hint.
    m_statusPanel = add_status_bar(this, QStringLiteral("StatusBarmain"));
    connectControls();
}

frmlogtimes::~frmlogtimes() = default;

void frmlogtimes::connectControls() {
    EventSelection* selection = m_ui->selection;
    // A pick in any of the event's lists, or another course, shows that event's
    // best time and target.
    on(selection, &EventSelection::picked, [this] { refreshLabels(); });

    // A pool picked from the library needs no offer; one that arrives any other
    // way (typed or pasted) does.
    on(m_ui->Cmbpool, &QComboBox::activated, [this](int) { m_typedPool = false; });
    // In Qt, textEdited fires only for the user's own edits, so the setEditText calls in load,
    // showEditRow and pop_pool_combo never mark the pool as typed.
    on(m_ui->Cmbpool->lineEdit(), &QLineEdit::textEdited,
       [this](const QString&) { m_typedPool = true; });

    on(m_ui->Cmddeletepool, &QPushButton::clicked, [this] { Cmddeletepool_Click(); });
    // The clear buttons are wired straight to the boxes' clear slots, with no handler of their
    // own.
    connect(m_ui->CmdClearEvent, &QPushButton::clicked, m_ui->Txtevent, &QLineEdit::clear);
    connect(m_ui->CmdClearMemo, &QPushButton::clicked, m_ui->Txtmemo, &QPlainTextEdit::clear);
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { CmdQuit_Click(); });
}

bool frmlogtimes::load() {
    // Each load starts in create mode with today's date, even when the same screen object is
    // loaded again.
    m_editMode = false;
    m_ui->lblmode->setText(kCreateMode);
    m_ui->DTPickerlogtimes->setDate(services().clock->today());
    m_statusPanel->setText(kHint);

    EventSelection* selection = m_ui->selection;
    QStringList distances;
    // Stored distances are integers; they are turned into list texts here.
    for (int distance : stored_distances(db())) distances << QString::number(distance);
    selection->fill(app(), stored_strokes(db()), distances, SwimmerList::OwnSwimmers);
    // The event waits for a pick unless one is handed over.
    selection->strokeList()->setCurrentIndex(-1);
    selection->distanceList()->setCurrentIndex(-1);
    // Clearing the course lets chooseCourse fall back to short course when the settings name no
    // known course.
    selection->courseOptions()->setCourse(QString());

    // With no settings row, the pool box keeps its text and the course becomes short course.
    const std::optional<ControlRow> control = read_control(db());
    refresh_sounds_off(app(), control);
    if (control) {
        m_ui->Cmbpool->setEditText(control->defaultpool);
        chooseCourse(control->defaultcourse);
    } else {
        chooseCourse(kShortCourse);
    }
    // The course chosen shows its event's best time and target, "no time" and
    // "not set" while no event is picked.
    refreshLabels();

    if (m_handOver.fastLog) {
        // MatchFixedString matches case-insensitively; when no swimmer matches, findText gives -1
        // and the swimmer list is left unpicked.
        selection->swimmerList()->setCurrentIndex(
            selection->swimmerList()->findText(m_handOver.swimmer, Qt::MatchFixedString));
        selectListText(selection->strokeList(), m_handOver.stroke);
        selectListText(selection->distanceList(), m_handOver.distance);
        chooseCourse(m_handOver.course);
        refreshLabels();
    }

    // The pool list is refilled after the event is set; m_typedPool is then reset so a fresh
    // screen has no pool offer due.
    pop_pool_combo();
    m_typedPool = false;

    // showEditRow runs after the fast-log preset, so a stored row's event replaces any handed-over
    // event.
    m_editKey = m_handOver.editTimeKey;
    if (m_editKey != 0) showEditRow();
    return true;
}

void frmlogtimes::showEditRow() {
    const std::optional<SwimRow> row = time_row_by_key(db(), m_editKey);
    // An unknown key leaves the screen in create mode with the key reset to 0.
    if (!row) {
        m_editKey = 0;
        return;
    }
    EventSelection* selection = m_ui->selection;
    selection->swimmerList()->setCurrentIndex(
        selection->swimmerList()->findText(row->fullname, Qt::MatchFixedString));
    selectListText(selection->strokeList(), row->stroke);
    selectListText(selection->distanceList(), QString::number(row->distance));
    m_ui->DTPickerlogtimes->setDate(row->date);
    // Clearing the index first lets the stored pool text show even when that pool is not in the
    // library.
    m_ui->Cmbpool->setCurrentIndex(-1);
    m_ui->Cmbpool->setEditText(row->pool);
    m_ui->Txtevent->setText(row->event);
    m_ui->Txtmemo->setPlainText(row->memo);
    chooseCourse(row->course);
    clearPlaces();
    // A missing position or one outside 1..8 leaves every place unchecked; position 3, for
    // example, checks Options[2].
    const int place = row->position.value_or(0);
    if (place >= 1 && place <= 8) Options[place - 1]->setChecked(true);
    m_ui->timeEntry->setTotal(row->total);
    // Edit mode is set only after every box is filled from the row.
    m_editMode = true;
    m_ui->lblmode->setText(kEditMode);
    refreshLabels();
}

void frmlogtimes::chooseCourse(const QString& code) {
    CourseOptions* course = m_ui->selection->courseOptions();
    // The course is set only when the options offer it. For example, an unknown code with "LC"
    // already chosen keeps LC, and an unknown code right after load (course cleared) gives short
    // course.
    if (course->option(normalize_course(code))) {
        course->setCourse(normalize_course(code));
    } else if (course->course().isEmpty()) {
        course->setCourse(kShortCourse);
    }
}

void frmlogtimes::selectListText(QComboBox* list, const QString& text) {
    // findText matches exactly; an empty or unmatched text added to no list gives -1, which clears
    // the pick.
    int index = list->findText(text);
    if (index < 0 && !text.isEmpty()) {
        // A handed-over event that the lists do not offer is still shown and used.
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

void frmlogtimes::refreshLabels() {
    // Both lookups share one guarded block, so an exception from get_best_time skips
    // get_target_time.
    guarded(QStringLiteral("get_best_time"), [this] {
        get_best_time();
        get_target_time();
    });
}

void frmlogtimes::get_best_time() {
    // The event is taken from the current texts of the three lists plus the chosen course.
    const std::optional<BestTime> best = lookup_best_time(
        db(), m_ui->selection->swimmerList()->currentText(),
        m_ui->selection->strokeList()->currentText(),
        distance_number(m_ui->selection->distanceList()->currentText()), m_ui->selection->course());
    // best_total in the shared state is rewritten on every lookup, including when no best time is
    // found.
    state().best_total = best_total_after(best);
    m_ui->lblpb->setText(best ? best->time_text : kNoTime);
    m_ui->Lbpbdate->setText(best ? short_date(best->date) : QString());
    m_ui->lblevent->setText(best ? best->event : QString());
}

void frmlogtimes::get_target_time() {
    const std::optional<TargetTime> target = lookup_target_time(
        db(), m_ui->selection->swimmerList()->currentText(),
        m_ui->selection->strokeList()->currentText(),
        distance_number(m_ui->selection->distanceList()->currentText()), m_ui->selection->course());
    m_ui->lbltargettime->setText(target ? target->time_text : kTargetNotSet);
    m_ui->lbltargetdate->setText(target ? short_date(target->date) : QString());
    m_ui->Lbltargdescription->setText(target ? target->description : QString());
}

void frmlogtimes::pop_pool_combo() {
    // The list is rebuilt from the library each time; seed_pool_library runs first with the
    // settings' default pool, so that pool is available to match.
    m_ui->Cmbpool->clear();
    const std::optional<ControlRow> control = read_control(db());
    const QString defaultPool = control ? control->defaultpool : QString();
    seed_pool_library(db(), defaultPool);
    m_ui->Cmbpool->addItems(pool_names(db()));
    // The default pool is matched case-insensitively for the index, then its exact spelling is put
    // back as the edit text.
    m_ui->Cmbpool->setCurrentIndex(m_ui->Cmbpool->findText(defaultPool, Qt::MatchFixedString));
    m_ui->Cmbpool->setEditText(defaultPool);
}

bool frmlogtimes::eventFilter(QObject* watched, QEvent* event) {
    // Every character or Backspace typed in the pool box makes its text a pool
    // to offer, whether the box takes the key or refuses it.
    if (watched == m_ui->Cmbpool && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Backspace carries no printable text, so it is tested by its key. Arrows and control
        // combinations give empty or non-printable text and leave the flag alone.
        if (key->key() == Qt::Key_Backspace || (!typed.isEmpty() && typed.front().isPrint())) {
            m_typedPool = true;
        }
    }
    // The key is never consumed here; it always goes on to the base filter.
    return Screen::eventFilter(watched, event);
}

void frmlogtimes::clearPlaces() {
    clear_options({Options.begin(), Options.end()});
}

int frmlogtimes::chosenPlace() const {
    // The first checked place wins; 0 means no place is chosen.
    for (int i = 0; i < 8; ++i) {
        if (Options[i]->isChecked()) return i + 1;
    }
    return 0;
}

void frmlogtimes::Cmddeletepool_Click() {
    // Nothing is deleted when the user declines.
    if (!confirm_deletion(app(), QStringLiteral("Are you sure you want to delete this pool ?"))) {
        return;
    }
    MessageService& messages = *services().messages;
    int removed = 0;
    try {
        // The pool named by the box text is deleted; the return value is the number of library
        // entries removed.
        removed = delete_pool(db(), m_ui->Cmbpool->currentText());
    } catch (const DbError& error) {
        show_save_failure(app(), QStringLiteral("Error deleting pool."), error);
        return;
    }
    // A count of 0 means the text was not a library pool, so the list is left as it was.
    if (removed == 0) {
        messages.ok(QStringLiteral("That pool is not in your pool list, so nothing was deleted."));
        return;
    }
    messages.ok(QStringLiteral("Pool has been deleted."));
    // The list is refilled after the deletion. A failure while refilling is reported on its own,
    // since the deletion has already happened.
    m_typedPool = false;
    try {
        pop_pool_combo();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmlogtimes.pop_pool_combo"));
    }
}

void frmlogtimes::cmdupdate_Click() {
    // A value refused when its box was left never reaches the row, however the
    // click came.
    if (!m_ui->timeEntry->checkRanges()) return;
    // A failed best-time read stops the Save before anything is checked or stored.
    if (!readBestTime()) return;
    if (const std::optional<EntryProblem> problem = eventProblem()) {
        refuse(*problem);
        return;
    }
    // tidy gives both the stored text and the total; the total is checked only after the event
    // passes.
    const TidyTime time = m_ui->timeEntry->tidy();
    if (const std::optional<EntryProblem> problem = check_swim_total(time.total)) {
        refuse(*problem);
        return;
    }

    const SwimRow row = swimOfBoxes(time);
    // current_course is set before storing, so it changes even when the store fails.
    state().current_course = row.course;
    const std::optional<SavedSwim> saved = storeSwim(row);
    if (!saved) return;
    // Only a new swim is announced and offered splits; offerPool runs in both modes.
    if (!m_editMode) tellNewSwim(row, *saved);
    offerPool();
    if (!m_editMode) offerSplits(row);

    // The next swim of the event begins at its stroke.
    m_ui->timeEntry->clear();
    clearPlaces();
    m_ui->selection->strokeList()->setFocus();
    // Leaving edit mode after the Save means the next Save creates a new row instead of amending
    // the same key again.
    if (m_editMode) {
        services().messages->ok(
            QStringLiteral("Swim has been amended and saved.\nClick on the Back Button "
                           "to return to the Edit and Delete Screen."));
        leaveEditMode();
    }
}

bool frmlogtimes::readBestTime() {
    try {
        get_best_time();
    } catch (const DbError& error) {
        show_save_failure(app(), kSaveError, error);
        return false;
    }
    return true;
}

std::optional<EntryProblem> frmlogtimes::eventProblem() const {
    // Today's date from the clock service is passed, so the check can compare the picked date with
    // it.
    return check_swim_entry(
        m_ui->selection->swimmerList()->currentText(), m_ui->selection->strokeList()->currentText(),
        m_ui->selection->distanceList()->currentText(), m_ui->selection->course(),
        m_ui->DTPickerlogtimes->date(), services().clock->today());
}

void frmlogtimes::refuse(const EntryProblem& problem) {
    // The message comes first; the focus then moves to the control named by the problem, and Stays
    // leaves the focus where it is.
    services().messages->ok(problem.message);
    switch (problem.focus) {
        case EntryFocus::Swimmer:
            m_ui->selection->swimmerList()->setFocus();
            break;
        case EntryFocus::Stroke:
            m_ui->selection->strokeList()->setFocus();
            break;
        case EntryFocus::Distance:
            m_ui->selection->distanceList()->setFocus();
            break;
        case EntryFocus::Date:
            m_ui->DTPickerlogtimes->setFocus();
            break;
        case EntryFocus::Minutes:
            m_ui->timeEntry->box(TimeBox::Minutes)->setFocus();
            break;
        case EntryFocus::Stays:
            break;
    }
}

SwimRow frmlogtimes::swimOfBoxes(const TidyTime& time) const {
    SwimRow row;
    row.fullname = m_ui->selection->swimmerList()->currentText();
    row.stroke = m_ui->selection->strokeList()->currentText();
    // The distance is the leading number of the list text, cast to int.
    row.distance = int(leading_number(m_ui->selection->distanceList()->currentText()));
    row.date = m_ui->DTPickerlogtimes->date();
    row.swimtime = time.text;
    row.total = time.total;
    row.pool = m_ui->Cmbpool->currentText();
    row.event = m_ui->Txtevent->text();
    // With no place chosen, 0 is stored; read back, it falls outside 1..8, so no place is checked.
    row.position = chosenPlace();
    row.memo = m_ui->Txtmemo->toPlainText();
    row.course = m_ui->selection->course();
    return row;
}

std::optional<SavedSwim> frmlogtimes::storeSwim(const SwimRow& row) {
    // Storing the row is one step with its own outcome. Once it is stored the
    // user is told so, and what follows reports its own troubles without ever
    // inviting the same swim to be saved twice.
    std::optional<SavedSwim> saved;
    try {
        // Key 0 asks for a new row; in edit mode the amended row's key is passed.
        saved = save_swim_time(db(), row, m_editMode ? m_editKey : 0);
    } catch (const DbError& error) {
        show_save_failure(app(), kSaveError, error);
        return std::nullopt;
    }
    // An empty result without an exception still counts as a failed store and is reported.
    if (!saved) services().messages->ok(kSaveError);
    return saved;
}

void frmlogtimes::tellNewSwim(const SwimRow& row, const SavedSwim& saved) {
    MessageService& messages = *services().messages;
    messages.ok(QStringLiteral("New swimming time saved."));
    // A positive gain means a new best. The labels take the new swim's time, date and event
    // directly, without another lookup.
    if (saved.gain > 0) {
        playSound(kSoundBestTime);
        messages.ok(personal_best_message(saved.gain));
        m_ui->lblpb->setText(row.swimtime);
        m_ui->Lbpbdate->setText(short_date(row.date));
        m_ui->lblevent->setText(row.event);
    }
}

void frmlogtimes::offerPool() {
    MessageService& messages = *services().messages;
    const QString pool = m_ui->Cmbpool->currentText();
    // Short-circuit order means the question is asked only when the pool was typed and is not
    // blank.
    if (m_typedPool && !pool.trimmed().isEmpty() &&
        messages.yesNo(QStringLiteral("Do you want to add this pool to your pool list ?"),
                       QStringLiteral("Confirm pool addition."))) {
        try {
            add_pool(db(), pool);
            messages.ok(QStringLiteral("New pool added."));
        } catch (const DbError& error) {
            show_save_failure(
                app(), QStringLiteral("Error adding pool. The swim time itself has been saved."),
                error);
        }
    }
    // The flag is cleared and the list refilled whether or not the pool was added; refilling also
    // puts the default pool back in the box.
    m_typedPool = false;
    try {
        pop_pool_combo();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmlogtimes.pop_pool_combo"));
    }
}

void frmlogtimes::offerSplits(const SwimRow& row) {
    // Splits are offered only when log_splits_on equals 1 and the distance is over 25; a 25 never
    // gets the offer, while a 50 does.
    if (state().log_splits_on != 1 ||
        leading_decimal(m_ui->selection->distanceList()->currentText()) <= 25)
        return;
    if (!services().messages->yesNo(
            QStringLiteral("Do you want to Log split times for this swim?"))) {
        return;
    }
    // The distance is handed on as the list's text rather than as the row's integer.
    open_logsplits(app(), this,
                   {row.fullname, row.stroke, m_ui->selection->distanceList()->currentText(),
                    QString(), row.total, row.swimtime, row.date});
}

void frmlogtimes::leaveEditMode() {
    m_editMode = false;
    m_editKey = 0;
    m_ui->lblmode->setText(kCreateMode);
}

void frmlogtimes::CmdQuit_Click() {
    close();
}
