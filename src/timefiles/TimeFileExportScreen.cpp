/*
 * Runs the screen that exports one of the user's own swimmers to a Best-Time-File or an
 * All-Times-File. wire connects the buttons, load fills the swimmer box and sets focus, and the
 * create button runs Cmddestination_Click. That method checks the sender and swimmer, asks for a
 * path, and hands writeTo a function that produces the lines. writeTo refuses the database's file,
 * asks before replacing an existing one, and writes through a QSaveFile, so a refused or failed
 * export leaves an earlier file as it was.
 */
#include "timefiles/TimeFileExportScreen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>

#include "common/SaveFile.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/TimeRecords.h"
#include "timefiles/FileProgress.h"
#include "timefiles/TimeFileExport.h"

namespace {

const QString kCancelled = QStringLiteral("Operation cancelled.");
constexpr int kProgressPause = 100;  // milliseconds

}  // namespace

TimeFileExportScreen::TimeFileExportScreen(AppContext& app, QWidget* parent)
    : Screen(app, parent) {}

void TimeFileExportScreen::wire(const Controls& controls, Texts texts) {
    m_c = controls;
    m_texts = std::move(texts);
    setHelpContext(250);
    m_status = add_status_bar(this, QStringLiteral("StatusBarexport"));
    install_key_filter(m_c.sender, KeyFilter::Comma);
    reset_file_progress(m_c.progress);

    on(m_c.create, &QPushButton::clicked, [this] { Cmddestination_Click(); });
    on(m_c.help, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.back, &QPushButton::clicked, [this] { reject(); });
}

bool TimeFileExportScreen::load() {
    pop_swim_combo();
    m_status->setText(m_texts.opening_hint);
    (m_c.swimmer->currentIndex() < 0 ? static_cast<QWidget*>(m_c.swimmer) : m_c.create)->setFocus();
    return true;
}

void TimeFileExportScreen::pop_swim_combo() {
    ::pop_swim_combo(app(), m_c.swimmer, SwimmerList::OwnSwimmers);
    // The sender box is filled only when the control row reads; it starts as the selected
    // swimmer's name, or empty when none is selected, with the cursor at its start.
    if (!read_control(db())) return;
    m_c.sender->setText(m_c.swimmer->currentIndex() >= 0 ? m_c.swimmer->currentText() : QString());
    m_c.sender->setCursorPosition(0);
}

void TimeFileExportScreen::cancelled() {
    services().messages->ok(kCancelled);
}

void TimeFileExportScreen::Cmddestination_Click() {
    MessageService& messages = *services().messages;
    const QString sender = m_c.sender->text();
    // An empty sender or no selected swimmer stops before any file is built, with focus on the box
    // to fill.
    if (sender.isEmpty()) {
        messages.ok(m_texts.empty_sender);
        m_c.sender->setFocus();
        return;
    }
    if (m_c.swimmer->currentIndex() < 0) {
        messages.ok(m_texts.opening_hint);
        m_c.swimmer->setFocus();
        return;
    }
    const QString swimmer = m_c.swimmer->currentText();
    const QDateTime created = services().clock->now();
    // The best times are few and are made before a file is chosen, so that a
    // value the file cannot carry stops the export at once; every time of a
    // log is written as it is read, once the file is chosen.
    std::optional<TimeFileBuild> build;
    if (m_texts.kind == TimeFileKind::BestTimes) {
        build = build_time_file(db(), m_texts.kind, created, sender, swimmer);
        if (build->refusal) {
            messages.ok(*build->refusal);
            cancelled();
            return;
        }
    }
    // For best times the count comes from the lines already built; for all times the log is
    // counted without being read, and a count of zero offers no file.
    if (build ? build->time_lines == 0 : count_logged_times(db(), swimmer).count == 0) {
        messages.ok(m_texts.no_times);
        cancelled();
        return;
    }
    FileRequest request;
    request.title = m_texts.dialog_title;
    request.filter = m_texts.dialog_filter;
    // The proposed name is passed as the dialog's starting place.
    request.startFolder = proposed_time_file_name(swimmer, m_texts.kind);
    request.defaultExtension = time_file_extension(m_texts.kind);
    request.mustExist = false;  // the screen asks before it replaces a file
    const std::optional<QString> chosen = services().files->saveFile(request);
    if (!chosen) {
        cancelled();
        return;
    }
    // Best times, already built, are written as held bytes; a log is streamed into the file as it
    // is read.
    writeTo(*chosen, [&](QSaveFile& file) {
        if (build) {
            file.write(build->bytes);
            return *build;
        }
        return write_time_file(db(), m_texts.kind, created, sender, swimmer, file);
    });
}

void TimeFileExportScreen::writeTo(const QString& chosen,
                                   const std::function<TimeFileBuild(QSaveFile&)>& write) {
    MessageService& messages = *services().messages;
    // An empty choice stays empty, so the check below refuses it before any extension is added.
    const QString path = chosen.isEmpty() ? chosen : with_time_file_extension(chosen, m_texts.kind);
    // The name as chosen is checked too: "swimming.MDB" gets the extension.
    if (path.isEmpty() || is_database_file(chosen, db().path()) ||
        is_database_file(path, db().path())) {
        messages.ok(m_texts.no_location);
        cancelled();
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    // The question defaults to No, and a No cancels the export.
    if (QFileInfo::exists(path) &&
        !messages.yesNoDefaultNo(shown + QStringLiteral(" already exists.\nDo you want to "
                                                        "replace it?"),
                                 QStringLiteral("Replace file."))) {
        cancelled();
        return;
    }
    QSaveFile file(path);
    const auto failed = [&](QString reason) {
        // An empty error string is replaced with a general message.
        if (reason.isEmpty()) reason = QStringLiteral("The file could not be written.");
        messages.ok(m_texts.write_failed + shown + QStringLiteral(":\n") + reason);
    };
    if (!file.open(QIODevice::WriteOnly)) return failed(file.errorString());
    const TimeFileBuild written = write(file);
    // cancelWriting discards the temporary file, so nothing replaces the chosen path.
    if (written.refusal) {
        file.cancelWriting();
        messages.ok(*written.refusal);
        cancelled();
        return;
    }
    // Only a committed file counts as written; the progress bar is stepped after the commit and
    // reset after the success message.
    if (!commit_save_file(file)) return failed(file.errorString());
    step_file_progress(*services().clock, m_c.progress, kProgressPause);
    m_status->setText(QString::number(written.time_lines) + QStringLiteral(" times written to ") +
                      shown);
    messages.ok(m_texts.success);
    reset_file_progress(m_c.progress);
    m_c.back->setFocus();
}
