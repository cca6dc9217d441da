#pragma once

#include <memory>

#include "timefiles/TimeFileExportScreen.h"

namespace Ui {
class FrmExportalltimes;
}

// "Export all Swim Times.": writes an All-Times-File of one of the user's own
// swimmers, every time logged for the swimmer.
class FrmExportalltimes : public TimeFileExportScreen {
    Q_OBJECT
public:
    explicit FrmExportalltimes(AppContext& app, QWidget* parent = nullptr);
    ~FrmExportalltimes() override;

private:
    std::unique_ptr<Ui::FrmExportalltimes> m_ui;
};
