#pragma once

#include <QDate>
#include <optional>
#include <vector>

#include "common/ProgramState.h"
#include "screenkit/Screen.h"
#include "store/ControlRow.h"

class KitChart;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

// What every weekly and monthly graph screen shares (training distances,
// long-distance swims, bike and run): the swimmer list, the picked date, Show
// Data, the chart and the table beside it, the labels of what is shown, the
// status bar, Print, Help and Back. Each screen is its own form; it hands its
// controls over in the constructor and says what one Show Data draws.
//
// A change of swimmer or date only marks Show Data as due; the display changes
// at opening and on Show Data.
class PeriodGraphScreen : public Screen {
    Q_OBJECT
public:
    // As the screen opens: today's date, the opening hint, the swimmer list,
    // the settings, then one Show Data.
    bool load() override;

    // Show Data: the chart, the table and the labels for the listed swimmer and
    // the picked date.
    void showData();

protected:
    struct Controls {
        QComboBox* swimmer = nullptr;
        QDateEdit* date = nullptr;
        QPushButton* getData = nullptr;
        QPushButton* help = nullptr;
        QPushButton* print = nullptr;
        QPushButton* quit = nullptr;
        KitChart* chart = nullptr;
        QPlainTextEdit* table = nullptr;
        QLabel* name = nullptr;  // none on some screens
        QLabel* date_shown = nullptr;
        QLabel* week = nullptr;  // none on the monthly screens
        QStatusBar* status = nullptr;
    };

    // The controls of a period graph form: every such form names them alike;
    // the week label, the name label and the status bar's name vary.
    template <class Form>
    static Controls controls_of(Form& ui) {
        Controls c;
        c.swimmer = ui.CmbSwimmer;
        c.date = ui.DTPicker1;
        c.getData = ui.Cmdgetdata;
        c.help = ui.Cmdhelp;
        c.print = ui.Cmdprint;
        c.quit = ui.CmdQuit;
        c.chart = ui.MSChart1;
        c.table = ui.txtdata;
        c.date_shown = ui.lbldate;
        if constexpr (requires { ui.lblname; }) c.name = ui.lblname;
        if constexpr (requires { ui.Lblweek; }) c.week = ui.Lblweek;
        if constexpr (requires { ui.Statusbarshowweekly; }) {
            c.status = ui.Statusbarshowweekly;
        } else {
            c.status = ui.Statusbarshowdistances;
        }
        return c;
    }

    // What one Show Data draws.
    struct Shown {
        std::vector<ChartRow> bars;
        QString table;  // lines ending in CR LF
        QString status;
        QString message;  // told after drawing; empty for none
    };

    PeriodGraphScreen(AppContext& app, QWidget* parent);
    // Called by the screen's constructor once its form is set up. The message
    // of a Show Data comes before Show Data loses its colour when
    // `messageFirst`, else after.
    void wire(const Controls& controls, const QString& openingHint, bool messageFirst);

    // Runs as the screen opens, after sounds_off was read from the settings
    // row (nothing when there is none), before the first Show Data.
    virtual void applySettings(const std::optional<ControlRow>& control) { (void)control; }
    // Reads and works out what Show Data draws; the screen may fill its own
    // further controls (totals) here.
    virtual Shown fetch(const QString& swimmer, const QDate& picked) = 0;
    // The program-wide chart table the screen refills at each Show Data.
    virtual std::vector<ChartRow>& chartTable() = 0;

    // Marks Show Data as the next step.
    void markDue();
    const Controls& controls() const { return m_c; }

private:
    void setStatus(const QString& text);
    void print();
    void message(const QString& text);

    Controls m_c;
    QString m_openingHint;
    bool m_messageFirst = false;
    QLabel* m_statusPanel = nullptr;
};
