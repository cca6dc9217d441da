#include "timefiles/TimeFileExportScreen.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "common/SaveFile.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "timefiles/TimeFileExport.h"

namespace {

const QString kCancelled = QStringLiteral("Operation cancelled.");
constexpr int kProgressSteps = 10;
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
    m_c.progress->setRange(1, kProgressSteps);
    m_c.progress->setValue(1);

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
    const TimeFileBuild build =
        build_time_file(db(), m_texts.kind, services().clock->now(), sender, swimmer);
    if (build.refusal) {
        messages.ok(*build.refusal);
        cancelled();
        return;
    }
    if (build.time_lines == 0) {
        messages.ok(m_texts.no_times);
        cancelled();
        return;
    }
    FileRequest request;
    request.title = m_texts.dialog_title;
    request.filter = m_texts.dialog_filter;
    request.startFolder = proposed_time_file_name(swimmer, m_texts.kind);
    request.defaultExtension = time_file_extension(m_texts.kind);
    request.mustExist = false;  // the screen asks before it replaces a file
    const std::optional<QString> chosen = services().files->saveFile(request);
    if (!chosen) {
        cancelled();
        return;
    }
    writeTo(*chosen, build.bytes, build.time_lines);
}

void TimeFileExportScreen::writeTo(const QString& chosen, const QByteArray& bytes, int timeLines) {
    MessageService& messages = *services().messages;
    const QString path = chosen.isEmpty() ? chosen : with_time_file_extension(chosen, m_texts.kind);
    if (path.isEmpty() || is_database_file(path, db().path())) {
        messages.ok(m_texts.no_location);
        cancelled();
        return;
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path) &&
        !messages.yesNoDefaultNo(shown + QStringLiteral(" already exists.\nDo you want to "
                                                        "replace it?"),
                                 QStringLiteral("Replace file."))) {
        cancelled();
        return;
    }
    if (const std::optional<QString> failure = save_file(path, bytes)) {
        messages.ok(m_texts.write_failed + shown + QStringLiteral(":\n") + *failure);
        return;
    }
    showProgress();
    m_status->setText(QString::number(timeLines) + QStringLiteral(" times written to ") + shown);
    messages.ok(m_texts.success);
    m_c.progress->setValue(1);
    m_c.back->setFocus();
}

void TimeFileExportScreen::showProgress() {
    m_c.progress->setVisible(true);
    for (int step = 1; step <= kProgressSteps; ++step) {
        services().clock->pause(kProgressPause);
        m_c.progress->setValue(step);
    }
}
