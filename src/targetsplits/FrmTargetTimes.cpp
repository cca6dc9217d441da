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
    : TargetEventScreen(app, parent), m_ui(std::make_unique<Ui::FrmTargetTimes>()) {
    m_ui->setupUi(this);
    setHelpContext(300);
    useControls(
        {m_ui->EventSelection1, m_ui->TimeEntry1, m_ui->DTPickertargetdate, m_ui->lblpb,
         m_ui->Lbpbdate, m_ui->lblcurrtargettime, m_ui->lblcurrtargetdate, m_ui->ButtonRow1},
        QStringLiteral("StatusBartarget"));

    m_model = new TargetListModel(this);
    m_ui->ListView1->setModel(m_model);
    m_ui->ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->ListView1->verticalHeader()->hide();
    apply_grid_columns(m_ui->ListView1, kListColumns);
    // The view reports double-clicks on rows only; one beside them is watched
    // for here, so that it can ask for a row.
    m_ui->ListView1->viewport()->installEventFilter(this);

    install_key_filter(m_ui->Txtdescription, KeyFilter::CommaEnter);

    onEventPicked(
        [this] {
            get_best_time();
            get_target_time();
            get_all_data();
        },
        [this] {
            get_best_time();
            get_target_time();
        });
    on(m_ui->ButtonRow1->button(QStringLiteral("cmdupdate")), &QPushButton::clicked,
       [this] { cmdupdate_Click(); });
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
    m_model->setRows({});
    // The stroke and distance lists wait at their placeholders; the course is
    // the default course of the settings.
    const bool courseChosen =
        loadEvent(QStringLiteral("Use this screen to set target times for your swims"), 0);
    m_stroke->setCurrentIndex(-1);
    m_distance->setCurrentIndex(-1);
    if (courseChosen) {
        get_best_time();
        get_target_time();
    }
    get_all_data();
    return true;
}

void FrmTargetTimes::get_target_time() {
    showTargetTime();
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
    enterTargetText(row.target);
    m_ui->Txtdescription->setText(row.description);
    // The target is amended for the event it was set for: its stored date comes
    // back with it.
    if (row.date.isValid()) m_ui->DTPickertargetdate->setDate(row.date);
    get_best_time();
    get_target_time();
    get_all_data();
    m_time->box(TimeBox::Seconds)->setFocus();
}

void FrmTargetTimes::cmdupdate_Click() {
    if (!m_time->checkRanges()) return;
    const std::optional<TargetChoice> choice = checkedChoice(courseCode(), TargetScreen::Times);
    if (!choice) return;
    MessageService& messages = *services().messages;
    const TidyTime entered = m_time->tidy();
    if (entered.total == 0) {
        messages.ok(kZeroTargetMessage);
        focusOn(TargetFocus::Minutes);
        return;
    }

    TargetRow row = targetRow(*choice, entered.text, entered.total);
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
