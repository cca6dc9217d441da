#pragma once

#include <memory>

#include "trisessions/TriAnalysisScreen.h"

namespace Ui {
class Frmtrianalysisgraph;
}

// "Long Distance Analysis Graphs": the analysis list of long-distance swims
// with a chart of one point per listed swim, oldest at the left: its distance,
// its time in minutes, its distance per y minutes or its time per x metres.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens.
class Frmtrianalysisgraph : public TriAnalysisScreen {
    Q_OBJECT
public:
    explicit Frmtrianalysisgraph(AppContext& app, QWidget* parent = nullptr);
    ~Frmtrianalysisgraph() override;

private:
    std::unique_ptr<Ui::Frmtrianalysisgraph> m_ui;
};
