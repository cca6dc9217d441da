/*
 * Fills in the personal-data form on EntryLogScreen: the base class runs the swimmer list, the
 * entry list, the modes, Save and Delete, and this screen supplies the weight, height and pulse
 * boxes through its hooks. Each box is checked by checkBox with its rule when the focus leaves it
 * and again through recheckBoxes at Save; checkEntry then refuses an entry with no measure at all.
 * storeEntry builds the entry from the boxes and adds it or amends the entry of the key. The
 * screen also keeps a reminder date for logging personal data, shown from the control row and
 * saved by its own button.
 */
#include "swimmerlog/Frmmaintainpersonaldata.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "common/Dates.h"
#include "common/Formats.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/LeaveCheck.h"
#include "screenkit/RecordTableModel.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "store/PersonalData.h"
#include "swimmerlog/PersonalDataLog.h"
#include "ui_Frmmaintainpersonaldata.h"

namespace {

constexpr int kHelpContext = 650;

const QString kReminderNotSaved = QStringLiteral("Error saving Reminder Date.");

const QList<ListColumn<PersonalDataEntry>>& listColumns() {
    // The columns are built once and shared by the model and the column widths; each measure is
    // shown through plain_number.
    static const QList<ListColumn<PersonalDataEntry>> columns = {
        {QStringLiteral("Log Date"), 1200, Qt::AlignLeft | Qt::AlignVCenter,
         [](const PersonalDataEntry& e) { return short_date(e.logdate); }},
        {QStringLiteral("Height"), 1400, Qt::AlignLeft | Qt::AlignVCenter,
         [](const PersonalDataEntry& e) { return plain_number(e.height); }},
        {QStringLiteral("Weight"), 1500, Qt::AlignLeft | Qt::AlignVCenter,
         [](const PersonalDataEntry& e) { return plain_number(e.weight); }},
        {QStringLiteral("Pulse"), 1400, Qt::AlignLeft | Qt::AlignVCenter,
         [](const PersonalDataEntry& e) { return plain_number(e.pulse); }},
    };
    return columns;
}

}  // namespace

Frmmaintainpersonaldata::Frmmaintainpersonaldata(AppContext& app, QWidget* parent)
    : EntryLogScreen(app, parent), m_ui(std::make_unique<Ui::Frmmaintainpersonaldata>()) {
    m_ui->setupUi(this);
    setHelpContext(kHelpContext);
    // Weight and height take decimal keys, pulse only digits.
    install_key_filter(m_ui->Txtweight, KeyFilter::Decimal);
    install_key_filter(m_ui->txtheight, KeyFilter::Decimal);
    install_key_filter(m_ui->Txtpulse, KeyFilter::Digit);
    limit_typing_in(this);
    // The same rules run again in recheckBoxes at Save.
    check_when_leaving(m_ui->Txtweight,
                       [this] { return checkBox(m_ui->Txtweight, weight_rule()); });
    check_when_leaving(m_ui->txtheight,
                       [this] { return checkBox(m_ui->txtheight, height_rule()); });
    check_when_leaving(m_ui->Txtpulse,
                       [this] { return checkBox(m_ui->Txtpulse, resting_pulse_rule()); });

    Texts texts;
    texts.openingHint = QStringLiteral("Select a swimmer for whom to maintain personal data.");
    texts.noEntries = QStringLiteral("No personal data has been logged yet for this swimmer.");
    texts.futureDate = QStringLiteral("The date for the data cannot be in the future.");
    texts.saved = QStringLiteral("New Personal Data saved.");
    texts.savedStatus = QStringLiteral("New Personal Data has been saved. ");
    texts.amended = QStringLiteral("Personal data has been amended and saved.");
    texts.saveError = QStringLiteral("Error saving personal data.");
    texts.deleted = QStringLiteral("Personal Data entry has been deleted");
    texts.deleteError = QStringLiteral("Error deleting personal data.");
    // wire comes after setupUi, since the controls exist only from then on; they are listed in the
    // order of the Controls fields.
    wire({m_ui->CmbSwimmer, m_ui->Cmdgetdata, m_ui->ListView1, m_ui->lblmode, m_ui->DTPicker,
          m_ui->CmdUpdate, m_ui->cmdclear, m_ui->Cmddelete, m_ui->Cmdhelp, m_ui->CmdQuitmpd},
         texts);
    set_column_widths(m_ui->ListView1, listColumns());
    on(m_ui->Cmdsavedate, &QPushButton::clicked, [this] { Cmdsavedate_Click(); });
}

Frmmaintainpersonaldata::~Frmmaintainpersonaldata() = default;

// After the base fills the swimmer list, the reminder is shown: with no control row the label is
// emptied and the picker set to 60 days after today, otherwise reminder_shown works both from the
// stored date and today.
void Frmmaintainpersonaldata::pop_swim_combo() {
    EntryLogScreen::pop_swim_combo();
    const QDate today = services().clock->today();
    const std::optional<ControlRow> control = read_control(db());
    if (!control) {
        m_ui->lblreminder->clear();
        m_ui->DTreminder->setDate(today.addDays(60));
        return;
    }
    const ReminderShown shown = reminder_shown(control->logdate, today);
    m_ui->lblreminder->setText(shown.line);
    m_ui->DTreminder->setDate(shown.picker);
}

int Frmmaintainpersonaldata::fetchEntries(const QString& swimmer) {
    const QVector<PersonalDataEntry> entries =
        swimmer.isEmpty() ? QVector<PersonalDataEntry>() : list_personal_data(db(), swimmer);
    model().setRecords<PersonalDataEntry>(
        std::vector<PersonalDataEntry>(entries.begin(), entries.end()), listColumns(),
        [](const PersonalDataEntry& e) { return QVariant(e.pdataid); });
    return int(entries.size());
}

std::optional<qint64> Frmmaintainpersonaldata::showEntry(int row) {
    const PersonalDataEntry* entry = model().record<PersonalDataEntry>(row);
    if (!entry) return std::nullopt;
    const PersonalDataEntry shown = *entry;
    m_ui->DTPicker->setDate(shown.logdate);
    m_ui->txtheight->setText(measure_box_text(shown.height));
    m_ui->Txtweight->setText(measure_box_text(shown.weight));
    m_ui->Txtpulse->setText(measure_box_text(shown.pulse));
    return shown.pdataid;
}

void Frmmaintainpersonaldata::clearBoxes() {
    m_ui->Txtweight->clear();
    m_ui->txtheight->clear();
    m_ui->Txtpulse->clear();
}

// An empty message from the rule means the box passes; otherwise the user is told, and the box is
// emptied and focused so the value is typed again.
bool Frmmaintainpersonaldata::checkBox(QLineEdit* box, const BoxRule& rule) {
    const QString message = box_rule_message(rule, box->text());
    if (message.isEmpty()) return true;
    services().messages->ok(message);
    box->clear();
    box->setFocus();
    return false;
}

bool Frmmaintainpersonaldata::recheckBoxes() {
    // The && stops at the first failing box, so at most one message is shown, checked in the order
    // weight, height, pulse.
    return checkBox(m_ui->Txtweight, weight_rule()) && checkBox(m_ui->txtheight, height_rule()) &&
           checkBox(m_ui->Txtpulse, resting_pulse_rule());
}

std::optional<EntryLogScreen::Refusal> Frmmaintainpersonaldata::checkEntry() {
    const Measures measures = measures_from_boxes(m_ui->Txtweight->text(), m_ui->txtheight->text(),
                                                  m_ui->Txtpulse->text());
    // The entry is refused only when all three measures are missing; the focus goes to the date
    // picker.
    if (measures.none()) return Refusal{QStringLiteral("No data has been entered"), m_ui->DTPicker};
    return std::nullopt;
}

int Frmmaintainpersonaldata::storeEntry(qint64 key, const QString& swimmer, const QDate& date) {
    // The boxes are read through the same measures_from_boxes as checkEntry, so what is stored is
    // what was checked.
    const Measures measures = measures_from_boxes(m_ui->Txtweight->text(), m_ui->txtheight->text(),
                                                  m_ui->Txtpulse->text());
    PersonalDataEntry entry;
    entry.fullname = swimmer;
    entry.logdate = date;
    entry.weight = measures.weight;
    entry.height = measures.height;
    entry.pulse = measures.pulse;
    // Key 0 means a new entry, counted as one row; an amendment returns the count from
    // amend_personal_data, which can be 0.
    if (key == 0) {
        add_personal_data(db(), entry);
        return 1;
    }
    return amend_personal_data(db(), key, entry);
}

int Frmmaintainpersonaldata::deleteEntry(qint64 key) {
    return delete_personal_data(db(), key);
}

void Frmmaintainpersonaldata::Cmdsavedate_Click() {
    MessageService& messages = *services().messages;
    const QDate date = m_ui->DTreminder->date();
    // A date equal to today is refused as well as an earlier one.
    if (date <= services().clock->today()) {
        messages.ok(QStringLiteral("The new reminder date is not in the future. Update aborted"));
        m_ui->DTreminder->setFocus();
        return;
    }
    bool saved = false;
    try {
        // A false return and a DbError both end with kReminderNotSaved, the DbError shown through
        // show_save_failure.
        saved = save_reminder_date(db(), date);
    } catch (const DbError& error) {
        show_save_failure(app(), kReminderNotSaved, error);
        return;
    }
    if (!saved) {
        messages.ok(kReminderNotSaved);
        return;
    }
    messages.ok(QStringLiteral("New reminder date for logging personal data has been set"));
    // The reminder line changes only after the date was saved.
    m_ui->lblreminder->setText(saved_reminder_line(date));
}
