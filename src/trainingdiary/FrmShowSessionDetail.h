#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "trainingdiary/SessionViews.h"

class QLabel;
namespace Ui {
class FrmShowSessionDetail;
}

// Shows one training session of a swimmer in full, beside the swimmer's
// distance and sessions this month, this year and in all; steps to the
// previous and next session in date order.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; row_counter is set back to 0 as it opens.
class FrmShowSessionDetail : public Screen {
    Q_OBJECT
public:
    explicit FrmShowSessionDetail(AppContext& app, QWidget* parent = nullptr);
    ~FrmShowSessionDetail() override;

    bool load() override;

    // Finds the session to show for the picked date; wok is 1 when there is
    // one, 0 when the swimmer has none.
    void get_distances(int& wok);
    // Shows the session on display.
    void set_details();

private:
    void Cmdgetdata_Click();
    void Cmdprevious_Click();
    void Cmdnext_Click();
    void CmbSwimmer_Click();
    void showStatistics(const QString& swimmer);
    void clearDetails();
    // Enables a step button painted green, or disables it in the normal face.
    static void setStep(QPushButton* button, bool enabled);

    std::unique_ptr<Ui::FrmShowSessionDetail> m_ui;
    QLabel* m_status = nullptr;
    SessionStepper m_stepper;
    // The statistics always cover the month and year the screen opened in.
    int m_statsYear = 0;
    int m_statsMonth = 0;
};
