#pragma once

#include "screenkit/Screen.h"
#include "swimmerlog/SwimmerRecords.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The swimmer browser: every swimmer, amendable or not, one at a time, with
// the picture and the main-swimmer tick. Show Next steps through them and
// goes back to the first after the last. It changes nothing.
class FrmSwimmers : public Screen {
    Q_OBJECT
public:
    explicit FrmSwimmers(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    // Shows the current swimmer. Called only by the screen's own handlers.
    void setdetails();

private:
    void CmdNextswimmer_Click();
    void showNoSwimmers();

    QLineEdit* txtfullname = nullptr;
    QLineEdit* txtfirstname = nullptr;
    QLineEdit* txtlastname = nullptr;
    QLineEdit* txtdateofbirth = nullptr;
    QLineEdit* txtgender = nullptr;
    QLineEdit* Txtclub = nullptr;
    QLineEdit* Txtgrade = nullptr;
    QCheckBox* chkmainswimmer = nullptr;
    QLabel* Imageswimmer = nullptr;
    QPushButton* CmdNextswimmer = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdQuitSwimmers = nullptr;
    QLabel* m_status = nullptr;

    // The swimmers as they were when the screen opened, and the one shown.
    QList<SwimmerRecord> m_swimmers;
    int m_current = -1;
};
