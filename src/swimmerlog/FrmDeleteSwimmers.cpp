/*
 * Shows every swimmer one at a time and deletes the one on screen, with all rows naming them. The
 * list is read at load and again after each delete attempt; readSwimmers then puts m_current on
 * the first swimmer, or -1 when none is left. Show Next moves m_current through next_swimmer and
 * move_to_swimmer. A delete that matches state().current_swimmer replaces it with the deletion's
 * replacement.
 */
#include "swimmerlog/FrmDeleteSwimmers.h"

#include <QLabel>
#include <QPushButton>

#include "common/Names.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "store/Swimmers.h"
#include "swimmerlog/SwimmerDetailsView.h"
#include "ui_FrmDeleteSwimmers.h"

FrmDeleteSwimmers::FrmDeleteSwimmers(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmDeleteSwimmers>()) {
    m_ui->setupUi(this);
    setHelpContext(400);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // The picture keeps its place while a swimmer without one is shown.
    QSizePolicy keepPlace = m_ui->Imageswimmer->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_ui->Imageswimmer->setSizePolicy(keepPlace);
    m_ui->Imageswimmer->hide();
    m_status = add_status_bar(this, QStringLiteral("StatusBardelswim"));

    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdNextswimmer, &QPushButton::clicked, [this] { CmdNextswimmer_Click(); });
    on(m_ui->Cmddeleteswimmer, &QPushButton::clicked, [this] { Cmddeleteswimmer_Click(); });
    on(m_ui->CmdQuitSwimmers, &QPushButton::clicked, [this] { reject(); });
}

FrmDeleteSwimmers::~FrmDeleteSwimmers() = default;

// An empty store is not a failure: load still returns true, shows the message and opens with no
// swimmer and Delete disabled.
bool FrmDeleteSwimmers::load() {
    m_status->setText(QStringLiteral("Use Show Next button to scroll."));
    readSwimmers();
    if (m_swimmers.isEmpty()) {
        services().messages->ok(QStringLiteral("There are no swimmers on file to delete."));
        cleardetails();
        return true;
    }
    setdetails();
    // The swimmer to delete is found with Show Next; the focus never opens on
    // Delete.
    m_ui->CmdNextswimmer->setFocus();
    return true;
}

// The list is replaced whole, and m_current goes back to 0, or to -1 when it is empty; every index
// check in the screen treats -1 as no swimmer.
void FrmDeleteSwimmers::readSwimmers() {
    m_swimmers = all_swimmers(db());
    m_current = m_swimmers.isEmpty() ? -1 : 0;
}

void FrmDeleteSwimmers::setdetails() {
    // Outside the list nothing is shown and Delete keeps its state.
    if (m_current < 0 || m_current >= m_swimmers.size()) return;
    const SwimmerRecord& swimmer = m_swimmers.at(m_current);
    show_swimmer_details(*m_ui, &swimmer, is_main_swimmer(db(), swimmer.fullname));
    m_ui->Cmddeleteswimmer->setEnabled(true);
}

void FrmDeleteSwimmers::cleardetails() {
    show_swimmer_details(*m_ui, nullptr, false);
    // No swimmer is shown, so there is none to delete.
    m_ui->Cmddeleteswimmer->setEnabled(false);
    // With nothing to look at, the focus goes to Back.
    m_ui->CmdQuitSwimmers->setFocus();
}

void FrmDeleteSwimmers::CmdNextswimmer_Click() {
    if (m_swimmers.isEmpty()) {
        services().messages->ok(QStringLiteral("No more swimmers on file."));
        return;
    }
    // next_swimmer is given the current index and the count and returns the index to move to and
    // the status line.
    const NextSwimmer next = next_swimmer(m_current, int(m_swimmers.size()));
    // The screen moves on only once the next swimmer's details are read.
    move_to_swimmer(m_current, next.index, [this] { setdetails(); });
    m_status->setText(next.status);
}

void FrmDeleteSwimmers::Cmddeleteswimmer_Click() {
    // With no swimmer shown Delete does nothing; cleardetails also disables it.
    if (m_current < 0 || m_current >= m_swimmers.size()) return;
    if (!confirm_deletion(app(),
                          QStringLiteral("Are you sure you want to delete this swimmer ?"))) {
        return;
    }
    const QString name = m_swimmers.at(m_current).fullname;
    SwimmerDeletion deletion;
    try {
        // The swimmer is deleted by full name, the same name compared with current_swimmer below.
        deletion = delete_swimmer(db(), name);
    } catch (const DbError& error) {
        // On a DbError the list and the swimmer shown stay as they were.
        show_save_failure(app(), QStringLiteral("Error encountered whilst deleting swimmer."),
                          error);
        return;
    }
    // Only zero rows with no main-swimmer move counts as not found; a main-swimmer move alone
    // still counts as a deletion.
    if (deletion.rows == 0 && !deletion.mainSwimmerMoved) {
        services().messages->ok(QStringLiteral("Swimmer ") + name +
                                QStringLiteral(" was not found, so nothing was deleted."));
    } else {
        // No screen may go on filing data under the name just deleted.
        if (same_name(state().current_swimmer, name)) {
            state().current_swimmer = deletion.replacement;
        }
        services().messages->ok(QStringLiteral("Swimmer ") + name +
                                QStringLiteral(" has been deleted."));
    }
    // The list is read again after any attempt, found or not, so the screen follows the store and
    // starts again at the first swimmer.
    readSwimmers();
    if (m_swimmers.isEmpty()) {
        services().messages->ok(QStringLiteral("No more swimmers."));
        cleardetails();
        return;
    }
    setdetails();
    // The next swimmer is looked at before another delete: Return does not
    // delete again.
    m_ui->CmdNextswimmer->setFocus();
    update();
}
