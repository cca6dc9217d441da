#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "targetsplits/SplitDisplay.h"

namespace Ui {
class Frmdeletesplits;
}
class QLabel;
class QModelIndex;
class RecordTableModel;

// Deleting logged split times: lists the logged sets of splits of one of the
// user's own swimmers for an event and split distance, newest swim first, and
// deletes the set the user double-clicks (or chooses with Return) after a
// confirmation.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; found_counter counts the sets listed.
class Frmdeletesplits : public Screen {
    Q_OBJECT
public:
    explicit Frmdeletesplits(AppContext& app, QWidget* parent = nullptr);
    ~Frmdeletesplits() override;

    bool load() override;

private:
    // Lists the chosen event's splits; returns how many rows were found.
    void Cmdgettimes_Click();
    void ListView1_DblClick(const QModelIndex& index);
    SplitSelection selection() const;
    void setStatus(const QString& text);

    std::unique_ptr<Ui::Frmdeletesplits> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
