/*
 * Compares two swimmers' best times on one course: a row per event, a result column and three
 * labels counting each swimmer's leads and the dead heats. load fills both swimmer lists, picking
 * the current swimmer in the first and nothing in the second, and shows an empty grid with name
 * headings. start refuses two equal names, empties the grid and runs just_pbs. just_pbs passes the
 * raw names and course to compare_swimmers, then fills the grid and the labels. Any pick of a
 * swimmer or course goes to selectionChanged, which clears the old results and makes Show Data the
 * next step. shown() stands in "Swimmer" for an unpicked list wherever a name is displayed.
 */
#include "swimtimes/Frmcomparetimes.h"

#include <QLabel>

#include "common/Events.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "swimtimes/ComparisonScreens.h"
#include "ui_Frmcomparetimes.h"

namespace {

// A swimmer's name as the grid's heading, the results and the status show it:
// an unpicked list shows "Swimmer".
QString shown(const QString& name) {
    // Only the display uses this; compare_swimmers in just_pbs still gets the names as the lists
    // return them.
    return name.isEmpty() ? QStringLiteral("Swimmer") : name;
}

// Columns 2 and 3 hold the two swimmers' times and 4 the result text; the widths add up to
// 1100+1900+2700+2700+5700 = 14100, the figure the constructor's minimum width builds on.
QList<ListColumn<ComparisonLine>> gridColumns(const QString& name1, const QString& name2) {
    return {
        comparison_column(QStringLiteral("Distance"), 1100, Qt::AlignCenter, 0),
        comparison_column(QStringLiteral("Stroke"), 1900, Qt::AlignCenter, 1),
        comparison_column(name1, 2700, Qt::AlignCenter, 2),
        comparison_column(name2, 2700, Qt::AlignCenter, 3),
        comparison_column(QStringLiteral("Result"), 5700, Qt::AlignLeft | Qt::AlignVCenter, 4),
    };
}

}  // namespace

Frmcomparetimes::Frmcomparetimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmcomparetimes>()) {
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    setHelpContext(220);

    m_model = new RecordTableModel(this);
    set_up_comparison_grid(m_ui->MSHFlexGrid1, m_model, 500);
    // Room for the columns' starting widths and the scroll bar.
    m_ui->MSHFlexGrid1->setMinimumSize(twips(14100 + 450), twips(5000));
    m_status = add_status_bar(this, QStringLiteral("StatusBarcomparetimes"));

    on(m_ui->CmdShowdata, &QPushButton::clicked, [this] { start(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    on(m_ui->CmbSwimmer, &QComboBox::activated, [this] { selectionChanged(); });
    on(m_ui->Cmbswimmer2, &QComboBox::activated, [this] { selectionChanged(); });
    // All three picks share one handler, so a course change clears results exactly as a swimmer
    // change does.
    on(m_ui->Courses, &CourseOptions::courseChosen, [this] { selectionChanged(); });
}

Frmcomparetimes::~Frmcomparetimes() = default;

bool Frmcomparetimes::load() {
    state().row_counter = 0;
    setStatus(QStringLiteral("Use this screen to compare your Personal Best times."));
    // Anyone's times can be compared: every swimmer is listed. The first list
    // shows the current swimmer, the second waits for a pick.
    fill_comparison_swimmers(app(), m_ui->CmbSwimmer, true);
    fill_comparison_swimmers(app(), m_ui->Cmbswimmer2, false);
    // Index -1 leaves the second list unpicked, so its heading shows as "Swimmer" until a swimmer
    // is chosen.
    m_ui->Cmbswimmer2->setCurrentIndex(-1);
    const std::optional<ControlRow> control = read_control(db());
    m_ui->Courses->setCourse(control ? control->defaultcourse : kShortCourse);
    layOutHeader();
    set_next_step(m_ui->CmdShowdata, true);
    // The second swimmer is the one still to pick.
    (m_ui->CmbSwimmer->currentIndex() >= 0 ? m_ui->Cmbswimmer2 : m_ui->CmbSwimmer)->setFocus();
    return true;
}

QString Frmcomparetimes::name1() const {
    return comparison_swimmer(*m_ui->CmbSwimmer);
}

QString Frmcomparetimes::name2() const {
    return comparison_swimmer(*m_ui->Cmbswimmer2);
}

void Frmcomparetimes::layOutHeader() {
    show_comparison_lines(m_ui->MSHFlexGrid1, m_model, {},
                          gridColumns(shown(name1()), shown(name2())));
}

void Frmcomparetimes::start() {
    // Two unpicked lists also count as equal here; the grid and labels are left untouched and the
    // focus goes to the second list.
    if (name1() == name2()) {
        services().messages->ok(
            QStringLiteral("Cannot compare the same swimmer. Please change one of the swimmers."));
        m_ui->Cmbswimmer2->setFocus();
        return;
    }
    setStatus(QStringLiteral("Personal Best Times for ") + shown(name1()) +
              QStringLiteral(" and ") + shown(name2()));
    // Emptying the grid first means a failing just_pbs leaves headings with no rows and a zero
    // row_counter.
    state().row_counter = 0;
    layOutHeader();
    if (!guarded(QStringLiteral("just_pbs"), [this] { just_pbs(); })) return;
    set_next_step(m_ui->CmdShowdata, false);
    // The two swimmers' times are read with the arrows.
    focus_list(m_ui->MSHFlexGrid1, m_ui->CmbSwimmer);
}

void Frmcomparetimes::just_pbs() {
    const QString course = m_ui->Courses->course();
    // The course is read from the widget when the comparison runs, not when it was picked.
    const SwimmerComparison comparison = compare_swimmers(db(), name1(), name2(), course);
    state().best_total = comparison.lastBestTotal;
    // The display names are worked out once and serve both the column headings and the lead
    // labels.
    const QString shown1 = shown(name1());
    const QString shown2 = shown(name2());
    state().row_counter = show_comparison_lines(m_ui->MSHFlexGrid1, m_model, comparison.lines,
                                                gridColumns(shown1, shown2));
    grow_columns_to_fit(m_ui->MSHFlexGrid1);
    // ahead_text pairs each display name with that swimmer's lead count; dead_heats_text gives the
    // tied events.
    m_ui->lblswim1->setText(ahead_text(shown1, comparison.ahead1));
    m_ui->Lblswim2->setText(ahead_text(shown2, comparison.ahead2));
    m_ui->Lblheats->setText(dead_heats_text(comparison.deadHeats));
}

void Frmcomparetimes::selectionChanged() {
    set_next_step(m_ui->CmdShowdata, true);
    // Results describing the earlier selection are cleared; the grid rows stay until the next Show
    // Data.
    for (QLabel* label : {m_ui->lblswim1, m_ui->Lblswim2, m_ui->Lblheats}) label->clear();
}

void Frmcomparetimes::setStatus(const QString& text) {
    m_status->setText(text);
}
