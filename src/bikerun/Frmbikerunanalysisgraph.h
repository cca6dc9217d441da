#pragma once

#include <memory>

#include "bikerun/BikeRunAnalysisScreen.h"

namespace Ui {
class Frmbikerunanalysisgraph;
}

// "Bike-Run Analysis Graphs": the bike and run analysis list with a chart of
// the listed sessions above it, oldest at the left, showing their distance,
// time, speed or average pulse as bars or a line, optionally zoomed to the
// range of the values and enlarged over the list. It only reads.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens.
class Frmbikerunanalysisgraph : public BikeRunAnalysisScreen {
    Q_OBJECT
public:
    explicit Frmbikerunanalysisgraph(AppContext& app, QWidget* parent = nullptr);
    ~Frmbikerunanalysisgraph() override;

private:
    std::unique_ptr<Ui::Frmbikerunanalysisgraph> m_ui;
};
