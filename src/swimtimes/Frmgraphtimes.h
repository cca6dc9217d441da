#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "swimtimes/TrendGraph.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class Frmgraphtimes;
}

// The improvement-trend graph: every logged time of one of the user's own
// swimmers' events on a course, charted oldest first as a line or bars (the
// value axis zoomed to the times when asked), and listed newest first under
// the event's target and best time.
//
// Program-wide state: the swimmer list starts at current_swimmer (or the
// settings' default swimmer when that is listed) and a pick sets it; each Get
// Times that finds swims sets best_total by its best-time lookup. The stroke,
// distance and course picked here are not handed on.
class Frmgraphtimes : public Screen {
    Q_OBJECT
public:
    explicit Frmgraphtimes(AppContext& app, QWidget* parent = nullptr);
    ~Frmgraphtimes() override;

    bool load() override;

    // Get Times: loads and draws the chosen event's swims; false when there
    // is nothing to draw (the user was told, the focus is where to change it).
    bool getTimes();

    // How many swims the last Get Times found.
    int trendCount() const { return m_trendCount; }

private:
    // Reads the swims into the list and the labels; returns how many.
    int load_trend_data();
    void drawChart();
    void redrawWhenShown();
    void toggleEnlarged();
    void setStatus(const QString& text);

    std::unique_ptr<Ui::Frmgraphtimes> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    int m_trendCount = 0;
    // The last trend's points and zoom; its rows are the list's.
    Trend m_trend;
};
