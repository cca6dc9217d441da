#include "swimmerlog/FrmCreateSwimmer.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "swimmerlog/SwimmerPicture.h"
#include "swimmerlog/SwimmerRecords.h"

namespace {

QLineEdit* nameBox(QWidget* parent, const char* name, int maxLength) {
    auto* box = named(new QLineEdit(parent), name);
    box->setMaxLength(maxLength);
    // Names and clubs travel into comma-separated time files.
    install_key_filter(box, KeyFilter::Comma);
    return box;
}

}  // namespace

FrmCreateSwimmer::FrmCreateSwimmer(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("FrmCreateSwimmer"));
    setWindowTitle(QStringLiteral("Create a new Swimmer."));
    setHelpContext(400);

    auto* layout = new QVBoxLayout(this);
    add_heading(this, layout, QStringLiteral("  Create Swimmer.  "));

    auto* required =
        named(new QGroupBox(QStringLiteral("Required Information."), this), "Framerequired");
    auto* requiredForm = new QFormLayout(required);
    TxtFirstnamecre = nameBox(required, "TxtFirstnamecre", 19);
    TxtFirstnamecre->setMinimumWidth(220);
    requiredForm->addRow(QStringLiteral("First Name"), TxtFirstnamecre);
    txtlastnamecre = nameBox(required, "txtlastnamecre", 20);
    requiredForm->addRow(QStringLiteral("Last Name"), txtlastnamecre);
    DTPickercre = named(new QDateEdit(required), "DTPickercre");
    DTPickercre->setCalendarPopup(true);
    DTPickercre->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    requiredForm->addRow(QStringLiteral(" Birthday"), DTPickercre);
    auto* sex = named(new QWidget(required), "Framesex");
    auto* sexLayout = new QHBoxLayout(sex);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    OptMale = named(new QRadioButton(QStringLiteral("Male"), sex), "OptMale");
    OptMale->setToolTip(QStringLiteral("Click on button that shows the sex of the swimmer"));
    Optfemale = named(new QRadioButton(QStringLiteral("Female"), sex), "Optfemale");
    sexLayout->addWidget(OptMale);
    sexLayout->addWidget(Optfemale);
    sexLayout->addStretch(1);
    requiredForm->addRow(QStringLiteral("Sex"), sex);
    layout->addWidget(required);

    auto* optional =
        named(new QGroupBox(QStringLiteral("Optional Information."), this), "Frameoptional");
    auto* optionalForm = new QFormLayout(optional);
    Txtclub = nameBox(optional, "Txtclub", 30);
    optionalForm->addRow(QStringLiteral("Club"), Txtclub);
    Txtgrade = nameBox(optional, "Txtgrade", 10);
    optionalForm->addRow(QStringLiteral("Grade"), Txtgrade);
    layout->addWidget(optional);

    auto* pictureFrame =
        named(new QGroupBox(QStringLiteral("Optional information -picture of swimmer."), this),
              "Framepicture");
    auto* pictureLayout = new QHBoxLayout(pictureFrame);
    cmdpicture =
        named(new QPushButton(QStringLiteral("Select Picture"), pictureFrame), "cmdpicture");
    cmdpicture->setAutoDefault(false);
    pictureLayout->addWidget(cmdpicture, 0, Qt::AlignTop);
    pictureLayout->addStretch(1);
    Imagecreate = named(new QLabel(pictureFrame), "Imagecreate");
    Imagecreate->setFixedSize(120, 150);
    Imagecreate->setScaledContents(true);
    Imagecreate->setFrameShape(QFrame::StyledPanel);
    pictureLayout->addWidget(Imagecreate);
    layout->addWidget(pictureFrame);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = named(new QPushButton(QStringLiteral("&Help "), this), "Cmdhelp");
    Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    CmdUpdate = named(new QPushButton(QStringLiteral("&Save"), this), "CmdUpdate");
    CmdQuitSwimmerscre =
        named(new QPushButton(QStringLiteral("&Back"), this), "CmdQuitSwimmerscre");
    for (QPushButton* button : {Cmdhelp, CmdUpdate, CmdQuitSwimmerscre}) {
        button->setAutoDefault(false);
    }
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(CmdUpdate);
    buttons->addWidget(CmdQuitSwimmerscre);
    layout->addLayout(buttons);

    m_status = add_status_bar(this, QStringLiteral("StatusBarmain"));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(cmdpicture, &QPushButton::clicked, [this] { cmdpicture_Click(); });
    on(CmdUpdate, &QPushButton::clicked, [this] { CmdUpdate_Click(); });
    on(CmdQuitSwimmerscre, &QPushButton::clicked, [this] { reject(); });
}

bool FrmCreateSwimmer::load() {
    m_status->setText(QStringLiteral("Use this screen to create your swimmers."));
    for (QLineEdit* box : {TxtFirstnamecre, txtlastnamecre, Txtclub, Txtgrade}) box->clear();
    DTPickercre->setDate(services().clock->today());
    // Neither sex is preselected: the user must choose one.
    for (QRadioButton* option : {OptMale, Optfemale}) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    m_picture.clear();
    m_saved.clear();
    Imagecreate->clear();
    return true;
}

void FrmCreateSwimmer::cmdpicture_Click() {
    FileRequest request;
    request.title = QStringLiteral("Select the Picture for this swimmer.");
    request.filter = QStringLiteral("Picture files(*.jpg; *.bmp) (*.jpg *.bmp)");
    request.mustExist = true;
    const std::optional<QString> path = services().files->openFile(request);
    if (!path) return;  // cancelled: the earlier choice stands
    // The path is kept even when the file cannot be shown; Save stores it.
    m_picture = *path;
    const QImage picture = load_swimmer_picture(m_picture);
    if (picture.isNull()) {
        Imagecreate->clear();
    } else {
        Imagecreate->setPixmap(QPixmap::fromImage(picture));
    }
}

void FrmCreateSwimmer::CmdUpdate_Click() {
    NewSwimmer swimmer;
    swimmer.firstName = TxtFirstnamecre->text();
    swimmer.lastName = txtlastnamecre->text();
    swimmer.birthday = DTPickercre->date();
    swimmer.sex = OptMale->isChecked()     ? NewSwimmer::Sex::Male
                  : Optfemale->isChecked() ? NewSwimmer::Sex::Female
                                           : NewSwimmer::Sex::None;
    swimmer.club = Txtclub->text();
    swimmer.grade = Txtgrade->text();
    swimmer.picture = m_picture;

    try {
        if (const auto failure = check_new_swimmer(db(), swimmer, services().clock->today())) {
            services().messages->ok(failure->message);
            switch (failure->focus) {
                case SwimmerCheckFailure::Focus::FirstName:
                    TxtFirstnamecre->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::LastName:
                    txtlastnamecre->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::Picture:
                    cmdpicture->setFocus();
                    break;
                case SwimmerCheckFailure::Focus::None:
                    break;
            }
            return;
        }
        if (swimmer.picture.isEmpty() &&
            !services().messages->yesNo(QStringLiteral("You have not chosen a picture for this "
                                                       "swimmer, are you sure you want to carry "
                                                       "on?"),
                                        QStringLiteral("No picture warning."))) {
            cmdpicture->setFocus();
            return;
        }
        insert_swimmer(db(), swimmer);
    } catch (const DbError&) {
        services().messages->ok(QStringLiteral("Error during save."));
        return;
    }
    m_saved = swimmer.fullname();
    services().messages->ok(QStringLiteral("The new swimmer ") + m_saved +
                            QStringLiteral(" has been saved."));
    accept();
}
