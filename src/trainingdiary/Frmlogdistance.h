#pragma once

#include <memory>

#include "screenkit/Screen.h"
#include "trainingdiary/TrainingSessions.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class Frmlogdistance;
}

// Logs one training session of a swimmer as a diary row, or amends one (the
// row whose key is handed over as the screen opens: open_logdistance, which
// writes edit_session_key for it). The distance is typed in metres or counted
// from lengths of a pool; a new session can be copied to a second swimmer in
// the same Save. With full session records switched on in the settings, the
// screen widens to hold the session record, its templates and a rich-text file
// loaded as a starting text (SessionRecordPanel).
//
// Program-wide state: reads current_swimmer (the swimmer listed at first); a
// swimmer picked becomes current_swimmer; sounds_off is read afresh from the
// settings as it opens; training_sessions_on says whether the session record
// can be opened.
class Frmlogdistance : public Screen {
    Q_OBJECT
public:
    // `editSessionKey`: the diary "Auto-count" to amend, 0 for a new session.
    explicit Frmlogdistance(AppContext& app, QWidget* parent = nullptr, qint32 editSessionKey = 0);
    ~Frmlogdistance() override;

    bool load() override;

    // Shows the swimmer's distance and sessions this month, this year and in
    // all, for the month the screen was opened in.
    void get_key_stats();
    // Refills the template list.
    void pop_templates();

    bool isEditMode() const { return m_editMode; }
    bool isWide() const { return m_wide; }

private:
    void setStatus(const QString& text);
    void setEditMode(bool edit);
    void setWide(bool wide);
    void showStatistics(bool grouped);
    void fillSecondSwimmerList(const QStringList& names);
    void readBackSession(const DiarySession& session);
    DiarySession sessionFromControls() const;
    QString copyTarget() const;

    void recomputeDistance();
    void mebtime_LostFocus();
    bool passesChecks();
    bool passesStartTimeCheck(bool atSave);
    void saveSession();

    void CmbSwimmer_Click();
    void Cmbswimmer2_Click();
    void cmdupdate_Click();
    void CmdClear_Click();
    void CmdQuit_Click();
    void Command1_Click();

    std::unique_ptr<Ui::Frmlogdistance> m_ui;
    QLabel* m_status = nullptr;

    bool m_editMode = false;
    // The diary "Auto-count" amended in edit mode; 0 for a new session.
    qint32 m_editKey = 0;
    bool m_copyOffered = false;
    bool m_wide = false;
    // The statistics always cover the month and year the screen opened in.
    int m_statsYear = 0;
    int m_statsMonth = 0;
};
