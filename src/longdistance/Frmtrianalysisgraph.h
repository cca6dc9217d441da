#pragma once

#include <memory>

#include "trisessions/TriAnalysisScreen.h"

namespace Ui {
class Frmtrianalysisgraph;
}

// "Long Distance Analysis Graphs": the analysis list of long-distance swims
// with a chart of one point per listed swim, oldest at the left: its distance,
// its time in minutes, its distance per y minutes or its time per x metres.
class Frmtrianalysisgraph : public TriAnalysisScreen {
    Q_OBJECT
public:
    explicit Frmtrianalysisgraph(AppContext& app, QWidget* parent = nullptr);
    ~Frmtrianalysisgraph() override;

private:
    std::unique_ptr<Ui::Frmtrianalysisgraph> m_ui;
};
