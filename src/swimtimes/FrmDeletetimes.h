#pragma once

#include "screenkit/Screen.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;

// Deleting or editing logged swims: lists one of the user's own swimmers' swims
// of a stroke, distance and course, newest first; the chosen swim is deleted
// after a confirmation or opened on the log-time screen to be amended.
class FrmDeletetimes : public Screen {
    Q_OBJECT
public:
    explicit FrmDeletetimes(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    QComboBox* CmbSwimmer = nullptr;
    QComboBox* CmbStroke = nullptr;
    QComboBox* cmbDistance = nullptr;
    QRadioButton* optsc = nullptr;
    QRadioButton* Optlc = nullptr;
    QRadioButton* optscy = nullptr;
    QPushButton* Cmdgettimes = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* Cmddelete = nullptr;
    QPushButton* Cmdedit = nullptr;
    QPushButton* CmdQuit = nullptr;

private:
    void Cmdgettimes_Click();
    int fillList();
    void Cmddelete_Click();
    void Cmdedit_Click();
    // The key of the selected swim: 0 when the list has none selected.
    qint64 selectedKey() const;
    void setStatus(const QString& text);

    QButtonGroup* m_courses = nullptr;
    QLabel* m_status = nullptr;
};
