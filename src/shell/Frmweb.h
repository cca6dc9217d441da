#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
namespace Ui {
class Frmweb;
}

// Kestrova on the Web: three buttons that open pages of the program's web site
// in the user's browser (the site, its target files and its best-time files).
//
// Program-wide state: none.
class Frmweb : public Screen {
    Q_OBJECT
public:
    explicit Frmweb(AppContext& app, QWidget* parent = nullptr);
    ~Frmweb() override;

    bool load() override;

private:
    // Opens a page of the site; an address that is not a web address opens
    // nothing.
    void openPage(const QString& page);

    std::unique_ptr<Ui::Frmweb> m_ui;
    QLabel* m_status = nullptr;
};
