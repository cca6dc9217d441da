#pragma once

#include <memory>

#include "bikerun/BikeRunAnalysisScreen.h"

namespace Ui {
class Frmbikerunanalysis;
}

// "Bike-Run Analysis ": a swimmer's bike or run sessions that pass the date,
// distance and route filters, listed newest first with their speed and heart
// rates, under their count, total time and total distance. It only reads.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class Frmbikerunanalysis : public BikeRunAnalysisScreen {
    Q_OBJECT
public:
    explicit Frmbikerunanalysis(AppContext& app, QWidget* parent = nullptr);
    ~Frmbikerunanalysis() override;

private:
    std::unique_ptr<Ui::Frmbikerunanalysis> m_ui;
};
