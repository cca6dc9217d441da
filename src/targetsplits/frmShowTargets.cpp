#include "targetsplits/frmShowTargets.h"

#include "common/Events.h"
#include "screenkit/ButtonRow.h"
#include "screenkit/CourseOptions.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "targetsplits/SplitScreens.h"
#include "targetsplits/TargetsVsBest.h"
#include "targetsplits/TextTable.h"
#include "ui_frmShowTargets.h"

namespace {

QList<GridColumn> listColumns() {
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
    m_ui->CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    m_status = add_status_bar(this, QStringLiteral("StatusBartarget"));
    m_model = new RecordTableModel(this);
    show_text_table(m_ui->ListView1, m_model, listColumns());

    QPushButton* help = screen_button(this, "Cmdhelp");
    help->setToolTip(QStringLiteral("Click for help on this screen."));
    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { get_all_data(); });
    on(m_ui->CourseType, &CourseOptions::courseChosen, [this] { get_all_data(); });
    on(help, &QPushButton::clicked, [this] { showHelp(); });
    on(screen_button(this, "CmdQuit"), &QPushButton::clicked, [this] { close(); });
}

frmShowTargets::~frmShowTargets() = default;

bool frmShowTargets::load() {
    m_status->setText(QStringLiteral("Select a swimmer to see Targets and Best Times compared"));
    m_model->clear();
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
    refresh_sounds_off(app());
    const std::optional<ControlRow> control = read_control(db());
    m_ui->CourseType->setCourse(control ? control->defaultcourse : kShortCourse);
    get_all_data();
    return true;
}

void frmShowTargets::get_all_data() {
    m_model->clear();
    const QString course = m_ui->CourseType->course();
    set_text_rows(m_model, listColumns(),
                  text_rows(targets_vs_best_table(db(), m_ui->CmbSwimmer->currentText(), course)));
}
