#include "targetsplits/FrmTargetTimes.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>

#include "common/Dates.h"
#include "common/InputFilters.h"
#include "common/SwimTime.h"
#include "platform/Widgets.h"
#include "store/ControlRow.h"
#include "store/RecordQueries.h"
#include "store/Targets.h"
#include "swimtimes/SwimTimeLog.h"
#include "targetsplits/TargetLists.h"
#include "targetsplits/TimeBoxGuard.h"
#include "ui_FrmTargetTimes.h"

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
        if (!index.isValid() || role != Qt::DisplayRole) return {};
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
        static const char* const headers[] = {"Stroke",   "Distance",    "Target Time", "Best Time",
                                              "Progress", "Description", "Stroke"};
        return section >= 0 && section < 7 ? QString::fromLatin1(headers[section]) : QVariant();
    }

private:
    std::vector<TargetListRow> m_rows;
};

FrmTargetTimes::FrmTargetTimes(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::FrmTargetTimes>()) {
    m_ui->setupUi(this);
    setHelpContext(300);
    m_statusPanel = add_status_bar(this, QStringLiteral("StatusBartarget"));
    QFont heading = m_ui->lblheading->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    heading.setBold(true);
    m_ui->lblheading->setFont(heading);

    m_model = new TargetListModel(this);
    m_ui->ListView1->setModel(m_model);
    m_ui->ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Widths of the list's columns, in pixels.
    const int widths[] = {0, 60, 73, 73, 87, 307, 3};
    for (int column = 1; column < 7; ++column) {
        m_ui->ListView1->setColumnWidth(column, widths[column]);
    }
    // The last column repeats the stroke, too narrow to read; the description
    // takes what room is left.
    m_ui->ListView1->header()->setStretchLastSection(false);
    m_ui->ListView1->header()->setSectionResizeMode(5, QHeaderView::Stretch);

    m_boxes =
        new TimeBoxGuard(this, [this](const QString& text) { services().messages->ok(text); });
    m_boxes->watch(m_ui->txtminutes, TimeBoxGuard::Range::Minutes);
    m_boxes->watch(m_ui->Txtseconds, TimeBoxGuard::Range::Seconds);
    for (QWidget* box : {m_ui->txtminutes, m_ui->Txtseconds, m_ui->Txthundreds}) {
        install_key_filter(box, KeyFilter::Digit);
    }
    install_key_filter(m_ui->Txtdescription, KeyFilter::CommaEnter);
    install_key_filter(m_ui->CmbStroke, KeyFilter::Swallow);
    install_key_filter(m_ui->cmbDistance, KeyFilter::Swallow);

    for (QRadioButton* option : {m_ui->optsc, m_ui->Optlc, m_ui->optscy}) {
        connect(option, &QRadioButton::clicked, this, [this] { courseClicked(); });
    }
    connect(m_ui->CmbSwimmer, &QComboBox::activated, this, [this] { swimmerPicked(); });
    for (QComboBox* list : {m_ui->CmbStroke, m_ui->cmbDistance}) {
        connect(list, &QComboBox::activated, this, [this] {
            get_best_time();
            get_target_time();
        });
    }
    // The view reports double-clicks on rows only; one beside them is watched
    // for here, so that it can ask for a row.
    m_ui->ListView1->viewport()->installEventFilter(this);
    connect(m_ui->Cmdhelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(m_ui->cmdupdate, &QPushButton::clicked, this, [this] { cmdupdate_Click(); });
    connect(m_ui->CmdQuit, &QPushButton::clicked, this, [this] { reject(); });
}

FrmTargetTimes::~FrmTargetTimes() = default;

bool FrmTargetTimes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->ListView1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        ListView1_DblClick(m_ui->ListView1->indexAt(click->position().toPoint()));
        return true;
    }
    return Screen::eventFilter(watched, event);
}

bool FrmTargetTimes::load() {
    m_ui->DTPickertargetdate->setDate(services().clock->today());
    m_statusPanel->setText(QStringLiteral("Use this screen to set target times for your swims"));
    m_model->setRows({});

    m_ui->CmbStroke->clear();
    m_ui->CmbStroke->addItems(stroke_names(db()));
    m_ui->CmbStroke->setCurrentIndex(-1);
    m_ui->cmbDistance->clear();
    m_ui->cmbDistance->addItems(distance_texts(db(), 0));
    m_ui->cmbDistance->setCurrentIndex(-1);
    pop_swim_combo(app(), m_ui->CmbSwimmer);

    state().sounds_off = 0;
    QRadioButton* course = nullptr;
    if (const auto control = read_control(db())) {
        const QString code = control->defaultcourse;
        if (code == QLatin1String("SC")) course = m_ui->optsc;
        if (code == QLatin1String("LC")) course = m_ui->Optlc;
        if (code == QLatin1String("SY")) course = m_ui->optscy;
        state().sounds_off = control->soundsoff ? -1 : 0;
    } else {
        course = m_ui->optsc;
    }
    if (course) {
        course->setChecked(true);
        courseClicked();
    }
    get_all_data();
    return true;
}

QString FrmTargetTimes::courseCode() const {
    if (m_ui->optscy->isChecked()) return QStringLiteral("SY");
    if (m_ui->Optlc->isChecked()) return QStringLiteral("LC");
    if (m_ui->optsc->isChecked()) return QStringLiteral("SC");
    return QString();
}

int FrmTargetTimes::distance() const {
    return target_distance(m_ui->cmbDistance->currentText());
}

void FrmTargetTimes::courseClicked() {
    get_best_time();
    get_target_time();
    get_all_data();
}

void FrmTargetTimes::swimmerPicked() {
    state().current_swimmer = m_ui->CmbSwimmer->currentText();
    get_best_time();
    get_target_time();
    get_all_data();
}

void FrmTargetTimes::get_best_time() {
    BestTime best;
    const bool found =
        lookup_best_time(app(), m_ui->CmbSwimmer->currentText(), m_ui->CmbStroke->currentText(),
                         distance(), courseCode(), best);
    m_ui->lblpb->setText(best.time_text);
    m_ui->Lbpbdate->setText(found ? short_date(best.date) : QString());
}

void FrmTargetTimes::get_target_time() {
    TargetTime target;
    const bool found =
        lookup_target_time(db(), m_ui->CmbSwimmer->currentText(), m_ui->CmbStroke->currentText(),
                           distance(), courseCode(), target);
    m_ui->lblcurrtargettime->setText(target.time_text);
    m_ui->lblcurrtargetdate->setText(found ? short_date(target.date) : QString());
}

void FrmTargetTimes::get_all_data() {
    m_model->setRows(targets_against_best(app(), m_ui->CmbSwimmer->currentText(), courseCode()));
}

void FrmTargetTimes::ListView1_DblClick(const QModelIndex& index) {
    const QModelIndex current = index;
    const int stroke =
        current.isValid() ? m_ui->CmbStroke->findText(m_model->row(current.row()).stroke) : -1;
    const int distanceIndex =
        current.isValid()
            ? m_ui->cmbDistance->findText(QString::number(m_model->row(current.row()).distance))
            : -1;
    if (stroke < 0 || distanceIndex < 0) {
        services().messages->ok(QStringLiteral("Please reselect the target to modify."));
        return;
    }
    const TargetListRow row = m_model->row(current.row());
    m_ui->CmbStroke->setCurrentIndex(stroke);
    m_ui->cmbDistance->setCurrentIndex(distanceIndex);
    m_ui->txtminutes->setText(row.target.mid(0, 2));
    m_ui->Txtseconds->setText(row.target.mid(3, 2));
    m_ui->Txthundreds->setText(row.target.right(2));
    m_ui->Txtdescription->setText(row.description);
    // The target is amended for the event it was set for: its stored date comes
    // back with it.
    if (row.date.isValid()) m_ui->DTPickertargetdate->setDate(row.date);
    get_best_time();
    get_target_time();
    get_all_data();
    m_ui->Txtseconds->setFocus();
}

void FrmTargetTimes::focusOn(TargetFocus focus) {
    switch (focus) {
        case TargetFocus::Swimmer:
            m_ui->CmbSwimmer->setFocus();
            break;
        case TargetFocus::Stroke:
            m_ui->CmbStroke->setFocus();
            break;
        case TargetFocus::Distance:
            m_ui->cmbDistance->setFocus();
            break;
        case TargetFocus::Course:
            m_ui->optsc->setFocus();
            break;
        case TargetFocus::Date:
            m_ui->DTPickertargetdate->setFocus();
            break;
        case TargetFocus::Minutes:
            m_ui->txtminutes->setFocus();
            break;
        case TargetFocus::Stays:
            break;
    }
}

void FrmTargetTimes::cmdupdate_Click() {
    if (!m_boxes->actionMayRun()) return;
    MessageService& messages = *services().messages;
    TargetChoice choice;
    choice.swimmer = m_ui->CmbSwimmer->currentText();
    choice.swimmerListed = m_ui->CmbSwimmer->currentIndex() >= 0;
    choice.stroke = m_ui->CmbStroke->currentText();
    choice.distance = m_ui->cmbDistance->currentText();
    choice.course = courseCode();
    choice.date = m_ui->DTPickertargetdate->date();
    if (const auto problem =
            check_target_choice(choice, services().clock->today(), TargetScreen::Times)) {
        messages.ok(problem->message);
        focusOn(problem->focus);
        return;
    }
    const TidyTime entered = tidy_time_boxes(m_ui->txtminutes->text(), m_ui->Txtseconds->text(),
                                             m_ui->Txthundreds->text());
    m_ui->txtminutes->setText(entered.minutes);
    m_ui->Txtseconds->setText(entered.seconds);
    m_ui->Txthundreds->setText(entered.hundredths);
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
    for (QLineEdit* box :
         {m_ui->txtminutes, m_ui->Txtseconds, m_ui->Txthundreds, m_ui->Txtdescription}) {
        box->clear();
    }
    m_ui->DTPickertargetdate->setDate(services().clock->today());
    m_ui->CmbStroke->setFocus();
    get_all_data();
}
