#include "swimtimes/frmlogtimes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "swimtimes/TimeList.h"
#include "targetsplits/OpenLogSplits.h"

namespace {

constexpr int kPoolLength = 30;
constexpr int kEventLength = 29;
constexpr int kMemoLength = 49;

const QString kCreateMode = QStringLiteral(" Create Mode ");
const QString kEditMode = QStringLiteral(" Edit Mode ");
const QString kHint = QStringLiteral("Use this screen to record your swim times");
const QString kSaveError = QStringLiteral("Error with the save routine.");

// A plain text box holds at most `length` characters, however they arrive.
void limitLength(QPlainTextEdit* box, int length) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, length] {
        const QString text = box->toPlainText();
        if (text.size() <= length) return;
        box->setPlainText(text.left(length));
        QTextCursor cursor = box->textCursor();
        cursor.movePosition(QTextCursor::End);
        box->setTextCursor(cursor);
    });
}

}  // namespace

frmlogtimes::frmlogtimes(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("frmlogtimes"));
    setWindowTitle(QStringLiteral("Log Swim Times."));
    setHelpContext(200);
    buildControls();
}

void frmlogtimes::buildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* titleRow = new QHBoxLayout;
    auto* title = named(new QLabel(QStringLiteral("  Log Swim Times.  "), this), "Label1");
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    lblmode = named(new QLabel(kCreateMode, this), "lblmode");
    lblmode->setFrameShape(QFrame::Panel);
    titleRow->addWidget(title);
    titleRow->addWidget(lblmode);
    titleRow->addStretch(1);
    layout->addLayout(titleRow);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);

    // Required information: the swim itself.
    auto* required = named(new QGroupBox(QStringLiteral("Required Information."), this), "Frame1");
    auto* requiredGrid = new QGridLayout(required);
    CmbSwimmer = named(new QComboBox(required), "CmbSwimmer");
    CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    CmbStroke = named(new QComboBox(required), "CmbStroke");
    CmbStroke->setPlaceholderText(QStringLiteral("Stroke"));
    install_key_filter(CmbStroke, KeyFilter::Swallow);
    cmbDistance = named(new QComboBox(required), "cmbDistance");
    cmbDistance->setPlaceholderText(QStringLiteral("Distance"));
    install_key_filter(cmbDistance, KeyFilter::Swallow);
    requiredGrid->addWidget(new QLabel(QStringLiteral("Swimmer"), required), 0, 0);
    requiredGrid->addWidget(CmbSwimmer, 0, 1, 1, 2);
    requiredGrid->addWidget(new QLabel(QStringLiteral("Stroke"), required), 1, 0);
    requiredGrid->addWidget(CmbStroke, 1, 1, 1, 2);
    requiredGrid->addWidget(new QLabel(QStringLiteral("Distance"), required), 2, 0);
    requiredGrid->addWidget(cmbDistance, 2, 1, 1, 2);

    auto* course = named(new QGroupBox(QStringLiteral("Course type"), required), "Framecourse");
    auto* courseRow = new QHBoxLayout(course);
    optsc = named(new QRadioButton(QStringLiteral("Short -25m"), course), "optsc");
    Optlc = named(new QRadioButton(QStringLiteral("Long -50m"), course), "Optlc");
    optscy = named(new QRadioButton(QStringLiteral("SCY -25yds"), course), "optscy");
    courseRow->addWidget(optsc);
    courseRow->addWidget(Optlc);
    courseRow->addWidget(optscy);
    requiredGrid->addWidget(course, 3, 0, 1, 3);

    DTPickerlogtimes = named(new QDateEdit(required), "DTPickerlogtimes");
    DTPickerlogtimes->setCalendarPopup(true);
    requiredGrid->addWidget(new QLabel(QStringLiteral("Swim Date"), required), 4, 0);
    requiredGrid->addWidget(DTPickerlogtimes, 4, 1, 1, 2);

    requiredGrid->addWidget(
        new QLabel(QStringLiteral("Minutes     :    Seconds   .  Hundredths"), required), 5, 0, 1,
        3);
    auto* timeRow = new QHBoxLayout;
    txtminutes = make_time_box(required, "txtminutes", QStringLiteral("Minutes"), QString());
    Txtseconds =
        make_time_box(required, "Txtseconds", QStringLiteral("Seconds"), QStringLiteral(" "));
    Txthundreds =
        make_time_box(required, "Txthundreds", QStringLiteral("Hundredths "), QStringLiteral(" "));
    timeRow->addWidget(txtminutes);
    timeRow->addWidget(new QLabel(QStringLiteral(":"), required));
    timeRow->addWidget(Txtseconds);
    timeRow->addWidget(new QLabel(QStringLiteral("."), required));
    timeRow->addWidget(Txthundreds);
    timeRow->addStretch(1);
    requiredGrid->addLayout(timeRow, 6, 0, 1, 3);
    columns->addWidget(required, 1);

    auto* right = new QVBoxLayout;
    columns->addLayout(right, 1);

    // Optional information: where, which event, the place gained, a memo.
    auto* optional = named(new QGroupBox(QStringLiteral("Optional Information."), this), "Frame2");
    auto* optionalGrid = new QGridLayout(optional);
    Cmbpool = named(new QComboBox(optional), "Cmbpool");
    Cmbpool->setEditable(true);
    Cmbpool->setInsertPolicy(QComboBox::NoInsert);
    Cmbpool->lineEdit()->setMaxLength(kPoolLength);
    install_key_filter(Cmbpool->lineEdit(), KeyFilter::Comma);
    Cmbpool->lineEdit()->installEventFilter(this);
    Cmddeletepool =
        named(new QPushButton(QStringLiteral("Delete Pool"), optional), "Cmddeletepool");
    optionalGrid->addWidget(new QLabel(QStringLiteral("Pool"), optional), 0, 0);
    optionalGrid->addWidget(Cmbpool, 0, 1);
    optionalGrid->addWidget(Cmddeletepool, 0, 2);

    Txtevent = named(new QLineEdit(optional), "Txtevent");
    Txtevent->setMaxLength(kEventLength);
    Txtevent->setToolTip(QStringLiteral("Enter the event name"));
    install_key_filter(Txtevent, KeyFilter::Comma);
    CmdClearEvent = named(new QPushButton(QStringLiteral("Clear"), optional), "CmdClearEvent");
    optionalGrid->addWidget(new QLabel(QStringLiteral("Event"), optional), 1, 0);
    optionalGrid->addWidget(Txtevent, 1, 1);
    optionalGrid->addWidget(CmdClearEvent, 1, 2);

    auto* position = named(new QGroupBox(QStringLiteral("Position"), optional), "Frameposition");
    auto* positionGrid = new QGridLayout(position);
    static const char* const placeNames[] = {"Option1", "Option2", "Option3", "Option4",
                                             "Option5", "Option6", "Option7", "Option8"};
    static const char* const placeCaptions[] = {"1st", "2nd", "3rd", "4th",
                                                "5th", "6th", "7th", "8th"};
    for (int i = 0; i < 8; ++i) {
        Options[i] =
            named(new QRadioButton(QString::fromLatin1(placeCaptions[i]), position), placeNames[i]);
        positionGrid->addWidget(Options[i], i / 4, i % 4);
    }
    optionalGrid->addWidget(position, 2, 0, 1, 3);

    Txtmemo = named(new QPlainTextEdit(optional), "Txtmemo");
    Txtmemo->setTabChangesFocus(true);
    Txtmemo->setMaximumHeight(Txtmemo->fontMetrics().lineSpacing() * 4);
    install_key_filter(Txtmemo, KeyFilter::Comma);
    limitLength(Txtmemo, kMemoLength);
    CmdClearMemo = named(new QPushButton(QStringLiteral("Clear"), optional), "CmdClearMemo");
    optionalGrid->addWidget(new QLabel(QStringLiteral("Memo"), optional), 3, 0);
    optionalGrid->addWidget(Txtmemo, 3, 1);
    optionalGrid->addWidget(CmdClearMemo, 3, 2);
    right->addWidget(optional);

    // Existing information: the target and the best time of the chosen event.
    auto* existing = named(new QGroupBox(QStringLiteral("Existing Information."), this), "Frame3");
    auto* existingGrid = new QGridLayout(existing);
    lbltargettime = named(new QLabel(existing), "lbltargettime");
    lbltargetdate = named(new QLabel(existing), "lbltargetdate");
    Lbltargdescription = named(new QLabel(existing), "Lbltargdescription");
    lblpb = named(new QLabel(existing), "lblpb");
    Lbpbdate = named(new QLabel(existing), "Lbpbdate");
    lblevent = named(new QLabel(existing), "lblevent");
    for (QLabel* label :
         {lbltargettime, lbltargetdate, Lbltargdescription, lblpb, Lbpbdate, lblevent}) {
        label->setTextFormat(Qt::PlainText);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
    }
    existingGrid->addWidget(new QLabel(QStringLiteral("Target time:"), existing), 0, 0);
    existingGrid->addWidget(lbltargettime, 0, 1);
    existingGrid->addWidget(lbltargetdate, 0, 2);
    existingGrid->addWidget(Lbltargdescription, 0, 3);
    existingGrid->addWidget(new QLabel(QStringLiteral("Best time:"), existing), 1, 0);
    existingGrid->addWidget(lblpb, 1, 1);
    existingGrid->addWidget(Lbpbdate, 1, 2);
    existingGrid->addWidget(lblevent, 1, 3);
    const int timeWidth = lblpb->fontMetrics().horizontalAdvance(QStringLiteral("00:00.00  "));
    const int dateWidth = lblpb->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000  "));
    for (QLabel* label : {lbltargettime, lblpb}) label->setMinimumWidth(timeWidth);
    for (QLabel* label : {lbltargetdate, Lbpbdate}) label->setMinimumWidth(dateWidth);
    existingGrid->setColumnStretch(3, 1);
    right->addStretch(1);
    layout->addWidget(existing);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = named(new QPushButton(QStringLiteral("&Help"), this), "Cmdhelp");
    Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    cmdupdate = named(new QPushButton(QStringLiteral("&Save"), this), "cmdupdate");
    CmdQuit = named(new QPushButton(QStringLiteral("&Back"), this), "CmdQuit");
    for (QPushButton* button : {Cmdhelp, cmdupdate, CmdQuit}) button->setAutoDefault(false);
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdupdate);
    buttons->addWidget(CmdQuit);
    layout->addLayout(buttons);

    m_statusPanel = add_status_bar(this, QStringLiteral("StatusBarmain"));

    // A pick in any of the event's lists, or another course, shows that event's
    // best time and target.
    for (QComboBox* list : {CmbSwimmer, CmbStroke, cmbDistance}) {
        on(list, &QComboBox::activated, [this](int) { refreshLabels(); });
    }
    for (QRadioButton* option : {optsc, Optlc, optscy}) {
        on(option, &QRadioButton::toggled, [this](bool on) {
            if (on) refreshLabels();
        });
    }
    on(txtminutes, &QLineEdit::editingFinished,
       [this] { checkTimeBox(txtminutes, TimeBox::Minutes); });
    on(Txtseconds, &QLineEdit::editingFinished,
       [this] { checkTimeBox(Txtseconds, TimeBox::Seconds); });
    on(Txthundreds, &QLineEdit::editingFinished,
       [this] { checkTimeBox(Txthundreds, TimeBox::Hundredths); });

    // A pool picked from the library needs no offer; one that arrives any other
    // way (typed or pasted) does.
    on(Cmbpool, &QComboBox::activated, [this](int) { m_typedPool = false; });
    on(Cmbpool->lineEdit(), &QLineEdit::textEdited, [this](const QString&) { m_typedPool = true; });

    on(Cmddeletepool, &QPushButton::clicked, [this] { Cmddeletepool_Click(); });
    connect(CmdClearEvent, &QPushButton::clicked, Txtevent, &QLineEdit::clear);
    connect(CmdClearMemo, &QPushButton::clicked, Txtmemo, &QPlainTextEdit::clear);
    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(CmdQuit, &QPushButton::clicked, [this] { CmdQuit_Click(); });

    // However the screen closes, the hand-over values go back to their rest, so
    // the next opening is a plain create-mode one.
    on(this, &QDialog::finished, [this](int) {
        state().edit_time_key = 0;
        state().fast_log = 0;
        m_editMode = false;
    });
}

bool frmlogtimes::load() {
    try {
        m_editMode = false;
        lblmode->setText(kCreateMode);
        DTPickerlogtimes->setDate(services().clock->today());
        m_statusPanel->setText(kHint);

        CmbStroke->clear();
        CmbStroke->addItems(stored_strokes(db()));
        CmbStroke->setCurrentIndex(-1);
        cmbDistance->clear();
        for (int distance : stored_distances(db())) cmbDistance->addItem(QString::number(distance));
        cmbDistance->setCurrentIndex(-1);

        pop_swim_combo(app(), CmbSwimmer, SwimmerList::OwnSwimmers);

        state().sounds_off = 0;
        if (const std::optional<ControlRow> control = read_control(db())) {
            Cmbpool->setEditText(control->defaultpool);
            state().sounds_off = control->soundsoff ? -1 : 0;
            chooseCourse(control->defaultcourse);
        } else {
            chooseCourse(kShortCourse);
        }

        if (state().fast_log == 1) {
            CmbSwimmer->setCurrentIndex(
                CmbSwimmer->findText(state().current_swimmer, Qt::MatchFixedString));
            selectListText(CmbStroke, state().current_stroke);
            selectListText(cmbDistance, state().current_distance);
            chooseCourse(state().current_course);
            refreshLabels();
        }

        pop_pool_combo();
        m_typedPool = false;

        if (state().edit_time_key != 0) showEditRow();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmlogtimes.Form_Load"));
        return false;
    }
    return true;
}

void frmlogtimes::showEditRow() {
    const std::optional<SwimRow> row = time_row_by_key(db(), state().edit_time_key);
    if (!row) {
        state().edit_time_key = 0;
        return;
    }
    CmbSwimmer->setCurrentIndex(CmbSwimmer->findText(row->fullname, Qt::MatchFixedString));
    selectListText(CmbStroke, row->stroke);
    selectListText(cmbDistance, QString::number(row->distance));
    DTPickerlogtimes->setDate(row->date);
    Cmbpool->setCurrentIndex(-1);
    Cmbpool->setEditText(row->pool);
    Txtevent->setText(row->event);
    Txtmemo->setPlainText(row->memo);
    chooseCourse(row->course);
    clearPlaces();
    const int place = row->position.value_or(0);
    if (place >= 1 && place <= 8) Options[place - 1]->setChecked(true);
    const TimeParts parts = reverse_time(row->total);
    txtminutes->setText(parts.minutes);
    Txtseconds->setText(parts.seconds);
    Txthundreds->setText(parts.hundredths);
    m_editMode = true;
    lblmode->setText(kEditMode);
    refreshLabels();
}

QString frmlogtimes::courseCode() const {
    if (optscy->isChecked()) return kShortCourseYards;
    if (Optlc->isChecked()) return kLongCourse;
    return kShortCourse;
}

void frmlogtimes::chooseCourse(const QString& code) {
    const QString course = normalize_course(code);
    if (course == kLongCourse) {
        Optlc->setChecked(true);
    } else if (course == kShortCourseYards) {
        optscy->setChecked(true);
    } else if (course == kShortCourse ||
               !(optsc->isChecked() || Optlc->isChecked() || optscy->isChecked())) {
        // A course code the program does not know leaves the course as it was;
        // with none chosen yet it is short course, so a swim never goes without
        // one.
        optsc->setChecked(true);
    }
}

void frmlogtimes::selectListText(QComboBox* list, const QString& text) {
    int index = list->findText(text);
    if (index < 0 && !text.isEmpty()) {
        // A handed-over event that the lists do not offer is still shown and used.
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

void frmlogtimes::refreshLabels() {
    try {
        get_best_time();
        get_target_time();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmlogtimes.get_best_time"));
    }
}

void frmlogtimes::get_best_time() {
    const std::optional<BestTime> best =
        lookup_best_time(db(), CmbSwimmer->currentText(), CmbStroke->currentText(),
                         distance_number(cmbDistance->currentText()), courseCode());
    state().best_total = best_total_after(best);
    lblpb->setText(best ? best->time_text : kNoTime);
    Lbpbdate->setText(best ? short_date(best->date) : QString());
    lblevent->setText(best ? best->event : QString());
}

void frmlogtimes::get_target_time() {
    const std::optional<TargetTime> target =
        lookup_target_time(db(), CmbSwimmer->currentText(), CmbStroke->currentText(),
                           distance_number(cmbDistance->currentText()), courseCode());
    lbltargettime->setText(target ? target->time_text : kTargetNotSet);
    lbltargetdate->setText(target ? short_date(target->date) : QString());
    Lbltargdescription->setText(target ? target->description : QString());
}

void frmlogtimes::pop_pool_combo() {
    Cmbpool->clear();
    const std::optional<ControlRow> control = read_control(db());
    const QString defaultPool = control ? control->defaultpool : QString();
    seed_pool_library(db(), defaultPool);
    Cmbpool->addItems(pool_names(db()));
    Cmbpool->setCurrentIndex(Cmbpool->findText(defaultPool, Qt::MatchFixedString));
    Cmbpool->setEditText(defaultPool);
}

bool frmlogtimes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Cmbpool->lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool backspace = key->key() == Qt::Key_Backspace;
        if (backspace || !key->text().isEmpty()) {
            m_typedPool = true;
            if (!backspace && !(key->modifiers() & Qt::ControlModifier) &&
                Cmbpool->lineEdit()->text().size() >= kPoolLength) {
                services().messages->ok(QStringLiteral("Pool may only be 30 characters long"));
                return true;
            }
        }
    }
    return Screen::eventFilter(watched, event);
}

bool frmlogtimes::checkTimeBox(QLineEdit* box, TimeBox which) {
    if (m_checkingBox) return true;
    const QString message = time_box_message(which, leading_number(box->text().trimmed()));
    if (message.isEmpty()) return true;
    m_checkingBox = true;
    services().messages->ok(message);
    box->clear();
    box->setFocus();
    m_checkingBox = false;
    return false;
}

bool frmlogtimes::checkTimeBoxes() {
    return checkTimeBox(txtminutes, TimeBox::Minutes) &&
           checkTimeBox(Txtseconds, TimeBox::Seconds) &&
           checkTimeBox(Txthundreds, TimeBox::Hundredths);
}

void frmlogtimes::clearPlaces() {
    for (QRadioButton* option : Options) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

int frmlogtimes::chosenPlace() const {
    for (int i = 0; i < 8; ++i) {
        if (Options[i]->isChecked()) return i + 1;
    }
    return 0;
}

void frmlogtimes::Cmddeletepool_Click() {
    MessageService& messages = *services().messages;
    if (!messages.yesNo(QStringLiteral("Are you sure you want to delete this pool ?"),
                        QStringLiteral("Confirm deletion."))) {
        messages.ok(QStringLiteral("Deletion cancelled."));
        return;
    }
    int removed = 0;
    try {
        removed = delete_pool(db(), Cmbpool->currentText());
    } catch (const DbError&) {
        messages.ok(QStringLiteral("Error deleting pool."));
        return;
    }
    if (removed == 0) {
        messages.ok(QStringLiteral("That pool is not in your pool list, so nothing was deleted."));
        return;
    }
    messages.ok(QStringLiteral("Pool has been deleted."));
    m_typedPool = false;
    try {
        pop_pool_combo();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmlogtimes.pop_pool_combo"));
    }
}

void frmlogtimes::cmdupdate_Click() {
    MessageService& messages = *services().messages;
    // A value refused when its box was left never reaches the row, however the
    // click came.
    if (!checkTimeBoxes()) return;

    try {
        get_best_time();
    } catch (const DbError&) {
        messages.ok(kSaveError);
        return;
    }

    const QString course = courseCode();
    if (const auto problem = check_swim_entry(
            CmbSwimmer->currentText(), CmbStroke->currentText(), cmbDistance->currentText(), course,
            DTPickerlogtimes->date(), services().clock->today())) {
        messages.ok(problem->message);
        switch (problem->focus) {
            case EntryFocus::Swimmer:
                CmbSwimmer->setFocus();
                break;
            case EntryFocus::Stroke:
                CmbStroke->setFocus();
                break;
            case EntryFocus::Distance:
                cmbDistance->setFocus();
                break;
            case EntryFocus::Date:
                DTPickerlogtimes->setFocus();
                break;
            default:
                break;
        }
        return;
    }

    const TidyTime time =
        tidy_time_boxes(txtminutes->text(), Txtseconds->text(), Txthundreds->text());
    txtminutes->setText(time.minutes);
    Txtseconds->setText(time.seconds);
    Txthundreds->setText(time.hundredths);
    if (const auto problem = check_swim_total(time.total)) {
        messages.ok(problem->message);
        txtminutes->setFocus();
        return;
    }

    SwimRow row;
    row.fullname = CmbSwimmer->currentText();
    row.stroke = CmbStroke->currentText();
    row.distance = int(leading_number(cmbDistance->currentText()));
    row.date = DTPickerlogtimes->date();
    row.swimtime = time.text;
    row.total = time.total;
    row.pool = Cmbpool->currentText();
    row.event = Txtevent->text();
    row.position = chosenPlace();
    row.memo = Txtmemo->toPlainText();
    row.course = course;
    state().current_course = course;

    // Storing the row is one step with its own outcome. Once it is stored the
    // user is told so, and what follows reports its own troubles without ever
    // inviting the same swim to be saved twice.
    std::optional<SavedSwim> saved;
    try {
        saved = save_swim_time(db(), row, m_editMode ? state().edit_time_key : 0);
    } catch (const DbError&) {
        messages.ok(kSaveError);
        return;
    }
    if (!saved) {
        messages.ok(kSaveError);
        return;
    }

    if (!m_editMode) {
        messages.ok(QStringLiteral("New swimming time saved."));
        if (saved->gain > 0) {
            playSound(kSoundBestTime);
            messages.ok(personal_best_message(saved->gain));
            lblpb->setText(row.swimtime);
            Lbpbdate->setText(short_date(row.date));
            lblevent->setText(row.event);
        }
    }

    offerPool();
    if (!m_editMode) offerSplits(row);

    txtminutes->clear();
    Txtseconds->clear();
    Txthundreds->clear();
    clearPlaces();
    CmbStroke->setFocus();

    if (m_editMode) {
        messages.ok(
            QStringLiteral("Swim has been amended and saved.\nClick on the Back Button "
                           "to return to the Edit and Delete Screen."));
        leaveEditMode();
    }
}

void frmlogtimes::offerPool() {
    MessageService& messages = *services().messages;
    const QString pool = Cmbpool->currentText();
    if (m_typedPool && !pool.trimmed().isEmpty() &&
        messages.yesNo(QStringLiteral("Do you want to add this pool to your pool list ?"),
                       QStringLiteral("Confirm pool addition."))) {
        try {
            add_pool(db(), pool);
            messages.ok(QStringLiteral("New pool added."));
        } catch (const DbError&) {
            messages.ok(QStringLiteral("Error adding pool. The swim time itself has been saved."));
        }
    }
    m_typedPool = false;
    try {
        pop_pool_combo();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmlogtimes.pop_pool_combo"));
    }
}

void frmlogtimes::offerSplits(const SwimRow& row) {
    if (state().log_splits_on != 1 || leading_decimal(cmbDistance->currentText()) <= 25) return;
    if (!services().messages->yesNo(
            QStringLiteral("Do you want to Log split times for this swim?"))) {
        return;
    }
    open_logsplits(app(), this,
                   {row.fullname, row.stroke, cmbDistance->currentText(), QString(), row.total,
                    row.swimtime, row.date});
}

void frmlogtimes::leaveEditMode() {
    m_editMode = false;
    state().edit_time_key = 0;
    lblmode->setText(kCreateMode);
}

void frmlogtimes::CmdQuit_Click() {
    close();
}
