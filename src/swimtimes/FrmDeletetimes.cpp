#include "swimtimes/FrmDeletetimes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Events.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "swimtimes/DeleteTimes.h"
#include "swimtimes/OpenLogTimes.h"
#include "swimtimes/TimeSelectionControls.h"

namespace {

// Sizes are kept in twips, 15 to a pixel at 96 dpi.
constexpr int twips(int value) {
    return value / 15;
}

constexpr int kColumns = 11;
constexpr int kTimeColumn = 4;
constexpr int kDateColumn = 3;
constexpr int kKeyColumn = 10;
constexpr int kKeyRole = Qt::UserRole;

struct ListColumn {
    const char* title;
    int width;  // twips; 0 for the list's standard width
    bool centred;
};
const ListColumn kListColumns[kColumns] = {
    {"Swimmer", 0, false},   {"Distance", 850, true},  {"Stroke", 0, false}, {"Date", 1100, false},
    {"Time", 1000, true},    {"Improvement", 0, true}, {"Pool", 0, false},   {"Event", 0, false},
    {"Position", 900, true}, {"Memo", 3000, false},    {"Key", 0, false},
};
constexpr int kStandardWidth = 1440;  // twips

const QString kReselectDelete = QStringLiteral("Please reselect the Swim that you want to Delete.");
const QString kReselectEdit = QStringLiteral("Please reselect the Swim that you want to edit.");

}  // namespace

FrmDeletetimes::FrmDeletetimes(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("FrmDeletetimes"));
    setWindowTitle(QStringLiteral("Delete Logged Times."));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setHelpContext(240);

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("  Delete or Edit Logged Swim Times.  "), this);
    title->setObjectName(QStringLiteral("lbltitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    title->setFont(titleFont);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto* top = new QHBoxLayout;
    auto* selection = new QGroupBox(QStringLiteral("Selection"), this);
    auto* selectionLayout = new QGridLayout(selection);
    auto makeList = [&](const char* name, const char* label, int row) {
        auto* list = new QComboBox(selection);
        list->setObjectName(QString::fromLatin1(name));
        install_key_filter(list, KeyFilter::Swallow);
        selectionLayout->addWidget(new QLabel(QString::fromLatin1(label), selection), row, 0);
        selectionLayout->addWidget(list, row, 1);
        return list;
    };
    CmbSwimmer = makeList("CmbSwimmer", "Swimmer", 0);
    CmbSwimmer->setToolTip(QStringLiteral("Select a swimmer."));
    CmbSwimmer->setMinimumContentsLength(20);
    CmbStroke = makeList("CmbStroke", "Stroke", 1);
    CmbStroke->setToolTip(QStringLiteral("Select a stroke."));
    cmbDistance = makeList("cmbDistance", "Distance", 2);
    cmbDistance->setToolTip(QStringLiteral("Select a distance."));
    top->addWidget(selection);

    auto* courseFrame = new QGroupBox(QStringLiteral("Course Type"), this);
    auto* courseLayout = new QVBoxLayout(courseFrame);
    m_courses = new QButtonGroup(this);
    auto makeOption = [&](const char* name, const char* caption) {
        auto* option = new QRadioButton(QString::fromLatin1(caption), courseFrame);
        option->setObjectName(QString::fromLatin1(name));
        courseLayout->addWidget(option);
        m_courses->addButton(option);
        return option;
    };
    optsc = makeOption("optsc", "Short -25m");
    Optlc = makeOption("Optlc", "Long -50m");
    optscy = makeOption("optscy", "SCY -25yds");
    top->addWidget(courseFrame);

    auto makeButton = [this](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    Cmdgettimes = makeButton("Cmdgettimes", "&Get Times");
    top->addWidget(Cmdgettimes, 0, Qt::AlignBottom);
    top->addStretch(1);
    layout->addLayout(top);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setMinimumSize(twips(14000), twips(3500));
    layout->addWidget(ListView1, 1);

    Label5 = new QLabel(QStringLiteral("Select ( Click) anywhere on the row of the Swim Time you "
                                       "want to delete or Edit."),
                        this);
    Label5->setObjectName(QStringLiteral("Label5"));
    layout->addWidget(Label5);

    Cmdhelp = makeButton("Cmdhelp", "&Help");
    Cmddelete = makeButton("Cmddelete", "&Delete");
    Cmdedit = makeButton("Cmdedit", "&Edit");
    CmdQuit = makeButton("CmdQuit", "&Back");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Cmdhelp);
    bottom->addStretch(1);
    bottom->addWidget(Cmddelete);
    bottom->addWidget(Cmdedit);
    bottom->addWidget(CmdQuit);
    layout->addLayout(bottom);
    m_status = add_status_bar(this, QStringLiteral("StatusBarshowtimes"));

    on(Cmdgettimes, &QPushButton::clicked, [this] { Cmdgettimes_Click(); });
    on(Cmddelete, &QPushButton::clicked, [this] { Cmddelete_Click(); });
    on(Cmdedit, &QPushButton::clicked, [this] { Cmdedit_Click(); });
    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(CmdQuit, &QPushButton::clicked, [this] { close(); });
    for (QComboBox* list : {CmbSwimmer, CmbStroke, cmbDistance}) {
        on(list, &QComboBox::activated, [this] { set_next_step(Cmdgettimes, true); });
    }
    for (QRadioButton* option : {optsc, Optlc, optscy}) {
        on(option, &QRadioButton::clicked, [this] { set_next_step(Cmdgettimes, true); });
    }
}

bool FrmDeletetimes::load() {
    ListView1->clear();
    ListView1->setColumnCount(kColumns);
    QStringList headers;
    for (const ListColumn& column : kListColumns) headers << QString::fromLatin1(column.title);
    ListView1->setHeaderLabels(headers);
    for (int column = 0; column < kColumns; ++column) {
        const ListColumn& spec = kListColumns[column];
        ListView1->setColumnWidth(column, twips(spec.width ? spec.width : kStandardWidth));
        if (spec.centred) ListView1->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    }

    setStatus(QStringLiteral("Select a Swimmer,stroke and distance to see all logged times."));

    fill_event_lists(db(), CmbStroke, cmbDistance);

    // Only the user's own swimmers' times can be changed here; the default
    // swimmer is preselected only when it is one of them.
    pop_swim_combo(app(), CmbSwimmer, SwimmerList::OwnSwimmers);

    check_normal_course(db(), m_courses);

    ListView1->setEnabled(false);
    set_next_step(Cmdgettimes, true);
    return true;
}

void FrmDeletetimes::Cmdgettimes_Click() {
    ListView1->setEnabled(false);
    if (CmbSwimmer->currentText().isEmpty() || CmbStroke->currentText().isEmpty() ||
        cmbDistance->currentText().isEmpty()) {
        services().messages->ok(
            QStringLiteral("To get Swim Times a swimmer, stroke and distance must be selected."));
        return;
    }
    int count = 0;
    try {
        count = fillList();
    } catch (const DbError& error) {
        show_dao_error(app(), error, QStringLiteral("Cmdgettimes_Click"));
        return;
    }
    if (count != 0) {
        ListView1->setEnabled(true);
        set_next_step(Cmdgettimes, false);
    } else {
        services().messages->ok(QStringLiteral(
            "No times were found for this selection. Please change the selections and retry."));
    }
}

int FrmDeletetimes::fillList() {
    ListView1->clear();
    TimeSelection selection;
    selection.swimmer = CmbSwimmer->currentText();
    if (CmbStroke->currentIndex() > 0) selection.stroke = CmbStroke->currentText();
    if (cmbDistance->currentIndex() > 0) selection.distance = cmbDistance->currentData().toInt();
    selection.course = chosen_course(optsc->isChecked(), Optlc->isChecked(), optscy->isChecked());

    const std::vector<LoggedSwim> swims = times_to_amend(db(), selection);
    for (const LoggedSwim& swim : swims) {
        auto* item = new QTreeWidgetItem(ListView1, amend_list_cells(swim));
        for (int column = 0; column < kColumns; ++column) {
            if (kListColumns[column].centred) item->setTextAlignment(column, Qt::AlignCenter);
        }
        item->setData(kKeyColumn, kKeyRole, swim.counter);
    }
    // The set widths are where columns start: a column grows to fit its
    // heading and cells, so nothing is cut off at larger fonts.
    for (int column = 0; column < kColumns; ++column) {
        const ListColumn& spec = kListColumns[column];
        const int set = twips(spec.width ? spec.width : kStandardWidth);
        ListView1->resizeColumnToContents(column);
        if (ListView1->columnWidth(column) < set) ListView1->setColumnWidth(column, set);
    }
    // As in any list view, the first row stands selected until another is clicked.
    if (QTreeWidgetItem* first = ListView1->topLevelItem(0)) ListView1->setCurrentItem(first);
    const int count = int(swims.size());
    setStatus(count_text(count, selection.swimmer));
    return count;
}

qint64 FrmDeletetimes::selectedKey() const {
    const QTreeWidgetItem* item = ListView1->currentItem();
    return item ? item->data(kKeyColumn, kKeyRole).toLongLong() : 0;
}

void FrmDeletetimes::Cmddelete_Click() {
    const QTreeWidgetItem* item = ListView1->currentItem();
    const qint64 key = selectedKey();
    if (!item || key == 0) {
        services().messages->ok(kReselectDelete);
        return;
    }
    const QString question = deletion_question(item->text(kTimeColumn), item->text(kDateColumn));
    if (!services().messages->yesNo(question, QStringLiteral("Confirm deletion."))) {
        services().messages->ok(QStringLiteral("Deletion has been cancelled."));
        return;
    }
    int deleted = 0;
    try {
        deleted = delete_logged_time(db(), key);
    } catch (const DbError&) {
        services().messages->ok(kReselectDelete);
        return;
    }
    services().messages->ok(deleted > 0
                                ? QStringLiteral("Swim Time has been deleted.")
                                : QStringLiteral("This Swim Time was not found, so nothing was "
                                                 "deleted. It may have been deleted already."));
    Cmdgettimes_Click();
}

void FrmDeletetimes::Cmdedit_Click() {
    if (!ListView1->currentItem()) {
        services().messages->ok(kReselectEdit);
        return;
    }
    const qint64 key = selectedKey();
    if (key == 0) return;
    // The log-time screen opens on this swim and amends it. The list is fetched
    // again to show the amended values.
    LogTimeHandOver handOver;
    handOver.editTimeKey = qint32(key);
    open_logtimes(app(), this, handOver);
    Cmdgettimes_Click();
}

void FrmDeletetimes::setStatus(const QString& text) {
    m_status->setText(text);
}
