#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "targetsplits/OpenLogSplits.h"
#include "targetsplits/SplitEntry.h"

class QLabel;
class QTreeWidgetItem;

namespace Ui {
class frmlogsplits;
}

// The split screen: the splits of one swim that has just been logged (handed
// over by open_logsplits), taken one at a time and saved as one `split_times`
// row once they add up exactly to the swim's time.
//
// Program-wide state: none of its own; open_logsplits writes the swim's
// current_swimmer, current_stroke, current_distance, current_course and the
// one-shot logged_total, logged_swimtime and logged_date for it.
class frmlogsplits : public Screen {
    Q_OBJECT
public:
    frmlogsplits(AppContext& app, QWidget* parent, LogSplitsHandOver swim);
    ~frmlogsplits() override;

    // Refuses to open without a swim handed over.
    bool load() override;

    // Empties every split and starts the entry again at split 1.
    void clean_array();

    const SplitEntry& entry() const { return m_entry; }

private:
    void chooseSplitDistance(int splitDistance);
    void chooseMethod();
    void reset_split_entry();
    void refresh_split_list();
    void show_remainder();
    void setBoxes(const TimeParts& parts);
    void setEntryEnabled(bool enabled);
    void showSaveDue(bool due);

    void Cmdok_Click();
    void ListView1_DblClick(QTreeWidgetItem* item);
    void cmdupdate_Click();
    void CmdQuit_Click();

    std::unique_ptr<Ui::frmlogsplits> m_ui;
    QLabel* m_statusPanel = nullptr;

    LogSplitsHandOver m_swim;
    SplitEntry m_entry;
    int m_distance = 0;
    qint64 m_total = 0;
    QDate m_date;
};
