#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "swimmerlog/SwimmerRecords.h"

class QLabel;

namespace Ui {
class FrmSwimmers;
}

// The swimmer browser: every swimmer, amendable or not, one at a time, with
// the picture and the main-swimmer tick. Show Next steps through them and
// goes back to the first after the last. It changes nothing.
//
// Program-wide state: none.
class FrmSwimmers : public Screen {
    Q_OBJECT
public:
    explicit FrmSwimmers(AppContext& app, QWidget* parent = nullptr);
    ~FrmSwimmers() override;

    bool load() override;

    // Shows the current swimmer. Called only by the screen's own handlers.
    void setdetails();

private:
    void CmdNextswimmer_Click();
    void showNoSwimmers();

    std::unique_ptr<Ui::FrmSwimmers> m_ui;
    QLabel* m_status = nullptr;

    // The swimmers as they were when the screen opened, and the one shown.
    QList<SwimmerRecord> m_swimmers;
    int m_current = -1;
};
