#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "screenkit/RecordTableModel.h"
#include "screenkit/Screen.h"
#include "screenkit/UpDownArrows.h"
#include "trisessions/TriAnalysis.h"

class KitChart;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;

// The columns of the swim lists: date, the three distances, time, time per x
// metres, distance per y minutes and note (`noteWidth` twips).
QList<ListColumn<TriSession>> swim_list_columns(qint64 x, qint64 y, int noteWidth);
// The columns of the bike and run lists: date, route, km's, miles, time, speed
// in the unit, the pulses and the note. The list screen shows Av HR and Max HR
// as stored; the graph screen (`graph`) only Av HR, made whole. A pulse not
// given shows empty.
QList<ListColumn<TriSession>> bike_run_list_columns(DistanceUnit unit, bool graph);

// What the analysis screens of swims and of bike and run sessions share, list
// and graph alike: the swimmer list, the date and distance filters (and the
// route box of bike and run), Show Data with its green "due" face, the list
// and its totals, and on the graph screens the chart with Bars or Line, Zoom
// and Enlarge. Each screen is its own form; it hands its controls over in its
// constructor (wire()) and says which leg it shows.
//
// Show Data reads the swimmer's rows of the leg; with none at all it says so
// (no_sessions_message), greys the list and clears the totals and the chart.
// Otherwise it lists the rows that pass the filters with their totals and,
// when some passed, draws the chart of them; when none passed the chart is
// cleared and shows "no data". The value axis takes the quantity's title only
// as the chart is drawn. Bars, Line and Zoom redraw the last drawn rows and do
// nothing while none are shown.
class TriAnalysisScreen : public Screen {
    Q_OBJECT
public:
    bool load() override;

    // Fills the swimmer list (the user's own swimmers) and sets up the list's
    // columns.
    void pop_swim_combo();
    // Show Data.
    void showData();

    // The controls a screen hands over; those it does not have stay null.
    struct Controls {
        QComboBox* swimmer = nullptr;
        QDateEdit* fromDate = nullptr;
        QDateEdit* toDate = nullptr;
        QCheckBox* allDates = nullptr;
        QLineEdit* fromDistance = nullptr;
        QLineEdit* toDistance = nullptr;
        UpDownArrows* fromArrows = nullptr;
        UpDownArrows* toArrows = nullptr;
        QCheckBox* allDistances = nullptr;
        QComboBox* route = nullptr;  // bike and run only
        // Swims: time per x metres and distance per y minutes.
        QLineEdit* perMetres = nullptr;
        UpDownArrows* perMetresArrows = nullptr;
        QLineEdit* perMinutes = nullptr;
        UpDownArrows* perMinutesArrows = nullptr;

        QPushButton* getData = nullptr;
        QPushButton* help = nullptr;
        QPushButton* quit = nullptr;
        QTableView* list = nullptr;
        QStatusBar* status = nullptr;
        QLabel* logo = nullptr;  // the picture at the top right, if any

        // Totals: the count, the time, and for swims the metres and the miles,
        // for bike and run the distance in the unit (in `miles`).
        QLineEdit* count = nullptr;
        QLineEdit* metres = nullptr;
        QLineEdit* miles = nullptr;
        QLineEdit* time = nullptr;

        // Graph screens only.
        KitChart* chart = nullptr;
        QRadioButton* bars = nullptr;
        QRadioButton* line = nullptr;
        QCheckBox* zoom = nullptr;
        QPushButton* enlarge = nullptr;
        // The options of what to show, in the order of `quantities`.
        QList<QRadioButton*> quantityOptions;
        QList<TriQuantity> quantities;
    };

    struct Texts {
        QString openingHint;
        bool allDatesAtOpening = false;
        bool allDistancesAtOpening = true;
    };

protected:
    TriAnalysisScreen(AppContext& app, QWidget* parent);
    // Called by the screen's constructor once its form is set up.
    void wire(const Controls& controls, const Texts& texts);

    // The leg shown (kSwimLeg, kBikeLeg or kRunLeg); bike and run screens set
    // it (in their constructor after wire(), or in their load() after this
    // class's) and switch it. The unit follows the leg and the settings read
    // at opening; the list's columns follow the leg.
    QString leg() const { return m_leg; }
    void setLeg(const QString& leg);
    DistanceUnit unit() const { return m_unit; }

    // The columns of the list as they stand now (the pace figures use the
    // boxes' numbers at the time of Show Data). By default the leg's columns.
    virtual QList<ListColumn<TriSession>> listColumns() const;
    // The filter of the controls as they stand.
    TriFilter filter() const;
    // What the chart shows, from the options as they stand.
    TriChartOptions chartOptions() const;

    // Paints Show Data as due.
    void setDue();
    void setStatus(const QString& text);
    void drawChart();

private:
    void setListColumns();
    void showTotals(const TriTotals& totals);
    void clearChart();
    void toggleEnlarged();

    Controls m_c;
    Texts m_texts;
    QString m_leg;
    DistanceUnit m_unit = DistanceUnit::Metres;
    DistanceUnit m_routeUnit = DistanceUnit::Kilometres;  // of bike and run
    RecordTableModel* m_model = nullptr;
    QLabel* m_statusPanel = nullptr;

    int m_shownCount = 0;
    TriChart m_chartTable;
    QString m_axisTitle;
};
