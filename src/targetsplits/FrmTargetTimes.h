#pragma once

#include <memory>
#include <vector>

#include "targetsplits/TargetEventScreen.h"

namespace Ui {
class FrmTargetTimes;
}
class QModelIndex;
class RecordTableModel;

// The target-times screen: one target per swimmer, stroke, distance and
// course, set or amended with the date of its event and a description, and the
// swimmer's targets on the chosen course listed against best times.
//
// Program-wide state: the event lists start at current_swimmer, current_stroke,
// current_distance and current_course and a pick sets them (as EventSelection
// does); each best-time lookup sets best_total; sounds_off is read afresh from
// the settings as it opens.
class FrmTargetTimes : public TargetEventScreen {
    Q_OBJECT
public:
    explicit FrmTargetTimes(AppContext& app, QWidget* parent = nullptr);
    ~FrmTargetTimes() override;

    bool load() override;

    void get_target_time();
    void get_all_data();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListView1_DblClick(const QModelIndex& index);
    void cmdupdate_Click();

    std::unique_ptr<Ui::FrmTargetTimes> m_ui;
    RecordTableModel* m_model = nullptr;
};
