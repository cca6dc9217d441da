#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bikerun/BikeRunAnalysisScreen.h"
#include "common/ProgramState.h"

namespace Ui {
class Frmbikerunanalysisgraph;
}

// "Bike-Run Analysis Graphs": the bike and run analysis list with a chart of
// the listed sessions above it, oldest at the left, showing their distance,
// time, speed or average pulse as bars or a line, optionally zoomed to the
// range of the values and enlarged over the list. It only reads.
class Frmbikerunanalysisgraph : public BikeRunAnalysisScreen {
    Q_OBJECT
public:
    explicit Frmbikerunanalysisgraph(AppContext& app, QWidget* parent = nullptr);
    ~Frmbikerunanalysisgraph() override;

    bool load() override;

protected:
    void set_list_columns() override;
    void listSessions(std::vector<TriSession> shown) override;
    void sessionsShown(const std::vector<TriSession>* shown) override;
    void legCaptionsSet() override;

private:
    void setup_chart();
    void draw_chart();
    void clearChart();
    void redraw();
    void cmdenlarge_Click();

    std::unique_ptr<Ui::Frmbikerunanalysisgraph> m_ui;

    // The sessions drawn by the last Show Data, their chart table (oldest
    // first), the zoom bounds and the value-axis title they were drawn with.
    int shown_count = 0;
    std::vector<ChartRow> chart_table;
    std::optional<std::pair<qint64, qint64>> zoom_bounds;
    QString chart_title;
};
