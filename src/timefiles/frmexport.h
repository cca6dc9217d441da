#pragma once

#include <memory>

#include "timefiles/TimeFileExportScreen.h"

namespace Ui {
class frmexport;
}

// "Create a Best-Time-File.": writes a Best-Time-File of one of the user's own
// swimmers, the best time of every stroke and distance of the three courses.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first, else
// the settings' swimmer); a swimmer picked becomes current_swimmer.
class frmexport : public TimeFileExportScreen {
    Q_OBJECT
public:
    explicit frmexport(AppContext& app, QWidget* parent = nullptr);
    ~frmexport() override;

private:
    std::unique_ptr<Ui::frmexport> m_ui;
};
