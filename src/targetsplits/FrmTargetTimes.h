#pragma once

#include <memory>
#include <vector>

#include "platform/Screen.h"
#include "targetsplits/TargetTimes.h"

namespace Ui {
class FrmTargetTimes;
}
class QLabel;
class QModelIndex;
class TargetListModel;
class TimeBoxGuard;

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
    TargetListModel* m_model = nullptr;
    TimeBoxGuard* m_boxes = nullptr;
    QLabel* m_statusPanel = nullptr;
};
