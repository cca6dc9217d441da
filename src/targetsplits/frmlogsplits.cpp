#include "targetsplits/frmlogsplits.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "common/Dates.h"
#include "common/Formats.h"
#include "common/TimeBoxes.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"

namespace {

const QString kSumMessage = QStringLiteral(
    "Total time of Splits does not equal the total time of the swim. Please correct.");
const QString kLightGreen = QStringLiteral("background-color: rgb(192, 255, 192);");

QLabel* valueLabel(QWidget* parent, const char* name) {
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

void uncheck(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(false);
    group->setExclusive(true);
}

}  // namespace

frmlogsplits::frmlogsplits(AppContext& app, QWidget* parent) : Screen(app, parent) {
    setObjectName(QStringLiteral("frmlogsplits"));
    setWindowTitle(QStringLiteral("Log Swim Splits."));
    setHelpContext(205);
    buildControls();
    resize(806, 615);
}

void frmlogsplits::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* title = named(new QLabel(QStringLiteral("  Log Swim Split Times.  "), this), "Label1");
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    // The swim whose splits are entered.
    auto* essential =
        named(new QGroupBox(QStringLiteral("Swim information."), this), "FrmEssential");
    auto* essentialGrid = new QGridLayout(essential);
    lblcourse = valueLabel(essential, "lblcourse");
    Lblswimmer = valueLabel(essential, "Lblswimmer");
    Lblstroke = valueLabel(essential, "Lblstroke");
    Lbldistance = valueLabel(essential, "Lbldistance");
    Lblswimdate = valueLabel(essential, "Lblswimdate");
    Lblswimtime = valueLabel(essential, "Lblswimtime");
    Lbltimeinseconds = valueLabel(essential, "Lbltimeinseconds");
    const std::pair<const char*, QLabel*> inputs[] = {{"Course type", lblcourse},
                                                      {"Swimmer", Lblswimmer},
                                                      {"Stroke", Lblstroke},
                                                      {"Distance", Lbldistance},
                                                      {"Swim Date", Lblswimdate},
                                                      {"Time", Lblswimtime},
                                                      {"Time in seconds", Lbltimeinseconds}};
    int line = 0;
    for (const auto& [caption, label] : inputs) {
        essentialGrid->addWidget(new QLabel(QString::fromLatin1(caption), essential), line, 0);
        essentialGrid->addWidget(label, line, 1);
        ++line;
    }
    essentialGrid->setColumnStretch(1, 1);
    top->addWidget(essential, 1);

    // How the splits are entered.
    auto* method =
        named(new QGroupBox(QStringLiteral("Split Distance and entry method."), this), "Frame2");
    auto* methodGrid = new QGridLayout(method);
    Label9 = named(new QLabel(QStringLiteral("Select the distance at which the splits are to be "
                                             "logged and the entry method."),
                              method),
                   "Label9");
    Label9->setWordWrap(true);
    methodGrid->addWidget(Label9, 0, 0, 1, 3);
    opt50 = named(new QRadioButton(QStringLiteral("50m"), method), "opt50");
    Opt100 = named(new QRadioButton(QStringLiteral("100m"), method), "Opt100");
    methodGrid->addWidget(new QLabel(QStringLiteral("Split distance.."), method), 1, 0);
    methodGrid->addWidget(opt50, 1, 1);
    methodGrid->addWidget(Opt100, 1, 2);
    Optcum = named(new QRadioButton(QStringLiteral("Cumulative time"), method), "Optcum");
    Optcum->setToolTip(QStringLiteral(
        "Use this option if you have the splits as the cumulative time throughout the swim."));
    Optind = named(new QRadioButton(QStringLiteral("Individual splits"), method), "Optind");
    Optind->setToolTip(
        QStringLiteral("Use this option if you have the individual time of each split."));
    methodGrid->addWidget(new QLabel(QStringLiteral("Enter as.."), method), 2, 0);
    methodGrid->addWidget(Optcum, 2, 1);
    methodGrid->addWidget(Optind, 2, 2);
    auto* distanceGroup = new QButtonGroup(this);
    distanceGroup->setObjectName(QStringLiteral("distanceGroup"));
    distanceGroup->addButton(opt50);
    distanceGroup->addButton(Opt100);
    auto* methodGroup = new QButtonGroup(this);
    methodGroup->addButton(Optcum);
    methodGroup->addButton(Optind);
    top->addWidget(method, 1);

    // The entry of one split at a time.
    auto* entryFrame = named(new QGroupBox(QStringLiteral("Splits entry."), this), "Frame1");
    auto* entryLayout = new QVBoxLayout(entryFrame);
    Lblnumberofsplits = named(new QLabel(QStringLiteral("Number of splits to enter."), entryFrame),
                              "Lblnumberofsplits");
    entryLayout->addWidget(Lblnumberofsplits);
    framesplits = named(new QGroupBox(entryFrame), "framesplits");
    auto* boxesLayout = new QGridLayout(framesplits);
    boxesLayout->addWidget(new QLabel(QStringLiteral("Mins :  Seconds .  Hundredths"), framesplits),
                           0, 0, 1, 6);
    Txtminutes = make_time_box(framesplits, "Txtminutes", QStringLiteral("Minutes"));
    Txtseconds = make_time_box(framesplits, "Txtseconds", QStringLiteral("Seconds"));
    Txthundreds = make_time_box(framesplits, "Txthundreds", QStringLiteral("Hundredths "));
    Cmdok = named(new QPushButton(QStringLiteral("&OK"), framesplits), "Cmdok");
    boxesLayout->addWidget(Txtminutes, 1, 0);
    boxesLayout->addWidget(new QLabel(QStringLiteral(":"), framesplits), 1, 1);
    boxesLayout->addWidget(Txtseconds, 1, 2);
    boxesLayout->addWidget(new QLabel(QStringLiteral("."), framesplits), 1, 3);
    boxesLayout->addWidget(Txthundreds, 1, 4);
    boxesLayout->addWidget(Cmdok, 1, 5);
    boxesLayout->setColumnStretch(6, 1);
    entryLayout->addWidget(framesplits);
    Lblremainings = named(new QLabel(entryFrame), "Lblremainings");
    Lblremainings->setTextFormat(Qt::PlainText);
    entryLayout->addWidget(Lblremainings);
    ListView1 = named(new QTreeWidget(entryFrame), "ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setMinimumHeight(200);
    entryLayout->addWidget(ListView1, 1);
    entryLayout->addWidget(new QLabel(
        QStringLiteral("Double Click anywhere on the Split if you want to edit the time."),
        entryFrame));
    layout->addWidget(entryFrame, 1);

    auto* buttons = new QHBoxLayout;
    Cmdhelp = named(new QPushButton(QStringLiteral("&Help"), this), "Cmdhelp");
    Cmdhelp->setToolTip(QStringLiteral("Click for help on this screen."));
    cmdupdate = named(new QPushButton(QStringLiteral("&Save"), this), "cmdupdate");
    CmdQuit = named(new QPushButton(QStringLiteral("&Back"), this), "CmdQuit");
    for (QPushButton* button : {Cmdok, Cmdhelp, cmdupdate, CmdQuit}) button->setAutoDefault(false);
    buttons->addWidget(Cmdhelp);
    buttons->addStretch(1);
    buttons->addWidget(cmdupdate);
    buttons->addWidget(CmdQuit);
    layout->addLayout(buttons);
    m_statusPanel = add_status_bar(this, QStringLiteral("StatusBarmain"));

    setTabOrder(Cmdhelp, Txtminutes);
    setTabOrder(Txtminutes, Txtseconds);
    setTabOrder(Txtseconds, Txthundreds);
    setTabOrder(Txthundreds, Cmdok);
    setTabOrder(Cmdok, cmdupdate);
    setTabOrder(cmdupdate, CmdQuit);

    on(opt50, &QRadioButton::clicked, [this] { chooseSplitDistance(50); });
    on(Opt100, &QRadioButton::clicked, [this] { chooseSplitDistance(100); });
    on(Optind, &QRadioButton::clicked, [this] { chooseMethod(); });
    on(Optcum, &QRadioButton::clicked, [this] { chooseMethod(); });
    on(Txtminutes, &QLineEdit::editingFinished,
       [this] { checkTimeBox(Txtminutes, int(TimeBox::Minutes)); });
    on(Txtseconds, &QLineEdit::editingFinished,
       [this] { checkTimeBox(Txtseconds, int(TimeBox::Seconds)); });
    on(Txthundreds, &QLineEdit::editingFinished,
       [this] { checkTimeBox(Txthundreds, int(TimeBox::Hundredths)); });
    on(Cmdok, &QPushButton::clicked, [this] { Cmdok_Click(); });
    on(ListView1, &QTreeWidget::itemDoubleClicked,
       [this](QTreeWidgetItem* item, int) { ListView1_DblClick(item); });
    on(Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(CmdQuit, &QPushButton::clicked, [this] { CmdQuit_Click(); });
}

bool frmlogsplits::load() {
    m_total = qint64(std::nearbyint(state().logged_total));
    m_date = date_from_iso(state().logged_date);
    if (m_total <= 0 || !m_date.isValid()) {
        services().messages->ok(QStringLiteral(
            "There is no swim to log split times for. Please log the swim time first."));
        return false;
    }
    m_distance = distance_number(state().current_distance);

    Lblswimmer->setText(state().current_swimmer);
    Lblstroke->setText(state().current_stroke);
    Lbldistance->setText(state().current_distance);
    lblcourse->setText(state().current_course);
    Lblswimtime->setText(state().logged_swimtime);
    Lblswimdate->setText(short_date(m_date));
    Lbltimeinseconds->setText(seconds_text(m_total));

    for (QWidget* control : {static_cast<QWidget*>(Txtminutes), static_cast<QWidget*>(Txtseconds),
                             static_cast<QWidget*>(Txthundreds), static_cast<QWidget*>(Cmdok)}) {
        control->setEnabled(false);
    }
    // The entry method starts as individual splits; the entry itself stays
    // closed until a split distance is chosen.
    Optind->setChecked(true);
    m_statusPanel->setText(
        QStringLiteral("Select the Split distance before entering times - 50 or 100. and select "
                       "the entry method - Individual or Cumulative."));

    ListView1->clear();
    ListView1->setHeaderLabels({QStringLiteral("Split number "), QStringLiteral("Distance"),
                                QStringLiteral("Lap Time"), QStringLiteral("% of Total"),
                                QStringLiteral("Cumu' Time")});
    ListView1->setColumnWidth(0, 80);
    ListView1->setColumnWidth(2, 67);
    ListView1->setColumnWidth(4, 73);
    for (int column = 1; column < 5; ++column) {
        ListView1->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    }

    Label9->setStyleSheet(kLightGreen);
    showSaveDue(false);
    return true;
}

void frmlogsplits::chooseSplitDistance(int splitDistance) {
    const QString problem = SplitEntry::split_count_problem(m_distance, splitDistance);
    if (!problem.isEmpty()) {
        // A swim that cannot be split so is refused before any entry starts,
        // and whatever was chosen before stays as it was.
        services().messages->ok(problem);
        QButtonGroup* group = opt50->group();
        if (m_entry.splitDistance() == 50) {
            opt50->setChecked(true);
        } else if (m_entry.splitDistance() == 100) {
            Opt100->setChecked(true);
        } else {
            uncheck(group);
        }
        return;
    }
    m_entry.reset(splitDistance, SplitEntry::splits_for(m_distance, splitDistance),
                  Optcum->isChecked() ? EntryMethod::Cumulative : EntryMethod::Individual);
    reset_split_entry();
}

void frmlogsplits::chooseMethod() {
    // Without a split distance there is nothing to enter yet.
    if (m_entry.splitDistance() == 0) return;
    m_entry.reset(m_entry.splitDistance(), m_entry.due(),
                  Optcum->isChecked() ? EntryMethod::Cumulative : EntryMethod::Individual);
    reset_split_entry();
}

void frmlogsplits::reset_split_entry() {
    ListView1->clear();
    Lblnumberofsplits->setText(QString::number(m_entry.due()) +
                               (Optcum->isChecked()
                                    ? QStringLiteral(" Splits to be entered.- Cumulatively")
                                    : QStringLiteral(" Splits to be entered.- Individually")));
    for (QWidget* control : {static_cast<QWidget*>(Txtminutes), static_cast<QWidget*>(Txtseconds),
                             static_cast<QWidget*>(Txthundreds), static_cast<QWidget*>(Cmdok)}) {
        control->setEnabled(true);
    }
    clean_array();
    Lblremainings->clear();
    Label9->setStyleSheet(QString());
    showSaveDue(false);
    clearBoxes();
    Txtminutes->setFocus();
}

void frmlogsplits::clean_array() {
    m_entry.clean();
    framesplits->setTitle(QStringLiteral("Enter Split 1"));
    show_remainder();
}

void frmlogsplits::refresh_split_list() {
    ListView1->clear();
    for (int n = 1; n <= m_entry.entered(); ++n) {
        const SplitRow& row = m_entry.row(n);
        auto* item = new QTreeWidgetItem(ListView1);
        item->setData(0, Qt::UserRole, n);
        item->setText(0, QStringLiteral("Split %1").arg(n));
        item->setText(1, QString::number(n * m_entry.splitDistance()));
        item->setText(2, row.text);
        item->setText(3, format_percent(double(row.split) / double(m_total)));
        item->setText(4, time_text(row.cumulative));
        for (int column = 1; column < 5; ++column) item->setTextAlignment(column, Qt::AlignCenter);
    }
}

void frmlogsplits::show_remainder() {
    Lblremainings->setText(remainder_text(m_total, m_entry.sum()));
}

void frmlogsplits::setBoxes(const TimeParts& parts) {
    Txtminutes->setText(parts.minutes);
    Txtseconds->setText(parts.seconds);
    Txthundreds->setText(parts.hundredths);
}

void frmlogsplits::clearBoxes() {
    Txtminutes->clear();
    Txtseconds->clear();
    Txthundreds->clear();
}

void frmlogsplits::showSaveDue(bool due) {
    cmdupdate->setEnabled(due);
    set_next_step(cmdupdate, due);
}

bool frmlogsplits::checkTimeBox(QLineEdit* box, int which) {
    if (m_checkingBox) return true;
    const QString message = time_box_message(TimeBox(which), leading_number(box->text().trimmed()));
    if (message.isEmpty()) return true;
    m_checkingBox = true;
    services().messages->ok(message);
    box->clear();
    box->setFocus();
    m_checkingBox = false;
    return false;
}

void frmlogsplits::Cmdok_Click() {
    MessageService& messages = *services().messages;
    if (!checkTimeBox(Txtminutes, int(TimeBox::Minutes)) ||
        !checkTimeBox(Txtseconds, int(TimeBox::Seconds)) ||
        !checkTimeBox(Txthundreds, int(TimeBox::Hundredths))) {
        return;
    }
    const TidyTime tidy =
        tidy_time_boxes(Txtminutes->text(), Txtseconds->text(), Txthundreds->text());
    setBoxes({tidy.minutes, tidy.seconds, tidy.hundredths});

    TimeParts split;
    const SplitEntry::Outcome outcome =
        m_entry.accept({tidy.minutes, tidy.seconds, tidy.hundredths}, &split);
    if (outcome != SplitEntry::Outcome::Accepted) {
        switch (outcome) {
            case SplitEntry::Outcome::Zero:
                messages.ok(QStringLiteral("A Split cannot be recorded with a zero time."));
                break;
            case SplitEntry::Outcome::NotAbovePrevious:
                messages.ok(QStringLiteral(
                    "A Split cannot be recorded that is less than the previous split."));
                break;
            case SplitEntry::Outcome::NotBelowNext:
                messages.ok(
                    QStringLiteral("A Split cannot be recorded with a cumulative time "
                                   "that is not less than that of the next split."));
                break;
            default:
                messages.ok(QStringLiteral("Every split has been entered."));
                break;
        }
        clearBoxes();
        Txtminutes->setFocus();
        return;
    }
    setBoxes(split);

    const int due = m_entry.due();
    const int entered = m_entry.entered();
    if (entered == due) Cmdok->setEnabled(false);
    refresh_split_list();
    show_remainder();

    const qint64 sum = m_entry.sum();
    if (entered < due) {
        framesplits->setTitle(QStringLiteral("Enter Split %1").arg(entered + 1));
        showSaveDue(false);
    } else {
        framesplits->setTitle(QStringLiteral("Splits"));
        if (m_entry.matches(m_total)) {
            showSaveDue(true);
        } else {
            showSaveDue(false);
            messages.ok(kSumMessage);
        }
    }

    const bool oneLeft = entered + 1 == due;
    const bool individual = m_entry.method() == EntryMethod::Individual;
    if (oneLeft && sum < m_total) {
        // The last split can only be what is left, so it is offered ready to
        // accept with one press.
        setBoxes(reverse_time(individual ? m_total - sum : m_total));
        Cmdok->setFocus();
    } else {
        clearBoxes();
    }
    if (!oneLeft && individual) {
        const qint64 left = m_total - sum;
        if (left > 6000) {
            Txtminutes->setFocus();
        } else if (left > 100) {
            Txtseconds->setFocus();
        }
    }
}

void frmlogsplits::ListView1_DblClick(QTreeWidgetItem* item) {
    if (!item) return;
    const int k = item->data(0, Qt::UserRole).toInt();
    if (k < 1 || k > m_entry.entered()) return;
    setBoxes(m_entry.takeBack(k));
    framesplits->setTitle(QStringLiteral("Enter Split %1").arg(k));
    Cmdok->setEnabled(true);
    // The set is incomplete again until the split is entered anew.
    showSaveDue(false);
}

void frmlogsplits::cmdupdate_Click() {
    MessageService& messages = *services().messages;
    if (!m_entry.matches(m_total)) {
        showSaveDue(false);
        messages.ok(kSumMessage);
        return;
    }
    SplitTimesRow row;
    row.fullname = state().current_swimmer;
    row.stroke = state().current_stroke;
    row.distance = int(leading_number(state().current_distance));
    row.course = state().current_course;
    row.date = m_date;
    row.swimtime = state().logged_swimtime;
    row.total = m_total;
    row.splitDistance = m_entry.splitDistance();
    row.times = m_entry.times();
    try {
        save_split_times(db(), row);
    } catch (const DbError&) {
        messages.ok(QStringLiteral("Error saving Split Times."));
        return;
    }
    messages.ok(QStringLiteral("Split Times saved sucessfully."));
    accept();
}

void frmlogsplits::CmdQuit_Click() {
    if (m_entry.entered() > 0 &&
        !services().messages->yesNo(QStringLiteral("You have data that has not been updated. "
                                                   "Are you sure you want to leave this screen?"),
                                    QStringLiteral("Warning"))) {
        return;
    }
    reject();
}
