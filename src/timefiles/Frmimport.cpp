/*
 * Runs the import screen in two stages joined by m_file. Get Time-File asks for a path, refuses a
 * wrong suffix, runs the progress bar, then reads and checks the file through
 * read_time_file_to_import and shows it. Save passes the held file to import_time_file and reports
 * its counts and messages. A refused or finished import goes back through waitForFile, which drops
 * the file and turns Get back on.
 */
#include "timefiles/Frmimport.h"

#include <QFileInfo>
#include <QLabel>

#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "timefiles/FileProgress.h"
#include "timefiles/TimeFileImport.h"
#include "ui_Frmimport.h"

namespace {

const QString kCancelled = QStringLiteral("Import cancelled.");
// The pause before each of the bar's ten steps.
constexpr int kProgressPause = 100;  // milliseconds

// Takes the text after the last dot and matches it, in any case, against both kinds' extensions,
// so a name with no dot never passes.
bool isTimeFileName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(time_file_extension(TimeFileKind::BestTimes), Qt::CaseInsensitive) == 0 ||
           suffix.compare(time_file_extension(TimeFileKind::AllTimes), Qt::CaseInsensitive) == 0;
}

}  // namespace

Frmimport::Frmimport(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmimport>()) {
    m_ui->setupUi(this);
    setHelpContext(250);
    m_status = add_status_bar(this, QStringLiteral("StatusBarimport"));
    reset_file_progress(m_ui->ProgressBar1);

    on(m_ui->Cmdimport, &QPushButton::clicked, [this] { Cmdimport_Click(); });
    on(m_ui->CmdAdd, &QPushButton::clicked, [this] { CmdAdd_Click(); });
    on(m_ui->CmdHelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmimport::~Frmimport() = default;

bool Frmimport::load() {
    waitForFile();
    m_status->setText(QStringLiteral("Get the Best-Time-File or All-Times-File to import."));
    return true;
}

void Frmimport::waitForFile() {
    // Dropping the held file makes a later Save do nothing until another file is read.
    m_file.reset();
    m_ui->txtfile->clear();
    m_ui->txtfile->setEnabled(false);
    m_ui->Txtline1->clear();
    m_ui->Txtline2->clear();
    m_ui->Txtline3->clear();
    m_ui->Cmdimport->setEnabled(true);
    m_ui->CmdAdd->setEnabled(false);
    reset_file_progress(m_ui->ProgressBar1);
    m_ui->Cmdimport->setFocus();
}

void Frmimport::cancelRead(const QString& message) {
    // The bar shows no reading that did not come to an end.
    reset_file_progress(m_ui->ProgressBar1);
    if (!message.isEmpty()) services().messages->ok(message);
    services().messages->ok(kCancelled);
    m_ui->Cmdimport->setFocus();
}

void Frmimport::Cmdimport_Click() {
    m_ui->txtfile->clear();
    m_ui->ProgressBar1->setVisible(true);
    FileRequest request;
    request.title = QStringLiteral("Select the Time file.");
    request.filter = QStringLiteral("Time-Files - All or Best. (*.btf *.atf)");
    request.defaultExtension = time_file_extension(TimeFileKind::BestTimes);
    const std::optional<QString> chosen = services().files->openFile(request);
    // No value from the dialog shows only the cancellation; an empty name or a wrong suffix shows
    // its own message first.
    if (!chosen) return cancelRead();
    if (chosen->isEmpty()) return cancelRead(QStringLiteral("No file selected."));
    if (!isTimeFileName(*chosen)) {
        return cancelRead(QStringLiteral("You have not selected a Time-File."));
    }
    // The bar fills before the read, so cancelRead empties it again if the file is then refused.
    step_file_progress(*services().clock, m_ui->ProgressBar1, kProgressPause);

    TimeFileToImport read = read_time_file_to_import(db(), *chosen);
    if (auto* refusal = std::get_if<QString>(&read)) return cancelRead(*refusal);
    m_file = std::get<TimeFile>(std::move(read));
    m_ui->txtfile->setPlainText(m_file->shown);
    m_ui->txtfile->setEnabled(true);
    // Get stays off while a file is held, until waitForFile turns it on again.
    m_ui->Cmdimport->setEnabled(false);
    m_ui->Txtline1->setText(m_file->created);
    m_ui->Txtline2->setText(m_file->sender);
    m_ui->Txtline3->setText(m_file->contents);
    for (QLineEdit* line : {m_ui->Txtline1, m_ui->Txtline2, m_ui->Txtline3}) {
        line->setCursorPosition(0);
    }
    m_ui->CmdAdd->setEnabled(true);
    m_ui->CmdAdd->setFocus();
    m_status->setText(QStringLiteral("%1 times read from the file: Save imports them.")
                          .arg(m_file->times.size()));
}

void Frmimport::CmdAdd_Click() {
    if (!m_file) return;
    std::variant<TimeFileImport, QString> result;
    // Only DbError is caught: the failure is shown, and the held file stays with Save still on, so
    // the user can try again.
    try {
        result = import_time_file(db(), *m_file);
    } catch (const DbError& error) {
        show_save_failure(app(), QStringLiteral("Error in import process."), error);
        return;
    }
    MessageService& messages = *services().messages;
    // A refusal from the import drops the file and clears the status line.
    if (auto* refusal = std::get_if<QString>(&result)) {
        messages.ok(*refusal);
        m_status->setText(QString());
        waitForFile();
        return;
    }
    const TimeFileImport& import = std::get<TimeFileImport>(result);
    m_status->setText(import_counts(import));
    // The counts stay in the status line, because waitForFile does not touch it; each message is
    // confirmed in turn.
    for (const QString& message : import_messages(import)) messages.ok(message);
    waitForFile();
    m_ui->CmdQuit->setFocus();
}
