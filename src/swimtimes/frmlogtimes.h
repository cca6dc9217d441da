#pragma once

#include <array>
#include <memory>
#include <optional>

#include "screenkit/Screen.h"
#include "swimtimes/OpenLogTimes.h"
#include "swimtimes/SwimTimeLog.h"

class QComboBox;
class QLabel;
class QRadioButton;
struct TidyTime;
namespace Ui {
class frmlogtimes;
}

// The log-time screen: one pool swim at a time, with the best time and target
// of the chosen event beside it and the user's pool library. It opens in create
// mode, preset for the event handed over when that is a fast log (one cell of
// the best-time matrix), or on one stored swim when the hand-over names its key
// (open_logtimes, which writes fast_log and edit_time_key for it).
//
// Program-wide state: the event lists start at current_swimmer,
// current_stroke, current_distance and current_course and a pick sets them (as
// EventSelection does); a Save sets current_course; each best-time lookup sets
// best_total; sounds_off is read afresh from the settings as it opens;
// log_splits_on says whether a Save offers the splits.
class frmlogtimes : public Screen {
    Q_OBJECT
public:
    explicit frmlogtimes(AppContext& app, QWidget* parent = nullptr, LogTimeHandOver handOver = {});
    ~frmlogtimes() override;

    bool load() override;

    // The best time and target of the chosen event, shown in their labels.
    void get_best_time();
    void get_target_time();
    // Fills the pool list from the library (seeding an empty one).
    void pop_pool_combo();
    bool typedPool() const { return m_typedPool; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    // Checks the course of a code; a code the program does not know leaves the
    // course as it was, and with none chosen yet it is short course, so a swim
    // never goes without one.
    void chooseCourse(const QString& code);
    void selectListText(QComboBox* list, const QString& text);
    void refreshLabels();
    void showEditRow();
    void clearPlaces();
    int chosenPlace() const;

    void Cmddeletepool_Click();
    // Save, step by step: the best time read afresh, the event and the time
    // checked (a refusal told, its control focused), the swim stored (nothing
    // when it was not, the user told), a new swim and a new best told.
    void cmdupdate_Click();
    bool readBestTime();
    std::optional<EntryProblem> eventProblem() const;
    void refuse(const EntryProblem& problem);
    SwimRow swimOfBoxes(const TidyTime& time) const;
    std::optional<SavedSwim> storeSwim(const SwimRow& row);
    void tellNewSwim(const SwimRow& row, const SavedSwim& saved);
    void CmdQuit_Click();
    void offerPool();
    void offerSplits(const SwimRow& row);
    void leaveEditMode();

    std::unique_ptr<Ui::frmlogtimes> m_ui;
    std::array<QRadioButton*, 8> Options{};
    QLabel* m_statusPanel = nullptr;

    LogTimeHandOver m_handOver;
    bool m_editMode = false;
    // The `times.counter` amended in edit mode.
    qint32 m_editKey = 0;
    bool m_typedPool = false;
};
