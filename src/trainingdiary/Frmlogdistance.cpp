/*
 * Records a training session for one of the user's own swimmers, or amends a stored one when the
 * screen is built with a non-zero session key. load fills the lists and defaults from the control
 * row and, in edit mode, reads the stored session back into the boxes. cmdupdate_Click runs
 * passesChecks and then saveSession. saveSession either amends the keyed row or adds a new one,
 * with an optional copy for a second swimmer. m_editMode, m_editKey and m_copyOffered together
 * decide what a save does, and copyTarget returns no copy while amending. Command1 widens the
 * screen to show Frame5, which holds a long free-text record.
 */
#include "trainingdiary/Frmlogdistance.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <algorithm>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "common/Names.h"
#include "common/PoolLengths.h"
#include "common/SwimTime.h"
#include "screenkit/AppServices.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveCheck.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/DiaryRecords.h"
#include "store/Swimmers.h"
#include "ui_Frmlogdistance.h"

namespace {

// kDontCopy is both an entry in the second swimmer list and the value copyTarget reads as "no
// copy".
const QString kDontCopy = QStringLiteral("Don't copy session");
const QString kNoSessionDetails = QStringLiteral("No Session Details recorded.");
const QString kCreateMode = QStringLiteral(" Create Mode ");
const QString kEditMode = QStringLiteral(" Edit Mode ");
const QString kOpeningHint = QStringLiteral("Use this screen to record your swim distances");
const QString kSaveFailed = QStringLiteral("Error saving training session.");
const QString kSessionNotFound = QStringLiteral("Training session details not found.");
const QString kHourTooLarge = QStringLiteral("Hour entered cannot be greater than 23");
const QString kMinuteTooLarge = QStringLiteral("Minute entered cannot be greater than 59");
const QString kStartTimeIncomplete = QStringLiteral(
    "Enter the time of the swim in full as hh:mm (for example 07:45), or leave "
    "it empty.");
const QString kCopyToSelf =
    QStringLiteral("Training Sessions cannot be copied to the original swimmer, please reselect");

constexpr int kHelpContext = 500;
// The cap is applied to the note box by limit_length in the constructor.
constexpr int kNoteLength = 200;
// 500 twips from the left of the display, where the widened screen stands.
constexpr int kWideLeftPixels = 33;

}  // namespace

// An editSessionKey of 0 means a new session. Any other value is looked up in load and, when
// found, amended by Save.
Frmlogdistance::Frmlogdistance(AppContext& app, QWidget* parent, qint32 editSessionKey)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmlogdistance>()), m_editKey(editSessionKey) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setHelpContext(kHelpContext);
    m_status = add_status_bar(this, QStringLiteral("StatusBarlogdistance"));

    // The picture stands at the heading's right.
    m_ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(48, 48));
    QFont noteFont = m_ui->txtnote->font();
    noteFont.setPointSizeF(9.75);
    m_ui->txtnote->setFont(noteFont);
    // The note box is sized to exactly four lines of its enlarged font.
    m_ui->txtnote->setFixedHeight(m_ui->txtnote->fontMetrics().lineSpacing() * 4);

    install_key_filter(m_ui->Cmbswimmer2, KeyFilter::Swallow);
    // The distance, lengths and duration boxes get the Digit filter, so what sessionFromControls
    // reads from them through leading_number is typed as digits.
    install_key_filter(m_ui->txtdistswum, KeyFilter::Digit);
    install_key_filter(m_ui->txtLENGTHS, KeyFilter::Digit);
    install_key_filter(m_ui->Txtduration, KeyFilter::Digit);
    install_key_filter(m_ui->Txtpool, KeyFilter::CommaEnter);
    install_key_filter(m_ui->txtnote, KeyFilter::CommaEnter);
    limit_length(m_ui->txtnote, kNoteLength);
    // The arrows step the whole number in their box, kept within their range.
    m_ui->UpDown1->setBuddy(m_ui->txtLENGTHS);
    m_ui->UpDown2->setBuddy(m_ui->Txtduration);
    watch_leaving(m_ui->mebtime);
    m_ui->Frame5->setContext(app);

    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(m_ui->Cmbswimmer2, &QComboBox::activated, [this] { Cmbswimmer2_Click(); });
    // The distance is recomputed on any change of lengths or pool length. This includes re-picking
    // the same pool length, which emits activated but not currentTextChanged.
    on(m_ui->txtLENGTHS, &QLineEdit::textChanged, [this] { recomputeDistance(); });
    on(m_ui->cmbpoollength, &QComboBox::currentTextChanged, [this] { recomputeDistance(); });
    on(m_ui->cmbpoollength, &QComboBox::activated, [this] { recomputeDistance(); });
    // Leaving the time box runs the lenient check: an incomplete time is allowed here and is
    // refused only at save.
    on(m_ui->mebtime, &QLineEdit::editingFinished, [this] { mebtime_LostFocus(); });
    on(m_ui->Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(m_ui->CmdClear, &QPushButton::clicked, [this] {
        CmdClear_Click();
        // A new entry begins at its first box.
        m_ui->DTPicker1->setFocus();
    });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { CmdQuit_Click(); });
    setWide(false);
}

Frmlogdistance::~Frmlogdistance() = default;

bool Frmlogdistance::load() {
    // Resets to a cleared, narrow form in create mode before reading anything, so a reopened
    // screen shows no earlier entry.
    setWide(false);
    setEditMode(false);
    CmdClear_Click();
    const QDate today = services().clock->today();
    m_statsYear = today.year();
    m_statsMonth = today.month();
    setStatus(kOpeningHint);

    try {
        m_ui->cmbpoollength->clear();
        m_ui->cmbpoollength->addItems(pool_length_entries());
        // No pool length is chosen until the settings give one.
        m_ui->cmbpoollength->setCurrentIndex(-1);
        m_ui->cmbpoollength->setEditText(QString());
        m_ui->txtdistswum->clear();

        // Only the user's own swimmers: sessions are logged for them alone.
        pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
        // The second list uses the Amendable filter in name order, which fillSecondSwimmerList
        // relies on when placing kDontCopy.
        fillSecondSwimmerList(swimmer_names(db(), SwimmerFilter::Amendable, SwimmerOrder::ByName));
        m_ui->Frame5->pop_templates();

        // Copying is offered only when the control row has dupeswimmer "Y". A missing row, or the
        // edit mode below, turns it off.
        m_copyOffered = false;
        const std::optional<ControlRow> control = read_control(db());
        refresh_sounds_off(app(), control);
        if (control) {
            // kShortCourse selects the "25 M" entry and any other course selects "50 M". The
            // change of current text runs recomputeDistance.
            m_ui->cmbpoollength->setCurrentIndex(m_ui->cmbpoollength->findText(
                control->defaultcourse == kShortCourse ? QStringLiteral("25 M")
                                                       : QStringLiteral("50 M")));
            if (!m_ui->CmbSwimmer->currentText().isEmpty()) get_key_stats();
            m_ui->Txtpool->setText(control->defaultpool);
            // The course is set only when Frame6 has an option for it.
            if (m_ui->Frame6->option(control->defaultcourse)) {
                m_ui->Frame6->setCourse(control->defaultcourse);
            }
            m_copyOffered = control->dupeswimmer == QLatin1String("Y");
        }

        // Command1, the way to the wide form, is shown and usable only while training sessions are
        // on in the shared state.
        const bool sessionsOn = state().training_sessions_on != 0;
        m_ui->Command1->setEnabled(sessionsOn);
        m_ui->Command1->setVisible(sessionsOn);
        m_ui->Frame5->setRecordPlainText(QString());

        // An unknown key falls back to create mode with a message rather than failing the load.
        if (m_editKey != 0) {
            if (const std::optional<DiarySession> session = diary_row_by_key(db(), m_editKey)) {
                setEditMode(true);
                m_copyOffered = false;
                readBackSession(*session);
                // The swimmer is the session's own: the amendment starts at
                // its first box.
                m_ui->DTPicker1->setFocus();
                setStatus(QStringLiteral(
                    "Please edit the data in this session that is incorrect and then Update"));
            } else {
                services().messages->ok(kSessionNotFound);
                m_editKey = 0;
                setEditMode(false);
            }
        }
    } catch (const DbError& error) {
        // A database error anywhere above stops the load: the copy list setup and the placement
        // below are skipped and false is returned.
        show_dao_error(app(), error, QStringLiteral("Frmlogdistance.load"));
        return false;
    }

    // The copy list and its label are shown or hidden together, and the label text is removed when
    // copying is not offered.
    if (!m_copyOffered) m_ui->lbland->clear();
    m_ui->Cmbswimmer2->setEnabled(m_copyOffered);
    m_ui->Cmbswimmer2->setVisible(m_copyOffered);
    m_ui->lbland->setVisible(m_copyOffered);

    // A fixed dialog, centred on the display as it opens.
    adjustSize();
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        move(frame.topLeft());
    }
    return true;
}

void Frmlogdistance::fillSecondSwimmerList(const QStringList& names) {
    m_ui->Cmbswimmer2->clear();
    // The list is kept in name order, "Don't copy session" in its place among
    // the names.
    QStringList entries = names;
    // The marker goes before the first name that sorts after it, ignoring case. For names Alice,
    // Ellen, Zoe it lands between Alice and Ellen; if every name sorts before it, it is appended.
    const auto at = std::find_if(entries.begin(), entries.end(), [](const QString& name) {
        return QString::compare(kDontCopy, name, Qt::CaseInsensitive) < 0;
    });
    entries.insert(at, kDontCopy);
    m_ui->Cmbswimmer2->addItems(entries);
    // The marker starts selected, so a save copies nothing until another name is picked.
    m_ui->Cmbswimmer2->setCurrentIndex(m_ui->Cmbswimmer2->findText(kDontCopy));
}

void Frmlogdistance::readBackSession(const DiarySession& session) {
    if (session.bignote.isEmpty()) {
        // Shown only while the box is empty: never part of the record.
        m_ui->Frame5->setEmptyHint(kNoSessionDetails);
        m_ui->Frame5->setRecordPlainText(QString());
    } else {
        m_ui->Frame5->setRecordPlainText(session.bignote);
    }
    // The session's swimmer is shown when the list holds it; otherwise the list
    // waits for a pick of one of the user's own swimmers.
    m_ui->CmbSwimmer->setCurrentIndex(
        m_ui->CmbSwimmer->findText(session.fullname, Qt::MatchFixedString));
    m_ui->txtdistswum->setText(QString::number(session.distance));
    // An invalid stored date is shown as today.
    m_ui->DTPicker1->setDate(session.date.isValid() ? session.date : services().clock->today());
    m_ui->txtnote->setPlainText(session.note);
    m_ui->Txtcoach->setText(session.coach);
    m_ui->Txtpool->setText(session.pool);
    // Only the first five characters of the stored time are shown; for example, "07:45:00" shows
    // as "07:45".
    m_ui->mebtime->setText(session.start_time.left(5));
    m_ui->Txtduration->setText(QString::number(session.duration));
    // A session stored without a course leaves the course shown as it was.
    if (m_ui->Frame6->option(session.course)) m_ui->Frame6->setCourse(session.course);
}

void Frmlogdistance::setStatus(const QString& text) {
    m_status->setText(text);
}

void Frmlogdistance::setEditMode(bool edit) {
    // m_editMode is what saveSession and copyTarget test; the label only shows it.
    m_editMode = edit;
    m_ui->lblmode->setText(edit ? kEditMode : kCreateMode);
}

void Frmlogdistance::setWide(bool wide) {
    // Only visibility changes here; Command1_Click fits and places the widened screen.
    m_wide = wide;
    m_ui->Frame5->setVisible(wide);
    m_ui->separator->setVisible(wide);
}

// ---- Statistics -------------------------------------------------------------

void Frmlogdistance::get_key_stats() {
    showStatistics(true);
}

void Frmlogdistance::showStatistics(bool grouped) {
    const TrainingTotals totals =
        get_training_totals(db(), m_ui->CmbSwimmer->currentText(), m_statsYear, m_statsMonth,
                            services().clock->today());
    // grouped is true when called from load or a swimmer pick, and false after a save.
    m_ui->Frame2->showTotals(totals, grouped);
}

void Frmlogdistance::CmbSwimmer_Click() {
    // current_swimmer follows the pick even when it is empty. Statistics are read only for a named
    // swimmer, and a read error is shown without undoing the pick.
    state().current_swimmer = m_ui->CmbSwimmer->currentText();
    if (m_ui->CmbSwimmer->currentText().isEmpty()) return;
    try {
        get_key_stats();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("Frmlogdistance.get_key_stats"));
    }
}

void Frmlogdistance::Cmbswimmer2_Click() {
    // Picking the first swimmer's own name, as judged by same_name, is refused at once and the
    // marker is selected again.
    if (!same_name(m_ui->Cmbswimmer2->currentText(), m_ui->CmbSwimmer->currentText())) {
        return;
    }
    services().messages->ok(kCopyToSelf);
    m_ui->Cmbswimmer2->setCurrentIndex(m_ui->Cmbswimmer2->findText(kDontCopy));
}

// ---- Entries ----------------------------------------------------------------

void Frmlogdistance::recomputeDistance() {
    const qint64 lengths = leading_number(m_ui->txtLENGTHS->text());
    // The distance box is overwritten on each change, so a distance typed directly is replaced
    // when the lengths or the pool length change afterwards.
    m_ui->txtdistswum->setText(
        QString::number(metres_from_lengths(m_ui->cmbpoollength->currentText(), lengths)));
}

void Frmlogdistance::mebtime_LostFocus() {
    passesStartTimeCheck(false);
}

// atSave is false when the box is left and true from passesChecks. The two differ only in the
// Incomplete case.
bool Frmlogdistance::passesStartTimeCheck(bool atSave) {
    const QString shown = m_ui->mebtime->displayText();
    switch (check_start_time(shown)) {
        case StartTimeCheck::HourTooLarge:
            services().messages->ok(kHourTooLarge);
            // A too-large hour empties the box and puts the cursor at its start.
            m_ui->mebtime->clear();
            m_ui->mebtime->setFocus();
            m_ui->mebtime->setCursorPosition(0);
            end_click_leaving(m_ui->mebtime);
            return false;
        case StartTimeCheck::MinuteTooLarge:
            services().messages->ok(kMinuteTooLarge);
            // A too-large minute keeps the first three characters; for example, "07:75" becomes
            // "07:" with the cursor after the colon.
            m_ui->mebtime->setText(shown.left(3));
            m_ui->mebtime->setFocus();
            m_ui->mebtime->setCursorPosition(3);
            end_click_leaving(m_ui->mebtime);
            return false;
        case StartTimeCheck::Incomplete:
            // Leaving a part-typed time is allowed; it cannot be stored.
            if (!atSave) return true;
            services().messages->ok(kStartTimeIncomplete);
            m_ui->mebtime->setFocus();
            return false;
        case StartTimeCheck::Empty:
        case StartTimeCheck::Ok:
            return true;
    }
    return true;
}

// Reads every stored field from the boxes as they stand. The start time is the displayed text,
// which saveSession may have replaced first.
DiarySession Frmlogdistance::sessionFromControls() const {
    DiarySession session;
    session.fullname = m_ui->CmbSwimmer->currentText();
    session.distance = leading_number(m_ui->txtdistswum->text());
    session.date = m_ui->DTPicker1->date();
    session.note = m_ui->txtnote->toPlainText();
    session.coach = m_ui->Txtcoach->text();
    session.pool = m_ui->Txtpool->text();
    session.start_time = m_ui->mebtime->displayText();
    session.duration = leading_number(m_ui->Txtduration->text());
    session.course = m_ui->Frame6->course();
    session.bignote = m_ui->Frame5->recordText();
    return session;
}

QString Frmlogdistance::copyTarget() const {
    // Gives no copy when copying is not offered, while amending, or when the marker or nothing is
    // picked.
    if (!m_copyOffered || m_editMode) return QString();
    const QString second = m_ui->Cmbswimmer2->currentText();
    if (second.isEmpty() || second == kDontCopy) return QString();
    return second;
}

// ---- Save, Clear, Back -------------------------------------------------------

void Frmlogdistance::cmdupdate_Click() {
    // The wide form is folded away after every Save press, whether or not the checks passed.
    if (passesChecks()) saveSession();
    setWide(false);
}

bool Frmlogdistance::passesChecks() {
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    // A name equal to "Swimmer" is refused as if nothing were picked.
    if (swimmer.isEmpty() || swimmer == QLatin1String("Swimmer")) {
        services().messages->ok(QStringLiteral("You must select a swimmer."));
        m_ui->CmbSwimmer->setFocus();
        return false;
    }
    // A distance that leading_number reads as 0 or less is refused.
    if (leading_number(m_ui->txtdistswum->text()) <= 0) {
        services().messages->ok(QStringLiteral("You must enter a distance."));
        m_ui->txtdistswum->setFocus();
        return false;
    }
    if (m_ui->DTPicker1->date() > services().clock->today()) {
        services().messages->ok(QStringLiteral("The date for the event cannot be in the future."));
        m_ui->DTPicker1->setFocus();
        return false;
    }
    // The strict start-time check runs here, so a part-typed time stops the save.
    if (!passesStartTimeCheck(true)) return false;
    // The first swimmer may have been changed after the second was chosen.
    const QString second = copyTarget();
    if (!second.isEmpty() && same_name(second, swimmer)) {
        services().messages->ok(kCopyToSelf);
        m_ui->Cmbswimmer2->setCurrentIndex(m_ui->Cmbswimmer2->findText(kDontCopy));
        m_ui->Cmbswimmer2->setFocus();
        return false;
    }
    return true;
}

void Frmlogdistance::saveSession() {
    // This must come before sessionFromControls, which reads the start time from the displayed
    // text.
    if (m_ui->mebtime->displayText() == kEmptyStartTime) m_ui->mebtime->setText(kNoStartTime);
    const DiarySession session = sessionFromControls();
    // The copy target and the mode are captured before the store call, because a failed amendment
    // below resets the mode.
    const QString copy = copyTarget();
    const bool amending = m_editMode;
    try {
        if (amending) {
            // A key that no longer matches a row drops the screen back to create mode. The entries
            // stay, so they can be saved as a new session.
            if (!amend_session(db(), m_editKey, session)) {
                services().messages->ok(kSessionNotFound);
                m_editKey = 0;
                setEditMode(false);
                return;
            }
        } else {
            add_session(db(), session, copy);
        }
    } catch (const std::exception& error) {
        show_save_failure(app(), kSaveFailed, error);
        return;
    }

    if (amending) {
        services().messages->ok(
            QStringLiteral("Traing session has been amended and saved.\r\nClick on the Back "
                           "Button to return to the training sessions."));
        setStatus(QStringLiteral("The amended distance has been included in your Session Diary"));
        m_editKey = 0;
        setEditMode(false);
        // The amended session is stored: a further Save must not add it again.
        CmdClear_Click();
        m_ui->Frame5->setEmptyHint(QString());
    } else {
        if (!copy.isEmpty()) {
            services().messages->ok(QStringLiteral("Copy of training session saved to ") + copy);
        }
        services().messages->ok(QStringLiteral("New Training session saved for ") +
                                session.fullname);
        setStatus(QString::number(session.distance) +
                  QStringLiteral(" added to your Session Diary"));
    }
    try {
        // The totals are refreshed for the first swimmer after either kind of save. A read error
        // here does not undo the save.
        showStatistics(false);
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("Frmlogdistance.get_key_stats"));
    }
    // Both paths end in create mode, so the next Save adds a new session.
    setEditMode(false);
    // The entries stay for the next session; the focus leaves Save for its
    // first box, so that a second Return does not store this one again.
    m_ui->DTPicker1->setFocus();
}

// Clears the entry boxes and resets the date to today. The swimmers, pool length, course and copy
// choice stay as they are.
void Frmlogdistance::CmdClear_Click() {
    m_ui->txtdistswum->clear();
    m_ui->txtnote->clear();
    m_ui->Frame5->setRecordPlainText(QString());
    m_ui->Txtcoach->clear();
    m_ui->txtLENGTHS->clear();
    m_ui->Txtduration->clear();
    m_ui->Txtpool->clear();
    m_ui->mebtime->clear();
    m_ui->DTPicker1->setDate(services().clock->today());
}

void Frmlogdistance::CmdQuit_Click() {
    // The question is asked only when a distance, the long record or the note holds something.
    // Coach, pool and time alone do not count.
    const bool unsaved = leading_number(m_ui->txtdistswum->text()) > 0 ||
                         !m_ui->Frame5->recordText().isEmpty() ||
                         !m_ui->txtnote->toPlainText().isEmpty();
    if (unsaved &&
        !services().messages->yesNo(QStringLiteral("Are you sure you want to leave this screen?"),
                                    QStringLiteral("Warning"))) {
        return;
    }
    // The edit key is dropped, so a later load of this screen starts in create mode.
    m_editKey = 0;
    setEditMode(false);
    close();
}

void Frmlogdistance::Command1_Click() {
    // Widens the form to show Frame5 and puts the focus in its record box before fitting and
    // moving the window.
    setWide(true);
    m_ui->Frame5->focusRecord();
    adjustSize();
    // The widened screen stands near the display's left edge, and wholly on
    // the display however small it is.
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (display) {
        const QRect area = display->availableGeometry();
        const QRect frame = frameGeometry();
        // For example, with a display from 0 to 1919 and a frame 800 wide, left = max(0, min(33,
        // 1120)) = 33. On a display 700 wide it becomes max(0, min(33, -100)) = 0, and the top is
        // clamped the same way.
        const int left = std::max(
            area.left(), std::min(area.left() + kWideLeftPixels, area.right() + 1 - frame.width()));
        const int top =
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
        move(left, top);
    } else {
        // Without any screen object, the window keeps its vertical position and goes to the fixed
        // left offset.
        move(kWideLeftPixels, y());
    }
    setStatus(QStringLiteral(
        "Enter the full session details freehand or call up an existing template and make "
        "changes."));
}

void Frmlogdistance::pop_templates() {
    // The same refill of Frame5's templates that load performs.
    m_ui->Frame5->pop_templates();
}
