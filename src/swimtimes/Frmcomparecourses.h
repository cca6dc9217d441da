#pragma once

#include <array>
#include <memory>

#include "screenkit/ListColumns.h"
#include "screenkit/Screen.h"
#include "swimtimes/CompareTimes.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class Frmcomparecourses;
}

// Comparing course types: one swimmer's best times of every standard event in
// the three courses side by side (the default course's column first when it
// is yards), grouped by stroke or by distance. Any swimmer can be shown.
//
// Program-wide state: the swimmer list starts at current_swimmer and a pick
// sets it; row_counter counts the rows the last listing appended; best_total is
// left as the last of the listing's lookups leaves it.
class Frmcomparecourses : public Screen {
    Q_OBJECT
public:
    explicit Frmcomparecourses(AppContext& app, QWidget* parent = nullptr);
    ~Frmcomparecourses() override;

    bool load() override;

    // Start: lists the chosen swimmer's best times.
    void start();

private:
    void just_pbs();
    QList<ListColumn<ComparisonLine>> gridColumns() const;
    void setStatus(const QString& text);

    std::unique_ptr<Ui::Frmcomparecourses> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
