#include "trainingdiary/Frmlogdistance.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "common/PoolLengths.h"
#include "common/SwimTime.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "store/Swimmers.h"
#include "trainingdiary/RtfReader.h"

namespace {

const QString kDontCopy = QStringLiteral("Don't copy session");
const QString kClearDetails = QStringLiteral("Clear details.");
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
const QString kNoTemplateName = QStringLiteral("Templates cannot be saved without a name.");

constexpr int kHelpContext = 500;
constexpr int kNoteLength = 200;
constexpr int kLengthsMax = 999;
constexpr int kDurationMax = 240;
constexpr int kDurationStep = 5;
// 500 twips from the left of the display, where the widened screen stands.
constexpr int kWideLeftPixels = 33;

QLabel* titleLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(15.75);
    label->setFont(font);
    label->setFrameShape(QFrame::Box);
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

QLabel* figureLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000,0000")));
    return label;
}

QLineEdit* lineEdit(const QString& name, QWidget* parent, int maxLength = 0) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* push = new QPushButton(caption, parent);
    push->setObjectName(name);
    // Enter in an entry box must not press a button.
    push->setAutoDefault(false);
    return push;
}

// Up and down arrows that step the whole number in a box, kept within a range.
QWidget* upDownArrows(const QString& name, QLineEdit* buddy, int minimum, int maximum, int step,
                      QWidget* parent) {
    auto* arrows = new QWidget(parent);
    arrows->setObjectName(name);
    auto* layout = new QVBoxLayout(arrows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto addArrow = [&](const QString& suffix, Qt::ArrowType type, int delta) {
        auto* arrow = new QToolButton(arrows);
        arrow->setObjectName(name + suffix);
        arrow->setArrowType(type);
        arrow->setAutoRepeat(true);
        arrow->setFixedHeight(buddy->sizeHint().height() / 2);
        layout->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::clicked, buddy, [=] {
            const qint64 value =
                std::clamp<qint64>(leading_number(buddy->text()) + delta, minimum, maximum);
            buddy->setText(QString::number(value));
        });
    };
    addArrow(QStringLiteral("Up"), Qt::UpArrow, step);
    addArrow(QStringLiteral("Down"), Qt::DownArrow, -step);
    return arrows;
}

}  // namespace

Frmlogdistance::Frmlogdistance(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("Frmlogdistance"));
    setWindowTitle(QStringLiteral("Log Training Session."));
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setHelpContext(kHelpContext);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The title stays centred over the whole screen and the picture at its right
    // edge, in the narrow layout and the wide one alike.
    auto* header = new QHBoxLayout;
    Label6 =
        titleLabel(QStringLiteral("Label6"), QStringLiteral("  Log Training Session.  "), this);
    lblmode = titleLabel(QStringLiteral("lblmode"), kCreateMode, this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(48, 48));
    header->addWidget(lblmode);
    header->addStretch(1);
    header->addWidget(Label6);
    header->addStretch(1);
    header->addWidget(Image1);
    layout->addLayout(header);

    auto* body = new QHBoxLayout;
    auto* left = new QWidget(this);
    buildLeftSide(left);
    body->addWidget(left, 0, Qt::AlignTop);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    m_separator = line;
    body->addWidget(line);
    buildSessionPanel();
    body->addWidget(Frame5);
    layout->addLayout(body);

    m_status = add_status_bar(this, QStringLiteral("StatusBarlogdistance"));
    setWide(false);
}

void Frmlogdistance::buildLeftSide(QWidget* left) {
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);

    auto* swimmers = new QHBoxLayout;
    swimmers->addWidget(new QLabel(QStringLiteral("Swimmer"), left));
    CmbSwimmer = new QComboBox(left);
    CmbSwimmer->setObjectName(QStringLiteral("CmbSwimmer"));
    CmbSwimmer->setMinimumContentsLength(18);
    swimmers->addWidget(CmbSwimmer, 1);
    lbland = new QLabel(QStringLiteral("and copy to"), left);
    lbland->setObjectName(QStringLiteral("lbland"));
    swimmers->addWidget(lbland);
    Cmbswimmer2 = new QComboBox(left);
    Cmbswimmer2->setObjectName(QStringLiteral("Cmbswimmer2"));
    Cmbswimmer2->setMinimumContentsLength(18);
    install_key_filter(Cmbswimmer2, KeyFilter::Swallow);
    swimmers->addWidget(Cmbswimmer2, 1);
    column->addLayout(swimmers);

    Frame2 = new QGroupBox(QStringLiteral("Information already logged."), left);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* figures = new QGridLayout(Frame2);
    lblmonthdist = figureLabel(QStringLiteral("lblmonthdist"), Frame2);
    lblnltm = figureLabel(QStringLiteral("lblnltm"), Frame2);
    lblyeardist = figureLabel(QStringLiteral("lblyeardist"), Frame2);
    lblnlty = figureLabel(QStringLiteral("lblnlty"), Frame2);
    lbltotdist = figureLabel(QStringLiteral("lbltotdist"), Frame2);
    lblnumlogged = figureLabel(QStringLiteral("lblnumlogged"), Frame2);
    lblsincedate = figureLabel(QStringLiteral("lblsincedate"), Frame2);
    const auto figureRow = [&](int row, const QString& caption, QLabel* distance, QLabel* sessions,
                               const QString& after) {
        figures->addWidget(new QLabel(caption, Frame2), row, 0);
        figures->addWidget(distance, row, 1);
        figures->addWidget(new QLabel(QStringLiteral("from"), Frame2), row, 2);
        figures->addWidget(sessions, row, 3);
        figures->addWidget(new QLabel(after, Frame2), row, 4);
    };
    figureRow(0, QStringLiteral("Distance this month"), lblmonthdist, lblnltm,
              QStringLiteral("sessions."));
    figureRow(1, QStringLiteral("Distance this year"), lblyeardist, lblnlty,
              QStringLiteral("sessions."));
    figureRow(2, QStringLiteral("Total distance"), lbltotdist, lblnumlogged,
              QStringLiteral("sessions. Since "));
    figures->addWidget(lblsincedate, 2, 5);
    figures->setColumnStretch(6, 1);
    column->addWidget(Frame2);

    Frame3 = new QGroupBox(QStringLiteral("Required Information."), left);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* required = new QGridLayout(Frame3);
    required->addWidget(new QLabel(QStringLiteral("Date of swim"), Frame3), 0, 0);
    DTPicker1 = new QDateEdit(Frame3);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    required->addWidget(DTPicker1, 0, 1);
    required->addWidget(new QLabel(QStringLiteral("Distance swum"), Frame3), 1, 0);
    // Seven digits hold any number of lengths of any pool that the lengths box
    // can count.
    txtdistswum = lineEdit(QStringLiteral("txtdistswum"), Frame3, 7);
    txtdistswum->setToolTip(QStringLiteral("Enter the distance swum in the session."));
    install_key_filter(txtdistswum, KeyFilter::Digit);
    required->addWidget(txtdistswum, 1, 1);
    required->addWidget(new QLabel(QStringLiteral("(M)"), Frame3), 1, 2);
    auto* lengths = new QHBoxLayout;
    lengths->addWidget(new QLabel(QStringLiteral("OR"), Frame3));
    lengths->addWidget(new QLabel(QStringLiteral("Number of lengths"), Frame3));
    txtLENGTHS = lineEdit(QStringLiteral("txtLENGTHS"), Frame3, 5);
    install_key_filter(txtLENGTHS, KeyFilter::Digit);
    lengths->addWidget(txtLENGTHS);
    UpDown1 = upDownArrows(QStringLiteral("UpDown1"), txtLENGTHS, 0, kLengthsMax, 1, Frame3);
    lengths->addWidget(UpDown1);
    lengths->addWidget(new QLabel(QStringLiteral("of"), Frame3));
    cmbpoollength = new QComboBox(Frame3);
    cmbpoollength->setObjectName(QStringLiteral("cmbpoollength"));
    cmbpoollength->setEditable(true);
    cmbpoollength->setInsertPolicy(QComboBox::NoInsert);
    cmbpoollength->setToolTip(QStringLiteral(
        "If pools that are in yards are selected then distances are converted to meters."));
    lengths->addWidget(cmbpoollength);
    lengths->addStretch(1);
    required->addLayout(lengths, 2, 0, 1, 4);
    required->setColumnStretch(3, 1);
    column->addWidget(Frame3);

    Frame4 = new QGroupBox(QStringLiteral("Optional Information."), left);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* optional = new QGridLayout(Frame4);
    optional->addWidget(new QLabel(QStringLiteral("Time of swim"), Frame4), 0, 0);
    mebtime = lineEdit(QStringLiteral("mebtime"), Frame4);
    mebtime->setInputMask(QStringLiteral("00:00;_"));
    mebtime->setToolTip(QStringLiteral("Enter the time the swim took place as hh:mm"));
    mebtime->setMaximumWidth(mebtime->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) * 3);
    optional->addWidget(mebtime, 0, 1, Qt::AlignLeft);
    optional->addWidget(new QLabel(QStringLiteral("Duration of swim (Minutes)"), Frame4), 1, 0);
    auto* duration = new QHBoxLayout;
    Txtduration = lineEdit(QStringLiteral("Txtduration"), Frame4);
    Txtduration->setToolTip(
        QStringLiteral("Clicking on the up or down arrows changes the time by 5 minutes."));
    install_key_filter(Txtduration, KeyFilter::Digit);
    duration->addWidget(Txtduration);
    UpDown2 = upDownArrows(QStringLiteral("UpDown2"), Txtduration, 0, kDurationMax, kDurationStep,
                           Frame4);
    duration->addWidget(UpDown2);
    duration->addStretch(1);
    optional->addLayout(duration, 1, 1);

    Frame6 = new QGroupBox(Frame4);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto* courses = new QHBoxLayout(Frame6);
    optsc = new QRadioButton(QStringLiteral("Short -25m"), Frame6);
    optsc->setObjectName(QStringLiteral("optsc"));
    Optlc = new QRadioButton(QStringLiteral("Long -50m"), Frame6);
    Optlc->setObjectName(QStringLiteral("Optlc"));
    optscy = new QRadioButton(QStringLiteral("SCY -25yds"), Frame6);
    optscy->setObjectName(QStringLiteral("optscy"));
    courses->addWidget(optsc);
    courses->addWidget(Optlc);
    courses->addWidget(optscy);
    optional->addWidget(Frame6, 2, 0, 1, 2);

    optional->addWidget(new QLabel(QStringLiteral("Pool"), Frame4), 3, 0);
    Txtpool = lineEdit(QStringLiteral("Txtpool"), Frame4, 25);
    install_key_filter(Txtpool, KeyFilter::CommaEnter);
    optional->addWidget(Txtpool, 3, 1);
    optional->addWidget(new QLabel(QStringLiteral("Coach"), Frame4), 4, 0);
    Txtcoach = lineEdit(QStringLiteral("Txtcoach"), Frame4, 29);
    optional->addWidget(Txtcoach, 4, 1);
    Command1 =
        button(QStringLiteral("Command1"), QStringLiteral("Maintain full session details"), Frame4);
    Command1->setToolTip(
        QStringLiteral("Opens further screen to allow detailed log of exact swim session."));
    optional->addWidget(Command1, 5, 0, 1, 2);
    column->addWidget(Frame4);

    column->addWidget(new QLabel(QStringLiteral("Short Coaching note."), left));
    txtnote = new QPlainTextEdit(left);
    txtnote->setObjectName(QStringLiteral("txtnote"));
    QFont noteFont = txtnote->font();
    noteFont.setPointSizeF(9.75);
    txtnote->setFont(noteFont);
    txtnote->setTabChangesFocus(true);
    txtnote->setFixedHeight(txtnote->fontMetrics().lineSpacing() * 4);
    install_key_filter(txtnote, KeyFilter::CommaEnter);
    column->addWidget(txtnote);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = button(QStringLiteral("Cmdhelp"), QStringLiteral("&Help"), left);
    Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    cmdupdate = button(QStringLiteral("cmdupdate"), QStringLiteral("&Save"), left);
    CmdClear = button(QStringLiteral("CmdClear"), QStringLiteral("&Clear"), left);
    CmdQuit = button(QStringLiteral("CmdQuit"), QStringLiteral("&Back"), left);
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdupdate);
    buttons->addWidget(CmdClear);
    buttons->addWidget(CmdQuit);
    column->addLayout(buttons);

    on(CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(Cmbswimmer2, &QComboBox::activated, [this] { Cmbswimmer2_Click(); });
    on(txtLENGTHS, &QLineEdit::textChanged, [this] { recomputeDistance(); });
    on(cmbpoollength, &QComboBox::currentTextChanged, [this] { recomputeDistance(); });
    on(cmbpoollength, &QComboBox::activated, [this] { recomputeDistance(); });
    on(mebtime, &QLineEdit::editingFinished, [this] { mebtime_LostFocus(); });
    on(txtnote, &QPlainTextEdit::textChanged, [this] {
        // The note holds at most 200 characters, however they arrive.
        const QString text = txtnote->toPlainText();
        if (text.size() <= kNoteLength) return;
        txtnote->setPlainText(text.left(kNoteLength));
        txtnote->moveCursor(QTextCursor::End);
    });
    on(Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(CmdClear, &QPushButton::clicked, [this] { CmdClear_Click(); });
    on(CmdQuit, &QPushButton::clicked, [this] { CmdQuit_Click(); });
}

void Frmlogdistance::buildSessionPanel() {
    Frame5 = new QGroupBox(QStringLiteral("Full Session Details."), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* panel = new QVBoxLayout(Frame5);

    auto* top = new QHBoxLayout;
    Label22 = new QLabel(QStringLiteral("Enter session detail freehand or start with a template:"),
                         Frame5);
    Label22->setObjectName(QStringLiteral("Label22"));
    top->addWidget(Label22);
    top->addStretch(1);
    Cmbtemplates = new QComboBox(Frame5);
    Cmbtemplates->setObjectName(QStringLiteral("Cmbtemplates"));
    Cmbtemplates->setEditable(true);
    Cmbtemplates->setInsertPolicy(QComboBox::NoInsert);
    Cmbtemplates->setMinimumContentsLength(20);
    Cmbtemplates->setEditText(QStringLiteral("Templates"));
    top->addWidget(Cmbtemplates);
    panel->addLayout(top);

    auto* tools = new QHBoxLayout;
    Cmdcopy = button(QStringLiteral("Cmdcopy"), QStringLiteral("Copy"), Frame5);
    Cmdcopy->setToolTip(QStringLiteral("Select text and use this to copy."));
    Cmdpaste = button(QStringLiteral("Cmdpaste"), QStringLiteral("Paste"), Frame5);
    Cmdpaste->setToolTip(QStringLiteral("Pastes the copied text to the position of the cursor."));
    CmdBold = button(QStringLiteral("CmdBold"), QStringLiteral("Bold"), Frame5);
    CmdBold->setToolTip(
        QStringLiteral("Sets the selected text to Bold - or if already Bold will set as normal."));
    Cmduline = button(QStringLiteral("Cmduline"), QStringLiteral("U_Line"), Frame5);
    Cmduline->setToolTip(QStringLiteral(
        "Sets the selected text to Under-line - or if already Under-lined will set as normal."));
    cmdopen = button(QStringLiteral("cmdopen"), QStringLiteral("Open External"), Frame5);
    cmdopen->setToolTip(QStringLiteral("Allows an external template to be used."));
    for (QPushButton* tool : {Cmdcopy, Cmdpaste, CmdBold, Cmduline}) tools->addWidget(tool);
    tools->addStretch(1);
    tools->addWidget(cmdopen);
    panel->addLayout(tools);

    RTB1 = new QTextEdit(Frame5);
    RTB1->setObjectName(QStringLiteral("RTB1"));
    // What the user pastes or drops arrives as plain text; bold and underline
    // come only from the buttons or a loaded file.
    RTB1->setAcceptRichText(false);
    RTB1->setMinimumSize(RTB1->fontMetrics().averageCharWidth() * 60,
                         RTB1->fontMetrics().lineSpacing() * 24);
    panel->addWidget(RTB1, 1);

    auto* bottom = new QHBoxLayout;
    Cmdsavetemplate =
        button(QStringLiteral("Cmdsavetemplate"), QStringLiteral("Save as Template"), Frame5);
    Cmddeletetemplate =
        button(QStringLiteral("Cmddeletetemplate"), QStringLiteral("&Delete Template"), Frame5);
    bottom->addWidget(Cmdsavetemplate);
    bottom->addWidget(Cmddeletetemplate);
    bottom->addStretch(1);
    panel->addLayout(bottom);

    on(Cmbtemplates, &QComboBox::activated, [this](int index) { Cmbtemplates_Click(index); });
    on(Cmdcopy, &QPushButton::clicked, [this] { Cmdcopy_Click(); });
    on(Cmdpaste, &QPushButton::clicked, [this] { Cmdpaste_Click(); });
    on(CmdBold, &QPushButton::clicked, [this] { CmdBold_Click(); });
    on(Cmduline, &QPushButton::clicked, [this] { Cmduline_Click(); });
    on(cmdopen, &QPushButton::clicked, [this] { cmdopen_Click(); });
    on(Cmdsavetemplate, &QPushButton::clicked, [this] { Cmdsavetemplate_Click(); });
    on(Cmddeletetemplate, &QPushButton::clicked, [this] { Cmddeletetemplate_Click(); });
}

bool Frmlogdistance::load() {
    setWide(false);
    setEditMode(false);
    CmdClear_Click();
    const QDate today = services().clock->today();
    m_statsYear = today.year();
    m_statsMonth = today.month();
    setStatus(kOpeningHint);

    try {
        cmbpoollength->clear();
        cmbpoollength->addItems(pool_length_entries());
        // No pool length is chosen until the settings give one.
        cmbpoollength->setCurrentIndex(-1);
        cmbpoollength->setEditText(QString());
        txtdistswum->clear();

        // Only the user's own swimmers: sessions are logged for them alone.
        pop_swim_combo(app(), CmbSwimmer, SwimmerList::OwnSwimmers);
        fillSecondSwimmerList(swimmer_names(db(), SwimmerFilter::Amendable, SwimmerOrder::ByName));
        pop_templates();

        state().sounds_off = 0;
        m_copyOffered = false;
        if (const std::optional<ControlRow> control = read_control(db())) {
            cmbpoollength->setCurrentIndex(cmbpoollength->findText(
                control->defaultcourse == kShortCourse ? QStringLiteral("25 M")
                                                       : QStringLiteral("50 M")));
            state().sounds_off = control->soundsoff ? -1 : 0;
            if (!CmbSwimmer->currentText().isEmpty()) get_key_stats();
            Txtpool->setText(control->defaultpool);
            if (control->defaultcourse == kShortCourse)
                optsc->setChecked(true);
            else if (control->defaultcourse == kLongCourse)
                Optlc->setChecked(true);
            else if (control->defaultcourse == kShortCourseYards)
                optscy->setChecked(true);
            m_copyOffered = control->dupeswimmer == QLatin1String("Y");
        }

        const bool sessionsOn = state().training_sessions_on != 0;
        Command1->setEnabled(sessionsOn);
        Command1->setVisible(sessionsOn);
        setRecordPlainText(QString());

        if (state().edit_session_key != 0) {
            if (const std::optional<DiarySession> session =
                    diary_row_by_key(db(), state().edit_session_key)) {
                setEditMode(true);
                m_copyOffered = false;
                readBackSession(*session);
                setStatus(QStringLiteral(
                    "Please edit the data in this session that is incorrect and then Update"));
            } else {
                services().messages->ok(kSessionNotFound);
                state().edit_session_key = 0;
                setEditMode(false);
            }
        }
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("Frmlogdistance.load"));
        return false;
    }

    if (!m_copyOffered) lbland->clear();
    Cmbswimmer2->setEnabled(m_copyOffered);
    Cmbswimmer2->setVisible(m_copyOffered);
    lbland->setVisible(m_copyOffered);

    // A fixed dialog, centred on the display as it opens.
    adjustSize();
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(display->availableGeometry().center());
        move(frame.topLeft());
    }
    return true;
}

void Frmlogdistance::done(int result) {
    // However the screen is left, the main window opens it next in create mode.
    state().edit_session_key = 0;
    Screen::done(result);
}

void Frmlogdistance::fillSecondSwimmerList(const QStringList& names) {
    Cmbswimmer2->clear();
    // The list is kept in name order, "Don't copy session" in its place among
    // the names.
    QStringList entries = names;
    const auto at = std::find_if(entries.begin(), entries.end(), [](const QString& name) {
        return QString::compare(kDontCopy, name, Qt::CaseInsensitive) < 0;
    });
    entries.insert(at, kDontCopy);
    Cmbswimmer2->addItems(entries);
    Cmbswimmer2->setCurrentIndex(Cmbswimmer2->findText(kDontCopy));
}

void Frmlogdistance::readBackSession(const DiarySession& session) {
    if (session.bignote.isEmpty()) {
        // Shown only while the box is empty: never part of the record.
        RTB1->setPlaceholderText(kNoSessionDetails);
        setRecordPlainText(QString());
    } else {
        setRecordPlainText(session.bignote);
    }
    // The session's swimmer is shown when the list holds it; otherwise the list
    // waits for a pick of one of the user's own swimmers.
    CmbSwimmer->setCurrentIndex(CmbSwimmer->findText(session.fullname, Qt::MatchFixedString));
    txtdistswum->setText(QString::number(session.distance));
    DTPicker1->setDate(session.date.isValid() ? session.date : services().clock->today());
    txtnote->setPlainText(session.note);
    Txtcoach->setText(session.coach);
    Txtpool->setText(session.pool);
    mebtime->setText(session.start_time.left(5));
    Txtduration->setText(QString::number(session.duration));
    if (session.course == kShortCourse)
        optsc->setChecked(true);
    else if (session.course == kLongCourse)
        Optlc->setChecked(true);
    else if (session.course == kShortCourseYards)
        optscy->setChecked(true);
}

void Frmlogdistance::setStatus(const QString& text) {
    m_status->setText(text);
}

void Frmlogdistance::setEditMode(bool edit) {
    m_editMode = edit;
    lblmode->setText(edit ? kEditMode : kCreateMode);
}

void Frmlogdistance::setWide(bool wide) {
    m_wide = wide;
    Frame5->setVisible(wide);
    m_separator->setVisible(wide);
}

void Frmlogdistance::setRecordPlainText(const QString& text) {
    // Plain text in the box's own font: nothing of earlier bold or underline
    // carries over, at the caret or in the text.
    RTB1->setCurrentCharFormat(QTextCharFormat());
    RTB1->setPlainText(text);
    QTextCursor all(RTB1->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    RTB1->setCurrentCharFormat(QTextCharFormat());
}

// ---- Statistics -------------------------------------------------------------

void Frmlogdistance::get_key_stats() {
    showStatistics(true);
}

void Frmlogdistance::showStatistics(bool grouped) {
    const TrainingTotals totals = get_training_totals(db(), CmbSwimmer->currentText(), m_statsYear,
                                                      m_statsMonth, services().clock->today());
    const auto distance = [grouped](qint64 metres) {
        return grouped ? format_thousands(metres) : QString::number(metres);
    };
    lblmonthdist->setText(distance(totals.month_distance));
    lblyeardist->setText(distance(totals.year_distance));
    lbltotdist->setText(distance(totals.total_distance));
    lblnltm->setText(QString::number(totals.month_sessions));
    lblnlty->setText(QString::number(totals.year_sessions));
    lblnumlogged->setText(QString::number(totals.total_sessions));
    lblsincedate->setText(short_date(totals.first_date));
}

void Frmlogdistance::CmbSwimmer_Click() {
    state().current_swimmer = CmbSwimmer->currentText();
    if (CmbSwimmer->currentText().isEmpty()) return;
    try {
        get_key_stats();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("Frmlogdistance.get_key_stats"));
    }
}

void Frmlogdistance::Cmbswimmer2_Click() {
    if (Cmbswimmer2->currentText().compare(CmbSwimmer->currentText(), Qt::CaseInsensitive) != 0) {
        return;
    }
    services().messages->ok(kCopyToSelf);
    Cmbswimmer2->setCurrentIndex(Cmbswimmer2->findText(kDontCopy));
}

// ---- Entries ----------------------------------------------------------------

void Frmlogdistance::recomputeDistance() {
    const qint64 lengths = leading_number(txtLENGTHS->text());
    txtdistswum->setText(
        QString::number(metres_from_lengths(cmbpoollength->currentText(), lengths)));
}

void Frmlogdistance::mebtime_LostFocus() {
    passesStartTimeCheck(false);
}

bool Frmlogdistance::passesStartTimeCheck(bool atSave) {
    const QString shown = mebtime->displayText();
    switch (check_start_time(shown)) {
        case StartTimeCheck::HourTooLarge:
            services().messages->ok(kHourTooLarge);
            mebtime->clear();
            mebtime->setFocus();
            mebtime->setCursorPosition(0);
            return false;
        case StartTimeCheck::MinuteTooLarge:
            services().messages->ok(kMinuteTooLarge);
            mebtime->setText(shown.left(3));
            mebtime->setFocus();
            mebtime->setCursorPosition(3);
            return false;
        case StartTimeCheck::Incomplete:
            // Leaving a part-typed time is allowed; it cannot be stored.
            if (!atSave) return true;
            services().messages->ok(kStartTimeIncomplete);
            mebtime->setFocus();
            return false;
        case StartTimeCheck::Empty:
        case StartTimeCheck::Ok:
            return true;
    }
    return true;
}

DiarySession Frmlogdistance::sessionFromControls() const {
    DiarySession session;
    session.fullname = CmbSwimmer->currentText();
    session.distance = leading_number(txtdistswum->text());
    session.date = DTPicker1->date();
    session.note = txtnote->toPlainText();
    session.coach = Txtcoach->text();
    session.pool = Txtpool->text();
    session.start_time = mebtime->displayText();
    session.duration = leading_number(Txtduration->text());
    if (optsc->isChecked())
        session.course = kShortCourse;
    else if (Optlc->isChecked())
        session.course = kLongCourse;
    else if (optscy->isChecked())
        session.course = kShortCourseYards;
    session.bignote = RTB1->toPlainText();
    return session;
}

QString Frmlogdistance::copyTarget() const {
    if (!m_copyOffered || m_editMode) return QString();
    const QString second = Cmbswimmer2->currentText();
    if (second.isEmpty() || second == kDontCopy) return QString();
    return second;
}

// ---- Save, Clear, Back -------------------------------------------------------

void Frmlogdistance::cmdupdate_Click() {
    if (passesChecks()) saveSession();
    setWide(false);
}

bool Frmlogdistance::passesChecks() {
    const QString swimmer = CmbSwimmer->currentText();
    if (swimmer.isEmpty() || swimmer == QLatin1String("Swimmer")) {
        services().messages->ok(QStringLiteral("You must select a swimmer."));
        CmbSwimmer->setFocus();
        return false;
    }
    if (leading_number(txtdistswum->text()) <= 0) {
        services().messages->ok(QStringLiteral("You must enter a distance."));
        txtdistswum->setFocus();
        return false;
    }
    if (DTPicker1->date() > services().clock->today()) {
        services().messages->ok(QStringLiteral("The date for the event cannot be in the future."));
        DTPicker1->setFocus();
        return false;
    }
    if (!passesStartTimeCheck(true)) return false;
    // The first swimmer may have been changed after the second was chosen.
    const QString second = copyTarget();
    if (!second.isEmpty() && second.compare(swimmer, Qt::CaseInsensitive) == 0) {
        services().messages->ok(kCopyToSelf);
        Cmbswimmer2->setCurrentIndex(Cmbswimmer2->findText(kDontCopy));
        Cmbswimmer2->setFocus();
        return false;
    }
    return true;
}

void Frmlogdistance::saveSession() {
    if (mebtime->displayText() == kEmptyStartTime) mebtime->setText(kNoStartTime);
    const DiarySession session = sessionFromControls();
    const QString copy = copyTarget();
    const bool amending = m_editMode;
    try {
        if (amending) {
            if (!amend_session(db(), state().edit_session_key, session)) {
                services().messages->ok(kSessionNotFound);
                state().edit_session_key = 0;
                setEditMode(false);
                return;
            }
        } else {
            add_session(db(), session, copy);
        }
    } catch (const std::exception&) {
        services().messages->ok(kSaveFailed);
        return;
    }

    if (amending) {
        services().messages->ok(
            QStringLiteral("Traing session has been amended and saved.\r\nClick on the Back "
                           "Button to return to the training sessions."));
        setStatus(QStringLiteral("The amended distance has been included in your Session Diary"));
        state().edit_session_key = 0;
        setEditMode(false);
        // The amended session is stored: a further Save must not add it again.
        CmdClear_Click();
        RTB1->setPlaceholderText(QString());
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
        showStatistics(false);
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("Frmlogdistance.get_key_stats"));
    }
    setEditMode(false);
}

void Frmlogdistance::CmdClear_Click() {
    txtdistswum->clear();
    txtnote->clear();
    setRecordPlainText(QString());
    Txtcoach->clear();
    txtLENGTHS->clear();
    Txtduration->clear();
    Txtpool->clear();
    mebtime->clear();
    DTPicker1->setDate(services().clock->today());
}

void Frmlogdistance::CmdQuit_Click() {
    const bool unsaved = leading_number(txtdistswum->text()) > 0 ||
                         !RTB1->toPlainText().isEmpty() || !txtnote->toPlainText().isEmpty();
    if (unsaved &&
        !services().messages->yesNo(QStringLiteral("Are you sure you want to leave this screen?"),
                                    QStringLiteral("Warning"))) {
        return;
    }
    state().edit_session_key = 0;
    setEditMode(false);
    close();
}

// ---- Session record ----------------------------------------------------------

void Frmlogdistance::Command1_Click() {
    setWide(true);
    RTB1->setFocus();
    move(QGuiApplication::primaryScreen()
             ? QGuiApplication::primaryScreen()->availableGeometry().left() + kWideLeftPixels
             : kWideLeftPixels,
         y());
    setStatus(QStringLiteral(
        "Enter the full session details freehand or call up an existing template and make "
        "changes."));
}

void Frmlogdistance::pop_templates() {
    const QStringList names = template_names(db());
    Cmbtemplates->clear();
    if (names.isEmpty()) {
        Cmbtemplates->setEditText(QStringLiteral("None available."));
        Cmbtemplates->setEnabled(false);
        return;
    }
    Cmbtemplates->addItems(names);
    Cmbtemplates->addItem(kClearDetails);
    Cmbtemplates->setEnabled(true);
    Cmbtemplates->setCurrentIndex(0);
}

void Frmlogdistance::Cmbtemplates_Click(int index) {
    const QString name = Cmbtemplates->itemText(index);
    if (name == kClearDetails) {
        if (services().messages->yesNo(
                QStringLiteral("Are you sure you want to clear the details?"),
                QStringLiteral("Clear session details."))) {
            setRecordPlainText(QString());
        } else {
            services().messages->ok(QStringLiteral("Clear cancelled."));
        }
        return;
    }
    try {
        if (const std::optional<QString> text = template_text(db(), name)) {
            setRecordPlainText(*text);
        }
    } catch (const DbError&) {
        services().messages->ok(QStringLiteral("Error in finding template."));
    }
}

void Frmlogdistance::Cmdcopy_Click() {
    const QTextCursor cursor = RTB1->textCursor();
    if (cursor.hasSelection()) {
        services().desktop->setClipboardText(cursor.selection().toPlainText());
    }
    RTB1->setFocus();
}

void Frmlogdistance::Cmdpaste_Click() {
    RTB1->insertPlainText(services().desktop->clipboardText());
    RTB1->setFocus();
}

void Frmlogdistance::CmdBold_Click() {
    // A selection that is partly bold becomes bold throughout.
    QTextCharFormat format;
    format.setFontWeight(selection_all_bold(RTB1->textCursor()) ? QFont::Normal : QFont::Bold);
    RTB1->mergeCurrentCharFormat(format);
    RTB1->setFocus();
}

void Frmlogdistance::Cmduline_Click() {
    QTextCharFormat format;
    format.setFontUnderline(!selection_all_underlined(RTB1->textCursor()));
    RTB1->mergeCurrentCharFormat(format);
    RTB1->setFocus();
}

void Frmlogdistance::cmdopen_Click() {
    FileRequest request;
    request.title = QStringLiteral("Select an existing file to use as a template.");
    request.filter = QStringLiteral("Rich Text Files files(*.rtf;  *.doc) (*.rtf *.doc)");
    request.mustExist = true;
    const std::optional<QString> path = services().files->openFile(request);
    // Reading is bounded and checked in full before the record is touched: a
    // cancel, or a file that is not rich text, leaves the record as it was.
    const RtfReadResult file =
        path ? read_rtf_file(*path) : RtfReadResult{RtfError::Unreadable, {}};
    if (!file.ok()) {
        services().messages->ok(QStringLiteral("Open cancelled."));
        return;
    }
    RTB1->setPlaceholderText(QString());
    fill_text_document(file.document, *RTB1->document());
    RTB1->setFocus();
}

void Frmlogdistance::Cmdsavetemplate_Click() {
    const QString text = RTB1->toPlainText();
    if (text.isEmpty()) {
        services().messages->ok(QStringLiteral("Enter the full session data first."));
    } else {
        try {
            for (;;) {
                const std::optional<QString> answer =
                    services().messages->input(QStringLiteral("Enter a name for the template."),
                                               QStringLiteral("Template Store"));
                const QString name = template_name_from_answer(answer.value_or(QString()));
                if (name.isEmpty()) {
                    services().messages->ok(kNoTemplateName);
                    break;
                }
                if (!add_template(db(), name, text)) {
                    services().messages->ok(QStringLiteral(
                        "Template name already exists. Please select another name."));
                    continue;
                }
                services().messages->ok(QStringLiteral("Template ") + name +
                                        QStringLiteral(" saved."));
                break;
            }
        } catch (const DbError&) {
            services().messages->ok(QStringLiteral("Error writing template."));
            return;
        }
    }
    try {
        pop_templates();
    } catch (const DbError&) {
        services().messages->ok(QStringLiteral("Error writing template."));
    }
}

void Frmlogdistance::Cmddeletetemplate_Click() {
    const QString name = Cmbtemplates->currentText();
    if (name.isEmpty() || name == kClearDetails) {
        services().messages->ok(QStringLiteral("Templates cannot be deleted."));
        return;
    }
    if (!services().messages->yesNo(
            QStringLiteral("Are you sure you want to delete this template ?"),
            QStringLiteral("Confirm deletion."))) {
        services().messages->ok(QStringLiteral("Deletion cancelled."));
        return;
    }
    try {
        const int deleted = delete_template(db(), name);
        services().messages->ok(
            QStringLiteral("Template ") + name +
            (deleted > 0 ? QStringLiteral(" deleted.") : QStringLiteral(" not found.")));
        pop_templates();
    } catch (const DbError&) {
        services().messages->ok(QStringLiteral("Error deleting template."));
    }
}
