/*
 * Runs the Target Times import screen in two steps. Cmdimport_Click checks the target date, asks
 * for a .tar file, reads it with read_target_file_to_import and keeps the result in m_file;
 * CmdAdd_Click then checks the swimmer and the date again, asks for confirmation and hands m_file
 * to import_target_file. waitForFile puts the screen back at its first step, at load and after a
 * save, and cancelRead ends any read that stops early.
 */
#include "timefiles/frmimporttargettimes.h"

#include <QFileInfo>
#include <QLabel>

#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "timefiles/FileProgress.h"
#include "timefiles/TargetFileImport.h"
#include "ui_frmimporttargettimes.h"

namespace {

// Shown last by every cancelled read and alone when the confirmation is refused.
const QString kCancelled = QStringLiteral("Import cancelled.");
const QString kTargetExtension = QStringLiteral("tar");
constexpr int kProgressPause = 50;  // milliseconds

}  // namespace

frmimporttargettimes::frmimporttargettimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmimporttargettimes>()) {
    m_ui->setupUi(this);
    setHelpContext(310);
    m_status = add_status_bar(this, QStringLiteral("StatusBarimport"));
    reset_file_progress(m_ui->ProgressBar1);

    on(m_ui->Cmdimport, &QPushButton::clicked, [this] { Cmdimport_Click(); });
    on(m_ui->CmdAdd, &QPushButton::clicked, [this] { CmdAdd_Click(); });
    on(m_ui->CmdHelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

frmimporttargettimes::~frmimporttargettimes() = default;

bool frmimporttargettimes::load() {
    pop_swim_combo();
    // The picker starts at today, the earliest date dateAccepted lets through.
    m_ui->DTPickertargetdate->setDate(services().clock->today());
    waitForFile();
    m_status->setText(QStringLiteral("Choose the swimmer and the target date, then get the file."));
    // The list takes the focus only when no swimmer is selected; otherwise it stays on the import
    // button where waitForFile put it.
    if (m_ui->CmbSwimmer->currentIndex() < 0) m_ui->CmbSwimmer->setFocus();
    return true;
}

void frmimporttargettimes::pop_swim_combo() {
    ::pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
}

void frmimporttargettimes::waitForFile() {
    // Dropping m_file makes CmdAdd_Click do nothing until a new file is read.
    m_file.reset();
    m_ui->txtfile->clear();
    m_ui->txtfile->setEnabled(false);
    m_ui->Txtline1->clear();
    m_ui->Cmdimport->setEnabled(true);
    m_ui->CmdAdd->setEnabled(false);
    reset_file_progress(m_ui->ProgressBar1);
    m_ui->Cmdimport->setFocus();
}

bool frmimporttargettimes::dateAccepted() {
    // Only dates are compared, so today itself is accepted.
    if (m_ui->DTPickertargetdate->date() >= services().clock->today()) return true;
    services().messages->ok(QStringLiteral("The date for the event cannot be in the past."));
    m_ui->DTPickertargetdate->setFocus();
    return false;
}

void frmimporttargettimes::cancelRead(const QString& message) {
    // The bar shows no reading that did not come to an end.
    reset_file_progress(m_ui->ProgressBar1);
    // Without a message only the cancellation is shown, as when openFile returns no result.
    if (!message.isEmpty()) services().messages->ok(message);
    services().messages->ok(kCancelled);
    m_ui->Cmdimport->setFocus();
}

void frmimporttargettimes::Cmdimport_Click() {
    if (!dateAccepted()) return;
    m_ui->txtfile->clear();
    m_ui->ProgressBar1->setVisible(true);
    FileRequest request;
    request.title = QStringLiteral("Select the Target Times file.");
    request.filter = QStringLiteral("Target Times. (*.tar)");
    request.defaultExtension = kTargetExtension;
    const std::optional<QString> chosen = services().files->openFile(request);
    // No result gives only the cancellation; an empty path first adds "No file selected."
    if (!chosen) return cancelRead();
    if (chosen->isEmpty()) return cancelRead(QStringLiteral("No file selected."));
    // The suffix test ignores case, so "TIMES.TAR" passes, while a file with no suffix fails.
    if (QFileInfo(*chosen).suffix().compare(kTargetExtension, Qt::CaseInsensitive) != 0) {
        return cancelRead(QStringLiteral("You have not selected a Target Times-File."));
    }
    // The bar is stepped before the file is read; a refused read empties it again in cancelRead.
    step_file_progress(*services().clock, m_ui->ProgressBar1, kProgressPause);

    std::variant<TargetFile, QString> read = read_target_file_to_import(db(), *chosen);
    if (auto* refusal = std::get_if<QString>(&read)) return cancelRead(*refusal);
    m_file = std::get<TargetFile>(std::move(read));
    m_ui->txtfile->setPlainText(m_file->shown);
    m_ui->txtfile->setEnabled(true);
    // Import stays disabled while a file waits for Save, so a second read cannot replace m_file
    // until waitForFile enables it again.
    m_ui->Cmdimport->setEnabled(false);
    m_ui->Txtline1->setText(m_file->heading);
    m_ui->Txtline1->setCursorPosition(0);
    m_ui->CmdAdd->setEnabled(true);
    m_ui->CmdAdd->setFocus();
    m_status->setText(QStringLiteral("%1 targets read from the file: Save imports them.")
                          .arg(m_file->targets.size()));
}

void frmimporttargettimes::CmdAdd_Click() {
    // Save does nothing until a file has been read.
    if (!m_file) return;
    MessageService& messages = *services().messages;
    // Only a swimmer the list holds: one of the user's own.
    if (m_ui->CmbSwimmer->currentIndex() < 0) {
        messages.ok(QStringLiteral("You must select a swimmer."));
        m_ui->CmbSwimmer->setFocus();
        return;
    }
    // The date is checked again because it can be changed after the file was read.
    if (!dateAccepted()) return;
    if (!messages.yesNoDefaultNo(
            QStringLiteral("This process will delete all existing targets for this swimmer and "
                           "add new targets.\r\n Are you sure you want to continue ?"),
            QStringLiteral("Confirm Import of new Target Times."))) {
        messages.ok(kCancelled);
        return;
    }
    int stored = 0;
    try {
        stored = import_target_file(db(), m_ui->CmbSwimmer->currentText(),
                                    m_ui->DTPickertargetdate->date(), *m_file);
    } catch (const DbError& error) {
        show_save_failure(app(), QStringLiteral("Error in import process."), error);
        return;
    }
    m_status->setText(QString::number(stored) + QStringLiteral(" Targets have been saved. "));
    messages.ok(QString::number(stored) + QStringLiteral(" New Targets have been saved. "));
    // The file is dropped after a save, so a second Save cannot import the same targets again.
    waitForFile();
    m_ui->CmdQuit->setFocus();
}
