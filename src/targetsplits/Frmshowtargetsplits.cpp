/*
 * Builds the target-split table screen. The constructor hands the form's swimmer list, course
 * choice, list view and buttons to TargetTableScreen, with seven columns and a prompt. tableRows
 * supplies the rows for a swimmer and course from target_split_table.
 */
#include "targetsplits/Frmshowtargetsplits.h"

#include "screenkit/CourseOptions.h"
#include "targetsplits/SplitDisplay.h"
#include "ui_Frmshowtargetsplits.h"

namespace {

// Seven columns, one for each cell of a target_split_table row; the last and widest column holds
// the splits text.
TextColumns listColumns() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // The stroke has a list's standard width, growing to its longest name.
    return {{QStringLiteral("Stroke"), kDefaultColumnTwips, left},
            {QStringLiteral("Dist'"), 700, left},
            {QStringLiteral("Split"), 700, left},
            {QStringLiteral("Best Time"), 1200, left},
            {QStringLiteral("Targ' Time"), 1200, left},
            {QStringLiteral("Targ' Date"), 1400, left},
            {QStringLiteral("Splits"), 20000, left}};
}

}  // namespace

Frmshowtargetsplits::Frmshowtargetsplits(AppContext& app, QWidget* parent)
    : TargetTableScreen(app, parent), m_ui(std::make_unique<Ui::Frmshowtargetsplits>()) {
    m_ui->setupUi(this);
    setHelpContext(330);
    useControls({m_ui->CmbSwimmer, m_ui->CourseType, m_ui->ListView1, m_ui->Cmdhelp, m_ui->CmdQuit},
                listColumns(), QStringLiteral("Select a swimmer to see the Targets Splits"));
}

Frmshowtargetsplits::~Frmshowtargetsplits() = default;

std::vector<TextRow> Frmshowtargetsplits::tableRows(const QString& swimmer, const QString& course) {
    std::vector<TextRow> rows;
    for (QStringList& cells : target_split_table(db(), swimmer, course)) {
        // Each row is moved across whole, the seven-cell blank spacer rows included; the second
        // part of every TextRow is left empty.
        rows.push_back({std::move(cells), {}});
    }
    return rows;
}
