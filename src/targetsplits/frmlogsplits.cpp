/*
 * Takes the splits of one swim that has been handed over, one split at a time, and saves them
 * together. load copies the swim's total and date and refuses to open without them. Choosing a
 * split distance or an entry method resets m_entry, the SplitEntry that holds the count due and
 * the splits entered so far. Each press of OK passes one split to m_entry.accept, refreshes the
 * list and the remainder, and enables saving only when every due split is in and the sum matches
 * the total. A double-click takes a split back for re-entry. Saving writes one row and closes the
 * screen, and quitting asks first whenever any split has been entered.
 */
#include "targetsplits/frmlogsplits.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Dates.h"
#include "common/Formats.h"
#include "common/TimeBoxes.h"
#include "screenkit/Widgets.h"
#include "ui_frmlogsplits.h"

namespace {

// This message is shown both when the last split leaves a sum that does not match and when saving
// is tried on a set that does not match.
const QString kSumMessage = QStringLiteral(
    "Total time of Splits does not equal the total time of the swim. Please correct.");
// Label9 gets this style at load, and reset_split_entry clears it again.
const QString kLightGreen = QStringLiteral("background-color: rgb(192, 255, 192);");

}  // namespace

frmlogsplits::frmlogsplits(AppContext& app, QWidget* parent, LogSplitsHandOver swim)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmlogsplits>()), m_swim(std::move(swim)) {
    m_ui->setupUi(this);
    setHelpContext(205);
    m_statusPanel = add_status_bar(this, QStringLiteral("StatusBarmain"));
    // Range refusals from the time boxes are shown through the message service.
    m_ui->splitTime->setMessageSink([this](const QString& text) { services().messages->ok(text); });
    // The entry has no caption until a split distance is chosen; its room is
    // kept from the start, so that nothing moves when the caption comes.
    QGroupBox* entry = m_ui->framesplits;
    // The title is set only so the minimum height can be measured with the caption in place, and
    // then it is cleared again.
    entry->setTitle(QStringLiteral("Splits"));
    entry->setMinimumHeight(entry->minimumSizeHint().height());
    entry->setTitle(QString());

    // Tab runs through the choices, the entry, the list and the buttons.
    const TimeEntry* time = m_ui->splitTime;
    QWidget* order[] = {m_ui->opt50,
                        m_ui->Opt100,
                        m_ui->Optcum,
                        m_ui->Optind,
                        time->box(TimeBox::Minutes),
                        time->box(TimeBox::Seconds),
                        time->box(TimeBox::Hundredths),
                        m_ui->Cmdok,
                        m_ui->ListView1,
                        m_ui->Cmdhelp,
                        m_ui->cmdupdate,
                        m_ui->CmdQuit};
    // Each control is chained to the one listed before it.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    on(m_ui->opt50, &QRadioButton::clicked, [this] { chooseSplitDistance(50); });
    on(m_ui->Opt100, &QRadioButton::clicked, [this] { chooseSplitDistance(100); });
    on(m_ui->Optind, &QRadioButton::clicked, [this] { chooseMethod(); });
    on(m_ui->Optcum, &QRadioButton::clicked, [this] { chooseMethod(); });
    on(m_ui->Cmdok, &QPushButton::clicked, [this] { Cmdok_Click(); });
    on(m_ui->ListView1, &QTreeWidget::itemDoubleClicked,
       [this](QTreeWidgetItem* item, int) { ListView1_DblClick(item); });
    on(m_ui->Cmdhelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->cmdupdate, &QPushButton::clicked, [this] { cmdupdate_Click(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { CmdQuit_Click(); });
    resize(806, 615);
}

frmlogsplits::~frmlogsplits() = default;

bool frmlogsplits::load() {
    m_total = m_swim.total;
    m_date = m_swim.date;
    // A total of zero or less, or an invalid date, means no swim was handed over, so load returns
    // false.
    if (m_total <= 0 || !m_date.isValid()) {
        services().messages->ok(QStringLiteral(
            "There is no swim to log split times for. Please log the swim time first."));
        return false;
    }
    // m_distance is the numeric swim distance that the split count rules work from.
    m_distance = distance_number(m_swim.distance);

    m_ui->Lblswimmer->setText(m_swim.swimmer);
    m_ui->Lblstroke->setText(m_swim.stroke);
    m_ui->Lbldistance->setText(m_swim.distance);
    m_ui->lblcourse->setText(m_swim.course);
    m_ui->Lblswimtime->setText(m_swim.swimtime);
    m_ui->Lblswimdate->setText(short_date(m_date));
    m_ui->Lbltimeinseconds->setText(seconds_text(m_total));

    // The time boxes and OK stay disabled until a split distance is chosen.
    setEntryEnabled(false);
    // The entry method starts as individual splits; the entry itself stays
    // closed until a split distance is chosen.
    m_ui->Optind->setChecked(true);
    m_statusPanel->setText(
        QStringLiteral("Select the Split distance before entering times - 50 or 100. and select "
                       "the entry method - Individual or Cumulative."));

    m_ui->ListView1->clear();
    m_ui->ListView1->setHeaderLabels({QStringLiteral("Split number "), QStringLiteral("Distance"),
                                      QStringLiteral("Lap Time"), QStringLiteral("% of Total"),
                                      QStringLiteral("Cumu' Time")});
    m_ui->ListView1->setColumnWidth(0, 80);
    m_ui->ListView1->setColumnWidth(2, 67);
    m_ui->ListView1->setColumnWidth(4, 73);
    // Columns 1 to 4 are centred, while column 0 keeps the default alignment.
    for (int column = 1; column < 5; ++column) {
        m_ui->ListView1->headerItem()->setTextAlignment(column, Qt::AlignCenter);
    }

    m_ui->Label9->setStyleSheet(kLightGreen);
    showSaveDue(false);
    return true;
}

void frmlogsplits::chooseSplitDistance(int splitDistance) {
    // An empty text means the swim can be split at this distance.
    const QString problem = SplitEntry::split_count_problem(m_distance, splitDistance);
    if (!problem.isEmpty()) {
        // A swim that cannot be split so is refused before any entry starts,
        // and whatever was chosen before stays as it was.
        services().messages->ok(problem);
        QButtonGroup* group = m_ui->opt50->group();
        // The previous radio choice is restored from m_entry. When no split distance has been
        // chosen yet, the whole group is cleared instead.
        if (m_entry.splitDistance() == 50) {
            m_ui->opt50->setChecked(true);
        } else if (m_entry.splitDistance() == 100) {
            m_ui->Opt100->setChecked(true);
        } else {
            clear_options(group->buttons());
        }
        return;
    }
    // The number of splits due comes from splits_for, and the method comes from whichever option
    // is checked.
    m_entry.reset(splitDistance, SplitEntry::splits_for(m_distance, splitDistance),
                  m_ui->Optcum->isChecked() ? EntryMethod::Cumulative : EntryMethod::Individual);
    reset_split_entry();
}

void frmlogsplits::chooseMethod() {
    // Without a split distance there is nothing to enter yet.
    if (m_entry.splitDistance() == 0) return;
    // The split distance and the count due are kept and only the method changes. reset_split_entry
    // then empties any splits already entered.
    m_entry.reset(m_entry.splitDistance(), m_entry.due(),
                  m_ui->Optcum->isChecked() ? EntryMethod::Cumulative : EntryMethod::Individual);
    reset_split_entry();
}

void frmlogsplits::reset_split_entry() {
    m_ui->ListView1->clear();
    m_ui->Lblnumberofsplits->setText(
        QString::number(m_entry.due()) +
        (m_ui->Optcum->isChecked() ? QStringLiteral(" Splits to be entered.- Cumulatively")
                                   : QStringLiteral(" Splits to be entered.- Individually")));
    setEntryEnabled(true);
    // This restarts the entry at split 1 and shows the full remainder.
    clean_array();
    m_ui->Lblremainings->clear();
    m_ui->Label9->setStyleSheet(QString());
    showSaveDue(false);
    m_ui->splitTime->clear();
    m_ui->splitTime->box(TimeBox::Minutes)->setFocus();
}

void frmlogsplits::clean_array() {
    m_entry.clean();
    m_ui->framesplits->setTitle(QStringLiteral("Enter Split 1"));
    show_remainder();
}

void frmlogsplits::refresh_split_list() {
    m_ui->ListView1->clear();
    for (int n = 1; n <= m_entry.entered(); ++n) {
        const SplitRow& row = m_entry.row(n);
        auto* item = new QTreeWidgetItem(m_ui->ListView1);
        // The split number is stored in UserRole, so ListView1_DblClick finds the split without
        // reading the text.
        item->setData(0, Qt::UserRole, n);
        item->setText(0, QStringLiteral("Split %1").arg(n));
        // The distance reached is n times the split distance, so split 3 at 50 shows 150.
        item->setText(1, QString::number(n * m_entry.splitDistance()));
        item->setText(2, row.text);
        // format_percent receives a fraction of the whole: a split of 3000 in a total of 6000
        // passes 0.5.
        item->setText(3, format_percent(double(row.split) / double(m_total)));
        item->setText(4, time_text(row.cumulative));
        for (int column = 1; column < 5; ++column) item->setTextAlignment(column, Qt::AlignCenter);
    }
}

void frmlogsplits::show_remainder() {
    m_ui->Lblremainings->setText(remainder_text(m_total, m_entry.sum()));
}

void frmlogsplits::setBoxes(const TimeParts& parts) {
    m_ui->splitTime->box(TimeBox::Minutes)->setText(parts.minutes);
    m_ui->splitTime->box(TimeBox::Seconds)->setText(parts.seconds);
    m_ui->splitTime->box(TimeBox::Hundredths)->setText(parts.hundredths);
}

void frmlogsplits::setEntryEnabled(bool enabled) {
    m_ui->splitTime->setEnabled(enabled);
    m_ui->Cmdok->setEnabled(enabled);
}

void frmlogsplits::showSaveDue(bool due) {
    m_ui->cmdupdate->setEnabled(due);
    set_next_step(m_ui->cmdupdate, due);
}

void frmlogsplits::Cmdok_Click() {
    MessageService& messages = *services().messages;
    TimeEntry* time = m_ui->splitTime;
    // Nothing is accepted while a box holds a value out of its range.
    if (!time->checkRanges()) return;
    const TidyTime tidy = time->tidy();

    TimeParts split;
    // accept writes the split as it was taken into split, and its outcome decides what happens
    // next.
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
            // Any outcome other than the three named here is reported as a complete set.
            default:
                messages.ok(QStringLiteral("Every split has been entered."));
                break;
        }
        // After a refusal the boxes are cleared and the focus goes back to minutes.
        m_ui->splitTime->clear();
        m_ui->splitTime->box(TimeBox::Minutes)->setFocus();
        return;
    }
    // The boxes show the split as accept returned it.
    setBoxes(split);

    const int due = m_entry.due();
    const int entered = m_entry.entered();
    // Once the count entered reaches the count due, OK is disabled.
    if (entered == due) m_ui->Cmdok->setEnabled(false);
    refresh_split_list();
    show_remainder();

    const qint64 sum = m_entry.sum();
    if (entered < due) {
        m_ui->framesplits->setTitle(QStringLiteral("Enter Split %1").arg(entered + 1));
        showSaveDue(false);
    } else {
        m_ui->framesplits->setTitle(QStringLiteral("Splits"));
        // Saving is enabled only when the complete set matches the swim's total.
        if (m_entry.matches(m_total)) {
            showSaveDue(true);
        } else {
            showSaveDue(false);
            messages.ok(kSumMessage);
        }
    }

    // For example, with 4 splits due and 3 entered, exactly one split remains.
    const bool oneLeft = entered + 1 == due;
    const bool individual = m_entry.method() == EntryMethod::Individual;
    // With a total of 6000 and three individual splits summing to 4500, the boxes are given 1500.
    // In cumulative mode they are given the total itself, 6000.
    if (oneLeft && sum < m_total) {
        // The last split can only be what is left, so it is offered ready to
        // accept with one press.
        time->setTotal(individual ? m_total - sum : m_total);
        m_ui->Cmdok->setFocus();
    } else {
        m_ui->splitTime->clear();
    }
    // A complete set that matches is saved next.
    if (m_ui->cmdupdate->isEnabled()) {
        m_ui->cmdupdate->setFocus();
    } else if (!oneLeft && individual) {
        const qint64 left = m_total - sum;
        if (left > 6000) {
            m_ui->splitTime->box(TimeBox::Minutes)->setFocus();
        } else if (left > 100) {
            m_ui->splitTime->box(TimeBox::Seconds)->setFocus();
        }
    }
}

void frmlogsplits::ListView1_DblClick(QTreeWidgetItem* item) {
    if (!item) return;
    const int k = item->data(0, Qt::UserRole).toInt();
    // A number outside the splits entered so far is ignored.
    if (k < 1 || k > m_entry.entered()) return;
    // The split's parts return to the boxes and the entry title points at split k, so the next OK
    // enters it again.
    setBoxes(m_entry.takeBack(k));
    m_ui->framesplits->setTitle(QStringLiteral("Enter Split %1").arg(k));
    m_ui->Cmdok->setEnabled(true);
    // The set is incomplete again until the split is entered anew.
    showSaveDue(false);
}

void frmlogsplits::cmdupdate_Click() {
    MessageService& messages = *services().messages;
    // The match is checked again here rather than relying on the state of the button.
    if (!m_entry.matches(m_total)) {
        showSaveDue(false);
        messages.ok(kSumMessage);
        return;
    }
    SplitTimesRow row;
    row.fullname = m_swim.swimmer;
    row.stroke = m_swim.stroke;
    // The distance is stored as the leading number of the swim's distance text.
    row.distance = int(leading_number(m_swim.distance));
    row.course = m_swim.course;
    row.date = m_date;
    row.swimtime = m_swim.swimtime;
    row.total = m_total;
    row.splitDistance = m_entry.splitDistance();
    row.times = m_entry.times();
    try {
        save_split_times(db(), row);
    } catch (const DbError& error) {
        // On a database error the message is shown and the screen stays open with its splits.
        show_save_failure(app(), QStringLiteral("Error saving Split Times."), error);
        return;
    }
    messages.ok(QStringLiteral("Split Times saved sucessfully."));
    // A successful save closes the screen as accepted.
    accept();
}

void frmlogsplits::CmdQuit_Click() {
    // The question is asked only when at least one split has been entered, and answering No keeps
    // the screen open.
    if (m_entry.entered() > 0 &&
        !services().messages->yesNo(QStringLiteral("You have data that has not been updated. "
                                                   "Are you sure you want to leave this screen?"),
                                    QStringLiteral("Warning"))) {
        return;
    }
    reject();
}
