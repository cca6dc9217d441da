#pragma once

#include <vector>

#include "common/Distances.h"
#include "screenkit/Screen.h"
#include "store/TriData.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;
class RecordTableModel;
struct TriFilter;

// What the bike and run analysis list and its graph have in common: the
// swimmer, the leg and its route library, the date, distance and route
// filters, the session list with its totals and the Show Data button that is
// green while the list is due. The screens add their own columns and, for the
// graph, the chart.
class BikeRunAnalysisScreen : public Screen {
    Q_OBJECT
public:
    // Fills the swimmer box, takes the leg and the unit from the settings,
    // selects the leg's option (which switches to the leg) and sets up the
    // list's columns.
    void pop_swim_combo();
    // Fills the route box with the all-routes entry and the current leg's
    // routes; empty when the leg has none.
    void pop_route_combo();

protected:
    // The controls the two forms share; each form names them alike.
    struct Controls {
        QComboBox* CmbSwimmer = nullptr;
        QRadioButton* Optbike = nullptr;
        QRadioButton* Optrun = nullptr;
        QDateEdit* DTPickerfrom = nullptr;
        QDateEdit* DTPickerto = nullptr;
        QCheckBox* Chkalldates = nullptr;
        QPushButton* Cmdgetdata = nullptr;
        QComboBox* Cmbroute = nullptr;
        QGroupBox* Frame3 = nullptr;
        QLineEdit* txtfromdist = nullptr;
        QScrollBar* UpDownfrom = nullptr;
        QLineEdit* txttodist = nullptr;
        QScrollBar* UpDownto = nullptr;
        QCheckBox* chkalldistances = nullptr;
        QLabel* Label12 = nullptr;
        QLineEdit* txtswims = nullptr;
        QLabel* Label15 = nullptr;
        QLineEdit* txttotmiles = nullptr;
        QLineEdit* txttottime = nullptr;
        QTableView* ListView1 = nullptr;
        QPushButton* Cmdhelp = nullptr;
        QPushButton* CmdQuittri = nullptr;
    };

    explicit BikeRunAnalysisScreen(AppContext& app, QWidget* parent = nullptr);

    // Takes the shared controls from a form and connects them.
    template <typename Form>
    void bind(Form& form) {
        Controls c;
        c.CmbSwimmer = form.CmbSwimmer;
        c.Optbike = form.Optbike;
        c.Optrun = form.Optrun;
        c.DTPickerfrom = form.DTPickerfrom;
        c.DTPickerto = form.DTPickerto;
        c.Chkalldates = form.Chkalldates;
        c.Cmdgetdata = form.Cmdgetdata;
        c.Cmbroute = form.Cmbroute;
        c.Frame3 = form.Frame3;
        c.txtfromdist = form.txtfromdist;
        c.UpDownfrom = form.UpDownfrom;
        c.txttodist = form.txttodist;
        c.UpDownto = form.UpDownto;
        c.chkalldistances = form.chkalldistances;
        c.Label12 = form.Label12;
        c.txtswims = form.txtswims;
        c.Label15 = form.Label15;
        c.txttotmiles = form.txttotmiles;
        c.txttottime = form.txttottime;
        c.ListView1 = form.ListView1;
        c.Cmdhelp = form.Cmdhelp;
        c.CmdQuittri = form.CmdQuittri;
        setControls(c);
    }

    // The opening steps both screens share: an empty list, the default
    // filters, the swimmer box, the leg and the route box.
    void openFilters();

    const QString& leg() const { return m_leg; }
    DistanceUnit unit() const { return m_unit; }
    const Controls& controls() const { return m_c; }
    RecordTableModel& model() const { return *m_model; }
    void showStatus(const QString& text);

    // The filter as the controls stand.
    TriFilter currentFilter() const;

    // Puts the list's columns up (with no rows).
    virtual void set_list_columns() = 0;
    // Lists the sessions that passed the filters, newest first.
    virtual void listSessions(std::vector<TriSession> shown) = 0;
    // After a Show Data: `shown` the sessions listed, newest first; nothing
    // when the swimmer has no session of the leg at all.
    virtual void sessionsShown(const std::vector<TriSession>* shown) { (void)shown; }
    // More captions that follow the leg.
    virtual void legCaptionsSet() {}

    void Cmdgetdata_Click();

private:
    void setControls(const Controls& controls);
    void legSwitched(const QString& leg);
    void set_leg_captions();
    void CmbSwimmer_Click();
    void routeTyped();
    void filterChanged();
    void showTotals(const std::vector<TriSession>& shown);
    void clearTotals();

    Controls m_c;
    RecordTableModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    QString m_leg;
    DistanceUnit m_unit = DistanceUnit::Kilometres;
    QString m_unitLabel;
    bool m_routesInLibrary = false;
};
