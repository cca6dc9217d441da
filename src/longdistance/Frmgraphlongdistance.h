#pragma once

#include <memory>

#include "trisessions/TriPeriodScreen.h"

namespace Ui {
class Frmgraphlongdistance;
}

// The weekly long-distance graph: a swimmer's long-distance swims in each of
// the 16 weeks ending with the week of a picked date, as a chart of metres or
// of swims and a table, with the totals of those weeks.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; week_chart holds the bars shown.
class Frmgraphlongdistance : public TriPeriodScreen {
    Q_OBJECT
public:
    explicit Frmgraphlongdistance(AppContext& app, QWidget* parent = nullptr);
    ~Frmgraphlongdistance() override;

private:
    std::unique_ptr<Ui::Frmgraphlongdistance> m_ui;
};
