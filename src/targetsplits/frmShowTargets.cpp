/*
 * A read-only screen that compares one swimmer's targets with their best times on a course.
 * TargetTableScreen takes the swimmer box, the course choice, the list and the buttons, and asks
 * tableRows for the rows of the chosen swimmer and course. This class supplies the nine-column
 * layout and builds those rows from targets_vs_best_table.
 */
#include "targetsplits/frmShowTargets.h"

#include "screenkit/CourseOptions.h"
#include "targetsplits/TargetsVsBest.h"
#include "ui_frmShowTargets.h"

namespace {

TextColumns listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;
    // The nine columns follow the order of TargetVsBestRow::cells, and the narrow " " column
    // stands over the empty spacer cell. Widths are in twips.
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
    : TargetTableScreen(app, parent), m_ui(std::make_unique<Ui::frmShowTargets>()) {
    m_ui->setupUi(this);
    setHelpContext(300);
    m_ui->CmbSwimmer->setPlaceholderText(QStringLiteral("Swimmer"));
    // The base class drives these controls, fills the table under listColumns and shows the prompt
    // text.
    useControls({m_ui->CmbSwimmer, m_ui->CourseType, m_ui->ListView1, m_ui->Cmdhelp, m_ui->CmdQuit},
                listColumns(),
                QStringLiteral("Select a swimmer to see Targets and Best Times compared"));
}

frmShowTargets::~frmShowTargets() = default;

std::vector<TextRow> frmShowTargets::tableRows(const QString& swimmer, const QString& course) {
    // The rows carry no keys, so the table offers nothing to act on beyond display.
    return text_rows(targets_vs_best_table(db(), swimmer, course));
}
