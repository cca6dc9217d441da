#include "targetsplits/frmShowTargets.h"

#include <QButtonGroup>

#include "platform/Widgets.h"
#include "swimtimes/TimeList.h"
#include "swimtimes/TimeSelectionControls.h"
#include "targetsplits/SplitScreens.h"
#include "targetsplits/SplitTableModel.h"
#include "targetsplits/TargetsVsBest.h"
#include "ui_frmShowTargets.h"

namespace {

std::vector<TableColumn> listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;
    return {{QStringLiteral("Stroke"), 1725, left},
            {QStringLiteral("Distance"), 1010, centred},
            {QStringLiteral("Target Time"), 1400, centred},
            {QStringLiteral("Target Date"), 1400, centred},
            {QStringLiteral(" "), 200, left},
            {QStringLiteral("Best Time"), 1200, centred},
            {QStringLiteral("Best Time Date"), 1630, centred},
            {QStringLiteral("Progress"), 2300, left},
            {QStringLiteral("Description"), 5000, left}};
}

}  // namespace

frmShowTargets::frmShowTargets(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmShowTargets>()) {
    m_ui->setupUi(this);
    setHelpContext(300);
    style_heading(m_ui->lblheading);
    click_focused_button_on_return(this);
    m_ui->CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    m_status = add_status_bar(this, QStringLiteral("StatusBartarget"));
    m_model = new TextRowsModel(listColumns(), this);
    m_model->attach(m_ui->ListView1);
    m_courses = course_group(this, m_ui->optsc, m_ui->Optlc, m_ui->optscy);

    const auto rebuild = [this] {
        guarded(this->app(), QStringLiteral("get_all_data"), [this] { get_all_data(); });
    };
    connect(m_ui->CmbSwimmer, &QComboBox::activated, this, rebuild);
    for (QRadioButton* option : {m_ui->optsc, m_ui->Optlc, m_ui->optscy}) {
        connect(option, &QRadioButton::clicked, this, rebuild);
    }
    connect(m_ui->Cmdhelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(m_ui->CmdQuit, &QPushButton::clicked, this, [this] { close(); });
}

frmShowTargets::~frmShowTargets() = default;

bool frmShowTargets::load() {
    m_status->setText(QStringLiteral("Select a swimmer to see Targets and Best Times compared"));
    m_model->clear();
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
    refresh_sounds_off(app());
    check_normal_course(db(), m_courses);
    guarded(this->app(), QStringLiteral("get_all_data"), [this] { get_all_data(); });
    return true;
}

void frmShowTargets::get_all_data() {
    m_model->clear();
    const QString course = chosen_course(m_ui->optsc->isChecked(), m_ui->Optlc->isChecked(),
                                         m_ui->optscy->isChecked());
    std::vector<QStringList> rows;
    for (const TargetVsBestRow& row :
         targets_vs_best_table(app(), m_ui->CmbSwimmer->currentText(), course)) {
        rows.push_back(row.cells());
    }
    m_model->setRows(std::move(rows));
}
