/*
 * Shows one swimmer's best times for every standard event in the three courses side by side,
 * grouped by stroke or by distance. load fills the swimmer list, takes the course from the control
 * row (short course when none is read) and shows an empty grid with its headings. start checks
 * that a swimmer is picked, empties the grid and runs just_pbs. just_pbs passes the swimmer, the
 * course order and the grouping to compare_courses, then writes best_total and row_counter and
 * fills the grid. gridColumns uses the same course order for its headings, so each heading sits
 * over that course's times.
 */
#include "swimtimes/Frmcomparecourses.h"

#include <QLabel>

#include "common/Events.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "swimtimes/ComparisonScreens.h"
#include "ui_Frmcomparecourses.h"

Frmcomparecourses::Frmcomparecourses(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmcomparecourses>()) {
    m_ui->setupUi(this);
    setHelpContext(225);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    m_model = new RecordTableModel(this);
    set_up_comparison_grid(m_ui->MSHFlexGrid1, m_model, 250);
    m_ui->MSHFlexGrid1->setMinimumSize(twips(11500), twips(5000));
    m_status = add_status_bar(this, QStringLiteral("StatusBarcomparetimes"));

    on(m_ui->CmdShowdata, &QPushButton::clicked, [this] { start(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    // A new swimmer or grouping makes Show Data the next step again; the grid keeps the old
    // listing until it is pressed.
    const auto due = [this] { set_next_step(m_ui->CmdShowdata, true); };
    on(m_ui->CmbSwimmer, &QComboBox::activated, due);
    on(m_ui->Optstroke, &QRadioButton::clicked, due);
    on(m_ui->Optdistance, &QRadioButton::clicked, due);
}

Frmcomparecourses::~Frmcomparecourses() = default;

bool Frmcomparecourses::load() {
    state().row_counter = 0;
    setStatus(
        QStringLiteral("Use this screen to compare your Personal Best times against each "
                       "course."));
    // Anyone's times can be shown: every swimmer is listed, and the current
    // swimmer shown.
    fill_comparison_swimmers(app(), m_ui->CmbSwimmer, true);
    const std::optional<ControlRow> control = read_control(db());
    // With no control row read, the short course comes first.
    m_ui->Courses->setCourse(control ? control->defaultcourse : kShortCourse);
    m_ui->Optstroke->setChecked(true);
    // An empty listing shows the course headings before any swimmer is picked.
    show_comparison_lines(m_ui->MSHFlexGrid1, m_model, {}, gridColumns());
    set_next_step(m_ui->CmdShowdata, true);
    return true;
}

QList<ListColumn<ComparisonLine>> Frmcomparecourses::gridColumns() const {
    // course_order of the picked course gives the three course codes in column order; just_pbs
    // passes the same call's result to compare_courses, so columns 2 to 4 line up with the values.
    const std::array<QString, 3> courses = course_order(m_ui->Courses->course());
    return {
        comparison_column(QStringLiteral("Distance"), 1200, Qt::AlignCenter, 0),
        comparison_column(QStringLiteral("Stroke"), 1900, Qt::AlignCenter, 1),
        comparison_column(course_heading(courses[0]), 2700, Qt::AlignCenter, 2),
        comparison_column(course_heading(courses[1]), 2700, Qt::AlignCenter, 3),
        comparison_column(course_heading(courses[2]), 2700, Qt::AlignCenter, 4),
    };
}

void Frmcomparecourses::start() {
    const QString swimmer = comparison_swimmer(*m_ui->CmbSwimmer);
    // With no swimmer picked, nothing is cleared and the focus goes back to the list.
    if (swimmer.isEmpty()) {
        m_ui->CmbSwimmer->setFocus();
        return;
    }
    // The counter and grid are emptied before the lookup, so if just_pbs fails the screen shows
    // headings with no rows.
    state().row_counter = 0;
    show_comparison_lines(m_ui->MSHFlexGrid1, m_model, {}, gridColumns());
    setStatus(QStringLiteral("Personal Best Times for ") + swimmer);
    // If guarded reports false, Show Data stays the next step and the focus is not moved.
    if (!guarded(QStringLiteral("just_pbs"), [this] { just_pbs(); })) return;
    set_next_step(m_ui->CmdShowdata, false);
    // The courses' times are read with the arrows.
    focus_list(m_ui->MSHFlexGrid1, m_ui->CmbSwimmer);
}

void Frmcomparecourses::just_pbs() {
    const CourseGrouping grouping =
        m_ui->Optdistance->isChecked() ? CourseGrouping::ByDistance : CourseGrouping::ByStroke;
    const CourseComparison comparison =
        compare_courses(db(), comparison_swimmer(*m_ui->CmbSwimmer),
                        course_order(m_ui->Courses->course()), grouping);
    state().best_total = comparison.lastBestTotal;
    // row_counter takes the number of rows show_comparison_lines reports.
    state().row_counter =
        show_comparison_lines(m_ui->MSHFlexGrid1, m_model, comparison.lines, gridColumns());
    grow_columns_to_fit(m_ui->MSHFlexGrid1);
}

void Frmcomparecourses::setStatus(const QString& text) {
    m_status->setText(text);
}
