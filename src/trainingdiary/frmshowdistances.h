#pragma once

#include <memory>

#include "trainingdiary/DistanceScreen.h"

namespace Ui {
class frmshowdistances;
}

// The 12-month training-distance screen: a swimmer's metres in each of the 12
// months ending with the month of a picked date, as a chart and a table, beside
// the key statistics of the picked month and year.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; month_chart holds the bars shown.
class frmshowdistances : public DistanceScreen {
    Q_OBJECT
public:
    explicit frmshowdistances(AppContext& app, QWidget* parent = nullptr);
    ~frmshowdistances() override;

protected:
    DistanceWindow window(const QString& swimmer, const QDate& picked) const override;
    std::vector<ChartRow>& chartTable() override;

private:
    std::unique_ptr<Ui::frmshowdistances> m_ui;
};
