/*
 * Shows any swimmer's logged split times as a grid, sorted by time or by date, with the splits
 * shown as individual, cumulative or percent values; the grid can also be printed. The delegating
 * constructor hands over the program's current swimmer, stroke and distance. load fills the lists,
 * sets the defaults and, when a swimmer was handed over, selects that event and fills the grid at
 * once. Any list pick or option turned on marks the show button. cmdshowtimes_Click clears and
 * refills the grid. m_shown keeps the last query's result, and printing uses it with a heading
 * built from the current selection.
 */
#include "targetsplits/Frmshowsplits.h"

#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/CourseOptions.h"
#include "screenkit/FocusSteps.h"
#include "screenkit/RecordTableModel.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "targetsplits/SplitScreens.h"
#include "targetsplits/TextTable.h"
#include "ui_Frmshowsplits.h"

namespace {

// Shown when printing reports failure or throws.
const QString kPrintFailed =
    QStringLiteral("Print cancelled - or printer cannot support this screen dump.");

// Six visible columns. Unlike the deletion screen, this table carries no key column.
TextColumns gridColumns() {
    const Qt::Alignment centred = Qt::AlignCenter;
    return {{QStringLiteral("Stroke"), 1350, Qt::AlignLeft | Qt::AlignVCenter},
            {QStringLiteral("Dist"), 700, centred},
            {QStringLiteral("Date"), 1035, centred},
            {QStringLiteral("Time"), 840, centred},
            {QStringLiteral("Split"), 600, centred},
            {QStringLiteral("Split Times"), 22000, Qt::AlignLeft | Qt::AlignVCenter}};
}

}  // namespace

// Delegates with the event currently held in ProgramState as the handed-over event.
Frmshowsplits::Frmshowsplits(AppContext& app, QWidget* parent)
    : Frmshowsplits(
          app, parent,
          {app.state.current_swimmer, app.state.current_stroke, app.state.current_distance}) {}

Frmshowsplits::Frmshowsplits(AppContext& app, QWidget* parent, ShowSplitsHandOver event)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmshowsplits>()), m_event(std::move(event)) {
    m_ui->setupUi(this);
    setHelpContext(340);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));
    m_model = new RecordTableModel(this);
    show_text_table(m_ui->MSFlexGrid1, m_model, gridColumns());

    on(m_ui->cmdshowtimes, &QPushButton::clicked, [this] { cmdshowtimes_Click(); });
    on(m_ui->cmdprint, &QPushButton::clicked, [this] { cmdprint_Click(); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { close(); });
    for (QComboBox* list : {m_ui->CmbSwimmer, m_ui->CmbStroke, m_ui->cmbDistance}) {
        connect(list, &QComboBox::activated, this, [this] { selectionChanged(); });
    }
    // Every option turned on, by the user or by the screen itself, marks the
    // show button.
    const CourseOptions* courses = m_ui->CourseType;
    // toggled also fires when the screen itself checks an option, so the defaults set in load mark
    // the show button too. Only the turning-on side reacts, because checking one option unchecks
    // its partner.
    for (QRadioButton* option : {courses->option(kShortCourse), courses->option(kLongCourse),
                                 courses->option(kShortCourseYards), m_ui->Optsplit50,
                                 m_ui->Optsplit100, m_ui->Optsortbytime, m_ui->optorderbydate,
                                 m_ui->Optind, m_ui->Optcum, m_ui->OPTPERCENT}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) selectionChanged();
        });
    }
}

Frmshowsplits::~Frmshowsplits() = default;

bool Frmshowsplits::load() {
    ProgramState& s = state();
    s.row_counter = 0;
    setStatus(QStringLiteral("Use this screen to show your logged split times."));

    fill_stroke_list(db(), m_ui->CmbStroke);
    fill_split_distance_list(db(), m_ui->cmbDistance);
    // Anyone's splits can be shown: every swimmer is listed.
    pop_swim_combo(app(), m_ui->CmbSwimmer, SwimmerList::EverySwimmer);
    // The settings' normal course (short course without settings); the course
    // handed over is not used.
    const std::optional<ControlRow> control = read_control(db());
    m_ui->CourseType->setCourse(control ? control->defaultcourse : kShortCourse);
    // An empty course means setCourse left no option on, so no toggled signal fired; the button is
    // marked here instead.
    if (m_ui->CourseType->course().isEmpty()) selectionChanged();

    m_ui->Optsortbytime->setChecked(true);
    set_split_grid();
    m_ui->Optsplit100->setChecked(true);

    // With a handed-over swimmer, each list is set to its handed-over value and the grid is filled
    // immediately, with the options as they stand at that point.
    if (!m_event.swimmer.isEmpty()) {
        handOver(m_ui->CmbSwimmer, m_event.swimmer);
        handOver(m_ui->cmbDistance, m_event.distance);
        handOver(m_ui->CmbStroke, m_event.stroke);
        fill_split_grid();
        readGrid();
    }
    // The individual option is checked only after any immediate fill.
    m_ui->Optind->setChecked(true);
    // The screen always opens with the show button due.
    set_next_step(m_ui->cmdshowtimes, true);
    return true;
}

void Frmshowsplits::set_split_grid() {
    m_model->clear();
}

QString Frmshowsplits::listText(const QComboBox* list) {
    // With no item chosen, the placeholder stands in as the value. handOver puts an unmatched
    // value there.
    return list->currentIndex() >= 0 ? list->currentText() : list->placeholderText();
}

void Frmshowsplits::handOver(QComboBox* list, const QString& value) {
    // Qt::MatchFixedString matches case-insensitively. A value not in the list gives index -1, so
    // no item is chosen and the value stays visible as the placeholder.
    const int index = list->findText(value, Qt::MatchFixedString);
    list->setCurrentIndex(index);
    // A value the list does not hold stays shown and used until the user picks.
    list->setPlaceholderText(index < 0 ? value : QString());
}

SplitSelection Frmshowsplits::selection() const {
    SplitSelection chosen;
    chosen.swimmer = listText(m_ui->CmbSwimmer);
    chosen.stroke = listText(m_ui->CmbStroke);
    // The distance is read as the leading number of the shown text, so a handed-over distance the
    // list lacks still yields a number.
    chosen.distance = int(leading_number(listText(m_ui->cmbDistance)));
    chosen.course = m_ui->CourseType->course();
    chosen.splitDistance = chosen_split_distance(m_ui->Optsplit100->isChecked());
    return chosen;
}

SplitMode Frmshowsplits::mode() const {
    // Cumulative is checked first, then Percent, and Individual is the fallback when neither is
    // on.
    if (m_ui->Optcum->isChecked()) return SplitMode::Cumulative;
    if (m_ui->OPTPERCENT->isChecked()) return SplitMode::Percent;
    return SplitMode::Individual;
}

void Frmshowsplits::fill_split_grid() {
    ProgramState& s = state();
    const SplitSelection chosen = selection();
    const SplitOrder order =
        m_ui->Optsortbytime->isChecked() ? SplitOrder::ByTime : SplitOrder::ByDate;
    s.row_counter = 0;
    s.found_counter = 0;
    // This calls the free function fill_split_grid, not this member. Its result is kept in m_shown
    // for printing.
    m_shown = ::fill_split_grid(db(), chosen, order, mode());

    // The grid keeps one empty row under its heading; the rows follow it.
    std::vector<TextRow> rows{{QStringList(6), {}}};
    for (const SplitGridRow& row : m_shown.rows) rows.push_back({row.cells(), {}});
    set_text_rows(m_model, gridColumns(), std::move(rows));
    // row_counter counts only the data rows, not the blank row under the heading. found_counter
    // takes the count that the query reports.
    s.row_counter = qint32(m_shown.rows.size());
    s.found_counter = m_shown.found;
    setStatus(split_status_text(m_shown.found, chosen.swimmer));
}

void Frmshowsplits::cmdshowtimes_Click() {
    set_split_grid();
    fill_split_grid();
    set_next_step(m_ui->cmdshowtimes, false);
    readGrid();
}

void Frmshowsplits::readGrid() {
    // The splits are read with the arrows, from the first one listed; with
    // none, the selection changes next.
    focus_list(m_ui->MSFlexGrid1, m_ui->CmbSwimmer);
}

void Frmshowsplits::cmdprint_Click() {
    const SplitSelection chosen = selection();
    // Three heading lines: a title, a summary of the current selection, and the status text.
    const QStringList heading = {QStringLiteral("Logged Split Times."),
                                 chosen.swimmer + QStringLiteral("  ") + chosen.stroke +
                                     QStringLiteral(" ") + QString::number(chosen.distance) +
                                     QStringLiteral(" ") + chosen.course + QStringLiteral(", ") +
                                     QString::number(chosen.splitDistance) +
                                     QStringLiteral(" splits"),
                                 m_status->text()};
    bool printed = false;
    try {
        // An exception from the printer is treated like a refused print.
        printed = print_split_grid(*services().printer, heading, m_shown);
    } catch (const std::exception&) {
        printed = false;
    }
    if (!printed) services().messages->ok(kPrintFailed);
}

void Frmshowsplits::selectionChanged() {
    // A change only marks the show button; the grid stays as it was until that button is pressed.
    set_next_step(m_ui->cmdshowtimes, true);
}

void Frmshowsplits::setStatus(const QString& text) {
    m_status->setText(text);
}
