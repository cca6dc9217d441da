#include "targetsplits/Frmshowtargetsplits.h"

#include "common/Events.h"
#include "screenkit/ButtonRow.h"
#include "screenkit/CourseOptions.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "targetsplits/SplitDisplay.h"
#include "targetsplits/SplitScreens.h"
#include "targetsplits/TextTable.h"
#include "ui_Frmshowtargetsplits.h"

namespace {

QList<GridColumn> listColumns() {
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

Frmshowtargetsplits::~Frmshowtargetsplits() = default;

bool Frmshowtargetsplits::load() {
    m_status->setText(QStringLiteral("Select a swimmer to see the Targets Splits"));
    m_model->clear();
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::OwnSwimmers);
    refresh_sounds_off(app());
    const std::optional<ControlRow> control = read_control(db());
    m_ui->CourseType->setCourse(control ? control->defaultcourse : kShortCourse);
    get_all_data();
    return true;
}

void Frmshowtargetsplits::get_all_data() {
    m_model->clear();
    const QString course = m_ui->CourseType->course();
    std::vector<TextRow> rows;
    for (QStringList& cells : target_split_table(db(), m_ui->CmbSwimmer->currentText(), course)) {
        rows.push_back({std::move(cells), {}});
    }
    set_text_rows(m_model, listColumns(), std::move(rows));
}
