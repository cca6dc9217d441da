/*
 * Runs the amend-swimmer screen. Picking a swimmer reads its stored row into the boxes and copies
 * club, grade and picture into the editable ones. Choose Picture reads a new file and shows it,
 * and Save checks the birthday and the picture path before amending the row and closing.
 * m_storedPicture and m_picture are shared by these steps: they start equal for each swimmer, and
 * m_picture changes only when a newly chosen file decodes.
 */
#include "swimmerlog/frmChangepicture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "common/Dates.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "store/Swimmers.h"
#include "swimmerlog/AmendSwimmer.h"
#include "swimmerlog/SwimmerPicture.h"
#include "swimmerlog/SwimmerRecords.h"
#include "ui_frmChangepicture.h"

namespace {

const QString kSaveFailed = QStringLiteral("Saving new details has failed.");

}  // namespace

frmChangepicture::frmChangepicture(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmChangepicture>()) {
    m_ui->setupUi(this);
    setHelpContext(400);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    // Clubs and grades travel into comma-separated time files.
    install_key_filter(m_ui->Txtnewclub, KeyFilter::Comma);
    install_key_filter(m_ui->Txtnewgrade, KeyFilter::Comma);
    m_status = add_status_bar(this, QStringLiteral("StatusBarchangepicture"));

    // activated fires only on the user's own pick, not when pop_swim_combo sets the index, which
    // is why load calls swimmerChosen itself.
    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { swimmerChosen(); });
    on(m_ui->cmdpicture, &QPushButton::clicked, [this] { cmdpicture_Click(); });
    on(m_ui->cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(m_ui->CmdHelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

frmChangepicture::~frmChangepicture() = default;

bool frmChangepicture::load() {
    pop_swim_combo();
    m_ui->imgblank->hide();
    // Both buttons start disabled; only a swimmer whose row is read enables them.
    m_ui->cmdupdate->setEnabled(false);
    m_ui->cmdpicture->setEnabled(false);
    m_status->setText(QStringLiteral("Select a swimmer and then amend the required details."));
    // The index is -1 when the list is empty or current_swimmer is not one of the user's swimmers,
    // and the user must then pick.
    if (m_ui->CmbSwimmer->currentIndex() >= 0) {
        swimmerChosen();
    } else {
        m_ui->CmbSwimmer->setFocus();
    }
    return true;
}

void frmChangepicture::pop_swim_combo() {
    ::pop_swim_combo(app(), m_ui->CmbSwimmer);
    set_swimmer_placeholder(m_ui->CmbSwimmer);
    // An empty list is only reported: load still returns true and the screen opens with nothing to
    // pick.
    if (m_ui->CmbSwimmer->count() == 0) {
        services().messages->ok(
            QStringLiteral("There are no amendable swimmers setup - Create your main swimmer."));
        return;
    }
    // Only the swimmer the program is showing is picked for the user, never
    // the main swimmer in their place.
    if (m_ui->CmbSwimmer->findText(state().current_swimmer, Qt::MatchFixedString) < 0) {
        m_ui->CmbSwimmer->setCurrentIndex(-1);
    }
}

void frmChangepicture::swimmerChosen() {
    const QString name = m_ui->CmbSwimmer->currentText();
    // current_swimmer follows the pick before the row is read, so it changes even when the read
    // gives nothing.
    state().current_swimmer = name;
    const std::optional<SwimmerDetails> details = read_swimmer_details(db(), name);
    // No row: both buttons go off, and the boxes keep whatever they showed before.
    if (!details) {
        set_next_step(m_ui->cmdpicture, false);
        m_ui->cmdpicture->setEnabled(false);
        m_ui->cmdupdate->setEnabled(false);
        return;
    }
    m_ui->Txtclub->setText(details->Club);
    m_ui->Txtgrade->setText(details->Grade);
    m_ui->txtdateofbirth->setText(short_date(details->Dateofbirth));
    // A birthday the row does not hold shows as today, which Save refuses.
    m_ui->DTPickercre->setDate(details->Dateofbirth.isValid() ? details->Dateofbirth
                                                              : services().clock->today());
    m_ui->Txtnewclub->setText(details->Club);
    m_ui->Txtnewgrade->setText(details->Grade);

    // Both start equal, so a Save with no new file chosen writes the stored picture back.
    m_storedPicture = details->image;
    m_picture = details->image;
    m_ui->Txtpicturepath->setText(details->image);
    m_ui->txtnewpic->setText(details->image);
    const QImage picture =
        has_picture(details->image) ? load_swimmer_picture(details->image) : QImage();
    showPicture(m_ui->Image1, picture);
    // imgblank stands in only when the current picture could not be shown; showPicture has hidden
    // Image1 in that case.
    m_ui->imgblank->setVisible(picture.isNull());
    showPicture(m_ui->imagenew, picture);

    m_ui->cmdpicture->setEnabled(true);
    m_ui->cmdupdate->setEnabled(true);
    set_next_step(m_ui->cmdupdate, false);
    m_ui->cmdpicture->setFocus();
}

// Only Image1 is hidden when there is no picture; any other frame, such as imagenew, is just
// cleared.
void frmChangepicture::showPicture(QLabel* frame, const QImage& picture) {
    if (picture.isNull()) {
        frame->clear();
        if (frame == m_ui->Image1) frame->hide();
        return;
    }
    frame->setPixmap(QPixmap::fromImage(picture));
    frame->show();
}

void frmChangepicture::cmdpicture_Click() {
    FileRequest request;
    request.title = QStringLiteral("Select a new Picture for this swimmer.");
    request.filter = QStringLiteral("Picture files(*.jpg; *.bmp) (*.jpg *.bmp)");
    request.mustExist = true;
    const std::optional<QString> path = services().files->openFile(request);
    if (!path) return;  // cancelled: the earlier choice stands
    // A picture is an outside file: one that cannot be read is not taken.
    const PictureRead read = read_swimmer_picture(*path);
    if (read.image.isNull()) {
        services().messages->ok(QStringLiteral("This picture cannot be used: ") + read.problem +
                                QStringLiteral(". Please choose another picture."));
        return;
    }
    // The file is taken and shown even when its path is too long. Save is then disabled until
    // another file is chosen.
    m_picture = *path;
    m_ui->txtnewpic->setText(m_picture);
    showPicture(m_ui->imagenew, read.image);
    if (!picture_path_fits(m_picture)) {
        services().messages->ok(kPicturePathTooLong);
        set_next_step(m_ui->cmdupdate, false);
        m_ui->cmdupdate->setEnabled(false);
        return;
    }
    m_ui->cmdupdate->setEnabled(true);
    set_next_step(m_ui->cmdupdate, true);
    set_next_step(m_ui->cmdpicture, false);
    m_ui->cmdupdate->setFocus();
}

void frmChangepicture::cmdupdate_Click() {
    const QString name = m_ui->CmbSwimmer->currentText();
    // Save does nothing when the list text is not one of its entries, as with no pick made.
    if (m_ui->CmbSwimmer->findText(name, Qt::MatchFixedString) < 0) return;
    MessageService& messages = *services().messages;
    const AmendCheck check =
        check_amendment(m_picture, m_ui->DTPickercre->date(), services().clock->today());
    // The path message is shown first. A birthday problem then returns focus to the date and keeps
    // the new picture; only a too-long path with a valid birthday drops it through
    // resetNewPicture.
    if (check.pathTooLong) messages.ok(kPicturePathTooLong);
    if (check.birthdayProblem) {
        messages.ok(*check.birthdayProblem);
        m_ui->DTPickercre->setFocus();
        return;
    }
    if (check.pathTooLong) {
        messages.ok(kSaveFailed);
        resetNewPicture();
        return;
    }
    int amended = 0;
    try {
        amended = amend_swimmer_details(
            db(), name,
            amended_details(m_picture, m_ui->DTPickercre->date(), m_ui->Txtnewclub->text(),
                            m_ui->Txtnewgrade->text()));
    } catch (const DbError& error) {
        // A database error is reported with the save message. The picture choice is undone and the
        // screen stays open.
        show_save_failure(app(), kSaveFailed, error);
        resetNewPicture();
        return;
    }
    // Zero rows amended means no row matched the name, and is handled like a failed save.
    if (amended == 0) {
        messages.ok(kSaveFailed);
        resetNewPicture();
        return;
    }
    set_next_step(m_ui->cmdupdate, false);
    m_ui->cmdupdate->setEnabled(false);
    messages.ok(QStringLiteral("Swimmer's new details have been saved."));
    // accept closes the screen as a success; only this path closes it after writing.
    accept();
}

// The new-picture box and frame are emptied rather than refilled. Save stays off until Choose
// Picture is used again, and until then m_picture is the stored picture.
void frmChangepicture::resetNewPicture() {
    set_next_step(m_ui->cmdupdate, false);
    m_ui->cmdupdate->setEnabled(false);
    m_ui->txtnewpic->clear();
    m_ui->imagenew->clear();
    m_picture = m_storedPicture;
    m_ui->cmdpicture->setFocus();
}
