#pragma once

#include <memory>

#include "targetsplits/TargetTableScreen.h"

namespace Ui {
class frmShowTargets;
}

// Targets against best times: one of the user's swimmers' target and best time
// of every standard event on a course that has either, with the progress
// towards the target in seconds and percent. Read only; a pick of swimmer or
// course rebuilds the table at once.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens.
class frmShowTargets : public TargetTableScreen {
    Q_OBJECT
public:
    explicit frmShowTargets(AppContext& app, QWidget* parent = nullptr);
    ~frmShowTargets() override;

protected:
    std::vector<TextRow> tableRows(const QString& swimmer, const QString& course) override;

private:
    std::unique_ptr<Ui::frmShowTargets> m_ui;
};
