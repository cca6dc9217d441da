#pragma once

#include <memory>

#include "targetsplits/TargetTableScreen.h"

namespace Ui {
class Frmshowtargetsplits;
}

// The target-split table: every set of target splits of one of the user's
// swimmers on a course, as split times and as running times, beside the best
// time and the target time of the event. A pick of swimmer or course rebuilds
// it at once.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens.
class Frmshowtargetsplits : public TargetTableScreen {
    Q_OBJECT
public:
    explicit Frmshowtargetsplits(AppContext& app, QWidget* parent = nullptr);
    ~Frmshowtargetsplits() override;

protected:
    std::vector<TextRow> tableRows(const QString& swimmer, const QString& course) override;

private:
    std::unique_ptr<Ui::Frmshowtargetsplits> m_ui;
};
