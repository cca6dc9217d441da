#pragma once

#include "screenkit/Screen.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The create-swimmer screen: a new swimmer of the user's own, checked in a
// fixed order and added as one `swimmers` row. It closes once the swimmer is
// saved; Back closes it without writing.
class FrmCreateSwimmer : public Screen {
    Q_OBJECT
public:
    explicit FrmCreateSwimmer(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    // The full name of the swimmer saved by this opening; empty when the
    // screen closed without saving.
    const QString& savedSwimmer() const { return m_saved; }

private:
    void cmdpicture_Click();
    void CmdUpdate_Click();

    QLineEdit* TxtFirstnamecre = nullptr;
    QLineEdit* txtlastnamecre = nullptr;
    QDateEdit* DTPickercre = nullptr;
    QRadioButton* OptMale = nullptr;
    QRadioButton* Optfemale = nullptr;
    QLineEdit* Txtclub = nullptr;
    QLineEdit* Txtgrade = nullptr;
    QPushButton* cmdpicture = nullptr;
    QLabel* Imagecreate = nullptr;
    QPushButton* CmdUpdate = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdQuitSwimmerscre = nullptr;
    QLabel* m_status = nullptr;

    // The chosen picture's full path; empty until one is chosen.
    QString m_picture;
    QString m_saved;
};
