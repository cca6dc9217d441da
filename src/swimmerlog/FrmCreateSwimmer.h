#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;

namespace Ui {
class FrmCreateSwimmer;
}

// The create-swimmer screen: a new swimmer of the user's own, checked in a
// fixed order and added as one `swimmers` row. It closes once the swimmer is
// saved; Back closes it without writing.
//
// Program-wide state: none.
class FrmCreateSwimmer : public Screen {
    Q_OBJECT
public:
    explicit FrmCreateSwimmer(AppContext& app, QWidget* parent = nullptr);
    ~FrmCreateSwimmer() override;

    bool load() override;

    // The full name of the swimmer saved by this opening; empty when the
    // screen closed without saving.
    const QString& savedSwimmer() const { return m_saved; }

private:
    void cmdpicture_Click();
    void CmdUpdate_Click();

    std::unique_ptr<Ui::FrmCreateSwimmer> m_ui;
    QLabel* m_status = nullptr;

    // The chosen picture's full path; empty until one is chosen.
    QString m_picture;
    QString m_saved;
};
