#pragma once

#include <memory>

#include "trisessions/TriPeriodScreen.h"

namespace Ui {
class Frmgraphbikerunweek;
}

// The weekly bike and run graph: a swimmer's bike or run sessions in each of
// the 16 weeks ending with the week of a picked date, as a chart of distance or
// of sessions and a table, with the totals of those weeks and the gross
// distance of the leg.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; week_chart holds the bars shown.
class Frmgraphbikerunweek : public TriPeriodScreen {
    Q_OBJECT
public:
    explicit Frmgraphbikerunweek(AppContext& app, QWidget* parent = nullptr);
    ~Frmgraphbikerunweek() override;

protected:
    QString openingLeg(const std::optional<ControlRow>& control) const override;

private:
    std::unique_ptr<Ui::Frmgraphbikerunweek> m_ui;
};
