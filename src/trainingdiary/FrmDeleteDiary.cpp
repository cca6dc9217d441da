/*
 * Lists one swimmer's training sessions over a date range and deletes exactly those listed.
 * Cmdgetdata_Click checks the range, then get_distances fills the grid through set_sessions and
 * copies each row's key into m_keys, which Cmddelete_Click deletes after one confirmation. Delete
 * is enabled only after a listing that found rows, and any change of swimmer or date runs
 * selectionChanged, which disables it again. As a result, the keys deleted are those of the
 * listing on screen. row_counter in the shared state is reset on opening and set from the listed
 * count.
 */
#include "trainingdiary/FrmDeleteDiary.h"

#include "common/Dates.h"
#include "screenkit/AppServices.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "trainingdiary/SessionList.h"
#include "trainingdiary/SessionViews.h"
#include "ui_FrmDeleteDiary.h"

namespace {

// Each column has a title, a width, an alignment and a function that renders one stored session's
// field. The same set goes to both show_session_list and set_sessions, so the headers and the rows
// line up.
SessionColumns gridColumns() {
    return {
        {QStringLiteral("Date"), 1400, Qt::AlignCenter,
         [](const StoredSession& s) { return short_date(s.date); }},
        {QStringLiteral("Distance"), 1200, Qt::AlignRight | Qt::AlignVCenter,
         [](const StoredSession& s) { return QString::number(s.distance); }},
        {QStringLiteral("Coaching Note"), 11000, Qt::AlignLeft | Qt::AlignVCenter,
         [](const StoredSession& s) { return broken_note(s.note); }},
    };
}

}  // namespace

FrmDeleteDiary::FrmDeleteDiary(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmDeleteDiary>()) {
    m_ui->setupUi(this);
    // Only the close button stays on the title bar.
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(550);
    m_status = add_status_bar(this, QStringLiteral("Statusbardelete"));

    // The model has this screen as its Qt parent. The grid shows it, and get_distances refills it
    // for each listing.
    m_model = new RecordTableModel(this);
    show_session_list(m_ui->MSHFlexGrid1, m_model, gridColumns());

    on(m_ui->Cmdgetdata, &QPushButton::clicked, [this] { Cmdgetdata_Click(); });
    on(m_ui->Cmddelete, &QPushButton::clicked, [this] { Cmddelete_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { selectionChanged(); });
    // A new start date changes both the day count and what a listing would show, so Get is marked
    // as the next step again.
    on(m_ui->DTfrom, &QDateEdit::dateChanged, [this] {
        showDays();
        selectionChanged();
    });
    on(m_ui->DTto, &QDateEdit::dateChanged, [this] { DTto_Change(); });
}

FrmDeleteDiary::~FrmDeleteDiary() = default;

bool FrmDeleteDiary::load() {
    m_status->setText(QStringLiteral("Use this screen to delete selected training sessions."));
    // Opens on the last fourteen days ending today, with Delete disabled until a listing finds
    // rows.
    state().row_counter = 0;
    const QDate today = services().clock->today();
    {
        // Signals are blocked while both dates are set, so DTto_Change and selectionChanged do not
        // run on half-set values. showDays then runs once for the pair.
        const QSignalBlocker blockFrom(m_ui->DTfrom);
        const QSignalBlocker blockTo(m_ui->DTto);
        m_ui->DTfrom->setDate(today.addDays(-14));
        m_ui->DTto->setDate(today);
    }
    showDays();
    m_ui->Cmddelete->setEnabled(false);
    pop_swim_combo(app(), m_ui->CmbSwimmer);
    refresh_sounds_off(app());
    return true;
}

void FrmDeleteDiary::showDays() {
    m_ui->Lbldays->setText(days_text(m_ui->DTfrom->date(), m_ui->DTto->date()));
}

void FrmDeleteDiary::selectionChanged() {
    set_next_step(m_ui->Cmdgetdata, true);
    // Disabling Delete here stops m_keys from being used for a selection the grid no longer
    // matches.
    m_ui->Cmddelete->setEnabled(false);
}

// Keeps the To date no later than today before refreshing the day count and marking Get as due.
void FrmDeleteDiary::DTto_Change() {
    const QDate today = services().clock->today();
    if (m_ui->DTto->date() > today) {
        // Setting it back runs this again, for the date now shown.
        m_ui->DTto->setDate(today);
        return;
    }
    showDays();
    selectionChanged();
}

void FrmDeleteDiary::Cmdgetdata_Click() {
    // range_accepted is given today as well as both dates. A refused range leaves the previous
    // listing and its keys untouched.
    if (!range_accepted(m_ui->DTfrom->date(), m_ui->DTto->date(), services().clock->today())) {
        services().messages->ok(QStringLiteral("To Date cannot be less than From Date."));
        m_ui->DTto->setFocus();
        return;
    }
    // Nothing may be deleted until a listing has said what.
    m_ui->Cmddelete->setEnabled(false);
    // The grid and the keys are emptied together, so the keys never carry rows from an earlier
    // swimmer or range.
    m_model->clear();
    m_keys.clear();
    int wok = 0;
    get_distances(wok);
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    if (wok == 1) {
        m_ui->lblhead->setText(QStringLiteral("Training sessions from ") +
                               short_date(m_ui->DTfrom->date()) + QStringLiteral(" to ") +
                               short_date(m_ui->DTto->date()));
        m_status->setText(QStringLiteral("Training sessions for ") + swimmer);
        set_next_step(m_ui->Cmdgetdata, false);
        m_ui->Cmddelete->setEnabled(true);
        // The user reads what is to go before choosing Delete: Return in the
        // list deletes nothing.
        focus_list(m_ui->MSHFlexGrid1, m_ui->CmbSwimmer);
    } else {
        // When the swimmer has no diary at all, get_distances has already shown its own message
        // before this one.
        services().messages->ok(QStringLiteral("No Training sessions were found for ") + swimmer);
    }
}

void FrmDeleteDiary::get_distances(int& wok) {
    wok = 0;
    state().row_counter = 0;
    const QString swimmer = m_ui->CmbSwimmer->currentText();
    if (!has_sessions(db(), swimmer)) {
        services().messages->ok(QStringLiteral("No diary entries found"));
        return;
    }
    set_sessions(m_model, gridColumns(),
                 sessions_newest_first(db(), swimmer, m_ui->DTfrom->date(), m_ui->DTto->date()));
    fit_session_list(m_ui->MSHFlexGrid1);
    // The keys are read from the model after it is filled, so they follow the grid's newest-first
    // row order.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        m_keys.push_back(m_model->key(row).toLongLong());
    }
    // For example, 3 sessions listed give 3 keys and a row_counter of 4. If the swimmer has
    // sessions but none in the range, it is 1. It stays 0 only when has_sessions fails.
    state().row_counter = qint32(m_keys.size()) + 1;
    wok = m_keys.empty() ? 0 : 1;
}

// Deletes every key of the last listing in one call. On a DbError the failure is reported and the
// keys are kept, so Delete can be pressed again.
void FrmDeleteDiary::Cmddelete_Click() {
    if (!confirm_deletion(
            app(), QStringLiteral("Are you sure you want to delete these training sessions ?"))) {
        return;
    }
    int deleted = 0;
    try {
        deleted = delete_sessions(db(), m_keys);
    } catch (const DbError& error) {
        show_save_failure(
            app(),
            QStringLiteral("The training sessions could not be deleted, so none was removed."),
            error);
        return;
    }
    // Clearing the keys and disabling Delete means a second press cannot resend keys already
    // removed.
    m_keys.clear();
    // The list still shows what was deleted: the next step is a new selection.
    m_ui->CmbSwimmer->setFocus(Qt::OtherFocusReason);
    m_ui->Cmddelete->setEnabled(false);
    services().messages->ok(range_deletion_report(deleted));
}
