/*
 * Drives the entry screen shared by the long-distance and bike and run forms. A derived screen
 * calls wire with its controls and setup, after which signals send Show Previous Data, row picks,
 * Save, Delete, Clear, Help and Back to the methods here. A loaded row fills the boxes, records
 * m_editKey and switches to edit mode, which Save and Delete then use. Boxes with rules sit in
 * m_checked and are checked as they are left and again at Save, while m_pendingFill remembers the
 * distance box last typed in, so that its conversions fill the other units once. Save gathers the
 * boxes, runs the shared checks, stores the session, then clears and relists.
 */
#include "trisessions/TriLogScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "common/Distances.h"
#include "common/SwimTime.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveCheck.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "trisessions/TriEntry.h"

namespace {

// Help topic of every long-distance and bike and run screen.
constexpr int kHelpContext = 690;

// Told when the current index gives no record; showRow then falls back to create mode and reads
// the list again.
const QString kRowError = QStringLiteral("Error selecting row - please try again.");

}  // namespace

TriLogScreen::TriLogScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

TriLogScreen::~TriLogScreen() = default;

// The model is created here, before any signal can list into it. The order of addCheckedBox calls
// fixes the order of m_checked, and so which failing box checkAllBoxes reports first.
void TriLogScreen::wire(const Controls& controls, Setup setup) {
    m_c = controls;
    m_setup = std::move(setup);
    m_c.help->setToolTip(QStringLiteral("Click for help on this screen."));
    setHelpContext(kHelpContext);
    // No minimise or maximise buttons, and a fixed-size dialog frame on Windows.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    m_model = new RecordTableModel(this);
    // No records yet, but the setup's columns are given, so the header is ready before any swimmer
    // is listed.
    m_model->setRecords<TriSession>({}, m_setup.columns);
    m_c.list->setModel(m_model);
    m_status = add_status_bar(this, QStringLiteral("StatusBarmpd"));

    // Only these boxes take part in cross-filling. Metres is added only where the screen has a
    // metres box.
    QList<QLineEdit*> distances;
    if (m_c.metres) distances << m_c.metres;
    distances << m_c.kilometres << m_c.miles;
    for (QLineEdit* box : {m_c.metres, m_c.hours, m_c.minutes, m_c.seconds}) {
        install_key_filter(box, KeyFilter::Digit);
    }
    install_key_filter(m_c.kilometres, KeyFilter::Decimal);
    install_key_filter(m_c.miles, KeyFilter::Decimal);
    install_key_filter(m_c.note, KeyFilter::Comma);
    limit_typing_in(this);

    // Each rule is held by address in m_checked, so distance_rule must return references that
    // outlive the screen, as the static duration rules do.
    if (m_c.metres) addCheckedBox(m_c.metres, m_setup.distance_rule(DistanceUnit::Metres));
    addCheckedBox(m_c.kilometres, m_setup.distance_rule(DistanceUnit::Kilometres));
    addCheckedBox(m_c.miles, m_setup.distance_rule(DistanceUnit::Miles));
    addCheckedBox(m_c.hours, hours_rule());
    addCheckedBox(m_c.minutes, minutes_rule());
    addCheckedBox(m_c.seconds, seconds_rule());
    for (QLineEdit* box : distances) {
        // textEdited is emitted only for user edits, not for setText, so conversions the screen
        // writes itself never mark a box as due to fill.
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_pendingFill = box; });
    }

    on(m_c.swimmer, &QComboBox::activated, [this] { swimmerPicked(); });
    on(m_c.getData, &QPushButton::clicked, [this] {
        listSessions();
        // listSessions stays silent without a listed swimmer, so the message is given here.
        if (!picks_listed_swimmer(m_c.swimmer)) {
            services().messages->ok(kSelectSwimmer);
            m_c.swimmer->setFocus();
            return;
        }
        // The sessions to read or pick; with none, the first entry begins.
        focus_list(m_c.list, m_c.date);
    });
    // A double-click on a row, or Return on the current row, loads it.
    on(m_c.list, &QAbstractItemView::doubleClicked, [this] { showRow(); });
    on(m_c.list, &QAbstractItemView::activated, [this] { showRow(); });
    on(m_c.save, &QPushButton::clicked, [this] { save(); });
    on(m_c.erase, &QPushButton::clicked, [this] { deleteSession(); });
    on(m_c.clear, &QPushButton::clicked, [this] {
        clearEntry();
        // A new entry begins at its first box.
        m_c.date->setFocus();
    });
    on(m_c.help, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.back, &QPushButton::clicked, [this] { reject(); });
}

// The rule is kept by pointer alongside its box; check_when_leaving is handed checkBox for this
// box.
void TriLogScreen::addCheckedBox(QLineEdit* box, const BoxRule& rule) {
    m_checked.emplace_back(box, &rule);
    check_when_leaving(box, [this, box] { return checkBox(box); });
}

// Resets to a fresh screen: empty list, a blank create-mode entry, the swimmer list refilled and
// Show Previous Data marked as the next step. It reports success in every case.
bool TriLogScreen::load() {
    m_model->clear();
    showStatus(QStringLiteral("Select a swimmer for whom to maintain data."));
    clearEntry();
    pop_swim_combo();
    set_next_step(m_c.getData, true);
    return true;
}

void TriLogScreen::pop_swim_combo() {
    ::pop_swim_combo(app(), m_c.swimmer);
    set_swimmer_placeholder(m_c.swimmer);
    setListColumns();
}

void TriLogScreen::setListColumns() {
    // The model is emptied before the widths are set, so the list shows only its headers.
    m_model->clear();
    set_column_widths(m_c.list, m_setup.columns);
    m_c.list->verticalHeader()->hide();
}

void TriLogScreen::swimmerPicked() {
    // A newly picked swimmer discards any entry or amendment in progress, since it belonged to the
    // previous swimmer's list.
    clearEntry();
    set_next_step(m_c.getData, true);
    showStatus(QStringLiteral("Select a swimmer."));
}

void TriLogScreen::listSessions() {
    // The list is always emptied and disabled first. It is enabled again only when at least one
    // session comes back, so a swimmer with none leaves it disabled.
    m_model->clear();
    m_c.list->setEnabled(false);
    set_next_step(m_c.getData, false);
    // Only the user's own swimmers' sessions are listed.
    if (!picks_listed_swimmer(m_c.swimmer)) return;
    const QVector<TriSession> sessions = list_tri_sessions(db(), m_c.swimmer->currentText(), m_leg);
    if (sessions.isEmpty()) {
        services().messages->ok(noSessionsText());
        return;
    }
    // The QVector is copied into a std::vector for the model; the setup's columns decide what each
    // row shows.
    m_model->setRecords<TriSession>(std::vector<TriSession>(sessions.begin(), sessions.end()),
                                    m_setup.columns,
                                    [](const TriSession& s) { return QVariant(s.triid); });
    m_c.list->setEnabled(true);
    grow_columns_to_fit(m_c.list);
}

void TriLogScreen::showRow() {
    const QModelIndex current = m_c.list->currentIndex();
    const TriSession* found =
        current.isValid() ? m_model->record<TriSession>(current.row()) : nullptr;
    // An invalid current index, or one the model has no record for, ends here: the user is told,
    // the entry returns to create mode and the list is read again.
    if (!found) {
        services().messages->ok(kRowError);
        setCreateMode();
        listSessions();
        focus_list(m_c.list, m_c.swimmer);
        return;
    }
    const TriSession session = *found;
    m_c.date->setDate(session.logdate);
    // showDistance is used rather than a plain fill, so m_pendingFill is reset. setText also
    // clears each box's modified flag, so loaded figures are neither checked nor cross-filled.
    showDistance({decimal_text(session.metres), decimal_text(session.kilometres),
                  decimal_text(session.miles)});
    const DurationEntry time = duration_from_seconds(session.seconds);
    m_c.hours->setText(time.hours);
    m_c.minutes->setText(time.minutes);
    m_c.seconds->setText(time.seconds);
    if (m_c.note) m_c.note->setText(session.note);
    showOwnFields(session);
    // m_editKey means something only while m_editing is true: Save passes it to overwrite this
    // session and Delete removes it.
    m_editKey = session.triid;
    setEditMode();
    // The picked session is amended from its first box on.
    m_c.date->setFocus();
}

void TriLogScreen::save() {
    // Boxes come first, so that a typed figure out of range is refused and cleared, and a pending
    // distance fill is done before metres is read into the entry.
    if (!checkAllBoxes()) return;
    const DurationEntry time =
        tidy_duration_boxes(m_c.hours->text(), m_c.minutes->text(), m_c.seconds->text());
    const EntryToCheck entry = entryOfBoxes(time);
    if (const std::optional<SessionProblem> problem = check_tri_entry(entry)) {
        refuse(*problem);
        // saveChecked runs after a refusal and after a stored entry, but not when storing fails.
        saveChecked();
        return;
    }
    showTidied(time);
    // On failure storeSession has already told the user, and the boxes keep what was tried.
    if (!storeSession(sessionOfBoxes(entry, time))) return;
    tellStored();
    clearEntry();
    listSessions();
    saveChecked();
    // The next entry begins: the focus leaves Save, so that a second Return
    // does not save again.
    m_c.date->setFocus();
}

EntryToCheck TriLogScreen::entryOfBoxes(const DurationEntry& time) const {
    EntryToCheck entry;
    entry.swimmer = m_c.swimmer->currentText();
    entry.listed = listed_swimmers(m_c.swimmer);
    entry.date = m_c.date->date();
    entry.today = services().clock->today();
    entry.distance_required = m_setup.distance_required;
    // Metres is the leading number of the box text, or 0 on a screen with no metres box.
    entry.metres = m_c.metres ? leading_decimal(m_c.metres->text()) : 0;
    entry.total_seconds = time.total_seconds;
    return entry;
}

void TriLogScreen::refuse(const SessionProblem& problem) {
    services().messages->ok(problem.message);
    switch (problem.focus) {
        case SessionFocus::Swimmer:
            m_c.swimmer->setFocus();
            break;
        case SessionFocus::Date:
            m_c.date->setFocus();
            break;
        case SessionFocus::Distance:
            (m_c.metres ? m_c.metres : m_c.minutes)->setFocus();
            break;
        case SessionFocus::Minutes:
            m_c.minutes->setFocus();
            break;
    }
}

void TriLogScreen::showTidied(const DurationEntry& time) {
    m_c.hours->setText(time.hours);
    m_c.minutes->setText(time.minutes);
    m_c.seconds->setText(time.seconds);
    // A box emptied beside a distance (a typed mileage refused, say) gets that
    // distance too: no unit is stored as 0 beside another that is not.
    showDistance(whole_distance_texts(
        {m_c.metres ? m_c.metres->text() : QString(), m_c.kilometres->text(), m_c.miles->text()},
        m_c.metres != nullptr));
}

// Metres comes from the checked entry. Kilometres and miles are read from their boxes after
// showTidied has completed them. The leg is the screen's own.
TriSession TriLogScreen::sessionOfBoxes(const EntryToCheck& entry,
                                        const DurationEntry& time) const {
    TriSession session;
    session.fullname = entry.swimmer;
    session.logdate = entry.date;
    session.metres = entry.metres;
    session.kilometres = leading_decimal(m_c.kilometres->text());
    session.miles = leading_decimal(m_c.miles->text());
    session.seconds = time.total_seconds;
    session.time_text = time.text;
    if (m_c.note) session.note = m_c.note->text();
    session.leg = m_leg;
    fillOwnFields(session);
    return session;
}

bool TriLogScreen::storeSession(const TriSession& session) {
    MessageService& messages = *services().messages;
    std::optional<Route> route;
    qint64 key = 0;
    try {
        // The route is asked for before anything is written, so that the
        // session and its new route are stored together or not at all.
        route = routeToStore(session);
        // Key 0 asks for a new session, while editing passes the one to overwrite. A returned 0
        // means nothing was written.
        key = save_tri_session(db(), m_editing ? m_editKey : 0, session, route);
    } catch (const DbError& error) {
        // Nothing was stored: the entry stays as it is, in the mode it was in,
        // so that Save can be tried again without storing the session twice.
        show_save_failure(app(), m_setup.save_error, error);
        return false;
    }
    if (key == 0) {
        // The session being amended no longer exists.
        messages.ok(m_setup.save_error);
        setCreateMode();
        return false;
    }
    // The user is told of a route only when routeToStore gave one.
    if (route) messages.ok(m_leg + QStringLiteral(" route added"));
    return true;
}

// This must run before clearEntry, which resets m_editing and would make every save read as a new
// entry.
void TriLogScreen::tellStored() {
    if (m_editing) {
        services().messages->ok(m_setup.amended);
        showStatus(QStringLiteral("The amended data has been saved."));
    } else {
        services().messages->ok(m_setup.saved);
        showStatus(m_setup.saved_status);
    }
}

void TriLogScreen::deleteSession() {
    // Delete is hidden outside edit mode; this guard also covers any other way the slot is
    // reached.
    if (!m_editing) return;
    MessageService& messages = *services().messages;
    if (!picks_listed_swimmer(m_c.swimmer)) {
        messages.ok(kSelectSwimmer);
        m_c.swimmer->setFocus();
        return;
    }
    if (!confirm_deletion(app(), QStringLiteral("Are you sure you want to delete this entry ?"))) {
        return;
    }
    int deleted = 0;
    try {
        // Gives the number of sessions removed. 0 means the session was already gone, which is
        // told with not_found.
        deleted = delete_tri_session(db(), m_editKey);
    } catch (const DbError& error) {
        show_save_failure(app(), m_setup.delete_error, error);
        // After a database error the entry is kept but returns to create mode, so Delete is hidden
        // until a row is loaded again.
        setCreateMode();
        return;
    }
    messages.ok(deleted > 0 ? m_setup.deleted : m_setup.not_found);
    clearEntry();
    listSessions();
    focus_list(m_c.list, m_c.swimmer);
}

void TriLogScreen::clearEntry() {
    m_model->clear();
    m_c.list->setEnabled(false);
    // The metres and note boxes may be null and are skipped.
    for (QLineEdit* box :
         {m_c.metres, m_c.hours, m_c.minutes, m_c.seconds, m_c.kilometres, m_c.miles, m_c.note}) {
        if (box) box->clear();
    }
    clearOwnFields();
    m_c.date->setDate(services().clock->today());
    setCreateMode();
    set_next_step(m_c.getData, true);
    // clear() does not emit textEdited, so a fill that was due is dropped here explicitly.
    m_pendingFill = nullptr;
}

void TriLogScreen::setCreateMode() {
    // Only the flag, the captions and the Delete button change; the boxes and m_editKey are left
    // as they are.
    m_editing = false;
    showCaptions();
    m_c.erase->setEnabled(false);
    m_c.erase->setVisible(false);
}

void TriLogScreen::setEditMode() {
    m_editing = true;
    showCaptions();
    m_c.erase->setVisible(true);
    m_c.erase->setEnabled(true);
}

void TriLogScreen::showCaptions() {
    m_c.mode->setText(mode_caption(m_editing));
}

void TriLogScreen::showStatus(const QString& text) {
    m_status->setText(text);
}

void TriLogScreen::showDistance(const DistanceTexts& texts) {
    if (m_c.metres) m_c.metres->setText(texts.metres);
    m_c.kilometres->setText(texts.kilometres);
    m_c.miles->setText(texts.miles);
    m_pendingFill = nullptr;
}

const BoxRule* TriLogScreen::ruleOf(QLineEdit* box) const {
    // A linear search of m_checked. A box with no rule gives null, which checkBox takes as nothing
    // to check.
    for (const auto& [checked, rule] : m_checked) {
        if (checked == box) return rule;
    }
    return nullptr;
}

bool TriLogScreen::checkBox(QLineEdit* box) {
    const BoxRule* rule = ruleOf(box);
    if (!rule) return true;
    // Only what the user typed is checked: a figure the screen wrote itself (a
    // conversion, a loaded session, a route's distance) stands as it is, so
    // 100 km fill in 62.14 miles although a typed mileage stops at 60.
    if (!box->isModified()) return true;
    // An empty message means the text keeps the rule. Otherwise the box is cleared and refocused,
    // and any fill it had due is dropped, so a refused figure never converts.
    const QString message = box_rule_message(*rule, box->text());
    if (!message.isEmpty()) {
        services().messages->ok(message);
        box->clear();
        box->setFocus();
        if (box == m_pendingFill) m_pendingFill = nullptr;
        return false;
    }
    // Only a distance the user typed fills the others: filling again from a
    // converted figure would shift the typed one (2.5 km would come back as
    // 2.49999999999999).
    if (box == m_pendingFill && !box->text().trimmed().isEmpty()) crossFill(box);
    return true;
}

// A box that is not a distance box is ignored. Clearing m_pendingFill at the end means a typed
// distance fills the others once. For example, 2.5 typed in kilometres stays 2.5, while metres and
// miles get the converted texts.
void TriLogScreen::crossFill(QLineEdit* box) {
    DistanceUnit unit;
    if (box == m_c.metres) {
        unit = DistanceUnit::Metres;
    } else if (box == m_c.kilometres) {
        unit = DistanceUnit::Kilometres;
    } else if (box == m_c.miles) {
        unit = DistanceUnit::Miles;
    } else {
        return;
    }
    // The typed box keeps its text as typed; the others get the conversions.
    const DistanceTexts texts = cross_fill_texts(unit, box->text());
    if (m_c.metres && box != m_c.metres) m_c.metres->setText(texts.metres);
    if (box != m_c.kilometres) m_c.kilometres->setText(texts.kilometres);
    if (box != m_c.miles) m_c.miles->setText(texts.miles);
    m_pendingFill = nullptr;
}

// Only the first typed box that breaks its rule is reported, through checkBox, so it is cleared
// and focused as on leaving. When all pass, a distance typed but not yet left is filled now, so
// Save reads all three units.
bool TriLogScreen::checkAllBoxes() {
    for (const auto& [box, rule] : m_checked) {
        if (box->isModified() && !box_rule_message(*rule, box->text()).isEmpty()) {
            checkBox(box);
            return false;
        }
    }
    if (m_pendingFill) crossFill(m_pendingFill);
    return true;
}
