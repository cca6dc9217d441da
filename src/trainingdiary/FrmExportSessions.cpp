/*
 * Builds a plain-text report of one swimmer's sessions in the RTB1 box, then saves it as an .rtf
 * file or prints it. Cmdgetdata_Click checks the dates and the sender and reads the totals for the
 * month and year captured by load. It writes the report head from session_file_head and has
 * get_distances append the body. Save and Print are enabled only when a body was appended. Any
 * change of swimmer or dates runs reportOutdated, which empties the box and disables them again.
 * m_readFailed carries a read error from either step, so it is told only once.
 */
#include "trainingdiary/FrmExportSessions.h"

#include <QTextCursor>
#include <QTextDocument>

#include "common/Dates.h"
#include "screenkit/AppServices.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/DiaryRecords.h"
#include "trainingdiary/RtfWriter.h"
#include "trainingdiary/SessionFile.h"
#include "ui_FrmExportSessions.h"

namespace {

const QString kOpeningHint =
    QStringLiteral("Select a swimmer, date range, click Get Session Details then Save the file.");
const QString kSaveHint = QStringLiteral("Click on the Save Session File to save the file.");
const QString kReadFailed = QStringLiteral("Error reading training sessions.");

// The box shows the report with its lines; the file's own line ends are CR LF.
QString forTheBox(QString text) {
    // For example, "a\r\nb" becomes "a\nb"; a lone "\r" is left as it is.
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

FrmExportSessions::FrmExportSessions(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmExportSessions>()) {
    m_ui->setupUi(this);
    setHelpContext(520);
    // The status bar gets one stretching label, and setStatus writes only to it.
    m_statusPanel = new QLabel(m_ui->Statusbarshowall);
    m_statusPanel->setObjectName(QStringLiteral("StatusbarshowallPanel1"));
    m_ui->Statusbarshowall->addWidget(m_statusPanel, 1);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(8.5);
    m_ui->RTB1->setFont(font);

    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(m_ui->DTfrom, &QDateEdit::dateChanged, [this] { DTfrom_Change(); });
    on(m_ui->DTto, &QDateEdit::dateChanged, [this] { DTto_Change(); });
    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] { Cmdgetdata_Click(); });
    on(m_ui->Cmdsave, &QPushButton::clicked, [this] { Cmdsave_Click(); });
    on(m_ui->Cmdprint, &QPushButton::clicked, [this] { Cmdprint_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

FrmExportSessions::~FrmExportSessions() = default;

bool FrmExportSessions::load() {
    m_ui->RTB1->clear();
    const QDate today = services().clock->today();
    // The month and year are taken once here, so every report made in this window uses them even
    // if the month changes while it is open.
    m_openedYear = today.year();
    m_openedMonth = today.month();
    setStatus(kOpeningHint);
    {
        const QSignalBlocker blockFrom(m_ui->DTfrom);
        const QSignalBlocker blockTo(m_ui->DTto);
        // Opens on the last seven days ending today. Signals are blocked so the date handlers do
        // not empty the box or mark Get while both dates change.
        m_ui->DTfrom->setDate(today.addDays(-7));
        m_ui->DTto->setDate(today);
    }
    showDays();
    set_next_step(m_ui->Cmdgetdata, true);
    setReportActions(false);
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
    // The control row may be absent. refresh_sounds_off is handed whatever was read, and the
    // sender box is filled with the swimmer's name only when the row exists.
    const std::optional<ControlRow> control = read_control(db());
    refresh_sounds_off(app(), control);
    if (control) {
        m_ui->Txtsender->setText(swimmer());
        m_ui->Txtsender->setCursorPosition(0);  // a long name shows from its start
    }
    return true;
}

QString FrmExportSessions::swimmer() const {
    // Empty when nothing is selected (index -1). Cmdgetdata_Click then skips the totals and
    // get_distances queries nothing.
    return m_ui->CmbSwimmer->currentIndex() >= 0 ? m_ui->CmbSwimmer->currentText() : QString();
}

void FrmExportSessions::setStatus(const QString& text) {
    m_statusPanel->setText(text);
}

void FrmExportSessions::showDays() {
    // Counts the days between the dates. For example, the 1st to the 8th of a month gives "7
    // Days", and a To date before the From date gives a negative count.
    m_ui->Lbldays->setText(QString::number(m_ui->DTfrom->date().daysTo(m_ui->DTto->date())) +
                           QStringLiteral(" Days"));
}

void FrmExportSessions::setReportActions(bool enabled) {
    m_ui->Cmdsave->setEnabled(enabled);
    m_ui->Cmdprint->setEnabled(enabled);
    // The enabled state and the next-step mark move together for both report actions.
    set_next_step(m_ui->Cmdsave, enabled);
    set_next_step(m_ui->Cmdprint, enabled);
}

void FrmExportSessions::reportOutdated() {
    set_next_step(m_ui->Cmdgetdata, true);
    setReportActions(false);
    m_ui->RTB1->clear();
}

void FrmExportSessions::CmbSwimmer_Click() {
    // pop_swim_combo has set current_swimmer; the sender keeps its text.
    reportOutdated();
}

void FrmExportSessions::DTfrom_Change() {
    showDays();
    reportOutdated();
}

void FrmExportSessions::DTto_Change() {
    const QDate today = services().clock->today();
    if (m_ui->DTto->date() > today) {
        // The clamp is made with signals blocked, so this handler does not run again for it and
        // goes on with the date now shown.
        const QSignalBlocker block(m_ui->DTto);
        m_ui->DTto->setDate(today);
    }
    showDays();
    reportOutdated();
}

void FrmExportSessions::Cmdgetdata_Click() {
    const QDate from = m_ui->DTfrom->date();
    const QDate to = m_ui->DTto->date();
    // A To date after today or before From is refused; From equal to To passes.
    if (to > services().clock->today() || to < from) {
        services().messages->ok(QStringLiteral("The To Date cannot be less than the From Date."));
        m_ui->DTto->setFocus();
        return;
    }
    // A sender is required before any reading, since it is written into the report head.
    if (m_ui->Txtsender->text().isEmpty()) {
        services().messages->ok(QStringLiteral("The Sender name is missing. Please enter one."));
        m_ui->Txtsender->setFocus();
        return;
    }
    const QString name = swimmer();
    m_readFailed = false;
    try {
        if (!name.isEmpty()) {
            m_totals = get_training_totals(db(), name, m_openedYear, m_openedMonth,
                                           services().clock->today());
        }
    } catch (const DbError& error) {
        m_readFailed = true;
        show_save_failure(app(), kReadFailed, error);
    }
    // built becomes true only when get_distances appended a body; a head alone does not enable
    // Save or Print.
    bool built = false;
    if (!m_readFailed) {
        SessionFileHead head;
        head.created = services().clock->now();
        head.sender = m_ui->Txtsender->text();
        head.swimmer = name;
        head.from = from;
        head.to = to;
        head.totals = m_totals;
        // setPlainText replaces any earlier report with the new head, and get_distances then
        // appends at the end of the same document.
        m_ui->RTB1->setPlainText(forTheBox(session_file_head(head)));
        built = get_distances();
    } else {
        m_ui->RTB1->clear();
    }
    // Whichever way this ends, Get stops being the next step until the swimmer or a date changes.
    set_next_step(m_ui->Cmdgetdata, false);
    if (built) {
        setStatus(kSaveHint);
        setReportActions(true);
        m_ui->Cmdsave->setFocus();
        return;
    }
    // After a read error the user has been told; no second message follows.
    if (!m_readFailed) {
        services().messages->ok(QStringLiteral("No Session Entries were found for ") + name);
    }
    m_ui->RTB1->clear();
    setReportActions(false);
}

// The dates go to session_file_body rather than to the read. The false result therefore depends
// only on whether the swimmer has any diary row, or on a read error.
bool FrmExportSessions::get_distances() {
    const QString name = swimmer();
    try {
        const std::vector<DiaryExportRow> sessions =
            name.isEmpty() ? std::vector<DiaryExportRow>{} : read_diary_sessions(db(), name);
        if (sessions.empty()) return false;
        // A separate cursor moved to End appends without moving the box's own cursor or selection.
        QTextCursor end(m_ui->RTB1->document());
        end.movePosition(QTextCursor::End);
        end.insertText(
            forTheBox(session_file_body(sessions, m_ui->DTfrom->date(), m_ui->DTto->date())));
        return true;
    } catch (const DbError& error) {
        m_readFailed = true;
        show_save_failure(app(), kReadFailed, error);
        m_ui->RTB1->clear();
        return false;
    }
}

// Offers a name from session_file_name for the swimmer and forces the .rtf ending on the chosen
// path. It writes with save_rtf_file, whose returned failure text is shown after "Save
// cancelled.".
void FrmExportSessions::Cmdsave_Click() {
    FileRequest request;
    request.title = QStringLiteral("Save the Session File.");
    request.filter = QStringLiteral("Rich Text Files files(*.rtf)");
    request.startFolder = session_file_name(swimmer());
    request.defaultExtension = QStringLiteral("rtf");
    request.mustExist = true;  // ask before replacing a file
    const std::optional<QString> chosen = services().files->saveFile(request);
    // A cancelled dialog and an empty name are handled the same way.
    if (!chosen || chosen->isEmpty()) {
        services().messages->ok(QStringLiteral("Save cancelled."));
        return;
    }
    const QString path = with_rtf_extension(*chosen);
    // The document's own characters: its plain text would turn a no-break
    // space into a space. Its paragraph marks end the file's lines.
    const QString text = m_ui->RTB1->document()->toRawText();
    if (const std::optional<QString> failure = save_rtf_file(path, text)) {
        services().messages->ok(QStringLiteral("Save cancelled.") + QLatin1Char('\n') + *failure);
        return;
    }
    services().messages->ok(QStringLiteral("Session File saved sucessfully. "));
    // Save loses its next-step mark but stays enabled, so another copy can be written.
    set_next_step(m_ui->Cmdsave, false);
}

// Prints the selected text if there is any, or else the whole box, with one printer line per text
// line.
void FrmExportSessions::Cmdprint_Click() {
    QString text = m_ui->RTB1->textCursor().selectedText();
    if (text.isEmpty()) {
        text = m_ui->RTB1->toPlainText();
    } else {
        // selectedText marks line breaks with Unicode separators rather than "\n", so they are
        // turned back before the text is split.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
    std::unique_ptr<PrintDocument> document =
        services().printer->begin(QPageLayout::Portrait, windowTitle());
    if (!document) {
        services().messages->ok(QStringLiteral("Print cancelled."));
        return;
    }
    document->setFont(QStringLiteral("Sans Serif"), 8.5);
    for (const QString& line : text.split(QLatin1Char('\n'))) document->printLine(line);
    // A failed endDoc is reported the same way as a cancelled start.
    if (!document->endDoc()) services().messages->ok(QStringLiteral("Print cancelled."));
}
