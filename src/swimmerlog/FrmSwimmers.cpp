#include "swimmerlog/FrmSwimmers.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Dates.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "swimmerlog/SwimmerPicture.h"

namespace {

const QString kNoSwimmers =
    QStringLiteral("There are no amendable swimmers on file. Please create.");

}  // namespace

FrmSwimmers::FrmSwimmers(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("FrmSwimmers"));
    setWindowTitle(QStringLiteral("Show Swimmers."));
    setHelpContext(400);

    auto* layout = new QVBoxLayout(this);
    add_heading(this, layout, QStringLiteral("  Swimmers.  "));

    auto* details = named(new QGroupBox(QStringLiteral("Swimmer Details."), this), "Framedetails");
    auto* detailsLayout = new QHBoxLayout(details);
    auto* form = new QFormLayout;
    auto addBox = [&](const char* name, const QString& label) {
        auto* box = named(new QLineEdit(details), name);
        box->setReadOnly(true);
        box->setMinimumWidth(220);
        form->addRow(label, box);
        return box;
    };
    txtfullname = addBox("txtfullname", QStringLiteral(" Full Name"));
    txtfirstname = addBox("txtfirstname", QStringLiteral("First Name"));
    txtlastname = addBox("txtlastname", QStringLiteral("Last Name"));
    txtdateofbirth = addBox("txtdateofbirth", QStringLiteral("Birthday"));
    txtgender = addBox("txtgender", QStringLiteral("Sex"));
    Txtclub = addBox("Txtclub", QStringLiteral("Club"));
    Txtgrade = addBox("Txtgrade", QStringLiteral("Grade"));
    chkmainswimmer =
        named(new QCheckBox(QStringLiteral("Main Swimmer"), details), "chkmainswimmer");
    chkmainswimmer->setToolTip(QStringLiteral("Tick this if this is the main user of the system."));
    form->addRow(QString(), chkmainswimmer);
    detailsLayout->addLayout(form, 1);

    Imageswimmer = named(new QLabel(details), "Imageswimmer");
    Imageswimmer->setFixedSize(120, 150);
    Imageswimmer->setScaledContents(true);
    QSizePolicy keepPlace = Imageswimmer->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    Imageswimmer->setSizePolicy(keepPlace);
    Imageswimmer->hide();
    detailsLayout->addWidget(Imageswimmer, 0, Qt::AlignTop);
    layout->addWidget(details);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = named(new QPushButton(QStringLiteral("&Help"), this), "Cmdhelp");
    CmdNextswimmer =
        named(new QPushButton(QStringLiteral("&Show Next Swimmer"), this), "CmdNextswimmer");
    CmdQuitSwimmers = named(new QPushButton(QStringLiteral("&Back"), this), "CmdQuitSwimmers");
    for (QPushButton* button : {Cmdhelp, CmdNextswimmer, CmdQuitSwimmers}) {
        button->setAutoDefault(false);
    }
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(CmdNextswimmer);
    buttons->addWidget(CmdQuitSwimmers);
    layout->addLayout(buttons);

    m_status = add_status_bar(this, QStringLiteral("StatusBarswimmers"));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(CmdNextswimmer, &QPushButton::clicked, [this] { CmdNextswimmer_Click(); });
    on(CmdQuitSwimmers, &QPushButton::clicked, [this] { reject(); });
}

bool FrmSwimmers::load() {
    m_status->setText(QStringLiteral("Show Next to scroll."));
    try {
        m_swimmers = all_swimmers(db());
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("FrmSwimmers.Form_Load"));
        return false;
    }
    if (m_swimmers.isEmpty()) {
        showNoSwimmers();
        return true;
    }
    m_current = 0;
    setdetails();
    return true;
}

void FrmSwimmers::showNoSwimmers() {
    services().messages->ok(kNoSwimmers);
}

void FrmSwimmers::setdetails() {
    if (m_current < 0 || m_current >= m_swimmers.size()) return;
    const SwimmerRecord& swimmer = m_swimmers.at(m_current);
    txtfullname->setText(swimmer.fullname);
    txtfirstname->setText(swimmer.christianname);
    txtlastname->setText(swimmer.surname);
    txtgender->setText(gender_text(swimmer.gender));
    txtdateofbirth->setText(short_date(swimmer.Dateofbirth));
    Txtgrade->setText(swimmer.Grade);
    Txtclub->setText(swimmer.Club);

    // The tick shows, and only shows, whether this is the main swimmer of the
    // settings; a click on it changes nothing and the next swimmer resets it.
    bool mainSwimmer = false;
    try {
        if (const auto control = read_control(db())) {
            mainSwimmer = control->defaultswimmer == swimmer.fullname;
        }
    } catch (const DbError&) {
        // Without readable settings there is no main swimmer to mark.
    }
    chkmainswimmer->setChecked(mainSwimmer);

    const QImage picture =
        has_picture(swimmer.image) ? load_swimmer_picture(swimmer.image) : QImage();
    if (picture.isNull()) {
        Imageswimmer->clear();
        Imageswimmer->hide();
    } else {
        Imageswimmer->setPixmap(QPixmap::fromImage(picture));
        Imageswimmer->show();
    }
}

void FrmSwimmers::CmdNextswimmer_Click() {
    if (m_swimmers.isEmpty()) {
        showNoSwimmers();
        return;
    }
    ++m_current;
    if (m_current >= m_swimmers.size()) {
        m_current = 0;
        m_status->setText(QStringLiteral("First swimmer on file."));
    } else {
        m_status->setText(QStringLiteral("Use Show Next button to scroll."));
    }
    setdetails();
}
