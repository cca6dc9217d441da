#pragma once

#include <memory>

#include "screenkit/Screen.h"

class QLabel;
class RecordTableModel;
namespace Ui {
class FrmAllswims;
}

// Lists a swimmer's training sessions between two dates, newest first, with
// their notes (optionally only those with a note), beside the swimmer's
// distance and sessions this month, this year and in all. It changes no data.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens.
class FrmAllswims : public Screen {
    Q_OBJECT
public:
    explicit FrmAllswims(AppContext& app, QWidget* parent = nullptr);
    ~FrmAllswims() override;

    bool load() override;

    // Lists the swimmer's sessions of the range; wok is 1 when at least one
    // was listed, else 0.
    void get_distances(int& wok);

private:
    void Cmdgetdata_Click();
    void DTto_Change();
    void showDays();

    std::unique_ptr<Ui::FrmAllswims> m_ui;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    // The statistics always cover the month and year the screen opened in.
    int m_statsYear = 0;
    int m_statsMonth = 0;
};
