#pragma once

#include "screenkit/Screen.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct ControlRow;

// The control-settings screen: shows the one settings row in view mode and,
// after Change, lets the user edit it and Save it as a new row. The main window
// re-reads the settings when it closes.
class frmmaintaincontrol : public Screen {
    Q_OBJECT
public:
    explicit frmmaintaincontrol(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    // Called only by the screen's own handlers.
    void set_values(const ControlRow& row);
    void disable_controls();
    void enable_controls();
    void populate_swimmers();

private:
    void Cmdchange_Click();
    void CmdUpdate_Click();
    void chkgraf_Click();
    // The web-address rule for one box; false (after telling the user and
    // putting the focus back in the box) when the box breaks it.
    bool checkWebAddress(QLineEdit* box);
    void setSettingControlsEnabled(bool enabled);
    // Shows a main swimmer in the list: selects it when listed, else shows the
    // name as the list's prompt with nothing selected.
    void showMainSwimmer(const QString& name);
    ControlRow enteredRow() const;

    QComboBox* Cmbswimmers = nullptr;
    QLineEdit* Txtdefaultpool = nullptr;
    QGroupBox* Framecourse = nullptr;
    QRadioButton* Optsc = nullptr;
    QRadioButton* Optlc = nullptr;
    QRadioButton* Optscy = nullptr;
    QRadioButton* optbike = nullptr;
    QRadioButton* optrun = nullptr;
    QRadioButton* Optkm = nullptr;
    QRadioButton* Optmile = nullptr;
    QCheckBox* chksoundsoff = nullptr;
    QCheckBox* Chklogsplits = nullptr;
    QCheckBox* Chktargetsplits = nullptr;
    QCheckBox* Chktraining = nullptr;
    QCheckBox* Chkdistances = nullptr;
    QCheckBox* Chktoolbar = nullptr;
    QLineEdit* txtweb1 = nullptr;
    QLineEdit* txtweb2 = nullptr;
    QDateEdit* DTreminder = nullptr;
    QDateEdit* DTPickergala = nullptr;
    QLineEdit* Txtgala = nullptr;
    QCheckBox* Chkdupe = nullptr;
    QCheckBox* chkgraf = nullptr;

    QPushButton* Cmdhelp = nullptr;
    QPushButton* Cmdchange = nullptr;
    QPushButton* CmdUpdate = nullptr;
    QPushButton* CmdQuit = nullptr;
    QLabel* m_status = nullptr;

    // 1 once the main-swimmer list has been filled during this opening.
    int swimmers_listed = 0;
    // Set while a web-address message is up, so the box losing the focus to
    // the message does not run the rule a second time.
    bool m_checkingWeb = false;
};
