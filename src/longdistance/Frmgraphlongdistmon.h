#pragma once

#include <memory>

#include "trisessions/TriPeriodScreen.h"

namespace Ui {
class Frmgraphlongdistmon;
}

// The monthly long-distance graph: a swimmer's long-distance swims in each of
// the 12 months ending with the month of a picked date, as a chart of metres or
// of swims and a table, with the totals of those months.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; month_chart holds the bars shown.
class Frmgraphlongdistmon : public TriPeriodScreen {
    Q_OBJECT
public:
    explicit Frmgraphlongdistmon(AppContext& app, QWidget* parent = nullptr);
    ~Frmgraphlongdistmon() override;

private:
    std::unique_ptr<Ui::Frmgraphlongdistmon> m_ui;
};
