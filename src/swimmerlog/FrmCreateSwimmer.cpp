/*
 * Takes a new swimmer's details from the form, checks them through check_new_swimmer, asks before
 * saving one without a picture, and adds them with insert_swimmer. The picture button keeps the
 * chosen path in m_picture, which Save copies into the NewSwimmer along with the boxes. load
 * resets the boxes, the picture and m_saved, so each opening starts empty and reports no swimmer
 * until a save succeeds. A failed check or a DbError keeps the screen open with what was typed; a
 * successful save records the full name and closes it with accept.
 */
#include "swimmerlog/FrmCreateSwimmer.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "swimmerlog/SwimmerPicture.h"
#include "swimmerlog/SwimmerRecords.h"
#include "ui_FrmCreateSwimmer.h"

FrmCreateSwimmer::FrmCreateSwimmer(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmCreateSwimmer>()) {
    m_ui->setupUi(this);
    setHelpContext(400);
    // Names and clubs travel into comma-separated time files.
    for (QLineEdit* box :
         {m_ui->TxtFirstnamecre, m_ui->txtlastnamecre, m_ui->Txtclub, m_ui->Txtgrade}) {
        install_key_filter(box, KeyFilter::Comma);
    }
    m_status = add_status_bar(this, QStringLiteral("StatusBarmain"));

    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->cmdpicture, &QPushButton::clicked, [this] { cmdpicture_Click(); });
    on(m_ui->CmdUpdate, &QPushButton::clicked, [this] { CmdUpdate_Click(); });
    // Back closes with reject and leaves m_saved as load left it, empty.
    on(m_ui->CmdQuitSwimmerscre, &QPushButton::clicked, [this] { reject(); });
}

FrmCreateSwimmer::~FrmCreateSwimmer() = default;

bool FrmCreateSwimmer::load() {
    m_status->setText(QStringLiteral("Use this screen to create your swimmers."));
    for (QLineEdit* box :
         {m_ui->TxtFirstnamecre, m_ui->txtlastnamecre, m_ui->Txtclub, m_ui->Txtgrade})
        box->clear();
    // The birthday picker starts at the clock service's today, the same date the check is given at
    // Save.
    m_ui->DTPickercre->setDate(services().clock->today());
    // Neither sex is preselected: the user must choose one.
    clear_options({m_ui->OptMale, m_ui->Optfemale});
    m_picture.clear();
    m_saved.clear();
    m_ui->Imagecreate->clear();
    return true;
}

void FrmCreateSwimmer::cmdpicture_Click() {
    FileRequest request;
    request.title = QStringLiteral("Select the Picture for this swimmer.");
    request.filter = QStringLiteral("Picture files(*.jpg; *.bmp) (*.jpg *.bmp)");
    request.mustExist = true;
    const std::optional<QString> path = services().files->openFile(request);
    // A new path replaces the earlier one only once a file has been picked.
    if (!path) return;  // cancelled: the earlier choice stands
    // The path is kept even when the file cannot be shown; Save stores it.
    m_picture = *path;
    const QImage picture = load_swimmer_picture(m_picture);
    // An unreadable file clears the image rather than keeping the earlier picture, so the screen
    // never shows a picture that is not the one Save would store.
    if (picture.isNull()) {
        m_ui->Imagecreate->clear();
    } else {
        m_ui->Imagecreate->setPixmap(QPixmap::fromImage(picture));
    }
}

void FrmCreateSwimmer::CmdUpdate_Click() {
    NewSwimmer swimmer;
    swimmer.firstName = m_ui->TxtFirstnamecre->text();
    swimmer.lastName = m_ui->txtlastnamecre->text();
    swimmer.birthday = m_ui->DTPickercre->date();
    // With neither option ticked, as load leaves them, the sex goes to the check as None.
    swimmer.sex = m_ui->OptMale->isChecked()     ? NewSwimmer::Sex::Male
                  : m_ui->Optfemale->isChecked() ? NewSwimmer::Sex::Female
                                                 : NewSwimmer::Sex::None;
    swimmer.club = m_ui->Txtclub->text();
    swimmer.grade = m_ui->Txtgrade->text();
    swimmer.picture = m_picture;

    try {
        // The check runs before the picture question, so the user is asked about a missing picture
        // only once everything else has passed; the failure's message is shown and the focus goes
        // to the control it names.
        if (const auto failure = check_new_swimmer(db(), swimmer, services().clock->today())) {
            services().messages->ok(failure->message);
            switch (failure->focus) {
                case SwimmerCheckFailure::Focus::FirstName:
                    m_ui->TxtFirstnamecre->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::LastName:
                    m_ui->txtlastnamecre->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::Sex:
                    // A sex failure focuses the Male option, the first of the pair.
                    m_ui->OptMale->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::Birthday:
                    m_ui->DTPickercre->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::Picture:
                    m_ui->cmdpicture->setFocus();
                    break;
                // A failure naming no control only shows its message.
                case SwimmerCheckFailure::Focus::None:
                    break;
            }
            return;
        }
        // No picture is allowed only after a Yes; a No returns to the picture button with nothing
        // written.
        if (swimmer.picture.isEmpty() &&
            !services().messages->yesNo(QStringLiteral("You have not chosen a picture for this "
                                                       "swimmer, are you sure you want to carry "
                                                       "on?"),
                                        QStringLiteral("No picture warning."))) {
            m_ui->cmdpicture->setFocus();
            return;
        }
        // The insert sits in the same try as the check, so a DbError from either shows the save
        // failure and keeps the screen open.
        insert_swimmer(db(), swimmer);
    } catch (const DbError& error) {
        show_save_failure(app(), QStringLiteral("Error during save."), error);
        return;
    }
    // m_saved is set only after the insert has returned without throwing.
    m_saved = swimmer.fullname();
    services().messages->ok(QStringLiteral("The new swimmer ") + m_saved +
                            QStringLiteral(" has been saved."));
    accept();
}
