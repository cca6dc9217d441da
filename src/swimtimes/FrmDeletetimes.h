#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class FrmDeletetimes;
}

// Deleting or editing logged swims: lists one of the user's own swimmers' swims
// of a stroke, distance and course, newest first; the selected swim is deleted
// after a confirmation or opened on the log-time screen to be amended. Delete
// and Edit wait for a row the user selects.
//
// Program-wide state: the event lists start at current_swimmer, current_stroke,
// current_distance and current_course and a pick sets them (as EventSelection
// does).
class FrmDeletetimes : public Screen {
    Q_OBJECT
public:
    explicit FrmDeletetimes(AppContext& app, QWidget* parent = nullptr);
    ~FrmDeletetimes() override;

    bool load() override;

private:
    void Cmdgettimes_Click();
    int fillList();
    void Cmddelete_Click();
    void Cmdedit_Click();
    // The row the user selected, or -1.
    int selectedRow() const;
    void selectionChanged();
    void setStatus(const QString& text);

    std::unique_ptr<Ui::FrmDeletetimes> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
};
