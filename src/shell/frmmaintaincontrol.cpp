#include "shell/frmmaintaincontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "shell/WebSite.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "store/Swimmers.h"

namespace {

const QString kHintAtLoad = QStringLiteral("To change control settings click on the Change button");
const QString kHintAfterSave =
    QStringLiteral("To change control settings click on the Change button.");
const QString kHintChange = QStringLiteral("Change control settings then click Update.");
const QString kSaveFailed =
    QStringLiteral("Error saving the control data. Please quit Kestrova and restart.");
const QString kWebRule = QStringLiteral("The start of your website must be http://www.");
const QString kWebTip =
    QStringLiteral("Enter the full web address of your site in the form http://www.");

QDateEdit* makeDatePicker(QWidget* parent, const char* name) {
    auto* picker = named(new QDateEdit(parent), name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    return picker;
}

}  // namespace

frmmaintaincontrol::frmmaintaincontrol(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("frmmaintaincontrol"));
    setWindowTitle(QStringLiteral("Maintain the control settings."));
    setHelpContext(3000);

    auto* layout = new QVBoxLayout(this);
    add_heading(this, layout, QStringLiteral("  Maintain Control Settings.  "));

    // Basic settings: main swimmer, pool, course, sounds, toolbar, totals
    // panel, bike or run, unit.
    auto* basic = named(new QGroupBox(QStringLiteral("Basic Settings."), this), "Framebasic");
    auto* basicLayout = new QVBoxLayout(basic);
    auto* basicForm = new QFormLayout;
    Cmbswimmers = named(new QComboBox(basic), "Cmbswimmers");
    Cmbswimmers->setToolTip(QStringLiteral("This swimmer will be shown as the default swimmer."));
    Cmbswimmers->setMinimumContentsLength(20);
    install_key_filter(Cmbswimmers, KeyFilter::Swallow);
    basicForm->addRow(QStringLiteral("Main swimmer"), Cmbswimmers);
    Txtdefaultpool = named(new QLineEdit(basic), "Txtdefaultpool");
    Txtdefaultpool->setMaxLength(30);
    Txtdefaultpool->setToolTip(
        QStringLiteral("This will be the pool offered when logging swim times"));
    basicForm->addRow(QStringLiteral("Normal pool"), Txtdefaultpool);
    basicLayout->addLayout(basicForm);

    Framecourse = named(new QGroupBox(QStringLiteral("Normal course"), basic), "Framecourse");
    Framecourse->setToolTip(
        QStringLiteral("This will be the type of course offered when logging times."));
    auto* courseLayout = new QVBoxLayout(Framecourse);
    Optsc = named(new QRadioButton(QStringLiteral("Short course (25m)"), Framecourse), "Optsc");
    Optlc = named(new QRadioButton(QStringLiteral("Long course (50m)"), Framecourse), "Optlc");
    Optscy = named(new QRadioButton(QStringLiteral("Short course yards (25yds)"), Framecourse),
                   "Optscy");
    courseLayout->addWidget(Optsc);
    courseLayout->addWidget(Optlc);
    courseLayout->addWidget(Optscy);
    basicLayout->addWidget(Framecourse);

    chksoundsoff = named(new QCheckBox(QStringLiteral("Sound effects off"), basic), "chksoundsoff");
    Chktoolbar = named(new QCheckBox(QStringLiteral("Show Toolbar"), basic), "Chktoolbar");
    Chkdistances = named(new QCheckBox(QStringLiteral("Show Distances on front screen"), basic),
                         "Chkdistances");
    basicLayout->addWidget(chksoundsoff);
    basicLayout->addWidget(Chktoolbar);
    basicLayout->addWidget(Chkdistances);

    auto* legUnitRow = new QHBoxLayout;
    auto* bikeRun =
        named(new QGroupBox(QStringLiteral("Bike - Run Default"), basic), "Framebikerun");
    auto* bikeRunLayout = new QVBoxLayout(bikeRun);
    optbike = named(new QRadioButton(QStringLiteral("Bike"), bikeRun), "optbike");
    optrun = named(new QRadioButton(QStringLiteral("Run"), bikeRun), "optrun");
    bikeRunLayout->addWidget(optbike);
    bikeRunLayout->addWidget(optrun);
    auto* unit =
        named(new QGroupBox(QStringLiteral("Bike - Run Unit Default"), basic), "Frameunit");
    auto* unitLayout = new QVBoxLayout(unit);
    Optkm = named(new QRadioButton(QStringLiteral("KM"), unit), "Optkm");
    Optmile = named(new QRadioButton(QStringLiteral("Miles"), unit), "Optmile");
    unitLayout->addWidget(Optkm);
    unitLayout->addWidget(Optmile);
    legUnitRow->addWidget(bikeRun);
    legUnitRow->addWidget(unit);
    basicLayout->addLayout(legUnitRow);
    basicLayout->addStretch(1);

    // Advanced settings: the optional parts of the program.
    auto* advanced =
        named(new QGroupBox(QStringLiteral("Advanced settings."), this), "Frameadvanced");
    auto* advancedLayout = new QVBoxLayout(advanced);
    Chklogsplits =
        named(new QCheckBox(QStringLiteral("Log Split Times"), advanced), "Chklogsplits");
    Chklogsplits->setToolTip(
        QStringLiteral("When set user will be promted for Split times where logging Swim Times."));
    Chktargetsplits =
        named(new QCheckBox(QStringLiteral("Set Target Splits"), advanced), "Chktargetsplits");
    Chktargetsplits->setToolTip(QStringLiteral("When set user can set Targets for Split Times."));
    Chktraining = named(new QCheckBox(QStringLiteral("Log Detail Training Session"), advanced),
                        "Chktraining");
    Chktraining->setToolTip(
        QStringLiteral("When set user may log full details of training session."));
    Chkdupe =
        named(new QCheckBox(QStringLiteral("Copy training session to second swimmer"), advanced),
              "Chkdupe");
    Chkdupe->setToolTip(QStringLiteral(
        "When logging a training session you can set a second swimmer to copy the session to."));
    chkgraf =
        named(new QCheckBox(QStringLiteral("Show LD Swim, Bike, Run Graphs on start"), advanced),
              "chkgraf");
    for (QCheckBox* box : {Chklogsplits, Chktargetsplits, Chktraining, Chkdupe, chkgraf}) {
        advancedLayout->addWidget(box);
    }
    advancedLayout->addStretch(1);

    // The user's two favourite web sites.
    auto* web = named(new QGroupBox(QStringLiteral("Favourite Web Sites"), this), "Frameweb");
    auto* webLayout = new QVBoxLayout(web);
    auto* webForm = new QFormLayout;
    txtweb1 = named(new QLineEdit(web), "txtweb1");
    txtweb2 = named(new QLineEdit(web), "txtweb2");
    for (QLineEdit* box : {txtweb1, txtweb2}) {
        box->setMaxLength(49);
        box->setToolTip(kWebTip);
    }
    webForm->addRow(QStringLiteral("Web Site 1"), txtweb1);
    webForm->addRow(QStringLiteral("Web Site 2"), txtweb2);
    webLayout->addLayout(webForm);
    auto* webNote = named(
        new QLabel(QStringLiteral("Once added a button will be shown on the main screen.Use the "
                                  "format like ") +
                       web_site_address(*services().settings),
                   web),
        "lblwebnote");
    webNote->setTextFormat(Qt::PlainText);
    webNote->setWordWrap(true);
    webNote->setEnabled(false);  // the greyed note
    webLayout->addWidget(webNote);

    // The two reminders the main window gives at start-up.
    auto* reminders =
        named(new QGroupBox(QStringLiteral("Reminder Dates."), this), "Framereminders");
    auto* reminderForm = new QFormLayout(reminders);
    DTreminder = makeDatePicker(reminders, "DTreminder");
    DTreminder->setToolTip(
        QStringLiteral("Set a reminder to Kestrova when you should next log your personal data"));
    reminderForm->addRow(QStringLiteral("Personal Data Log reminder date"), DTreminder);
    DTPickergala = makeDatePicker(reminders, "DTPickergala");
    DTPickergala->setToolTip(
        QStringLiteral("Set a reminder to Kestrova for the next event you want reminding about"));
    reminderForm->addRow(QStringLiteral("Next event reminder date"), DTPickergala);
    Txtgala = named(new QLineEdit(reminders), "Txtgala");
    Txtgala->setMaxLength(30);
    Txtgala->setToolTip(
        QStringLiteral("A short reminder of the event you are setting the reminder for."));
    reminderForm->addRow(QStringLiteral("Next event note"), Txtgala);

    auto* frames = new QGridLayout;
    frames->addWidget(basic, 0, 0, 2, 1);
    frames->addWidget(advanced, 0, 1);
    frames->addWidget(reminders, 1, 1);
    frames->addWidget(web, 2, 0, 1, 2);
    layout->addLayout(frames);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = named(new QPushButton(QStringLiteral("&Help"), this), "Cmdhelp");
    Cmdchange = named(new QPushButton(QStringLiteral("&Change settings"), this), "Cmdchange");
    CmdUpdate = named(new QPushButton(QStringLiteral("&Save"), this), "CmdUpdate");
    CmdQuit = named(new QPushButton(QStringLiteral("&Back"), this), "CmdQuit");
    for (QPushButton* button : {Cmdhelp, Cmdchange, CmdUpdate, CmdQuit}) {
        button->setAutoDefault(false);
    }
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(Cmdchange);
    buttons->addWidget(CmdUpdate);
    buttons->addWidget(CmdQuit);
    layout->addLayout(buttons);

    m_status = add_status_bar(this, QStringLiteral("StatusBarcontrol"));
    // A fixed dialog frame: the screen keeps the size its layout gives it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(Cmdchange, &QPushButton::clicked, [this] { Cmdchange_Click(); });
    on(CmdUpdate, &QPushButton::clicked, [this] { CmdUpdate_Click(); });
    on(CmdQuit, &QPushButton::clicked, [this] { reject(); });
    on(chkgraf, &QCheckBox::clicked, [this] { chkgraf_Click(); });
    for (QLineEdit* box : {txtweb1, txtweb2}) {
        on(box, &QLineEdit::editingFinished, [this, box] { checkWebAddress(box); });
    }
}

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
        disable_controls();
        return true;
    }
    // First use: no settings row yet. The controls start as an empty row
    // shows them, with the toolbar and the totals panel on as the main window
    // shows them without settings.
    set_values(ControlRow{});
    Chktoolbar->setChecked(true);
    Chkdistances->setChecked(true);
    enable_controls();
    populate_swimmers();
    // A prompt only: nothing is stored as the main swimmer until one is picked.
    showMainSwimmer(QStringLiteral("Swimmers"));
    Txtdefaultpool->setText(QStringLiteral("Your normal pool"));
    Optsc->setChecked(true);
    chksoundsoff->setChecked(false);
    return true;
}

void frmmaintaincontrol::showMainSwimmer(const QString& name) {
    const int index = Cmbswimmers->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    Cmbswimmers->setPlaceholderText(index < 0 ? name : QString());
    Cmbswimmers->setCurrentIndex(name.isEmpty() ? -1 : index);
}

void frmmaintaincontrol::set_values(const ControlRow& row) {
    showMainSwimmer(row.defaultswimmer);
    Txtdefaultpool->setText(row.defaultpool);
    if (row.defaultcourse == QLatin1String("SC")) {
        Optsc->setChecked(true);
    } else if (row.defaultcourse == QLatin1String("SY")) {
        Optscy->setChecked(true);
    } else {
        Optlc->setChecked(true);
    }
    (row.bikerundefault == QLatin1String("bike") ? optbike : optrun)->setChecked(true);
    (row.kmmile == QLatin1String("m") ? Optmile : Optkm)->setChecked(true);
    chksoundsoff->setChecked(row.soundsoff);
    Chklogsplits->setChecked(row.LogSplits);
    Chktargetsplits->setChecked(row.Targetsplits);
    Chktraining->setChecked(row.Trainingsessions);
    Chkdistances->setChecked(row.showdistances);
    Chktoolbar->setChecked(row.showtoolbar);
    txtweb1->setText(row.website1);
    txtweb2->setText(row.website2);
    const QDate yesterday = services().clock->today().addDays(-1);
    DTreminder->setDate(row.logdate.isValid() ? row.logdate : yesterday);
    DTPickergala->setDate(row.galadate.isValid() ? row.galadate : yesterday);
    Txtgala->setText(row.galatext);
    Chkdupe->setChecked(row.dupeswimmer == QLatin1String("Y"));
    chkgraf->setChecked(row.showgraf == QLatin1String("Y"));
}

void frmmaintaincontrol::setSettingControlsEnabled(bool enabled) {
    const QList<QWidget*> settings = {
        Cmbswimmers,  Txtdefaultpool, Optsc,      Optlc,        Optscy,       optbike,
        optrun,       Optkm,          Optmile,    chksoundsoff, Chklogsplits, Chktargetsplits,
        Chktraining,  Chkdistances,   Chktoolbar, txtweb1,      txtweb2,      DTreminder,
        DTPickergala, Txtgala,        Chkdupe,    chkgraf};
    for (QWidget* control : settings) control->setEnabled(enabled);
}

void frmmaintaincontrol::disable_controls() {
    setSettingControlsEnabled(false);
    CmdUpdate->setEnabled(false);
    set_next_step(CmdUpdate, false);
    Cmdchange->setEnabled(true);
    set_next_step(Cmdchange, true);
}

void frmmaintaincontrol::enable_controls() {
    setSettingControlsEnabled(true);
    CmdUpdate->setEnabled(true);
    set_next_step(CmdUpdate, true);
    Cmdchange->setEnabled(true);
    set_next_step(Cmdchange, false);
}

void frmmaintaincontrol::populate_swimmers() {
    if (swimmers_listed == 1) return;
    const QStringList names = swimmer_names(db(), SwimmerFilter::Amendable, SwimmerOrder::Stored);
    if (names.isEmpty()) {
        services().messages->ok(QStringLiteral("No swimmers have been set up yet."));
        return;
    }
    // The list keeps showing what it showed: the selected name, or the prompt.
    const QString shown = Cmbswimmers->currentIndex() >= 0 ? Cmbswimmers->currentText()
                                                           : Cmbswimmers->placeholderText();
    Cmbswimmers->clear();
    Cmbswimmers->addItems(names);
    showMainSwimmer(shown);
    swimmers_listed = 1;
}

void frmmaintaincontrol::Cmdchange_Click() {
    populate_swimmers();
    enable_controls();
    m_status->setText(kHintChange);
}

void frmmaintaincontrol::chkgraf_Click() {
    // With the graph on the front screen there is no room for the totals
    // panel; entering change mode again offers it again.
    if (chkgraf->isChecked()) Chkdistances->setEnabled(false);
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
    row.defaultswimmer = Cmbswimmers->currentIndex() >= 0 ? Cmbswimmers->currentText() : QString();
    row.defaultpool = Txtdefaultpool->text();
    if (Optlc->isChecked()) {
        row.defaultcourse = QStringLiteral("LC");
    } else if (Optsc->isChecked()) {
        row.defaultcourse = QStringLiteral("SC");
    } else if (Optscy->isChecked()) {
        row.defaultcourse = QStringLiteral("SY");
    }
    row.bikerundefault = optbike->isChecked() ? QStringLiteral("bike") : QStringLiteral("run");
    row.kmmile = Optkm->isChecked() ? QStringLiteral("k") : QStringLiteral("m");
    row.soundsoff = chksoundsoff->isChecked();
    row.LogSplits = Chklogsplits->isChecked();
    row.Targetsplits = Chktargetsplits->isChecked();
    row.Trainingsessions = Chktraining->isChecked();
    row.showdistances = Chkdistances->isChecked() && !chkgraf->isChecked();
    row.showtoolbar = Chktoolbar->isChecked();
    row.website1 = txtweb1->text();
    row.website2 = txtweb2->text();
    row.logdate = DTreminder->date();
    row.galadate = DTPickergala->date();
    row.galatext = Txtgala->text();
    row.dupeswimmer = Chkdupe->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    row.showgraf = chkgraf->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    return row;
}

void frmmaintaincontrol::CmdUpdate_Click() {
    // The rule that runs as a web box is left runs again here, so a click
    // never carries a wrong address past it.
    if (!checkWebAddress(txtweb1) || !checkWebAddress(txtweb2)) return;
    std::optional<ControlRow> stored;
    try {
        // One transaction: a failure keeps the old row whole.
        save_control(db(), enteredRow());
        services().messages->ok(QStringLiteral("Control details have been saved."));
        stored = read_control(db());
    } catch (const DbError&) {
        services().messages->ok(kSaveFailed);
        return;
    }
    if (stored) set_values(*stored);
    disable_controls();
    m_status->setText(kHintAfterSave);
}
