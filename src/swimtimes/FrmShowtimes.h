#pragma once

#include <optional>
#include <vector>

#include "screenkit/Screen.h"
#include "swimtimes/TimeList.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// The time list: one swimmer's logged swims on one course, by time or by date,
// or the swimmer's best time of each standard event. A click on a row offers to
// log the splits of that swim.
class FrmShowtimes : public Screen {
    Q_OBJECT
public:
    explicit FrmShowtimes(AppContext& app, QWidget* parent = nullptr);

    bool load() override;

    // Fills the best-times view for the swimmer and course the screen shows.
    void just_pbs();

    // The swim of a grid row (none for an empty row).
    std::optional<LoggedSwim> swimAt(int row) const;

    QComboBox* CmbSwimmer = nullptr;
    QComboBox* CmbStroke = nullptr;
    QComboBox* cmbDistance = nullptr;
    QRadioButton* optsc = nullptr;
    QRadioButton* Optlc = nullptr;
    QRadioButton* optscy = nullptr;
    QRadioButton* Optsortbytime = nullptr;
    QRadioButton* optorderbydate = nullptr;
    QPushButton* cmdshowtimes = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QPushButton* Cmdjustpbs = nullptr;
    QPushButton* Cmdprint = nullptr;
    QPushButton* Cmdhelp = nullptr;
    QPushButton* CmdQuit = nullptr;

private:
    void lay_out_time_grid();
    void fill_time_list();
    void clearGrid();
    void appendLines(const std::vector<TimeListLine>& lines, bool bestView);
    QString courseCode() const;
    void selectionChanged();
    void gridClicked(int row);
    void showSplits(int row);
    void logSplits(int row);
    void setStatus(const QString& text);

    QButtonGroup* m_courses = nullptr;
    QLabel* m_status = nullptr;
};
