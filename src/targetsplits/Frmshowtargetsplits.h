#pragma once

#include <memory>

#include "screenkit/Screen.h"

namespace Ui {
class Frmshowtargetsplits;
}
class QLabel;
class RecordTableModel;

// The target-split table: every set of target splits of one of the user's
// swimmers on a course, as split times and as running times, beside the best
// time and the target time of the event. A pick of swimmer or course rebuilds
// it at once.
class Frmshowtargetsplits : public Screen {
    Q_OBJECT
public:
    explicit Frmshowtargetsplits(AppContext& app, QWidget* parent = nullptr);
    ~Frmshowtargetsplits() override;

    bool load() override;

    // Rebuilds the table for the chosen swimmer and course.
    void get_all_data();

private:
    std::unique_ptr<Ui::Frmshowtargetsplits> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
