#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class frmeditdeletetraining;
}

// Lists a swimmer's training sessions, newest first (all of them or those since
// a date), and deletes one of them or opens it on the logging screen to amend
// it. The list is fetched again after either.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; row_counter is set back to 0 as it
// opens.
class frmeditdeletetraining : public Screen {
    Q_OBJECT
public:
    explicit frmeditdeletetraining(AppContext& app, QWidget* parent = nullptr);
    ~frmeditdeletetraining() override;

    bool load() override;

private:
    void Cmdgetdiary_Click();
    void Cmddelete_Click();
    void Cmdedit_Click();
    // Fills the list for the current choices; returns how many are listed.
    int listSessions();
    // Lists again after a deletion or an amendment. A failure is reported on
    // its own: what was done before it stays done and reported.
    void listAgain();
    // The key of the selected row, or 0 when no row is selected.
    qint64 selectedKey() const;
    QString selectedCell(int column) const;
    void selectKey(qint64 key);

    std::unique_ptr<Ui::frmeditdeletetraining> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
