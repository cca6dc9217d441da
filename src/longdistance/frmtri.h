#pragma once

#include <memory>

#include "common/Distances.h"
#include "screenkit/Screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class LeaveChecks;
class LongDistanceListModel;
struct BoxRule;
namespace Ui {
class frmtri;
}

// "Maintain Long Distance Swims": logs, lists, amends and deletes a swimmer's
// long-distance swims.
class frmtri : public Screen {
    Q_OBJECT
public:
    explicit frmtri(AppContext& app, QWidget* parent = nullptr);
    ~frmtri() override;

    bool load() override;

    // Fills the swimmer list with the user's own swimmers.
    void pop_swim_combo();

private:
    void set_list_columns();
    void lengths_to_distance();

    void CmbSwimmer_Click();
    void Cmdgetdata_Click();
    void ListView1_DblClick();
    void CmdUpdate_Click();
    void Cmddelete_Click();
    void cmdclear_Click();

    // The rule of a checked box, run when it is left and again at Save. Returns
    // false when it refused (the box is emptied and keeps the focus).
    bool checkBox(QLineEdit* box);
    bool checkAllBoxes();
    const BoxRule* ruleOf(QLineEdit* box) const;
    // A distance box that passed fills the other two.
    void crossFill(QLineEdit* box);
    bool swimmerIsListed() const;

    void setCreateMode();
    void setEditMode();
    void showStatus(const QString& text);

    std::unique_ptr<Ui::frmtri> m_ui;
    // The buttons of the form's button row.
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdUpdate = nullptr;
    QPushButton* cmdclear = nullptr;
    QPushButton* Cmddelete = nullptr;
    QPushButton* CmdQuittri = nullptr;
    LongDistanceListModel* m_model = nullptr;
    QLabel* m_status = nullptr;

    int edit_mode = 0;
    qint64 edit_key = 0;

    LeaveChecks* m_checks = nullptr;
    bool m_clearing = false;
    // The distance box typed into since the last fill; its fill is due.
    QLineEdit* m_pendingFill = nullptr;
};
