#pragma once

#include <memory>

#include "trainingdiary/DistanceScreen.h"

namespace Ui {
class frmshowdistances;
}

// The 12-month training-distance screen: a swimmer's metres in each of the 12
// months ending with the month of a picked date, as a chart and a table, beside
// the key statistics of the picked month and year.
class frmshowdistances : public DistanceScreen {
    Q_OBJECT
public:
    explicit frmshowdistances(AppContext& app, QWidget* parent = nullptr);
    ~frmshowdistances() override;

protected:
    DistanceWindow window(const std::vector<DiaryDistance>& sessions,
                          const QDate& picked) const override;
    std::vector<ChartRow>& chartTable() override;

private:
    std::unique_ptr<Ui::frmshowdistances> m_ui;
};

// Prints the monthly training-distance screen of the current swimmer and month
// without showing it, for the graphs of other subsystems: a fresh screen,
// loaded, printed and destroyed, with no message box. Returns whether it was
// printed (false for a cancelled printer dialog or any failure).
bool print_monthly_training_distances(AppContext& app);
