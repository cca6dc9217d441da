#pragma once

#include <memory>

#include "screenkit/Screen.h"

namespace Ui {
class frmShowTargets;
}
class QLabel;
class RecordTableModel;

// Targets against best times: one of the user's swimmers' target and best time
// of every standard event on a course that has either, with the progress
// towards the target in seconds and percent. Read only; a pick of swimmer or
// course rebuilds the table at once.
class frmShowTargets : public Screen {
    Q_OBJECT
public:
    explicit frmShowTargets(AppContext& app, QWidget* parent = nullptr);
    ~frmShowTargets() override;

    bool load() override;

    // Rebuilds the table for the chosen swimmer and course.
    void get_all_data();

private:
    std::unique_ptr<Ui::frmShowTargets> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
