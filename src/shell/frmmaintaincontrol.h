#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
class QLineEdit;
struct ControlRow;
namespace Ui {
class frmmaintaincontrol;
}

// The control-settings screen: shows the one settings row in view mode and,
// after Change, lets the user edit it and Save it as a new row. The main window
// re-reads the settings when it closes.
class frmmaintaincontrol : public Screen {
    Q_OBJECT
public:
    explicit frmmaintaincontrol(AppContext& app, QWidget* parent = nullptr);
    ~frmmaintaincontrol() override;

    bool load() override;

    // Called only by the screen's own handlers.
    void set_values(const ControlRow& row);
    // Editing: the settings' controls and Update enabled, Update the next
    // step; otherwise both disabled and Change the next step.
    void setEditing(bool editing);
    void populate_swimmers();

private:
    void Cmdchange_Click();
    void CmdUpdate_Click();
    void chkgraf_Click();
    // The web-address rule for one box; false (after telling the user and
    // putting the focus back in the box) when the box breaks it.
    bool checkWebAddress(QLineEdit* box);
    // Shows a main swimmer in the list: selects it when listed, else shows the
    // name as the list's prompt with nothing selected. Before the list is
    // filled a stored name (not a `prompt`) is shown as its one item.
    void showMainSwimmer(const QString& name, bool prompt = false);
    ControlRow enteredRow() const;

    std::unique_ptr<Ui::frmmaintaincontrol> m_ui;
    QLabel* m_status = nullptr;

    // 1 once the main-swimmer list has been filled during this opening.
    int swimmers_listed = 0;
    // Set while a web-address message is up, so the box losing the focus to
    // the message does not run the rule a second time.
    bool m_checkingWeb = false;
};
