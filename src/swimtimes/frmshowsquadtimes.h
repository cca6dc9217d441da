#pragma once

#include <memory>
#include <vector>

#include "screenkit/Screen.h"
#include "swimtimes/SquadTimes.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class frmshowsquadtimes;
}

// The squad times: the best time of one event of each of the user's own
// swimmers, with birthday, age on a chosen day and grade, filtered by gender
// and, when ticked, leaving out those without a time. A click on a column's
// heading (or Return on one of its cells) sorts the list by that column.
//
// Program-wide state: none is read, and the stroke, distance and course picked
// here are not handed on; best_total is left as the lookup of the last swimmer
// who passes the gender filter leaves it.
class frmshowsquadtimes : public Screen {
    Q_OBJECT
public:
    explicit frmshowsquadtimes(AppContext& app, QWidget* parent = nullptr);
    ~frmshowsquadtimes() override;

    bool load() override;

    // Lists the squad for the screen's selection.
    void just_pbs();
    // What a click on a column's heading does.
    void sortBy(int column);

    const SquadSort& sortOrder() const { return m_sort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GenderFilter genderFilter() const;
    void showRows();
    void setDue();
    void setStatus(const QString& text);

    std::unique_ptr<Ui::frmshowsquadtimes> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    std::vector<SquadRow> m_rows;
    SquadSort m_sort;
};
