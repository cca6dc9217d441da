#include "targetsplits/Frmshowtargetsplits.h"

#include <QButtonGroup>

#include "platform/Widgets.h"
#include "swimtimes/TimeList.h"
#include "swimtimes/TimeSelectionControls.h"
#include "targetsplits/SplitDisplay.h"
#include "targetsplits/SplitScreens.h"
#include "targetsplits/SplitTableModel.h"
#include "ui_Frmshowtargetsplits.h"

namespace {

std::vector<TableColumn> listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("Stroke"), 0, left},        {QStringLiteral("Dist'"), 700, left},
            {QStringLiteral("Split"), 700, left},       {QStringLiteral("Best Time"), 1200, left},
            {QStringLiteral("Targ' Time"), 1200, left}, {QStringLiteral("Targ' Date"), 1400, left},
            {QStringLiteral("Splits"), 20000, left}};
}

}  // namespace

Frmshowtargetsplits::Frmshowtargetsplits(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmshowtargetsplits>()) {
    m_ui->setupUi(this);
    setHelpContext(330);
    style_heading(m_ui->lblheading);
    click_focused_button_on_return(this);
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

Frmshowtargetsplits::~Frmshowtargetsplits() = default;

bool Frmshowtargetsplits::load() {
    m_status->setText(QStringLiteral("Select a swimmer to see the Targets Splits"));
    m_model->clear();
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
    refresh_sounds_off(app());
    check_normal_course(db(), m_courses);
    guarded(this->app(), QStringLiteral("get_all_data"), [this] { get_all_data(); });
    return true;
}

void Frmshowtargetsplits::get_all_data() {
    m_model->clear();
    const QString course = chosen_course(m_ui->optsc->isChecked(), m_ui->Optlc->isChecked(),
                                         m_ui->optscy->isChecked());
    m_model->setRows(target_split_table(app(), m_ui->CmbSwimmer->currentText(), course));
}
