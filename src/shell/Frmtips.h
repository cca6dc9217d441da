#pragma once

#include <QStringList>
#include <memory>

#include "screenkit/Screen.h"

class QLabel;
namespace Ui {
class Frmtips;
}

// The tip of the day: one tip drawn at random from the tips file, another on
// request, and the choice whether the screen shows when Kestrova starts.
//
// Program-wide state: none.
class Frmtips : public Screen {
    Q_OBJECT
public:
    explicit Frmtips(AppContext& app, QWidget* parent = nullptr);
    ~Frmtips() override;

    bool load() override;

    // Reads the tips file at `sFile` and shows one of its tips; false when
    // there is no such file (nothing then changes).
    bool LoadTips(const QString& sFile);

private:
    void CmdNextTip_Click();
    void showDrawnTip();

    std::unique_ptr<Ui::Frmtips> m_ui;
    QLabel* m_status = nullptr;
    QStringList tip_lines;
    int tip_index = 0;
};
