#pragma once

#include <memory>
#include <vector>

#include "screenkit/Screen.h"
#include "targetsplits/TargetTimes.h"

namespace Ui {
class FrmTargetTimes;
}
class CourseOptions;
class QComboBox;
class QLabel;
class QModelIndex;
class TimeEntry;
class TargetListModel;

// The target-times screen: one target per swimmer, stroke, distance and
// course, set or amended with the date of its event and a description, and the
// swimmer's targets on the chosen course listed against best times.
class FrmTargetTimes : public Screen {
    Q_OBJECT
public:
    explicit FrmTargetTimes(AppContext& app, QWidget* parent = nullptr);
    ~FrmTargetTimes() override;

    bool load() override;

    void get_best_time();
    void get_target_time();
    void get_all_data();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString courseCode() const;
    int distance() const;
    void courseClicked();
    void swimmerPicked();
    void ListView1_DblClick(const QModelIndex& index);
    void cmdupdate_Click();
    void focusOn(TargetFocus focus);

    std::unique_ptr<Ui::FrmTargetTimes> m_ui;
    QComboBox* m_swimmer = nullptr;
    QComboBox* m_stroke = nullptr;
    QComboBox* m_distance = nullptr;
    CourseOptions* m_course = nullptr;
    TimeEntry* m_time = nullptr;
    TargetListModel* m_model = nullptr;
    QLabel* m_statusPanel = nullptr;
};
