#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "screenkit/Screen.h"
#include "swimtimes/TimeList.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class FrmShowtimes;
}

// The time list: one swimmer's logged swims on one course, by time or by date,
// or the swimmer's best time of each standard event. A click on a row (or
// Return on it) offers to log the splits of that swim.
//
// Program-wide state: the event lists start at current_swimmer, current_stroke,
// current_distance and current_course and a pick sets them (as EventSelection
// does); an event handed over in those fields is listed at once; row_counter
// counts the swims listed; each best time looked up for the best-times view
// sets best_total; a click on a row sets current_course and current_distance,
// and logging its splits sets current_swimmer, current_stroke, current_distance
// and current_course; log_splits_on says whether splits can be logged.
class FrmShowtimes : public Screen {
    Q_OBJECT
public:
    explicit FrmShowtimes(AppContext& app, QWidget* parent = nullptr);
    ~FrmShowtimes() override;

    bool load() override;

    // Fills the best-times view for the swimmer and course the screen shows.
    void just_pbs();

    // The swim of a listed row (none for an empty row).
    std::optional<LoggedSwim> swimAt(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lay_out_time_grid(bool bestView);
    void showLines(std::vector<TimeListLine> lines, bool bestView);
    void showRows(std::vector<qint64> keys);
    void laidOut(bool bestView);
    void fill_time_list();
    void readList();
    QString courseCode() const;
    void selectionChanged();
    void gridClicked(int row);
    void showSplits(int row);
    void logSplits(int row);
    void setStatus(const QString& text);

    std::unique_ptr<Ui::FrmShowtimes> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
