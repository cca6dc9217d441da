/*
 * Runs the print-outs screen: each button checks its inputs, builds or streams a sheet and hands
 * it to print(). print() opens one printer document per sheet and reports a cancelled or failed
 * print. The four table reports go through printBuilt, which gathers the request from the swimmer
 * list, course, date picker and clock, and turns the text lines of print_just_pbs into a Sheet.
 * The CV is built whole and goes through printSheet, while the swim-times sheet is streamed into
 * the printer row by row. load() fills the lists that every button reads.
 */
#include "printouts/Frmprintouts.h"

#include <algorithm>

#include "common/Events.h"
#include "printouts/Sheets.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/CvData.h"
#include "store/TimeRecords.h"
#include "ui_Frmprintouts.h"

namespace {

// Two spellings are kept apart: the personal-best, target and split buttons report
// kCancelledLower, while the gala, swim-times and CV prints report kCancelled.
const QString kCancelledLower = QStringLiteral("Print cancelled.");
const QString kCancelled = QStringLiteral("Print Cancelled.");
const QString kSplitsOn = QStringLiteral("Prints out a sheet showing Target Split Times.");
const QString kSplitsOff = QStringLiteral(
    "This option to set Target Splits is not currently turned on. To turn this option on use the "
    "menu option 'Control' - 'Maintain the Control Settings.'");
const QString kNoTimes =
    QStringLiteral("No times have been logged for this swimmer on this course upto this date.");
const QString kNoSplits =
    QStringLiteral("No Target Split Times have been set for this swimmer on this course.");
const QString kNoEventTimes = QStringLiteral("No times logged for this stroke and distance.");
const QString kNoCv = QStringLiteral("No CV data has been logged yet for this swimmer.");

}  // namespace

Frmprintouts::Frmprintouts(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::Frmprintouts>()) {
    m_ui->setupUi(this);
    setHelpContext(560);
    add_status_bar(this, QStringLiteral("StatusBarprint"));
    for (QComboBox* list : {m_ui->CmbStroke, m_ui->cmbDistance}) {
        install_key_filter(list, KeyFilter::Swallow);
    }

    on(m_ui->CmdPBS, &QPushButton::clicked,
       [this] { printBuilt(ReportType::PersonalBests, kCancelledLower); });
    on(m_ui->CmdGalaSheet, &QPushButton::clicked,
       [this] { printBuilt(ReportType::Gala, kCancelled); });
    on(m_ui->Cmdtargets, &QPushButton::clicked,
       [this] { printBuilt(ReportType::TargetTimes, kCancelledLower); });
    on(m_ui->Cmdtargetsplits, &QPushButton::clicked,
       [this] { printBuilt(ReportType::TargetSplits, kCancelledLower); });
    // The CV needs only a swimmer; an empty name means chosenSwimmer has already told the user.
    on(m_ui->cmdcv, &QPushButton::clicked, [this] {
        const QString swimmer = chosenSwimmer();
        if (!swimmer.isEmpty()) printCv(swimmer);
    });
    on(m_ui->Cmdswimtimes, &QPushButton::clicked, [this] { Cmdswimtimes_Click(); });
    on(m_ui->CmdHelp, &QPushButton::clicked, [this] { showHelp(); });
    on(m_ui->CmdQuit, &QPushButton::clicked, [this] { reject(); });
}

Frmprintouts::~Frmprintouts() = default;

bool Frmprintouts::load() {
    pop_swim_combo();
    // Only the value 1 turns target splits on; any other value disables the splits button and
    // shows how to turn the option on.
    const bool splitsOn = state().target_splits_on == 1;
    m_ui->Cmdtargetsplits->setEnabled(splitsOn);
    m_ui->Label5->setText(splitsOn ? kSplitsOn : kSplitsOff);
    // Sheets count times up to today unless the user picks another date.
    m_ui->DTPickerlogtimes->setDate(services().clock->today());
    m_ui->CmbStroke->clear();
    m_ui->CmbStroke->addItems(stored_strokes(db()));
    // Index -1 leaves stroke and distance unchosen, so the swim-times button asks for both until
    // the user picks them.
    m_ui->CmbStroke->setCurrentIndex(-1);
    m_ui->cmbDistance->clear();
    for (int distance : stored_distances(db())) {
        // The distance is kept as item data, which Cmdswimtimes_Click reads back with currentData
        // instead of parsing the text.
        m_ui->cmbDistance->addItem(QString::number(distance), distance);
    }
    m_ui->cmbDistance->setCurrentIndex(-1);
    // Best first is the default order of the swim-times sheet.
    m_ui->Optbest->setChecked(true);
    (m_ui->CmbSwimmer->currentIndex() < 0 ? static_cast<QWidget*>(m_ui->CmbSwimmer) : m_ui->CmdPBS)
        ->setFocus();
    // Always true: the screen opens even when its lists are empty.
    return true;
}

void Frmprintouts::pop_swim_combo() {
    QComboBox* list = m_ui->CmbSwimmer;
    ::pop_swim_combo(app(), list, SwimmerList::EverySwimmer);
    // The current swimmer alone: no falling back on the settings' swimmer.
    if (list->findText(state().current_swimmer, Qt::MatchFixedString) < 0) {
        // Reached when findText, which is case-insensitive under MatchFixedString, does not find
        // the current swimmer; -1 leaves no swimmer chosen, so chosenSwimmer will ask for one.
        list->setCurrentIndex(-1);
    }
    const std::optional<ControlRow> control = read_control(db());
    m_ui->CourseType->setCourse(control ? control->defaultcourse : kShortCourse);
    // Every sheet is of one course: short course when the settings name none.
    if (m_ui->CourseType->course().isEmpty()) m_ui->CourseType->setCourse(kShortCourse);
}

QString Frmprintouts::chosenSwimmer() {
    if (m_ui->CmbSwimmer->currentIndex() >= 0) return m_ui->CmbSwimmer->currentText();
    services().messages->ok(QStringLiteral("Please select a swimmer"));
    m_ui->CmbSwimmer->setFocus();
    return {};
}

void Frmprintouts::printBuilt(ReportType type, const QString& cancelled) {
    const QString swimmer = chosenSwimmer();
    if (swimmer.isEmpty()) return;
    ReportRequest request;
    request.type = type;
    request.swimmer = swimmer;
    request.course = m_ui->CourseType->course();
    request.upto = m_ui->DTPickerlogtimes->date();
    // The print time is taken once, here, and goes on the sheet's banner.
    request.printed = services().clock->now();
    const QStringList lines = print_just_pbs(db(), request);
    // Only lines beyond the five heading lines count as a body; without them the empty Sheet makes
    // printSheet show the no-times message, which is kNoSplits for target splits.
    printSheet(has_body(lines) ? built_sheet(lines, type) : Sheet(),
               type == ReportType::TargetSplits ? kNoSplits : kNoTimes, cancelled);
}

void Frmprintouts::printSheet(const Sheet& sheet, const QString& nothing,
                              const QString& cancelled) {
    if (sheet.empty()) {
        services().messages->ok(nothing);
        return;
    }
    // print runs the lambda before it returns, while the referenced sheet is still alive.
    print(
        [&sheet](SheetPrinter& printer) {
            for (const SheetLine& line : sheet) printer.print(line);
        },
        cancelled);
}

void Frmprintouts::print(const std::function<void(SheetPrinter&)>& lines,
                         const QString& cancelled) {
    // A fresh printer set-up for every sheet, in the sheet's own orientation.
    std::unique_ptr<PrintDocument> document =
        services().printer->begin(QPageLayout::Portrait, windowTitle());
    // A null document means the printer dialog was cancelled; that case and a false end() both
    // fall through to the cancelled message.
    if (document) {
        SheetPrinter printer(*document);
        lines(printer);
        // Only a printed sheet ends without a message.
        if (printer.end()) return;
    }
    services().messages->ok(cancelled);
}

void Frmprintouts::Cmdswimtimes_Click() {
    const bool noStroke = m_ui->CmbStroke->currentIndex() < 0;
    // Stroke and distance are checked before the swimmer, and focus goes to the first of them that
    // is missing.
    if (noStroke || m_ui->cmbDistance->currentIndex() < 0) {
        services().messages->ok(QStringLiteral("Please select a stroke and distance"));
        (noStroke ? m_ui->CmbStroke : m_ui->cmbDistance)->setFocus();
        return;
    }
    const QString swimmer = chosenSwimmer();
    if (swimmer.isEmpty()) return;
    const bool bestFirst = m_ui->Optbest->isChecked();
    TimeSelection selection;
    selection.swimmer = swimmer;
    selection.stroke = m_ui->CmbStroke->currentText();
    selection.distance = m_ui->cmbDistance->currentData().toInt();
    // Rows are fed course by course in this order: short course, long course, then short course
    // yards.
    const QString courses[] = {kShortCourse, kLongCourse, kShortCourseYards};
    // any_of stops at the first course that has times and leaves selection.course set to it; the
    // print lambda sets the course again on every pass, so that leftover value has no effect.
    const bool any =
        std::any_of(std::begin(courses), std::end(courses), [&](const QString& course) {
            selection.course = course;
            return has_times(db(), selection);
        });
    if (!any) {
        services().messages->ok(kNoEventTimes);
        return;
    }
    // The sheet is printed as its rows are read: a page at a time is all that
    // is ever held, however long the log.
    print(
        [&](SheetPrinter& printer) {
            // The time on this sheet is read when printing starts, after the printer dialog has
            // closed.
            SwimTimesSheet sheet(swimmer, bestFirst, services().clock->now(),
                                 [&printer](const SheetLine& line) { printer.print(line); });
            for (const QString& course : courses) {
                selection.course = course;
                // Best first orders each course's rows by time, otherwise by date.
                for_each_time_row(db(), selection,
                                  bestFirst ? TimeOrder::ByTime : TimeOrder::ByDate,
                                  [&sheet](const TimeRow& row) { sheet.add(row); });
            }
            // finish() is called once, after the rows of all three courses have been added.
            sheet.finish();
        },
        kCancelled);
}

void Frmprintouts::printCv(const QString& fullname) {
    // cv_entries is read once; when cv_sheet yields an empty sheet, the user gets kNoCv instead of
    // the printer dialog.
    printSheet(cv_sheet(fullname, cv_entries(db(), fullname), services().clock->now()), kNoCv,
               kCancelled);
}

void Frmprintouts::PRINTCV2(const QString& fullname) {
    // Selecting the name shows it in the list, and findText returning -1 for an unlisted name
    // clears the choice; printCv still prints for fullname, not for the list.
    m_ui->CmbSwimmer->setCurrentIndex(m_ui->CmbSwimmer->findText(fullname, Qt::MatchFixedString));
    guarded(QStringLiteral("PRINTCV2"), [this, fullname] { printCv(fullname); });
}
