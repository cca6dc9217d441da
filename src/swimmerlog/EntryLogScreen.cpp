/*
 * Runs a log-entry screen where a swimmer is picked, that swimmer's entries are listed, and a row
 * is opened to amend or delete it, or a new entry is saved. wire must come before load, since it
 * makes the table model and connects every control; the entry-specific steps go through
 * fetchEntries, showEntry, recheckBoxes, checkEntry, storeEntry, deleteEntry and clearBoxes.
 * m_editing and m_editKey carry the mode: openRow stores the key and then enters editing, save
 * sends that key or 0 for a new entry, and deleteRow acts only while editing. clearEntry returns
 * the screen to a new entry dated today.
 */
#include "swimmerlog/EntryLogScreen.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "common/Names.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"

EntryLogScreen::EntryLogScreen(AppContext& app, QWidget* parent) : Screen(app, parent) {}

EntryLogScreen::~EntryLogScreen() = default;

void EntryLogScreen::wire(const Controls& controls, const Texts& texts) {
    m_c = controls;
    m_texts = texts;
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    m_c.help->setToolTip(QStringLiteral("Click for help on this screen."));
    m_model = new RecordTableModel(this);
    m_c.list->setModel(m_model);
    m_c.list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_c.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_c.list->verticalHeader()->hide();
    // An empty name is fetched once while wiring, before any swimmer can be picked; its count is
    // not used.
    fetchEntries(QString());
    m_status = add_status_bar(this, QStringLiteral("StatusBarmpd"));

    // activated fires only on the user's choice, so refilling the combo in load does not clear the
    // entry.
    on(m_c.swimmer, &QComboBox::activated, [this] { swimmerPicked(); });
    on(m_c.getData, &QPushButton::clicked, [this] { listEntries(); });
    // A double-click on a row, or Return on the current row, opens it.
    on(m_c.list, &QAbstractItemView::doubleClicked, [this] { openRow(); });
    on(m_c.list, &QAbstractItemView::activated, [this] { openRow(); });
    on(m_c.save, &QPushButton::clicked, [this] { save(); });
    on(m_c.clear, &QPushButton::clicked, [this] {
        clearEntry();
        m_c.date->setFocus();
    });
    on(m_c.del, &QPushButton::clicked, [this] { deleteRow(); });
    on(m_c.help, &QPushButton::clicked, [this] { showHelp(); });
    on(m_c.back, &QPushButton::clicked, [this] { reject(); });
}

// Always returns true; focus goes to Get Data when a listed swimmer is already picked, otherwise
// to the swimmer combo.
bool EntryLogScreen::load() {
    m_model->clear();
    showStatus(m_texts.openingHint);
    clearEntry();
    pop_swim_combo();
    set_next_step(m_c.getData, true);
    (picks_listed_swimmer(m_c.swimmer) ? static_cast<QWidget*>(m_c.getData) : m_c.swimmer)
        ->setFocus();
    return true;
}

void EntryLogScreen::pop_swim_combo() {
    ::pop_swim_combo(app(), m_c.swimmer);
    set_swimmer_placeholder(m_c.swimmer);
}

QString EntryLogScreen::swimmer() const {
    return m_c.swimmer->currentText();
}

void EntryLogScreen::swimmerPicked() {
    clearEntry();
    set_next_step(m_c.getData, true);
    showStatus(QStringLiteral("Select a swimmer."));
    m_c.getData->setFocus();
}

void EntryLogScreen::listEntries() {
    m_model->clear();
    m_c.list->setEnabled(false);
    // Only the user's own swimmers' entries are listed.
    const int count = picks_listed_swimmer(m_c.swimmer) ? fetchEntries(swimmer()) : 0;
    set_next_step(m_c.getData, false);
    if (count == 0) {
        m_model->clear();
        services().messages->ok(m_texts.noEntries);
        m_c.date->setFocus();
        return;
    }
    m_c.list->setEnabled(true);
    grow_columns_to_fit(m_c.list);
    focus_list(m_c.list, m_c.date);
}

void EntryLogScreen::openRow() {
    const QModelIndex current = m_c.list->currentIndex();
    const std::optional<qint64> key =
        current.isValid() ? showEntry(current.row()) : std::optional<qint64>();
    if (!key) {
        services().messages->ok(QStringLiteral("Error selecting row - please try again."));
        setMode(false);
        listEntries();
        return;
    }
    // The key is stored before setMode(true), so save and deleteRow never see editing mode without
    // its key.
    m_editKey = *key;
    setMode(true);
    m_c.date->setFocus();
}

void EntryLogScreen::save() {
    // Checks run in order, and the first to fail shows its message, moves focus and ends the Save:
    // the boxes, a listed swimmer, a date not after today, then checkEntry.
    if (!recheckBoxes()) return;
    MessageService& messages = *services().messages;
    if (!picks_listed_swimmer(m_c.swimmer)) {
        messages.ok(kSelectSwimmer);
        m_c.swimmer->setFocus();
        return;
    }
    const QDate date = m_c.date->date();
    if (date > services().clock->today()) {
        messages.ok(m_texts.futureDate);
        m_c.date->setFocus();
        return;
    }
    if (const std::optional<Refusal> refusal = checkEntry()) {
        messages.ok(refusal->message);
        if (refusal->focus) refusal->focus->setFocus();
        return;
    }

    // The mode decides both the key sent (m_editKey, or 0 for a new entry) and which message
    // follows the store.
    const bool amending = m_editing;
    int stored = 0;
    try {
        stored = storeEntry(amending ? m_editKey : 0, swimmer(), date);
    } catch (const DbError& error) {
        // Nothing was stored: the entry stays as it is, in its mode, so that
        // Save can be tried again without storing it twice.
        show_save_failure(app(), m_texts.saveError, error);
        return;
    }
    if (stored == 0) {
        // The entry being amended no longer exists.
        messages.ok(m_texts.saveError);
        setMode(false);
        return;
    }
    if (amending) {
        messages.ok(m_texts.amended);
        showStatus(QStringLiteral("The amended data has been saved."));
    } else {
        messages.ok(m_texts.saved);
        showStatus(m_texts.savedStatus);
    }
    // Back in new-entry mode before listEntries refills the list for the same swimmer.
    clearEntry();
    listEntries();
    // The list shows the entry stored; the next entry starts at its date.
    m_c.date->setFocus();
}

void EntryLogScreen::deleteRow() {
    // Without an opened row there is no key to delete, so the button does nothing.
    if (!m_editing) return;
    if (!confirm_deletion(app(), QStringLiteral("Are you sure you want to delete this entry ?"))) {
        return;
    }
    int deleted = 0;
    try {
        // A DbError leaves the entry open in editing mode; a result of 0 means the row was already
        // gone and is reported as not found.
        deleted = deleteEntry(m_editKey);
    } catch (const DbError& error) {
        show_save_failure(app(), m_texts.deleteError, error);
        return;
    }
    services().messages->ok(
        deleted > 0 ? m_texts.deleted
                    : QStringLiteral("This entry was not found, so nothing was deleted."));
    clearEntry();
    listEntries();
}

// Also empties and disables the list, so rows reappear only after listEntries.
void EntryLogScreen::clearEntry() {
    m_model->clear();
    m_c.list->setEnabled(false);
    clearBoxes();
    m_c.date->setDate(services().clock->today());
    setMode(false);
    set_next_step(m_c.getData, true);
}

// Delete is shown and enabled only while editing, matching the guard in deleteRow.
void EntryLogScreen::setMode(bool editing) {
    m_editing = editing;
    m_c.mode->setText(mode_caption(editing));
    m_c.del->setVisible(editing);
    m_c.del->setEnabled(editing);
}

void EntryLogScreen::showStatus(const QString& text) {
    m_status->setText(text);
}
