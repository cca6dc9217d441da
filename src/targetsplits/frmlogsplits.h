#pragma once

#include "screenkit/Screen.h"
#include "targetsplits/SplitEntry.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The split screen: the splits of one swim that has just been logged (handed
// over in current_swimmer, current_stroke, current_distance, current_course,
// logged_total, logged_swimtime and logged_date), taken one at a time and saved
// as one `split_times` row once they add up exactly to the swim's time.
class frmlogsplits : public Screen {
    Q_OBJECT
public:
    explicit frmlogsplits(AppContext& app, QWidget* parent = nullptr);

    // Refuses to open without a swim handed over.
    bool load() override;

    // Empties every split and starts the entry again at split 1.
    void clean_array();

    const SplitEntry& entry() const { return m_entry; }

private:
    void buildControls();
    void chooseSplitDistance(int splitDistance);
    void chooseMethod();
    void reset_split_entry();
    void refresh_split_list();
    void show_remainder();
    void setBoxes(const TimeParts& parts);
    void clearBoxes();
    void showSaveDue(bool due);
    bool checkTimeBox(QLineEdit* box, int which);

    void Cmdok_Click();
    void ListView1_DblClick(QTreeWidgetItem* item);
    void cmdupdate_Click();
    void CmdQuit_Click();

    qint64 total() const { return m_total; }

    QLabel* Lblswimmer = nullptr;
    QLabel* Lblstroke = nullptr;
    QLabel* Lbldistance = nullptr;
    QLabel* lblcourse = nullptr;
    QLabel* Lblswimtime = nullptr;
    QLabel* Lblswimdate = nullptr;
    QLabel* Lbltimeinseconds = nullptr;
    QLabel* Label9 = nullptr;
    QRadioButton* opt50 = nullptr;
    QRadioButton* Opt100 = nullptr;
    QRadioButton* Optcum = nullptr;
    QRadioButton* Optind = nullptr;
    QLabel* Lblnumberofsplits = nullptr;
    QGroupBox* framesplits = nullptr;
    QLineEdit* Txtminutes = nullptr;
    QLineEdit* Txtseconds = nullptr;
    QLineEdit* Txthundreds = nullptr;
    QPushButton* Cmdok = nullptr;
    QLabel* Lblremainings = nullptr;
    QTreeWidget* ListView1 = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* cmdupdate = nullptr;
    QPushButton* CmdQuit = nullptr;
    QLabel* m_statusPanel = nullptr;

    SplitEntry m_entry;
    int m_distance = 0;
    qint64 m_total = 0;
    QDate m_date;
    bool m_checkingBox = false;
};
