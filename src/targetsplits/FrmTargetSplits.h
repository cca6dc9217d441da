#pragma once

#include <QDate>
#include <memory>
#include <optional>

#include "store/Targets.h"
#include "targetsplits/SplitEntry.h"
#include "targetsplits/TargetEventScreen.h"

namespace Ui {
class FrmTargetSplits;
}
class QPushButton;
class QModelIndex;
class RecordTableModel;

// The target-splits screen: a new target time for one swimmer, stroke,
// distance and course, with the target time of each of its 50 or 100 splits,
// saved together; stored target splits can be rescaled to a new target.
//
// Program-wide state: the event lists start at current_swimmer, current_stroke,
// current_distance and current_course and a pick sets them (as EventSelection
// does); each best-time lookup sets best_total; sounds_off is read afresh from
// the settings as it opens.
class FrmTargetSplits : public TargetEventScreen {
    Q_OBJECT
public:
    explicit FrmTargetSplits(AppContext& app, QWidget* parent = nullptr);
    ~FrmTargetSplits() override;

    bool load() override;

    void try_get_data();
    void get_target_time();
    void get_target_split();
    void Pop_found_splits();
    void clean_array();
    void refresh_split_list();
    void show_remainder();

private:
    bool selectionComplete() const;
    // A swimmer, stroke, distance or course picked: the screen is refreshed,
    // and the stored target's event date comes back when it still lies ahead.
    void eventPicked();
    void splitDistanceClicked(int splitDistance);
    void openEntry(bool open);
    void showSaveDue(bool due);
    // Both time entries' range checks, the target's first.
    bool timesInRange();
    qint64 readTime(TimeEntry* entry);

    void Cmdok_Click();
    void ListView1_DblClick(const QModelIndex& index);
    void CmdSetSplits_Click();
    void cmdupdate_Click();

    std::unique_ptr<Ui::FrmTargetSplits> m_ui;
    TimeEntry* m_split = nullptr;  // the split being entered (m_time holds the new target)
    RecordTableModel* m_entered = nullptr;
    RecordTableModel* m_stored = nullptr;

    SplitEntry m_entry;
    int m_splitDist = 0;  // 50 or 100; 0 while none is chosen
    int m_due = 0;        // the splits to enter; 0 while no entry is open
    qint64 m_newTargetTotal = 0;
    qint64 m_storedTargetTotal = 0;
    QDate m_storedTargetDate;  // the event date of the selection's current target
    std::optional<SplitTimes> m_found;
};
