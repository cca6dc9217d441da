#pragma once

#include <memory>

#include "timefiles/TimeFileExportScreen.h"

namespace Ui {
class FrmExportalltimes;
}

// "Export all Swim Times.": writes an All-Times-File of one of the user's own
// swimmers, every time logged for the swimmer.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first, else
// the settings' swimmer); a swimmer picked becomes current_swimmer.
class FrmExportalltimes : public TimeFileExportScreen {
    Q_OBJECT
public:
    explicit FrmExportalltimes(AppContext& app, QWidget* parent = nullptr);
    ~FrmExportalltimes() override;

private:
    std::unique_ptr<Ui::FrmExportalltimes> m_ui;
};
