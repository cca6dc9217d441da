#include "swimmerlog/FrmSwimmers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "common/Dates.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "swimmerlog/SwimmerPicture.h"
#include "ui_FrmSwimmers.h"

namespace {

const QString kNoSwimmers =
    QStringLiteral("There are no amendable swimmers on file. Please create.");

}  // namespace

FrmSwimmers::FrmSwimmers(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmSwimmers>()) {
    m_ui->setupUi(this);
    setHelpContext(400);
    // The picture keeps its place while a swimmer without one is shown.
    QSizePolicy keepPlace = m_ui->Imageswimmer->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_ui->Imageswimmer->setSizePolicy(keepPlace);
    m_ui->Imageswimmer->hide();
    m_status = add_status_bar(this, QStringLiteral("StatusBarswimmers"));

    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdNextswimmer, &QPushButton::clicked, [this] { CmdNextswimmer_Click(); });
    on(m_ui->CmdQuitSwimmers, &QPushButton::clicked, [this] { reject(); });
}

FrmSwimmers::~FrmSwimmers() = default;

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
    m_ui->txtfullname->setText(swimmer.fullname);
    m_ui->txtfirstname->setText(swimmer.christianname);
    m_ui->txtlastname->setText(swimmer.surname);
    m_ui->txtgender->setText(gender_text(swimmer.gender));
    m_ui->txtdateofbirth->setText(short_date(swimmer.Dateofbirth));
    m_ui->Txtgrade->setText(swimmer.Grade);
    m_ui->Txtclub->setText(swimmer.Club);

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
    m_ui->chkmainswimmer->setChecked(mainSwimmer);

    const QImage picture =
        has_picture(swimmer.image) ? load_swimmer_picture(swimmer.image) : QImage();
    if (picture.isNull()) {
        m_ui->Imageswimmer->clear();
        m_ui->Imageswimmer->hide();
    } else {
        m_ui->Imageswimmer->setPixmap(QPixmap::fromImage(picture));
        m_ui->Imageswimmer->show();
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
