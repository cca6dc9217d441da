#pragma once

#include "screenkit/Screen.h"
#include "trainingdiary/TrainingSessions.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QWidget;

// Logs one training session of a swimmer as a diary row, or amends one (when
// edit_session_key names a row as the screen opens). The distance is typed in
// metres or counted from lengths of a pool; a new session can be copied to a
// second swimmer in the same Save. With full session records switched on in the
// settings, the screen widens to hold the session record, its templates and a
// rich-text file loaded as a starting text.
class Frmlogdistance : public Screen {
    Q_OBJECT
public:
    explicit Frmlogdistance(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    // Shows the swimmer's distance and sessions this month, this year and in
    // all, for the month the screen was opened in.
    void get_key_stats();
    // Refills the template list.
    void pop_templates();

    bool isEditMode() const { return m_editMode; }
    bool isWide() const { return m_wide; }

protected:
    void done(int result) override;

private:
    void buildLeftSide(QWidget* left);
    void buildSessionPanel();

    void setStatus(const QString& text);
    void setEditMode(bool edit);
    void setWide(bool wide);
    void showStatistics(bool grouped);
    void fillSecondSwimmerList(const QStringList& names);
    void readBackSession(const DiarySession& session);
    DiarySession sessionFromControls() const;
    QString copyTarget() const;
    void setRecordPlainText(const QString& text);

    void recomputeDistance();
    void mebtime_LostFocus();
    bool passesChecks();
    bool passesStartTimeCheck(bool atSave);
    void saveSession();

    void CmbSwimmer_Click();
    void Cmbswimmer2_Click();
    void cmdupdate_Click();
    void CmdClear_Click();
    void CmdQuit_Click();
    void Command1_Click();
    void Cmbtemplates_Click(int index);
    void Cmdcopy_Click();
    void Cmdpaste_Click();
    void CmdBold_Click();
    void Cmduline_Click();
    void cmdopen_Click();
    void Cmdsavetemplate_Click();
    void Cmddeletetemplate_Click();

    // Title and mode.
    QLabel* Label6 = nullptr;
    QLabel* lblmode = nullptr;
    QLabel* Image1 = nullptr;
    // Swimmers.
    QComboBox* CmbSwimmer = nullptr;
    QLabel* lbland = nullptr;
    QComboBox* Cmbswimmer2 = nullptr;
    // "Information already logged."
    QGroupBox* Frame2 = nullptr;
    QLabel* lblmonthdist = nullptr;
    QLabel* lblnltm = nullptr;
    QLabel* lblyeardist = nullptr;
    QLabel* lblnlty = nullptr;
    QLabel* lbltotdist = nullptr;
    QLabel* lblnumlogged = nullptr;
    QLabel* lblsincedate = nullptr;
    // "Required Information."
    QGroupBox* Frame3 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit* txtdistswum = nullptr;
    QLineEdit* txtLENGTHS = nullptr;
    QWidget* UpDown1 = nullptr;
    QComboBox* cmbpoollength = nullptr;
    // "Optional Information."
    QGroupBox* Frame4 = nullptr;
    QLineEdit* mebtime = nullptr;
    QLineEdit* Txtduration = nullptr;
    QWidget* UpDown2 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QRadioButton* optsc = nullptr;
    QRadioButton* Optlc = nullptr;
    QRadioButton* optscy = nullptr;
    QLineEdit* Txtpool = nullptr;
    QLineEdit* Txtcoach = nullptr;
    QPushButton* Command1 = nullptr;
    QPlainTextEdit* txtnote = nullptr;
    // Bottom row.
    QPushButton* Cmdhelp = nullptr;
    QPushButton* cmdupdate = nullptr;
    QPushButton* CmdClear = nullptr;
    QPushButton* CmdQuit = nullptr;
    QLabel* m_status = nullptr;
    // "Full Session Details."
    QWidget* m_separator = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLabel* Label22 = nullptr;
    QComboBox* Cmbtemplates = nullptr;
    QPushButton* Cmdcopy = nullptr;
    QPushButton* Cmdpaste = nullptr;
    QPushButton* CmdBold = nullptr;
    QPushButton* Cmduline = nullptr;
    QPushButton* cmdopen = nullptr;
    QTextEdit* RTB1 = nullptr;
    QPushButton* Cmdsavetemplate = nullptr;
    QPushButton* Cmddeletetemplate = nullptr;

    bool m_editMode = false;
    bool m_copyOffered = false;
    bool m_wide = false;
    // The statistics always cover the month and year the screen opened in.
    int m_statsYear = 0;
    int m_statsMonth = 0;
};
