#include "targetsplits/FrmTargetTimes.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "common/TimeBoxes.h"
#include "screenkit/GridColumns.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/TimeEntry.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "store/Targets.h"
#include "targetsplits/TargetLists.h"
#include "ui_FrmTargetTimes.h"

namespace {

// The list's columns: the last repeats the stroke, too narrow to read.
const QList<GridColumn> kListColumns = {
    {QStringLiteral("Stroke"), 1440},      {QStringLiteral("Distance"), 900},
    {QStringLiteral("Target Time"), 1100}, {QStringLiteral("Best Time"), 1100},
    {QStringLiteral("Progress"), 1300},    {QStringLiteral("Description"), 4600},
    {QStringLiteral("Stroke"), 50}};

}  // namespace

// The swimmer's targets against best times, one row per event with a target.
class TargetListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<TargetListRow> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const TargetListRow& row(int n) const { return m_rows.at(std::size_t(n)); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 7;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::TextAlignmentRole) {
            return int(column_alignment(kListColumns, index.column()));
        }
        if (role != Qt::DisplayRole) return {};
        const TargetListRow& row = m_rows.at(std::size_t(index.row()));
        switch (index.column()) {
            case 0:
            case 6:
                return row.stroke;
            case 1:
                return QString::number(row.distance);
            case 2:
                return row.target;
            case 3:
                return row.best;
            case 4:
                return row.progress;
            case 5:
                return row.description;
        }
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        return section >= 0 && section < kListColumns.size() ? kListColumns[section].heading
                                                             : QVariant();
    }

private:
    std::vector<TargetListRow> m_rows;
};

FrmTargetTimes::FrmTargetTimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmTargetTimes>()) {
    m_ui->setupUi(this);
    setHelpContext(300);
    m_statusPanel = add_status_bar(this, QStringLiteral("StatusBartarget"));
    m_swimmer = m_ui->EventSelection1->swimmerList();
    m_stroke = m_ui->EventSelection1->strokeList();
    m_distance = m_ui->EventSelection1->distanceList();
    m_course = m_ui->EventSelection1->courseOptions();
    m_course->setObjectNames(QStringLiteral("optsc"), QStringLiteral("Optlc"),
                             QStringLiteral("optscy"));
    const std::pair<QComboBox*, QString> lists[] = {{m_swimmer, QStringLiteral("Swimmer")},
                                                    {m_stroke, QStringLiteral("Stroke")},
                                                    {m_distance, QStringLiteral("Distance")}};
    for (const auto& [list, caption] : lists) {
        list->setPlaceholderText(caption);
        list->setAccessibleName(caption);
    }
    m_time = m_ui->TimeEntry1;
    m_ui->ButtonRow1->button(QStringLiteral("Cmdhelp"))
        ->setToolTip(QStringLiteral("Click for help on this screen."));

    m_model = new TargetListModel(this);
    m_ui->ListView1->setModel(m_model);
    m_ui->ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->ListView1->verticalHeader()->hide();
    apply_grid_columns(m_ui->ListView1, kListColumns);
    // The view reports double-clicks on rows only; one beside them is watched
    // for here, so that it can ask for a row.
    m_ui->ListView1->viewport()->installEventFilter(this);

    m_time->setMessageSink([this](const QString& text) { services().messages->ok(text); });
    install_key_filter(m_ui->Txtdescription, KeyFilter::CommaEnter);

    on(m_course, &CourseOptions::courseChosen, [this] { courseClicked(); });
    on(m_swimmer, &QComboBox::activated, [this] { swimmerPicked(); });
    for (QComboBox* list : {m_stroke, m_distance}) {
        on(list, &QComboBox::activated, [this] {
            get_best_time();
            get_target_time();
        });
    }
    on(m_ui->ButtonRow1->button(QStringLiteral("Cmdhelp")), &QPushButton::clicked,
       [this] { showHelp(); });
    on(m_ui->ButtonRow1->button(QStringLiteral("cmdupdate")), &QPushButton::clicked,
       [this] { cmdupdate_Click(); });
    on(m_ui->ButtonRow1->button(QStringLiteral("CmdQuit")), &QPushButton::clicked,
       [this] { reject(); });
}

FrmTargetTimes::~FrmTargetTimes() = default;

bool FrmTargetTimes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->ListView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_ui->ListView1->indexAt(click->position().toPoint());
        guarded(QStringLiteral("ListView1"), [&] { ListView1_DblClick(index); });
        return true;
    }
    return Screen::eventFilter(watched, event);
}

bool FrmTargetTimes::load() {
    m_ui->DTPickertargetdate->setDate(services().clock->today());
    m_statusPanel->setText(QStringLiteral("Use this screen to set target times for your swims"));
    m_model->setRows({});

    // The stroke and distance lists wait at their placeholders; the course is
    // the default course of the settings.
    m_ui->EventSelection1->fill(app(), stroke_names(db()), distance_texts(db(), 0));
    m_stroke->setCurrentIndex(-1);
    m_distance->setCurrentIndex(-1);
    m_course->setCourse(QString());

    state().sounds_off = 0;
    QString course = QStringLiteral("SC");
    if (const auto control = read_control(db())) {
        course = control->defaultcourse;
        state().sounds_off = control->soundsoff ? -1 : 0;
    }
    if (m_course->option(course)) {
        m_course->setCourse(course);
        courseClicked();
    }
    get_all_data();
    return true;
}

QString FrmTargetTimes::courseCode() const {
    return m_course->course();
}

int FrmTargetTimes::distance() const {
    return target_distance(m_distance->currentText());
}

void FrmTargetTimes::courseClicked() {
    get_best_time();
    get_target_time();
    get_all_data();
}

void FrmTargetTimes::swimmerPicked() {
    state().current_swimmer = m_swimmer->currentText();
    get_best_time();
    get_target_time();
    get_all_data();
}

void FrmTargetTimes::get_best_time() {
    const std::optional<BestTime> best = lookup_best_time(
        db(), m_swimmer->currentText(), m_stroke->currentText(), distance(), courseCode());
    state().best_total = best_total_after(best);
    m_ui->lblpb->setText(best ? best->time_text : kNoTime);
    m_ui->Lbpbdate->setText(best ? short_date(best->date) : QString());
}

void FrmTargetTimes::get_target_time() {
    const std::optional<TargetTime> target = lookup_target_time(
        db(), m_swimmer->currentText(), m_stroke->currentText(), distance(), courseCode());
    m_ui->lblcurrtargettime->setText(target ? target->time_text : kTargetNotSet);
    m_ui->lblcurrtargetdate->setText(target ? short_date(target->date) : QString());
}

void FrmTargetTimes::get_all_data() {
    m_model->setRows(targets_against_best(db(), m_swimmer->currentText(), courseCode()));
}

void FrmTargetTimes::ListView1_DblClick(const QModelIndex& index) {
    const QModelIndex current = index;
    const int stroke =
        current.isValid() ? m_stroke->findText(m_model->row(current.row()).stroke) : -1;
    const int distanceIndex =
        current.isValid()
            ? m_distance->findText(QString::number(m_model->row(current.row()).distance))
            : -1;
    if (stroke < 0 || distanceIndex < 0) {
        services().messages->ok(QStringLiteral("Please reselect the target to modify."));
        return;
    }
    const TargetListRow row = m_model->row(current.row());
    m_stroke->setCurrentIndex(stroke);
    m_distance->setCurrentIndex(distanceIndex);
    m_time->box(TimeBox::Minutes)->setText(row.target.mid(0, 2));
    m_time->box(TimeBox::Seconds)->setText(row.target.mid(3, 2));
    m_time->box(TimeBox::Hundredths)->setText(row.target.right(2));
    m_ui->Txtdescription->setText(row.description);
    // The target is amended for the event it was set for: its stored date comes
    // back with it.
    if (row.date.isValid()) m_ui->DTPickertargetdate->setDate(row.date);
    get_best_time();
    get_target_time();
    get_all_data();
    m_time->box(TimeBox::Seconds)->setFocus();
}

void FrmTargetTimes::focusOn(TargetFocus focus) {
    switch (focus) {
        case TargetFocus::Swimmer:
            m_swimmer->setFocus();
            break;
        case TargetFocus::Stroke:
            m_stroke->setFocus();
            break;
        case TargetFocus::Distance:
            m_distance->setFocus();
            break;
        case TargetFocus::Course:
            m_course->option(kShortCourse)->setFocus();
            break;
        case TargetFocus::Date:
            m_ui->DTPickertargetdate->setFocus();
            break;
        case TargetFocus::Minutes:
            m_time->box(TimeBox::Minutes)->setFocus();
            break;
        case TargetFocus::Stays:
            break;
    }
}

void FrmTargetTimes::cmdupdate_Click() {
    if (!m_time->checkRanges()) return;
    MessageService& messages = *services().messages;
    TargetChoice choice;
    choice.swimmer = m_swimmer->currentText();
    choice.swimmerListed = m_swimmer->currentIndex() >= 0;
    choice.stroke = m_stroke->currentText();
    choice.distance = m_distance->currentText();
    choice.course = courseCode();
    choice.date = m_ui->DTPickertargetdate->date();
    if (const auto problem =
            check_target_choice(choice, services().clock->today(), TargetScreen::Times)) {
        messages.ok(problem->message);
        focusOn(problem->focus);
        return;
    }
    const TidyTime entered = m_time->tidy();
    if (entered.total == 0) {
        messages.ok(kZeroTargetMessage);
        focusOn(TargetFocus::Minutes);
        return;
    }

    TargetRow row;
    row.fullname = choice.swimmer;
    row.stroke = choice.stroke;
    row.distance = distance();
    row.course = choice.course;
    row.date = choice.date;
    row.targettime = entered.text;
    row.total = entered.total;
    row.description = m_ui->Txtdescription->text();
    try {
        save_target(db(), row);
    } catch (const DbError&) {
        messages.ok(QStringLiteral("Error during save."));
        return;
    }
    messages.ok(QStringLiteral("New target time saved."));

    get_target_time();
    m_time->clear();
    m_ui->Txtdescription->clear();
    m_ui->DTPickertargetdate->setDate(services().clock->today());
    m_stroke->setFocus();
    get_all_data();
}
