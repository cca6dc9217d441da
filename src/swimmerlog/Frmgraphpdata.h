#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "swimmerlog/PersonalDataGraph.h"

class QLabel;
class RecordTableModel;

namespace Ui {
class Frmgraphpdata;
}

// The personal-data graph: one measure (weight, height or resting pulse) of
// one of the user's own swimmers over time, as a line or bars, with the
// entries listed beside it, the first and last value and their number. It
// changes nothing stored.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer.
class Frmgraphpdata : public Screen {
    Q_OBJECT
public:
    explicit Frmgraphpdata(AppContext& app, QWidget* parent = nullptr);
    ~Frmgraphpdata() override;

    bool load() override;

private:
    Measure measure() const;
    // Sets up the list's columns for the chosen measure (its rows go).
    void setListColumns();
    // Show Data; false when nothing could be shown (the user was told).
    bool Cmdgetdata_Click();
    // Reads the entries and shows them; returns how many.
    int fetch();
    void clearFetched();
    // A measure option: the list's columns follow it, and the entries are
    // fetched again when `fetchAlways`, or when some were fetched before.
    void measureChosen(bool fetchAlways);
    void draw();
    void cmdenlarge_Click();

    std::unique_ptr<Ui::Frmgraphpdata> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    int m_count = 0;
    PdataGraph m_graph;
};
