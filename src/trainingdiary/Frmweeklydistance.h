#pragma once

#include <memory>

#include "trainingdiary/DistanceScreen.h"

namespace Ui {
class Frmweeklydistance;
}

// The 16-week training-distance screen: a swimmer's metres in each of the 16
// weeks ending with the week of a picked date, as a chart and a table, beside
// the key statistics of the picked month and year.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; week_chart holds the bars shown.
class Frmweeklydistance : public DistanceScreen {
    Q_OBJECT
public:
    explicit Frmweeklydistance(AppContext& app, QWidget* parent = nullptr);
    ~Frmweeklydistance() override;

protected:
    DistanceWindow window(const QString& swimmer, const QDate& picked) const override;
    std::vector<ChartRow>& chartTable() override;

private:
    std::unique_ptr<Ui::Frmweeklydistance> m_ui;
};
