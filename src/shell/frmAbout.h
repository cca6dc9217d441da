#pragma once

#include <memory>

#include "screenkit/Screen.h"

namespace Ui {
class frmAbout;
}

// The about box: the program's title, version and description, a button that
// starts the system's system-information program, and behind a click on the
// picture a walk through every screen of the program.
//
// Program-wide state: none of its own; the screens of the walk read and write
// theirs as they do from their menu entries.
class frmAbout : public Screen {
    Q_OBJECT
public:
    explicit frmAbout(AppContext& app, QWidget* parent = nullptr);
    ~frmAbout() override;

    bool load() override;

    // Starts the system-information program, or says it is not there.
    void StartSysInfo();

private:
    std::unique_ptr<Ui::frmAbout> m_ui;
};

// "Version " and the major, minor and revision numbers of `version`
// ("2.03.3"), each without leading zeros.
QString version_text(const QString& version);
