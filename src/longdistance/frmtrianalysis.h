#pragma once

#include <memory>

#include "trisessions/TriAnalysisScreen.h"

namespace Ui {
class frmtrianalysis;
}

// "Long Distance Analysis": a swimmer's long-distance swims within a date and
// distance range, with two pace figures per swim and the totals.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class frmtrianalysis : public TriAnalysisScreen {
    Q_OBJECT
public:
    explicit frmtrianalysis(AppContext& app, QWidget* parent = nullptr);
    ~frmtrianalysis() override;

private:
    std::unique_ptr<Ui::frmtrianalysis> m_ui;
};
