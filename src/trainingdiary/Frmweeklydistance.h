#pragma once

#include <memory>

#include "trainingdiary/DistanceScreen.h"

namespace Ui {
class Frmweeklydistance;
}

// The 16-week training-distance screen: a swimmer's metres in each of the 16
// weeks ending with the week of a picked date, as a chart and a table, beside
// the key statistics of the picked month and year.
class Frmweeklydistance : public DistanceScreen {
    Q_OBJECT
public:
    explicit Frmweeklydistance(AppContext& app, QWidget* parent = nullptr);
    ~Frmweeklydistance() override;

protected:
    DistanceWindow window(const std::vector<DiaryDistance>& sessions,
                          const QDate& picked) const override;
    std::vector<ChartRow>& chartTable() override;

private:
    std::unique_ptr<Ui::Frmweeklydistance> m_ui;
};

// Prints the weekly training-distance screen of the current swimmer and week
// without showing it, for the graphs of other subsystems: a fresh screen,
// loaded, printed and destroyed, with no message box. Returns whether it was
// printed (false for a cancelled printer dialog or any failure).
bool print_weekly_training_distances(AppContext& app);
