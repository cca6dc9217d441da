#pragma once

#include <array>
#include <memory>

#include "screenkit/Screen.h"
#include "swimtimes/SwimTimeLog.h"

class QComboBox;
class QLabel;
class QRadioButton;
namespace Ui {
class frmlogtimes;
}

// The log-time screen: one pool swim at a time, with the best time and target
// of the chosen event beside it and the user's pool library. It opens in create
// mode, preset for one event when fast_log is 1, or on one stored swim when
// edit_time_key names a row.
class frmlogtimes : public Screen {
    Q_OBJECT
public:
    explicit frmlogtimes(AppContext& app, QWidget* parent = nullptr);
    ~frmlogtimes() override;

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
    void cmdupdate_Click();
    void CmdQuit_Click();
    void offerPool();
    void offerSplits(const SwimRow& row);
    void leaveEditMode();

    std::unique_ptr<Ui::frmlogtimes> m_ui;
    std::array<QRadioButton*, 8> Options{};
    QLabel* m_statusPanel = nullptr;

    bool m_editMode = false;
    bool m_typedPool = false;
};
