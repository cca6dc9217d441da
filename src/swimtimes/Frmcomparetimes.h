#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "swimtimes/CompareTimes.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class Frmcomparetimes;
}

// Comparing two swimmers: their best times of every standard event on one
// course side by side, the faster swimmer of each event with the margin in
// seconds and in distance, dead heats, and how many events each leads. Any
// swimmer can be compared.
//
// Program-wide state: the first swimmer list starts at current_swimmer and a
// pick in it sets it (the second list sets nothing); row_counter counts the
// rows the last comparison appended; best_total is left as the last of the
// comparison's lookups leaves it.
class Frmcomparetimes : public Screen {
    Q_OBJECT
public:
    explicit Frmcomparetimes(AppContext& app, QWidget* parent = nullptr);
    ~Frmcomparetimes() override;

    bool load() override;

    // Start: compares the two swimmers chosen.
    void start();

private:
    // Fills the grid and the results labels for the screen's selection.
    void just_pbs();
    // The grid's columns with the two swimmers' names as headings.
    void layOutHeader();
    void selectionChanged();
    QString name1() const;
    QString name2() const;
    void setStatus(const QString& text);

    std::unique_ptr<Ui::Frmcomparetimes> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
