#include "bikerun/Frmbikerunanalysis.h"

#include "common/Dates.h"
#include "common/Distances.h"
#include "common/Formats.h"
#include "screenkit/GridColumns.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/TriAnalysis.h"
#include "ui_Frmbikerunanalysis.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

const QList<GridColumn> kColumns = {
    {QStringLiteral("Log Date"), 1100, kLeft}, {QStringLiteral("Route"), 3000, kLeft},
    {QStringLiteral("km's"), 900, kCentre},    {QStringLiteral("miles"), 900, kCentre},
    {QStringLiteral("Time"), 1200, kCentre},   {QStringLiteral("Speed"), 1800, kCentre},
    {QStringLiteral("Av HR"), 900, kCentre},   {QStringLiteral("Max HR"), 900, kCentre},
    {QStringLiteral("Note"), 4300, kLeft},
};

// A pulse as stored; empty when none was given.
QString stored_pulse(const std::optional<double>& pulse) {
    return pulse ? decimal_text(*pulse) : QString();
}

QList<RecordColumn<TriSession>> list_columns(DistanceUnit unit) {
    using Texts = std::function<QString(const TriSession&)>;
    const QList<Texts> texts = {
        [](const TriSession& s) { return short_date(s.logdate); },
        [](const TriSession& s) { return s.route; },
        [](const TriSession& s) { return format_two_decimals(s.kilometres); },
        [](const TriSession& s) { return format_two_decimals(s.miles); },
        [](const TriSession& s) { return s.time_text; },
        [unit](const TriSession& s) { return speed_text(s, unit); },
        [](const TriSession& s) { return stored_pulse(s.avhr); },
        [](const TriSession& s) { return stored_pulse(s.maxhr); },
        [](const TriSession& s) { return s.note; },
    };
    QList<RecordColumn<TriSession>> columns;
    for (int i = 0; i < kColumns.size(); ++i) {
        columns.append({kColumns[i].heading, kColumns[i].alignment, texts[i]});
    }
    return columns;
}

}  // namespace

Frmbikerunanalysis::Frmbikerunanalysis(AppContext& app, QWidget* parent)
    : BikeRunAnalysisScreen(app, parent), m_ui(std::make_unique<Ui::Frmbikerunanalysis>()) {
    m_ui->setupUi(this);
    bind(*m_ui);
}

Frmbikerunanalysis::~Frmbikerunanalysis() = default;

bool Frmbikerunanalysis::load() {
    openFilters();
    return true;
}

void Frmbikerunanalysis::set_list_columns() {
    model().setRecords<TriSession>({}, list_columns(unit()));
    apply_grid_columns(m_ui->ListView1, kColumns);
}

void Frmbikerunanalysis::listSessions(std::vector<TriSession> shown) {
    model().setRecords<TriSession>(std::move(shown), list_columns(unit()),
                                   [](const TriSession& s) { return QVariant(s.triid); });
    apply_grid_columns(m_ui->ListView1, kColumns);
}
