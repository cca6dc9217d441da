#include "bikerun/BikeRunAnalysisScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>

#include "bikerun/BikeRunAnalysis.h"
#include "bikerun/BikeRunEntry.h"
#include "common/SwimTime.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/TriAnalysis.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"

namespace {

constexpr int kHelpContext = 690;
constexpr int kDaysBack = 28;

// Writes the arrows' number into their box and follows what is typed there:
// a number typed above the arrows' range is used as typed, and the arrows
// step on from the nearest end of their range.
void follow_box(QScrollBar* arrows, const QString& text) {
    const QSignalBlocker quiet(arrows);
    arrows->setValue(int(std::clamp<qint64>(leading_number(text), 0, arrows->maximum())));
}

}  // namespace

BikeRunAnalysisScreen::BikeRunAnalysisScreen(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_leg(kRunLeg) {
    setHelpContext(kHelpContext);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    m_model = new RecordTableModel(this);
}

void BikeRunAnalysisScreen::setControls(const Controls& controls) {
    m_c = controls;
    m_c.ListView1->setModel(m_model);
    m_c.ListView1->verticalHeader()->hide();
    m_status = add_status_bar(this, QStringLiteral("StatusBarmpd"));
    m_c.Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));

    for (QLineEdit* box : {m_c.txtfromdist, m_c.txttodist}) {
        install_key_filter(box, KeyFilter::Digit);
    }
    // Typing in a distance box or stepping it leaves Show Data as it is.
    for (auto [box, arrows] :
         {std::pair{m_c.txtfromdist, m_c.UpDownfrom}, std::pair{m_c.txttodist, m_c.UpDownto}}) {
        on(arrows, &QScrollBar::valueChanged,
           [box](int value) { box->setText(QString::number(value)); });
        on(box, &QLineEdit::textEdited,
           [arrows](const QString& text) { follow_box(arrows, text); });
    }

    on(m_c.CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(m_c.Optbike, &QRadioButton::toggled, [this](bool checked) {
        if (checked) legSwitched(kBikeLeg);
    });
    on(m_c.Optrun, &QRadioButton::toggled, [this](bool checked) {
        if (checked) legSwitched(kRunLeg);
    });
    on(m_c.Chkalldates, &QCheckBox::toggled, [this] { filterChanged(); });
    on(m_c.chkalldistances, &QCheckBox::toggled, [this] { filterChanged(); });
    on(m_c.DTPickerfrom, &QDateEdit::dateChanged, [this] { filterChanged(); });
    on(m_c.DTPickerto, &QDateEdit::dateChanged, [this] { filterChanged(); });
    // Route names match in their own case, so completing a typed name must
    // keep the case typed.
    m_c.Cmbroute->completer()->setCaseSensitivity(Qt::CaseSensitive);
    on(m_c.Cmbroute->lineEdit(), &QLineEdit::textEdited, [this] { routeTyped(); });
    on(m_c.Cmbroute, &QComboBox::activated, [this] { filterChanged(); });
    on(m_c.Cmdgetdata, &QPushButton::clicked, [this] { Cmdgetdata_Click(); });
    on(m_c.Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.CmdQuittri, &QPushButton::clicked, [this] { reject(); });
}

void BikeRunAnalysisScreen::openFilters() {
    m_model->clear();
    showStatus(QStringLiteral("Select a swimmer for whom to view data."));
    const QDate today = services().clock->today();
    m_c.DTPickerfrom->setDate(today.addDays(-kDaysBack));
    m_c.DTPickerto->setDate(today);
    m_c.chkalldistances->setChecked(true);
    m_c.Chkalldates->setChecked(true);
    pop_swim_combo();
    pop_route_combo();
    set_next_step(m_c.Cmdgetdata, true);
}

void BikeRunAnalysisScreen::pop_swim_combo() {
    ::pop_swim_combo(app(), m_c.CmbSwimmer);
    m_c.CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    const std::optional<ControlRow> control = read_control(db());
    // Without a settings row the screen opens on Run, in kilometres.
    m_leg = leg_from_settings(control, kRunLeg);
    m_unit = analysis_unit(m_leg, control);
    m_unitLabel = unit_label(m_unit);
    QRadioButton* option = m_leg == kBikeLeg ? m_c.Optbike : m_c.Optrun;
    if (option->isChecked()) {
        legSwitched(m_leg);
    } else {
        option->setChecked(true);
    }
    set_list_columns();
}

void BikeRunAnalysisScreen::pop_route_combo() {
    QComboBox* routes = m_c.Cmbroute;
    const QStringList entries = route_box_entries(m_leg, route_names(db(), m_leg));
    m_routesInLibrary = !entries.isEmpty();
    routes->clear();
    routes->clearEditText();
    // A leg without routes in its library shows every route; the box says so
    // and waits until the library has some.
    routes->lineEdit()->setPlaceholderText(all_routes_entry(m_leg));
    routes->setEnabled(m_routesInLibrary);
    if (!m_routesInLibrary) return;
    routes->addItems(entries);
    routes->setCurrentIndex(int(entries.indexOf(all_routes_entry(m_leg))));
    // Putting the all-routes entry in ticks "all distances", as typing does.
    m_c.chkalldistances->setChecked(true);
}

void BikeRunAnalysisScreen::legSwitched(const QString& leg) {
    m_leg = leg;
    pop_route_combo();
    set_leg_captions();
    set_next_step(m_c.Cmdgetdata, true);
}

void BikeRunAnalysisScreen::set_leg_captions() {
    const LegCaptions captions = leg_captions(m_leg, m_unitLabel);
    m_c.chkalldistances->setText(captions.all_distances);
    m_c.Label12->setText(captions.count_label);
    m_c.Frame3->setTitle(captions.distance_frame);
    m_c.Label15->setText(captions.total_label);
    for (auto [arrows, maximum] :
         {std::pair{m_c.UpDownfrom, captions.from_max}, std::pair{m_c.UpDownto, captions.to_max}}) {
        // New settings never write into the boxes.
        const QSignalBlocker quiet(arrows);
        arrows->setRange(0, maximum);
        arrows->setSingleStep(captions.step);
        arrows->setPageStep(captions.step);
    }
    follow_box(m_c.UpDownfrom, m_c.txtfromdist->text());
    follow_box(m_c.UpDownto, m_c.txttodist->text());
    legCaptionsSet();
}

void BikeRunAnalysisScreen::CmbSwimmer_Click() {
    set_next_step(m_c.Cmdgetdata, true);
    showStatus(QStringLiteral("Select a swimmer."));
}

void BikeRunAnalysisScreen::routeTyped() {
    m_c.chkalldistances->setChecked(true);
    filterChanged();
}

void BikeRunAnalysisScreen::filterChanged() {
    set_next_step(m_c.Cmdgetdata, true);
}

TriFilter BikeRunAnalysisScreen::currentFilter() const {
    TriFilter filter;
    filter.all_dates = m_c.Chkalldates->isChecked();
    filter.from_date = m_c.DTPickerfrom->date();
    filter.to_date = m_c.DTPickerto->date();
    filter.all_distances = m_c.chkalldistances->isChecked();
    // An empty box counts as 0.
    filter.from_distance = double(leading_number(m_c.txtfromdist->text()));
    filter.to_distance = double(leading_number(m_c.txttodist->text()));
    filter.route = route_filter(m_c.Cmbroute->currentText(), m_leg, m_routesInLibrary);
    return filter;
}

void BikeRunAnalysisScreen::Cmdgetdata_Click() {
    m_model->clear();
    const QVector<TriSession> sessions =
        list_tri_sessions(db(), m_c.CmbSwimmer->currentText(), m_leg);
    if (sessions.isEmpty()) {
        services().messages->ok(no_sessions_message(m_leg));
        m_c.ListView1->setEnabled(false);
        // Nothing was found: no figure of an earlier search stays up.
        clearTotals();
        sessionsShown(nullptr);
        set_next_step(m_c.Cmdgetdata, false);
        return;
    }
    std::vector<TriSession> shown = filter_sessions(sessions, currentFilter(), m_unit);
    listSessions(shown);
    m_c.ListView1->setEnabled(true);
    grow_columns_to_fit(m_c.ListView1);
    showTotals(shown);
    sessionsShown(&shown);
    set_next_step(m_c.Cmdgetdata, false);
}

void BikeRunAnalysisScreen::showTotals(const std::vector<TriSession>& shown) {
    const TriTotals totals = add_up(shown);
    m_c.txtswims->setText(QString::number(totals.count));
    m_c.txttottime->setText(total_time_text(totals.seconds));
    m_c.txttotmiles->setText(total_distance_text(totals.distance(m_unit)));
}

void BikeRunAnalysisScreen::clearTotals() {
    m_c.txtswims->clear();
    m_c.txttottime->clear();
    m_c.txttotmiles->clear();
}

void BikeRunAnalysisScreen::showStatus(const QString& text) {
    m_status->setText(text);
}
