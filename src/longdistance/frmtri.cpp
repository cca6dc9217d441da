#include "longdistance/frmtri.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "common/PoolLengths.h"
#include "common/SwimTime.h"
#include "common/TriEntry.h"
#include "longdistance/LongDistanceEntry.h"
#include "longdistance/LongDistanceList.h"
#include "screenkit/ButtonRow.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveChecks.h"
#include "screenkit/Widgets.h"
#include "store/TriData.h"
#include "ui_frmtri.h"

namespace {

constexpr int kHelpContext = 690;
constexpr int kLengthsMax = 999;

const QString kNoSwims =
    QStringLiteral("No long distance data has been logged yet for this swimmer.");
const QString kRowError = QStringLiteral("Error selecting row - please try again.");

}  // namespace

frmtri::frmtri(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmtri>()) {
    m_ui->setupUi(this);
    Cmdhelp = m_ui->ButtonRow1->button(QStringLiteral("Cmdhelp"));
    CmdUpdate = m_ui->ButtonRow1->button(QStringLiteral("CmdUpdate"));
    cmdclear = m_ui->ButtonRow1->button(QStringLiteral("cmdclear"));
    Cmddelete = m_ui->ButtonRow1->button(QStringLiteral("Cmddelete"));
    CmdQuittri = m_ui->ButtonRow1->button(QStringLiteral("CmdQuittri"));
    Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    setHelpContext(kHelpContext);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    m_model = new LongDistanceListModel(this);
    m_ui->ListView1->setModel(m_model);
    m_status = add_status_bar(this, QStringLiteral("StatusBarmpd"));

    for (QLineEdit* box :
         {m_ui->txtdistswum, m_ui->txtLENGTHS, m_ui->txthrs, m_ui->txtmins, m_ui->txtsecs}) {
        install_key_filter(box, KeyFilter::Digit);
    }
    install_key_filter(m_ui->Txtkliks, KeyFilter::Decimal);
    install_key_filter(m_ui->txtmiles, KeyFilter::Decimal);
    install_key_filter(m_ui->Txtnote, KeyFilter::Comma);

    limit_typing_in(this);
    m_checks = new LeaveChecks(this, [this](QLineEdit* box) { return checkBox(box); });
    for (QLineEdit* box : {m_ui->txtdistswum, m_ui->Txtkliks, m_ui->txtmiles, m_ui->txthrs,
                           m_ui->txtmins, m_ui->txtsecs}) {
        m_checks->watch(box);
    }
    for (QLineEdit* box : {m_ui->txtdistswum, m_ui->Txtkliks, m_ui->txtmiles}) {
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_pendingFill = box; });
    }

    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { CmbSwimmer_Click(); });
    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(m_ui->Cmdgetdata)) return;
        Cmdgetdata_Click();
    });
    on(m_ui->txtLENGTHS, &QLineEdit::textChanged, [this] { lengths_to_distance(); });
    // The arrows step the number in the lengths box, from the number it holds.
    on(m_ui->UpDown1, &QScrollBar::valueChanged,
       [this](int value) { m_ui->txtLENGTHS->setText(QString::number(value)); });
    on(m_ui->txtLENGTHS, &QLineEdit::textEdited, [this](const QString& text) {
        const QSignalBlocker quiet(m_ui->UpDown1);
        m_ui->UpDown1->setValue(int(std::clamp<qint64>(leading_number(text), 0, kLengthsMax)));
    });
    on(m_ui->cmbpoollength, &QComboBox::currentIndexChanged, [this] { lengths_to_distance(); });
    // A double-click on a row, or Return on the current row, loads it.
    on(m_ui->ListView1, &QAbstractItemView::doubleClicked, [this] { ListView1_DblClick(); });
    on(m_ui->ListView1, &QAbstractItemView::activated, [this] { ListView1_DblClick(); });
    on(CmdUpdate, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(CmdUpdate)) return;
        CmdUpdate_Click();
    });
    on(Cmddelete, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(Cmddelete)) return;
        Cmddelete_Click();
    });
    on(cmdclear, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(cmdclear)) return;
        cmdclear_Click();
    });
    on(Cmdhelp, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(Cmdhelp)) return;
        showHelp();
    });
    on(CmdQuittri, &QPushButton::clicked, [this] {
        if (m_checks->clickEnded(CmdQuittri)) return;
        reject();
    });
}

frmtri::~frmtri() = default;

bool frmtri::load() {
    m_model->setSessions({});
    showStatus(QStringLiteral("Select a swimmer for whom to maintain data."));
    cmdclear_Click();
    pop_swim_combo();
    set_next_step(m_ui->Cmdgetdata, true);
    m_clearing = true;
    m_ui->txtLENGTHS->clear();
    m_ui->cmbpoollength->clear();
    m_ui->cmbpoollength->addItems(pool_length_entries());
    m_ui->cmbpoollength->setCurrentIndex(-1);
    m_clearing = false;
    return true;
}

void frmtri::pop_swim_combo() {
    ::pop_swim_combo(app(), m_ui->CmbSwimmer);
    m_ui->CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    set_list_columns();
}

void frmtri::set_list_columns() {
    m_model->setSessions({});
    apply_grid_columns(m_ui->ListView1, LongDistanceListModel::columns());
    m_ui->ListView1->verticalHeader()->hide();
}

void frmtri::lengths_to_distance() {
    if (m_clearing) return;
    const QString pool =
        m_ui->cmbpoollength->currentIndex() >= 0 ? m_ui->cmbpoollength->currentText() : QString();
    const DistanceTexts texts =
        distance_texts_from_lengths(pool, leading_number(m_ui->txtLENGTHS->text()));
    m_ui->txtdistswum->setText(texts.metres);
    m_ui->Txtkliks->setText(texts.kilometres);
    m_ui->txtmiles->setText(texts.miles);
    m_pendingFill = nullptr;
}

void frmtri::CmbSwimmer_Click() {
    cmdclear_Click();
    set_next_step(m_ui->Cmdgetdata, true);
    showStatus(QStringLiteral("Select a swimmer."));
}

void frmtri::Cmdgetdata_Click() {
    m_model->setSessions({});
    m_ui->ListView1->setEnabled(false);
    set_next_step(m_ui->Cmdgetdata, false);
    // Only the user's own swimmers' swims are listed.
    if (!swimmerIsListed()) {
        services().messages->ok(kSelectSwimmer);
        m_ui->CmbSwimmer->setFocus();
        return;
    }
    const QVector<TriSession> swims =
        list_tri_sessions(db(), m_ui->CmbSwimmer->currentText(), kSwimLeg);
    if (swims.isEmpty()) {
        services().messages->ok(kNoSwims);
        return;
    }
    m_model->setSessions(swims);
    m_ui->ListView1->setEnabled(true);
    grow_columns_to_fit(m_ui->ListView1);
}

void frmtri::ListView1_DblClick() {
    const QModelIndex current = m_ui->ListView1->currentIndex();
    const TriSession* swim = current.isValid() ? m_model->session(current.row()) : nullptr;
    if (!swim) {
        services().messages->ok(kRowError);
        setCreateMode();
        Cmdgetdata_Click();
        return;
    }
    const TriSession picked = *swim;
    m_ui->DTPicker->setDate(picked.logdate);
    m_ui->txtdistswum->setText(decimal_text(picked.metres));
    m_ui->Txtkliks->setText(decimal_text(picked.kilometres));
    m_ui->txtmiles->setText(decimal_text(picked.miles));
    const DurationEntry time = duration_from_seconds(picked.seconds);
    m_ui->txthrs->setText(time.hours);
    m_ui->txtmins->setText(time.minutes);
    m_ui->txtsecs->setText(time.seconds);
    m_ui->Txtnote->setText(picked.note);
    m_pendingFill = nullptr;
    edit_key = picked.triid;
    setEditMode();
}

void frmtri::CmdUpdate_Click() {
    if (!checkAllBoxes()) return;

    QStringList listed;
    for (int i = 0; i < m_ui->CmbSwimmer->count(); ++i) listed << m_ui->CmbSwimmer->itemText(i);
    const DurationEntry time =
        tidy_duration_boxes(m_ui->txthrs->text(), m_ui->txtmins->text(), m_ui->txtsecs->text());
    EntryToCheck entry;
    entry.swimmer = m_ui->CmbSwimmer->currentText();
    entry.listed = listed;
    entry.date = m_ui->DTPicker->date();
    entry.today = services().clock->today();
    entry.distance_required = true;
    entry.metres = leading_decimal(m_ui->txtdistswum->text());
    entry.total_seconds = time.total_seconds;
    if (const auto problem = check_tri_entry(entry)) {
        services().messages->ok(problem->message);
        switch (problem->focus) {
            case EntryFocus::Swimmer:
                m_ui->CmbSwimmer->setFocus();
                break;
            case EntryFocus::Date:
                m_ui->DTPicker->setFocus();
                break;
            case EntryFocus::Distance:
                m_ui->txtdistswum->setFocus();
                break;
            case EntryFocus::Minutes:
                m_ui->txtmins->setFocus();
                break;
        }
        return;
    }

    m_ui->txthrs->setText(time.hours);
    m_ui->txtmins->setText(time.minutes);
    m_ui->txtsecs->setText(time.seconds);

    TriSession swim;
    swim.fullname = entry.swimmer;
    swim.logdate = entry.date;
    swim.metres = entry.metres;
    swim.kilometres = leading_decimal(m_ui->Txtkliks->text());
    swim.miles = leading_decimal(m_ui->txtmiles->text());
    swim.seconds = time.total_seconds;
    swim.time_text = time.text;
    swim.note = m_ui->Txtnote->text();
    swim.leg = kSwimLeg;

    const bool amending = edit_mode == 1;
    qint64 key = 0;
    try {
        key = save_tri_session(db(), amending ? edit_key : 0, swim);
    } catch (const DbError&) {
        // Nothing was stored: the entry stays as it is, in the mode it was in,
        // so that Save can be tried again without storing the swim twice.
        services().messages->ok(QStringLiteral("Error saving swim data."));
        return;
    }
    if (key == 0) {
        // The swim being amended no longer exists.
        services().messages->ok(QStringLiteral("Error saving swim data."));
        setCreateMode();
        return;
    }
    if (amending) {
        services().messages->ok(QStringLiteral("Swim data has been amended and saved."));
        showStatus(QStringLiteral("The amended data has been saved."));
        edit_mode = 0;
    } else {
        services().messages->ok(QStringLiteral("New Swim Data saved."));
        showStatus(QStringLiteral("New Swim Data has been saved. "));
    }
    cmdclear_Click();
    Cmdgetdata_Click();
}

bool frmtri::swimmerIsListed() const {
    QStringList listed;
    for (int i = 0; i < m_ui->CmbSwimmer->count(); ++i) listed << m_ui->CmbSwimmer->itemText(i);
    return is_listed_swimmer(m_ui->CmbSwimmer->currentText(), listed);
}

void frmtri::Cmddelete_Click() {
    if (edit_mode != 1) return;
    if (!swimmerIsListed()) {
        services().messages->ok(kSelectSwimmer);
        m_ui->CmbSwimmer->setFocus();
        return;
    }
    MessageService& messages = *services().messages;
    if (!messages.yesNoDefaultNo(QStringLiteral("Are you sure you want to delete this entry ?"),
                                 QStringLiteral("Confirm deletion."))) {
        messages.ok(QStringLiteral("Deletion cancelled."));
        return;
    }
    int deleted = 0;
    try {
        deleted = delete_tri_session(db(), edit_key);
    } catch (const DbError&) {
        messages.ok(QStringLiteral("Error deleting Swim data."));
        setCreateMode();
        return;
    }
    messages.ok(deleted > 0 ? QStringLiteral("Long Distance Swim entry has been deleted")
                            : QStringLiteral("This swim was not found, so nothing was deleted."));
    cmdclear_Click();
    Cmdgetdata_Click();
}

void frmtri::cmdclear_Click() {
    m_clearing = true;
    edit_mode = 0;
    m_model->setSessions({});
    m_ui->ListView1->setEnabled(false);
    for (QLineEdit* box : {m_ui->txtdistswum, m_ui->txthrs, m_ui->txtmins, m_ui->txtsecs,
                           m_ui->Txtkliks, m_ui->txtmiles, m_ui->txtLENGTHS, m_ui->Txtnote}) {
        box->clear();
    }
    m_ui->cmbpoollength->setCurrentIndex(-1);
    {
        const QSignalBlocker quiet(m_ui->UpDown1);
        m_ui->UpDown1->setValue(0);
    }
    m_ui->DTPicker->setDate(services().clock->today());
    setCreateMode();
    set_next_step(m_ui->Cmdgetdata, true);
    m_pendingFill = nullptr;
    m_clearing = false;
}

void frmtri::setCreateMode() {
    edit_mode = 0;
    m_ui->lblmode->setText(QStringLiteral("Create mode"));
    Cmddelete->setEnabled(false);
    Cmddelete->setVisible(false);
}

void frmtri::setEditMode() {
    edit_mode = 1;
    m_ui->lblmode->setText(QStringLiteral("Edit mode"));
    Cmddelete->setVisible(true);
    Cmddelete->setEnabled(true);
}

void frmtri::showStatus(const QString& text) {
    m_status->setText(text);
}

const BoxRule* frmtri::ruleOf(QLineEdit* box) const {
    if (box == m_ui->txtdistswum) return &swim_distance_rule(DistanceUnit::Metres);
    if (box == m_ui->Txtkliks) return &swim_distance_rule(DistanceUnit::Kilometres);
    if (box == m_ui->txtmiles) return &swim_distance_rule(DistanceUnit::Miles);
    if (box == m_ui->txthrs) return &hours_rule();
    if (box == m_ui->txtmins) return &minutes_rule();
    if (box == m_ui->txtsecs) return &seconds_rule();
    return nullptr;
}

bool frmtri::checkBox(QLineEdit* box) {
    const BoxRule* rule = ruleOf(box);
    if (!rule) return true;
    const QString message = box_rule_message(*rule, box->text());
    if (!message.isEmpty()) {
        services().messages->ok(message);
        box->clear();
        box->setFocus();
        if (box == m_pendingFill) m_pendingFill = nullptr;
        return false;
    }
    // Only a distance the user typed fills the others: filling again from a
    // converted figure would shift the typed one (2.5 km would come back as
    // 2.49999999999999).
    if (box == m_pendingFill && !box->text().trimmed().isEmpty()) crossFill(box);
    return true;
}

void frmtri::crossFill(QLineEdit* box) {
    DistanceUnit unit;
    if (box == m_ui->txtdistswum) {
        unit = DistanceUnit::Metres;
    } else if (box == m_ui->Txtkliks) {
        unit = DistanceUnit::Kilometres;
    } else if (box == m_ui->txtmiles) {
        unit = DistanceUnit::Miles;
    } else {
        return;
    }
    const DistanceTexts texts = cross_fill_texts(unit, box->text());
    m_ui->txtdistswum->setText(texts.metres);
    m_ui->Txtkliks->setText(texts.kilometres);
    m_ui->txtmiles->setText(texts.miles);
    m_pendingFill = nullptr;
}

bool frmtri::checkAllBoxes() {
    for (QLineEdit* box : {m_ui->txtdistswum, m_ui->Txtkliks, m_ui->txtmiles, m_ui->txthrs,
                           m_ui->txtmins, m_ui->txtsecs}) {
        const QString message = box_rule_message(*ruleOf(box), box->text());
        if (!message.isEmpty()) {
            checkBox(box);
            return false;
        }
    }
    if (m_pendingFill) crossFill(m_pendingFill);
    return true;
}
