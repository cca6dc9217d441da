#pragma once

#include <array>

#include "screenkit/Screen.h"
#include "swimtimes/SwimTimeLog.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The log-time screen: one pool swim at a time, with the best time and target
// of the chosen event beside it and the user's pool library. It opens in create
// mode, preset for one event when fast_log is 1, or on one stored swim when
// edit_time_key names a row.
class frmlogtimes : public Screen {
    Q_OBJECT
public:
    explicit frmlogtimes(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    // The best time and target of the chosen event, shown in their labels.
    void get_best_time();
    void get_target_time();
    // Fills the pool list from the library (seeding an empty one).
    void pop_pool_combo();

    bool editMode() const { return m_editMode; }
    bool typedPool() const { return m_typedPool; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    QString courseCode() const;
    void chooseCourse(const QString& code);
    void selectListText(QComboBox* list, const QString& text);
    void refreshLabels();
    void showEditRow();
    void clearPlaces();
    int chosenPlace() const;

    // The range check of a time box; on a refusal the box is emptied and keeps
    // the focus. Returns whether the value passed.
    bool checkTimeBox(QLineEdit* box, TimeBox which);
    bool checkTimeBoxes();

    void Cmddeletepool_Click();
    void cmdupdate_Click();
    void CmdQuit_Click();
    void offerPool();
    void offerSplits(const SwimRow& row);
    void leaveEditMode();

    QLabel* lblmode = nullptr;
    QComboBox* CmbSwimmer = nullptr;
    QComboBox* CmbStroke = nullptr;
    QComboBox* cmbDistance = nullptr;
    QRadioButton* optsc = nullptr;
    QRadioButton* Optlc = nullptr;
    QRadioButton* optscy = nullptr;
    QDateEdit* DTPickerlogtimes = nullptr;
    QLineEdit* txtminutes = nullptr;
    QLineEdit* Txtseconds = nullptr;
    QLineEdit* Txthundreds = nullptr;
    QComboBox* Cmbpool = nullptr;
    QPushButton* Cmddeletepool = nullptr;
    QLineEdit* Txtevent = nullptr;
    QPushButton* CmdClearEvent = nullptr;
    std::array<QRadioButton*, 8> Options{};
    QPlainTextEdit* Txtmemo = nullptr;
    QPushButton* CmdClearMemo = nullptr;
    QLabel* lbltargettime = nullptr;
    QLabel* lbltargetdate = nullptr;
    QLabel* Lbltargdescription = nullptr;
    QLabel* lblpb = nullptr;
    QLabel* Lbpbdate = nullptr;
    QLabel* lblevent = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* cmdupdate = nullptr;
    QPushButton* CmdQuit = nullptr;
    QLabel* m_statusPanel = nullptr;

    bool m_editMode = false;
    bool m_typedPool = false;
    bool m_checkingBox = false;
};
