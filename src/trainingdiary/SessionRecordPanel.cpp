/*
 * Runs the session-record box: a rich-text editor with copy, paste, bold and underline buttons,
 * loading of an RTF file as starting text, and named templates kept in the diary database.
 * setContext sets m_app and makes the connections, and pop_templates and every handler reach the
 * services and database through m_app, so setContext must come first. Templates go in and out as
 * plain text: saving stores toPlainText(), and loading goes through setRecordPlainText, which
 * strips all formatting.
 */
#include "trainingdiary/SessionRecordPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"
#include "screenkit/ErrorBoundary.h"
#include "store/Database.h"
#include "trainingdiary/RtfReader.h"
#include "trainingdiary/TrainingSessions.h"
#include "ui_SessionRecordPanel.h"

namespace {

// Shown as the last entry of the template list; choosing it clears the record instead of loading a
// template of that name.
const QString kClearDetails = QStringLiteral("Clear details.");
const QString kNoTemplateName = QStringLiteral("Templates cannot be saved without a name.");

}  // namespace

SessionRecordPanel::SessionRecordPanel(QWidget* parent)
    : QGroupBox(parent), m_ui(std::make_unique<Ui::SessionRecordPanel>()) {
    m_ui->setupUi(this);
    m_ui->Cmbtemplates->setEditText(QStringLiteral("Templates"));
    // The box is at least 40 average characters wide and 20 lines tall in its own font.
    m_ui->RTB1->setMinimumSize(m_ui->RTB1->fontMetrics().averageCharWidth() * 40,
                               m_ui->RTB1->fontMetrics().lineSpacing() * 20);
}

SessionRecordPanel::~SessionRecordPanel() = default;

void SessionRecordPanel::setContext(AppContext& app) {
    m_app = &app;
    connect_guarded(app, this, m_ui->Cmbtemplates, &QComboBox::activated,
                    [this](int index) { Cmbtemplates_Click(index); });
    const std::pair<QPushButton*, void (SessionRecordPanel::*)()> buttons[] = {
        {m_ui->Cmdcopy, &SessionRecordPanel::Cmdcopy_Click},
        {m_ui->Cmdpaste, &SessionRecordPanel::Cmdpaste_Click},
        {m_ui->CmdBold, &SessionRecordPanel::CmdBold_Click},
        {m_ui->Cmduline, &SessionRecordPanel::Cmduline_Click},
        {m_ui->cmdopen, &SessionRecordPanel::cmdopen_Click},
        {m_ui->Cmdsavetemplate, &SessionRecordPanel::Cmdsavetemplate_Click},
        {m_ui->Cmddeletetemplate, &SessionRecordPanel::Cmddeletetemplate_Click}};
    for (const auto& [button, handler] : buttons) {
        connect_guarded(app, this, button, &QPushButton::clicked,
                        [this, handler = handler] { (this->*handler)(); });
    }
}

QString SessionRecordPanel::recordText() const {
    // Plain text only: bold and underline are not part of the result.
    return m_ui->RTB1->toPlainText();
}

void SessionRecordPanel::setEmptyHint(const QString& text) {
    m_ui->RTB1->setPlaceholderText(text);
}

void SessionRecordPanel::focusRecord() {
    m_ui->RTB1->setFocus();
}

QTextEdit* SessionRecordPanel::record() const {
    return m_ui->RTB1;
}

void SessionRecordPanel::pop_templates() {
    const QStringList names = template_names(m_app->swim_db);
    m_ui->Cmbtemplates->clear();
    // With no templates the list is disabled and shows a hint instead. Otherwise it holds every
    // name, then kClearDetails, with the first name selected.
    if (names.isEmpty()) {
        m_ui->Cmbtemplates->setEditText(QStringLiteral("None available."));
        m_ui->Cmbtemplates->setEnabled(false);
        return;
    }
    m_ui->Cmbtemplates->addItems(names);
    m_ui->Cmbtemplates->addItem(kClearDetails);
    m_ui->Cmbtemplates->setEnabled(true);
    m_ui->Cmbtemplates->setCurrentIndex(0);
}

void SessionRecordPanel::Cmbtemplates_Click(int index) {
    const QString name = m_ui->Cmbtemplates->itemText(index);
    // Clearing asks first; a no leaves the record as it is and says so.
    if (name == kClearDetails) {
        if (m_app->services->messages->yesNo(
                QStringLiteral("Are you sure you want to clear the details?"),
                QStringLiteral("Clear session details."))) {
            setRecordPlainText(QString());
        } else {
            m_app->services->messages->ok(QStringLiteral("Clear cancelled."));
        }
        return;
    }
    try {
        // A name with no stored text leaves the record unchanged.
        if (const std::optional<QString> text = template_text(m_app->swim_db, name)) {
            setRecordPlainText(*text);
        }
    } catch (const DbError& error) {
        show_save_failure(*m_app, QStringLiteral("Error in finding template."), error);
    }
}

void SessionRecordPanel::Cmdcopy_Click() {
    const QTextCursor cursor = m_ui->RTB1->textCursor();
    // Without a selection the clipboard is left alone; focus is returned to the box in either
    // case.
    if (cursor.hasSelection()) {
        m_app->services->desktop->setClipboardText(cursor.selection().toPlainText());
    }
    m_ui->RTB1->setFocus();
}

void SessionRecordPanel::Cmdpaste_Click() {
    // Only the clipboard's plain text is inserted, at the caret.
    m_ui->RTB1->insertPlainText(m_app->services->desktop->clipboardText());
    m_ui->RTB1->setFocus();
}

void SessionRecordPanel::CmdBold_Click() {
    // A selection that is partly bold becomes bold throughout.
    QTextCharFormat format;
    format.setFontWeight(selection_all_bold(m_ui->RTB1->textCursor()) ? QFont::Normal
                                                                      : QFont::Bold);
    m_ui->RTB1->mergeCurrentCharFormat(format);
    m_ui->RTB1->setFocus();
}

void SessionRecordPanel::Cmduline_Click() {
    QTextCharFormat format;
    // Underline is removed only when the whole selection is underlined, and is set otherwise.
    format.setFontUnderline(!selection_all_underlined(m_ui->RTB1->textCursor()));
    m_ui->RTB1->mergeCurrentCharFormat(format);
    m_ui->RTB1->setFocus();
}

void SessionRecordPanel::cmdopen_Click() {
    FileRequest request;
    request.title = QStringLiteral("Select an existing file to use as a template.");
    request.filter = QStringLiteral("Rich Text Files files(*.rtf;  *.doc) (*.rtf *.doc)");
    request.mustExist = true;
    const std::optional<QString> path = m_app->services->files->openFile(request);
    // Reading is bounded and checked in full before the record is touched: a
    // cancel, or a file that is not rich text, leaves the record as it was.
    const RtfReadResult file =
        path ? read_rtf_file(*path) : RtfReadResult{RtfError::Unreadable, {}};
    if (!file.ok()) {
        m_app->services->messages->ok(QStringLiteral("Open cancelled."));
        return;
    }
    // The hint is cleared before the file's text, bold and underline replace the whole record.
    m_ui->RTB1->setPlaceholderText(QString());
    fill_text_document(file.document, *m_ui->RTB1->document());
    m_ui->RTB1->setFocus();
}

void SessionRecordPanel::Cmdsavetemplate_Click() {
    const QString text = m_ui->RTB1->toPlainText();
    // An empty record is not saved, but the template list is still refreshed below.
    if (text.isEmpty()) {
        m_app->services->messages->ok(QStringLiteral("Enter the full session data first."));
    } else {
        try {
            // Asks until a new name is stored. An existing name asks again, while a cancelled or
            // empty answer ends the loop with a message.
            for (;;) {
                const std::optional<QString> answer = m_app->services->messages->input(
                    QStringLiteral("Enter a name for the template."),
                    QStringLiteral("Template Store"));
                const QString name = template_name_from_answer(answer.value_or(QString()));
                if (name.isEmpty()) {
                    m_app->services->messages->ok(kNoTemplateName);
                    break;
                }
                if (!add_template(m_app->swim_db, name, text)) {
                    m_app->services->messages->ok(QStringLiteral(
                        "Template name already exists. Please select another name."));
                    continue;
                }
                m_app->services->messages->ok(QStringLiteral("Template ") + name +
                                              QStringLiteral(" saved."));
                break;
            }
        } catch (const DbError& error) {
            show_save_failure(*m_app, QStringLiteral("Error writing template."), error);
            // A database error here skips the refresh of the list.
            return;
        }
    }
    try {
        pop_templates();
    } catch (const DbError& error) {
        show_save_failure(*m_app, QStringLiteral("Error writing template."), error);
    }
}

void SessionRecordPanel::Cmddeletetemplate_Click() {
    const QString name = m_ui->Cmbtemplates->currentText();
    // The empty text and the clear entry are not templates, so they are refused before asking.
    if (name.isEmpty() || name == kClearDetails) {
        m_app->services->messages->ok(QStringLiteral("Templates cannot be deleted."));
        return;
    }
    if (!confirm_deletion(*m_app,
                          QStringLiteral("Are you sure you want to delete this template ?"))) {
        return;
    }
    try {
        // A count of zero means no template had that name; the list is refreshed either way.
        const int deleted = delete_template(m_app->swim_db, name);
        m_app->services->messages->ok(
            QStringLiteral("Template ") + name +
            (deleted > 0 ? QStringLiteral(" deleted.") : QStringLiteral(" not found.")));
        pop_templates();
    } catch (const DbError& error) {
        show_save_failure(*m_app, QStringLiteral("Error deleting template."), error);
    }
}

void SessionRecordPanel::setRecordPlainText(const QString& text) {
    // Plain text in the box's own font: nothing of earlier bold or underline
    // carries over, at the caret or in the text.
    m_ui->RTB1->setCurrentCharFormat(QTextCharFormat());
    m_ui->RTB1->setPlainText(text);
    // An empty QTextCharFormat has no properties set, so applying it to the whole text leaves
    // every character in the box's default font. The editor's caret format is then reset once more
    // after the text has been replaced.
    QTextCursor all(m_ui->RTB1->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    m_ui->RTB1->setCurrentCharFormat(QTextCharFormat());
}
