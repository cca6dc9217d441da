/*
 * Wires the long-distance log screen onto TriLogScreen. The constructor hands the base its
 * controls, list columns, distance rule and messages, then adds its own lengths box and pool list.
 * Typing lengths or picking a pool runs lengths_to_distance, which fills the distance boxes
 * through showDistance. load and clearOwnFields reset those two controls with m_clearing set, so
 * the signals their changes raise return early instead of converting again.
 */
#include "longdistance/frmtri.h"

#include "common/Dates.h"
#include "common/Distances.h"
#include "common/PoolLengths.h"
#include "common/SwimTime.h"
#include "longdistance/LongDistanceEntry.h"
#include "screenkit/KeyFilters.h"
#include "ui_frmtri.h"

namespace {

// The list of earlier swims: their stored figures, as the boxes show them but
// in the locale's decimal separator.
QList<ListColumn<TriSession>> listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("Log Date"), 1100, left,
         [](const TriSession& s) { return short_date(s.logdate); }},
        {QStringLiteral("Distance(m)"), 1100, left,
         [](const TriSession& s) { return shown_decimal_text(s.metres); }},
        {QStringLiteral("km's"), 900, left,
         [](const TriSession& s) { return shown_decimal_text(s.kilometres); }},
        {QStringLiteral("miles"), 900, left,
         [](const TriSession& s) { return shown_decimal_text(s.miles); }},
        {QStringLiteral("Time"), 1200, left, [](const TriSession& s) { return s.time_text; }},
        {QStringLiteral("Note"), 4200, left, [](const TriSession& s) { return s.note; }},
    };
}

}  // namespace

frmtri::frmtri(AppContext& app, QWidget* parent)
    : TriLogScreen(app, parent), m_ui(std::make_unique<Ui::frmtri>()) {
    m_ui->setupUi(this);
    setLeg(kSwimLeg);
    Setup setup;
    // The base gets the function rather than one rule, so it can ask for the bound of whichever
    // unit a box holds.
    setup.distance_rule = swim_distance_rule;
    setup.distance_required = true;
    setup.columns = listColumns();
    setup.saved = QStringLiteral("New Swim Data saved.");
    setup.saved_status = QStringLiteral("New Swim Data has been saved. ");
    setup.amended = QStringLiteral("Swim data has been amended and saved.");
    setup.save_error = QStringLiteral("Error saving swim data.");
    setup.deleted = QStringLiteral("Long Distance Swim entry has been deleted");
    setup.not_found = QStringLiteral("This swim was not found, so nothing was deleted.");
    setup.delete_error = QStringLiteral("Error deleting Swim data.");
    wire({m_ui->CmbSwimmer, m_ui->Cmdgetdata, m_ui->lblmode, m_ui->DTPicker, m_ui->txtdistswum,
          m_ui->Txtkliks, m_ui->txtmiles, m_ui->txthrs, m_ui->txtmins, m_ui->txtsecs, m_ui->Txtnote,
          m_ui->ListView1, m_ui->Cmdhelp, m_ui->CmdUpdate, m_ui->cmdclear, m_ui->Cmddelete,
          m_ui->CmdQuittri},
         std::move(setup));
    // Only digits are let into the lengths box, so it holds a whole count of lengths.
    install_key_filter(m_ui->txtLENGTHS, KeyFilter::Digit);

    // The arrows step the number in the lengths box, from the number it holds.
    m_ui->UpDown1->setBuddy(m_ui->txtLENGTHS);
    on(m_ui->txtLENGTHS, &QLineEdit::textChanged, [this] { lengths_to_distance(); });
    on(m_ui->cmbpoollength, &QComboBox::currentIndexChanged, [this] { lengths_to_distance(); });
    // A pick converts again also when it is the pool already chosen: a distance
    // typed since then is replaced by that of the lengths.
    on(m_ui->cmbpoollength, &QComboBox::activated, [this] { lengths_to_distance(); });
}

frmtri::~frmtri() = default;

bool frmtri::load() {
    TriLogScreen::load();
    // The guard stays set while the box and list are reset. The textChanged and
    // currentIndexChanged signals raised here then return early in lengths_to_distance and leave
    // the distance boxes alone.
    m_clearing = true;
    m_ui->txtLENGTHS->clear();
    m_ui->cmbpoollength->clear();
    m_ui->cmbpoollength->addItems(pool_length_entries());
    // No pool is chosen at first. Index -1 makes lengths_to_distance pass an empty pool name.
    m_ui->cmbpoollength->setCurrentIndex(-1);
    m_clearing = false;
    return true;
}

QString frmtri::noSessionsText() const {
    return QStringLiteral("No long distance data has been logged yet for this swimmer.");
}

void frmtri::clearOwnFields() {
    // This uses the same guard as load, so clearing these two controls does not convert again.
    m_clearing = true;
    m_ui->txtLENGTHS->clear();
    m_ui->cmbpoollength->setCurrentIndex(-1);
    m_clearing = false;
}

void frmtri::lengths_to_distance() {
    if (m_clearing) return;
    // With no pool picked, the name is empty whatever text the combo box still shows.
    const QString pool =
        m_ui->cmbpoollength->currentIndex() >= 0 ? m_ui->cmbpoollength->currentText() : QString();
    showDistance(distance_texts_from_lengths(pool, leading_number(m_ui->txtLENGTHS->text())));
}
