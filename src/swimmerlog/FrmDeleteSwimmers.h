#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "swimmerlog/SwimmerRecords.h"

class QLabel;

namespace Ui {
class FrmDeleteSwimmers;
}

// The delete screen: it browses every swimmer, amendable or not, as the
// swimmer browser does, and deletes the one shown with every row that names
// them. When that swimmer was the main swimmer or the one the program was
// showing, both move on to a remaining swimmer of the user's own.
//
// Program-wide state: current_swimmer, when it named the swimmer deleted,
// becomes the swimmer that stands in for them (or empty).
class FrmDeleteSwimmers : public Screen {
    Q_OBJECT
public:
    explicit FrmDeleteSwimmers(AppContext& app, QWidget* parent = nullptr);
    ~FrmDeleteSwimmers() override;

    bool load() override;

    // Shows the current swimmer; empties the screen once none is left.
    void setdetails();
    void cleardetails();

private:
    void readSwimmers();
    void CmdNextswimmer_Click();
    void Cmddeleteswimmer_Click();

    std::unique_ptr<Ui::FrmDeleteSwimmers> m_ui;
    QLabel* m_status = nullptr;

    QList<SwimmerRecord> m_swimmers;
    int m_current = -1;
};
