#include "bikerun/BikeRunAnalysisScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "bikerun/BikeRunAnalysis.h"
#include "bikerun/BikeRunEntry.h"
#include "store/ControlRow.h"

BikeRunAnalysisScreen::BikeRunAnalysisScreen(AppContext& app, QWidget* parent)
    : TriAnalysisScreen(app, parent) {}

void BikeRunAnalysisScreen::wireLeg(const Controls& controls, const LegControls& leg) {
    m_controls = controls;
    m_leg = leg;
    wire(controls, {QStringLiteral("Select a swimmer for whom to view data."), true, true});

    on(m_leg.bike, &QRadioButton::toggled, [this](bool checked) {
        if (checked) legSwitched(kBikeLeg);
    });
    on(m_leg.run, &QRadioButton::toggled, [this](bool checked) {
        if (checked) legSwitched(kRunLeg);
    });

    QComboBox* routes = m_controls.route;
    // Route names match in their own case, so completing a typed name keeps
    // the case typed.
    routes->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // Typing a route ticks "all distances" again; a route picked from the
    // list leaves it as it is. Either is a new filter.
    on(routes->lineEdit(), &QLineEdit::textEdited, [this] {
        m_controls.allDistances->setChecked(true);
        setDue();
    });
    on(routes, &QComboBox::activated, [this] { setDue(); });
}

bool BikeRunAnalysisScreen::load() {
    TriAnalysisScreen::load();
    // Without a settings row the screen opens on Run.
    const QString leg = leg_from_settings(read_control(db()), kRunLeg);
    QRadioButton* option = leg == kBikeLeg ? m_leg.bike : m_leg.run;
    if (option->isChecked()) {
        legSwitched(leg);
    } else {
        option->setChecked(true);
    }
    pop_route_combo();
    setDue();
    return true;
}

void BikeRunAnalysisScreen::legSwitched(const QString& leg) {
    setLeg(leg);
    pop_route_combo();
    set_leg_captions();
    setDue();
}

void BikeRunAnalysisScreen::pop_route_combo() {
    QComboBox* routes = m_controls.route;
    const QStringList entries = route_box_entries(leg(), route_names(db(), leg()));
    routes->clear();
    routes->clearEditText();
    // A leg without routes in its library shows every route; the box says so
    // and waits until the library has some.
    routes->lineEdit()->setPlaceholderText(all_routes_entry(leg()));
    routes->setEnabled(!entries.isEmpty());
    if (entries.isEmpty()) return;
    routes->addItems(entries);
    routes->setCurrentIndex(int(entries.indexOf(all_routes_entry(leg()))));
    // Putting the all-routes entry in ticks "all distances", as typing does.
    m_controls.allDistances->setChecked(true);
}

void BikeRunAnalysisScreen::set_leg_captions() {
    const LegCaptions captions = leg_captions(leg(), unit_label(unit()));
    m_controls.allDistances->setText(captions.all_distances);
    m_leg.countLabel->setText(captions.count_label);
    m_leg.distanceFrame->setTitle(captions.distance_frame);
    m_leg.totalLabel->setText(captions.total_label);
    if (m_leg.timeOption) m_leg.timeOption->setText(captions.time_option);
    m_controls.fromArrows->setStep(captions.step);
    m_controls.fromArrows->setMaximum(captions.from_max);
    m_controls.toArrows->setStep(captions.step);
    m_controls.toArrows->setMaximum(captions.to_max);
}
