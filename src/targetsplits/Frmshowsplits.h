#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "targetsplits/OpenShowSplits.h"
#include "targetsplits/SplitDisplay.h"

namespace Ui {
class Frmshowsplits;
}
class QComboBox;
class QLabel;
class RecordTableModel;

// The split display: the logged splits of one swimmer's event under its target
// splits, as split times, running times or shares of the swim, fastest or most
// recent swim first. It opens on the event handed over (open_showsplits) or,
// from the menu, on the program's current event; when that names a swimmer,
// the event is listed at once.
//
// Program-wide state: from the menu it reads current_swimmer, current_stroke
// and current_distance; a swimmer picked becomes current_swimmer; row_counter
// and found_counter count the rows listed and the swims found.
class Frmshowsplits : public Screen {
    Q_OBJECT
public:
    // On the program's current event.
    explicit Frmshowsplits(AppContext& app, QWidget* parent = nullptr);
    // On the event handed over.
    Frmshowsplits(AppContext& app, QWidget* parent, ShowSplitsHandOver event);
    ~Frmshowsplits() override;

    bool load() override;

    // Lays out the grid's heading.
    void set_split_grid();
    // Lists the rows of the chosen event and counts them in the status bar.
    void fill_split_grid();

private:
    void cmdshowtimes_Click();
    void readGrid();
    void cmdprint_Click();
    void selectionChanged();
    SplitSelection selection() const;
    SplitMode mode() const;
    // A list's text: the picked entry, else the value handed over to it.
    static QString listText(const QComboBox* list);
    static void handOver(QComboBox* list, const QString& value);
    void setStatus(const QString& text);

    std::unique_ptr<Ui::Frmshowsplits> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    ShowSplitsHandOver m_event;
    SplitGrid m_shown;
};
