#pragma once

#include <QDate>
#include <memory>

#include "screenkit/Screen.h"
#include "store/DiaryRecords.h"

class QLabel;

namespace Ui {
class FrmExportSessions;
}

// Writes the session file: a report of one swimmer's training sessions between
// two dates, built in the window, then saved as a rich-text file or printed.
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens.
class FrmExportSessions : public Screen {
    Q_OBJECT
public:
    explicit FrmExportSessions(AppContext& app, QWidget* parent = nullptr);
    ~FrmExportSessions() override;

    bool load() override;

    // Appends the session blocks and the end to the report; false when the
    // swimmer has no session at all or reading failed (the report is then
    // emptied and the failure told).
    bool get_distances();

private:
    void CmbSwimmer_Click();
    void DTfrom_Change();
    void DTto_Change();
    void Cmdgetdata_Click();
    void Cmdsave_Click();
    void Cmdprint_Click();

    void setStatus(const QString& text);
    void showDays();
    // A change of swimmer or dates: Get is due, the report is gone.
    void reportOutdated();
    void setReportActions(bool enabled);
    QString swimmer() const;

    std::unique_ptr<Ui::FrmExportSessions> m_ui;
    QLabel* m_statusPanel = nullptr;
    // The month and year the screen opened in: the summary's "This year" and
    // "This month".
    int m_openedYear = 0;
    int m_openedMonth = 0;
    TrainingTotals m_totals;
    bool m_readFailed = false;
};
