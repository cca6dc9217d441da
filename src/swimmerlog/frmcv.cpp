/*
 * Provides the hooks of EntryLogScreen for the swimming CV, whose base class handles the swimmer
 * list, date picker and buttons handed over by wire. fetchEntries loads a swimmer's CvEntry
 * records into the shared model, with cvid as each row's key, and showEntry copies a picked row
 * into the date picker and seven text boxes. checkEntry, storeEntry and deleteEntry check, save or
 * remove through the store functions. boxTexts and showTexts are the only bridge between the boxes
 * and CvTexts.
 */
#include "swimmerlog/frmcv.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "common/Dates.h"
#include "common/TextLength.h"
#include "printouts/PrintCv.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/RecordTableModel.h"
#include "store/CvData.h"
#include "store/Database.h"
#include "ui_frmcv.h"

namespace {

// Help topic handed to setHelpContext.
constexpr int kHelpContext = 690;
// The longest note, as its tool tip and counter say.
constexpr int kNoteLength = 249;

// The field is a template argument, so the lambda captures nothing and one line builds each text
// column; textColumn<&CvEntry::event>("Event", 2000) gives a left-aligned column that shows
// e.event.
template <QString CvEntry::*Field>
ListColumn<CvEntry> textColumn(const char* heading, int width) {
    return {QString::fromLatin1(heading), width, Qt::AlignLeft | Qt::AlignVCenter,
            [](const CvEntry& e) { return e.*Field; }};
}

const QList<ListColumn<CvEntry>>& listColumns() {
    // Built once on first use and returned by reference, so fetchEntries and the constructor's
    // set_column_widths share one list; the order here is the order of the list's columns.
    static const QList<ListColumn<CvEntry>> columns = {
        {QStringLiteral("Date"), 1100, Qt::AlignLeft | Qt::AlignVCenter,
         [](const CvEntry& e) { return short_date(e.cvdate); }},
        textColumn<&CvEntry::event>("Event", 2000),
        textColumn<&CvEntry::location>("Location", 1500),
        textColumn<&CvEntry::details>("Key Note", 2000),
        textColumn<&CvEntry::distance>("Distance", 1200),
        textColumn<&CvEntry::stroke>("Stroke", 1200),
        textColumn<&CvEntry::cvtime>("Time", 1200),
        textColumn<&CvEntry::cvnote>("Note", 6000),
    };
    return columns;
}

}  // namespace

frmcv::frmcv(AppContext& app, QWidget* parent)
    : EntryLogScreen(app, parent), m_ui(std::make_unique<Ui::frmcv>()) {
    m_ui->setupUi(this);
    setHelpContext(kHelpContext);
    // No box of the CV takes a comma.
    for (QWidget* box : std::initializer_list<QWidget*>{
             m_ui->txtevent, m_ui->txtlocation, m_ui->txtdetails, m_ui->txtdistance,
             m_ui->txtstroke, m_ui->Txttime, m_ui->Txtnote}) {
        install_key_filter(box, KeyFilter::Comma);
    }
    limit_typing_in(this);
    // The note is capped at kNoteLength characters; the label updated below shows how many are
    // used.
    limit_length(m_ui->Txtnote, kNoteLength);

    // The wording the base screen uses for its hints, confirmations and errors; only this text
    // differs between the log screens built on EntryLogScreen.
    Texts texts;
    texts.openingHint = QStringLiteral("Select a swimmer for whom to maintain data.");
    texts.noEntries = QStringLiteral("No CV data has been logged yet for this swimmer.");
    texts.futureDate = QStringLiteral("The date for the entry cannot be in the future.");
    texts.saved = QStringLiteral("New CV Data saved.");
    texts.savedStatus = QStringLiteral("New Swimming CV data has been saved. ");
    texts.amended = QStringLiteral("Swim CV has been amended and saved.");
    texts.saveError = QStringLiteral("Error saving CV data.");
    texts.deleted = QStringLiteral("CV entry has been deleted");
    texts.deleteError = QStringLiteral("Error deleting CV data.");
    // Hands the shared widgets and texts to the base screen, which works with them while this
    // class supplies only the overridden hooks.
    wire({m_ui->CmbSwimmer, m_ui->Cmdgetdata, m_ui->ListView1, m_ui->lblmode, m_ui->DTPicker,
          m_ui->CmdUpdate, m_ui->cmdclear, m_ui->Cmddelete, m_ui->Cmdhelp, m_ui->CmdQuitcv},
         texts);
    set_column_widths(m_ui->ListView1, listColumns());
    // Nothing enables the Help button; F1 still opens the screen's topic.
    m_ui->Cmdhelp->setEnabled(false);
    // The print-outs screen prints the listed swimmer's CV; this screen stays
    // as it is.
    on(m_ui->cmdprint, &QPushButton::clicked, [this] { print_cv(this->app(), this, swimmer()); });
    // setPlainText emits textChanged, so the counter also follows showTexts and clearBoxes, not
    // just typing.
    on(m_ui->Txtnote, &QPlainTextEdit::textChanged, [this] {
        m_ui->lblchars->setText(QString::number(character_count(m_ui->Txtnote->toPlainText())));
    });
}

frmcv::~frmcv() = default;

int frmcv::fetchEntries(const QString& swimmer) {
    // An empty name gives an empty list without a database read.
    std::vector<CvEntry> entries =
        swimmer.isEmpty() ? std::vector<CvEntry>() : cv_entries(db(), swimmer);
    // The count is taken before the vector is moved into the model, after which entries can no
    // longer be relied on.
    const int count = int(entries.size());
    model().setRecords<CvEntry>(std::move(entries), listColumns(),
                                [](const CvEntry& e) { return QVariant(e.cvid); });
    return count;
}

std::optional<qint64> frmcv::showEntry(int row) {
    // No record for the row gives no entry to show and no key.
    const CvEntry* entry = model().record<CvEntry>(row);
    if (!entry) return std::nullopt;
    // A copy is taken so the widget updates below work from a value rather than a pointer into the
    // model.
    const CvEntry shown = *entry;
    m_ui->DTPicker->setDate(shown.cvdate);
    showTexts(cv_texts(shown));
    // Returns cvid, the same key the model rows carry.
    return shown.cvid;
}

CvTexts frmcv::boxTexts() const {
    // The values are given by position, so their order must match the fields of CvTexts: event,
    // location, details, distance, stroke, time, note.
    return {m_ui->txtevent->text(),      m_ui->txtlocation->text(), m_ui->txtdetails->text(),
            m_ui->txtdistance->text(),   m_ui->txtstroke->text(),   m_ui->Txttime->text(),
            m_ui->Txtnote->toPlainText()};
}

void frmcv::showTexts(const CvTexts& texts) {
    m_ui->txtevent->setText(texts.event);
    m_ui->txtlocation->setText(texts.location);
    m_ui->txtdetails->setText(texts.details);
    m_ui->txtdistance->setText(texts.distance);
    m_ui->txtstroke->setText(texts.stroke);
    m_ui->Txttime->setText(texts.time);
    m_ui->Txtnote->setPlainText(texts.note);
}

void frmcv::clearBoxes() {
    // An empty CvTexts blanks all seven boxes.
    showTexts({});
}

std::optional<EntryLogScreen::Refusal> frmcv::checkEntry() {
    // No refusal means the entry may be saved; otherwise the message comes with the Event box it
    // concerns.
    if (cv_has_event(boxTexts())) return std::nullopt;
    return Refusal{QStringLiteral("To save a CV entry you must have at least an Event."),
                   m_ui->txtevent};
}

int frmcv::storeEntry(qint64 key, const QString& swimmer, const QDate& date) {
    const CvEntry entry = cv_entry(boxTexts(), swimmer, date);
    // Key 0 stands for a new entry: it is added and reported as one row; any other key is amended,
    // and amend_cv_entry's count is returned.
    if (key == 0) {
        add_cv_entry(db(), entry);
        return 1;
    }
    return amend_cv_entry(db(), key, entry);
}

int frmcv::deleteEntry(qint64 key) {
    // Returns the count delete_cv_entry reports.
    return delete_cv_entry(db(), key);
}
