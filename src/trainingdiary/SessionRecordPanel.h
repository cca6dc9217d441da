#pragma once

#include <QGroupBox>
#include <memory>

class QComboBox;
class QTextEdit;
struct AppContext;

namespace Ui {
class SessionRecordPanel;
}

// The session record of the training-session screen ("Full Session
// Details."): the record itself, its templates (pick, save, delete), copy and
// paste, bold and underline, and a rich-text file loaded as a starting text.
// Usable as a promoted group box; it works once setContext has given it the
// program. The record is stored as plain text.
class SessionRecordPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SessionRecordPanel(QWidget* parent = nullptr);
    ~SessionRecordPanel() override;

    // Connects the controls (each through the error boundary); call once.
    void setContext(AppContext& app);

    // Refills the template list.
    void pop_templates();

    QString recordText() const;
    // Plain text in the box's own font: nothing of earlier bold or underline
    // carries over, at the caret or in the text.
    void setRecordPlainText(const QString& text);
    // The hint shown while the record is empty (never part of the record).
    void setEmptyHint(const QString& text);
    void focusRecord();

    QTextEdit* record() const;

private:
    void Cmbtemplates_Click(int index);
    void Cmdcopy_Click();
    void Cmdpaste_Click();
    void CmdBold_Click();
    void Cmduline_Click();
    void cmdopen_Click();
    void Cmdsavetemplate_Click();
    void Cmddeletetemplate_Click();

    std::unique_ptr<Ui::SessionRecordPanel> m_ui;
    AppContext* m_app = nullptr;
};
