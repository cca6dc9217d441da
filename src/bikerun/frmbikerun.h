#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
class QLineEdit;
class QPushButton;
class BikeRunListModel;
class LeaveChecks;
struct BoxRule;
namespace Ui {
class frmbikerun;
}

// "Maintain Bike or Run Sessions": logs, lists, amends and deletes a swimmer's
// bike rides and runs, one leg at a time, and keeps each leg's route library.
class frmbikerun : public Screen {
    Q_OBJECT
public:
    explicit frmbikerun(AppContext& app, QWidget* parent = nullptr);
    ~frmbikerun() override;

    bool load() override;

    // Fills the swimmer list with the user's own swimmers and takes the leg
    // from the settings.
    void pop_swim_combo();
    // Fills the route list with the leg's routes.
    void pop_route_combo();

private:
    void set_list_columns();

    void legChanged(const QString& leg);
    void CmbSwimmer_Click();
    void Cmdgetdata_Click();
    void ListView1_DblClick();
    void CmdUpdate_Click();
    void Cmddelete_Click();
    void cmdclear_Click();
    void Cmbroute_Click();
    void Cmddeleteroute_Click();

    bool checkBox(QLineEdit* box);
    bool checkAllBoxes();
    const BoxRule* ruleOf(QLineEdit* box) const;
    void crossFill(QLineEdit* box);
    bool swimmerIsListed() const;

    void setCreateMode();
    void setEditMode();
    void showCaptions();
    void showStatus(const QString& text);

    std::unique_ptr<Ui::frmbikerun> m_ui;
    // The buttons of the form's button row.
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdUpdate = nullptr;
    QPushButton* cmdclear = nullptr;
    QPushButton* Cmddelete = nullptr;
    QPushButton* CmdQuittri = nullptr;
    BikeRunListModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    LeaveChecks* m_checks = nullptr;

    QString leg;
    int edit_mode = 0;
    qint64 edit_key = 0;
    int route_typed = 0;

    // The distance box typed into since the last fill; its fill is due.
    QLineEdit* m_pendingFill = nullptr;
};
