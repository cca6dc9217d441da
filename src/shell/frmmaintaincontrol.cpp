#include "shell/frmmaintaincontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Events.h"
#include "screenkit/Widgets.h"
#include "shell/WebSite.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "store/Swimmers.h"
#include "ui_frmmaintaincontrol.h"

namespace {

const QString kHintAtLoad = QStringLiteral("To change control settings click on the Change button");
const QString kHintAfterSave =
    QStringLiteral("To change control settings click on the Change button.");
const QString kHintChange = QStringLiteral("Change control settings then click Update.");
const QString kSaveFailed =
    QStringLiteral("Error saving the control data. Please quit Kestrova and restart.");
const QString kWebRule = QStringLiteral("The start of your website must be http://www.");

}  // namespace

frmmaintaincontrol::frmmaintaincontrol(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmmaintaincontrol>()) {
    m_ui->setupUi(this);
    setHelpContext(3000);

    m_ui->lblwebnote->setText(
        QStringLiteral(
            "Once added a button will be shown on the main screen.Use the format like ") +
        web_site_address(*services().settings));

    m_status = add_status_bar(this, QStringLiteral("StatusBarcontrol"));
    m_status->setTextFormat(Qt::PlainText);
    // A fixed dialog frame: the screen keeps the size its layout gives it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->Cmdchange, &QPushButton::clicked, [this] { Cmdchange_Click(); });
    on(m_ui->CmdUpdate, &QPushButton::clicked, [this] { CmdUpdate_Click(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
    on(m_ui->chkgraf, &QCheckBox::clicked, [this] { chkgraf_Click(); });
    for (QLineEdit* box : {m_ui->txtweb1, m_ui->txtweb2}) {
        on(box, &QLineEdit::editingFinished, [this, box] { checkWebAddress(box); });
    }
}

frmmaintaincontrol::~frmmaintaincontrol() = default;

bool frmmaintaincontrol::load() {
    swimmers_listed = 0;
    m_status->setText(kHintAtLoad);
    std::optional<ControlRow> row;
    try {
        row = read_control(db());
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("frmmaintaincontrol.Form_Load"));
        return false;
    }
    if (row) {
        set_values(*row);
        setEditing(false);
        // The settings are read only until Change.
        m_ui->Cmdchange->setFocus();
        return true;
    }
    // First use: no settings row yet. The controls start as an empty row
    // shows them, with the toolbar and the totals panel on as the main window
    // shows them without settings.
    set_values(ControlRow{});
    m_ui->Chktoolbar->setChecked(true);
    m_ui->Chkdistances->setChecked(true);
    setEditing(true);
    populate_swimmers();
    // A prompt only: nothing is stored as the main swimmer until one is picked.
    showMainSwimmer(QStringLiteral("Swimmers"), true);
    m_ui->Txtdefaultpool->setText(QStringLiteral("Your normal pool"));
    m_ui->Courses->setCourse(kShortCourse);
    m_ui->chksoundsoff->setChecked(false);
    m_ui->Cmbswimmers->setFocus();
    return true;
}

void frmmaintaincontrol::showMainSwimmer(const QString& name, bool prompt) {
    QComboBox* list = m_ui->Cmbswimmers;
    if (swimmers_listed == 0 && !prompt) {
        // Until Change fills the list, the stored main swimmer is the list's
        // one item, so the name is the control's own text. It is never stored
        // again from here (see enteredRow).
        list->clear();
        if (!name.isEmpty()) list->addItem(name);
    }
    const int index = list->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name the list does not hold is shown as its prompt, and told to
    // assistive technology as the list's description.
    list->setPlaceholderText(index < 0 ? name : QString());
    list->setAccessibleDescription(index < 0 ? name : QString());
    list->setCurrentIndex(name.isEmpty() ? -1 : index);
}

void frmmaintaincontrol::set_values(const ControlRow& row) {
    showMainSwimmer(row.defaultswimmer);
    m_ui->Txtdefaultpool->setText(row.defaultpool);
    // Only short course and yards are read as such; anything else shows long
    // course.
    const bool known = row.defaultcourse == kShortCourse || row.defaultcourse == kShortCourseYards;
    m_ui->Courses->setCourse(known ? row.defaultcourse : kLongCourse);
    (row.bikerundefault == QLatin1String("bike") ? m_ui->optbike : m_ui->optrun)->setChecked(true);
    (row.kmmile == QLatin1String("m") ? m_ui->Optmile : m_ui->Optkm)->setChecked(true);
    m_ui->chksoundsoff->setChecked(row.soundsoff);
    m_ui->Chklogsplits->setChecked(row.LogSplits);
    m_ui->Chktargetsplits->setChecked(row.Targetsplits);
    m_ui->Chktraining->setChecked(row.Trainingsessions);
    m_ui->Chkdistances->setChecked(row.showdistances);
    m_ui->Chktoolbar->setChecked(row.showtoolbar);
    m_ui->txtweb1->setText(row.website1);
    m_ui->txtweb2->setText(row.website2);
    const QDate yesterday = services().clock->today().addDays(-1);
    m_ui->DTreminder->setDate(row.logdate.isValid() ? row.logdate : yesterday);
    m_ui->DTPickergala->setDate(row.galadate.isValid() ? row.galadate : yesterday);
    m_ui->Txtgala->setText(row.galatext);
    m_ui->Chkdupe->setChecked(row.dupeswimmer == QLatin1String("Y"));
    m_ui->chkgraf->setChecked(row.showgraf == QLatin1String("Y"));
}

void frmmaintaincontrol::setEditing(bool editing) {
    const QList<QWidget*> settings = {
        m_ui->Cmbswimmers,  m_ui->Txtdefaultpool,  m_ui->Courses,     m_ui->optbike,
        m_ui->optrun,       m_ui->Optkm,           m_ui->Optmile,     m_ui->chksoundsoff,
        m_ui->Chklogsplits, m_ui->Chktargetsplits, m_ui->Chktraining, m_ui->Chkdistances,
        m_ui->Chktoolbar,   m_ui->txtweb1,         m_ui->txtweb2,     m_ui->DTreminder,
        m_ui->DTPickergala, m_ui->Txtgala,         m_ui->Chkdupe,     m_ui->chkgraf};
    for (QWidget* control : settings) control->setEnabled(editing);
    m_ui->CmdUpdate->setEnabled(editing);
    set_next_step(m_ui->CmdUpdate, editing);
    m_ui->Cmdchange->setEnabled(true);
    set_next_step(m_ui->Cmdchange, !editing);
}

void frmmaintaincontrol::populate_swimmers() {
    if (swimmers_listed == 1) return;
    const QStringList names = swimmer_names(db(), SwimmerFilter::Amendable, SwimmerOrder::Stored);
    if (names.isEmpty()) {
        services().messages->ok(QStringLiteral("No swimmers have been set up yet."));
        return;
    }
    // The list keeps showing what it showed: the selected name, or the prompt.
    const QString shown = m_ui->Cmbswimmers->currentIndex() >= 0
                              ? m_ui->Cmbswimmers->currentText()
                              : m_ui->Cmbswimmers->placeholderText();
    swimmers_listed = 1;
    m_ui->Cmbswimmers->clear();
    m_ui->Cmbswimmers->addItems(names);
    showMainSwimmer(shown, true);
}

void frmmaintaincontrol::Cmdchange_Click() {
    populate_swimmers();
    setEditing(true);
    m_status->setText(kHintChange);
    m_ui->Cmbswimmers->setFocus();
}

void frmmaintaincontrol::chkgraf_Click() {
    // With the graph on the front screen there is no room for the totals
    // panel; entering change mode again offers it again.
    if (m_ui->chkgraf->isChecked()) m_ui->Chkdistances->setEnabled(false);
}

bool frmmaintaincontrol::checkWebAddress(QLineEdit* box) {
    if (m_checkingWeb || web_address_ok(box->text())) return true;
    m_checkingWeb = true;
    services().messages->ok(kWebRule);
    box->setText(kWebAddressStart);
    box->setFocus();
    box->setCursorPosition(box->text().size());
    m_checkingWeb = false;
    return false;
}

ControlRow frmmaintaincontrol::enteredRow() const {
    ControlRow row;
    // Only a listed swimmer is stored; a prompt or a name the list does not
    // hold leaves the main swimmer empty.
    row.defaultswimmer = swimmers_listed == 1 && m_ui->Cmbswimmers->currentIndex() >= 0
                             ? m_ui->Cmbswimmers->currentText()
                             : QString();
    row.defaultpool = m_ui->Txtdefaultpool->text();
    row.defaultcourse = m_ui->Courses->course();
    row.bikerundefault =
        m_ui->optbike->isChecked() ? QStringLiteral("bike") : QStringLiteral("run");
    row.kmmile = m_ui->Optkm->isChecked() ? QStringLiteral("k") : QStringLiteral("m");
    row.soundsoff = m_ui->chksoundsoff->isChecked();
    row.LogSplits = m_ui->Chklogsplits->isChecked();
    row.Targetsplits = m_ui->Chktargetsplits->isChecked();
    row.Trainingsessions = m_ui->Chktraining->isChecked();
    row.showdistances = m_ui->Chkdistances->isChecked() && !m_ui->chkgraf->isChecked();
    row.showtoolbar = m_ui->Chktoolbar->isChecked();
    row.website1 = m_ui->txtweb1->text();
    row.website2 = m_ui->txtweb2->text();
    row.logdate = m_ui->DTreminder->date();
    row.galadate = m_ui->DTPickergala->date();
    row.galatext = m_ui->Txtgala->text();
    row.dupeswimmer = m_ui->Chkdupe->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    row.showgraf = m_ui->chkgraf->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    return row;
}

void frmmaintaincontrol::CmdUpdate_Click() {
    // The rule that runs as a web box is left runs again here, so a click
    // never carries a wrong address past it.
    if (!checkWebAddress(m_ui->txtweb1) || !checkWebAddress(m_ui->txtweb2)) return;
    std::optional<ControlRow> stored;
    try {
        // One transaction: a failure keeps the old row whole.
        save_control(db(), enteredRow());
        services().messages->ok(QStringLiteral("Control details have been saved."));
        stored = read_control(db());
    } catch (const DbError& error) {
        show_save_failure(app(), kSaveFailed, error);
        return;
    }
    if (stored) set_values(*stored);
    // Save is off in view mode: the focus leaves it first, for Back.
    m_ui->CmdQuit->setFocus();
    setEditing(false);
    m_status->setText(kHintAfterSave);
}
