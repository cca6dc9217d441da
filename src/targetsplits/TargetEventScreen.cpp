#include "targetsplits/TargetEventScreen.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include "common/Dates.h"
#include "common/Events.h"
#include "screenkit/AppServices.h"
#include "screenkit/EventSelection.h"
#include "screenkit/TimeEntry.h"
#include "screenkit/Widgets.h"
#include "store/ControlRow.h"
#include "store/TimeRecords.h"
#include "targetsplits/TargetLists.h"

// Holds the event picking and target checking shared by the target-times and target-splits
// screens. useControls stores the form's controls and wires help and quit. onEventPicked connects
// the pick lists to the subclass's refresh callbacks. loadEvent fills the lists and picks the
// default course. The other methods read the chosen event to show best and target times, check a
// new target and build its row. useControls must run before the rest, since they all go through
// the pointers it sets.
void TargetEventScreen::useControls(const EventControls& controls, const QString& statusBarName) {
    m_controls = controls;
    m_statusPanel = add_status_bar(this, statusBarName);
    m_swimmer = controls.event->swimmerList();
    m_stroke = controls.event->strokeList();
    m_distance = controls.event->distanceList();
    m_course = controls.event->courseOptions();
    m_course->setObjectNames(QStringLiteral("optsc"), QStringLiteral("Optlc"),
                             QStringLiteral("optscy"));
    m_time = controls.time;
    m_date = controls.date;
    // The screen's own time entry is the first whose range messages go to the message box.
    tellRanges(m_time);

    controls.help->setToolTip(QStringLiteral("Click for help on this screen."));
    on(controls.help, &QPushButton::clicked, [this] { showHelp(); });
    on(controls.quit, &QPushButton::clicked, [this] { reject(); });
}

void TargetEventScreen::onEventPicked(const std::function<void()>& whole,
                                      const std::function<void()>& event) {
    // Each callback is captured by value, so it outlives this call.
    on(m_course, &CourseOptions::courseChosen, [whole] { whole(); });
    on(m_swimmer, &QComboBox::activated, [this, whole] {
        // The swimmer is stored in the shared state before `whole` runs, so anything `whole` reads
        // from the state already sees the new pick.
        state().current_swimmer = m_swimmer->currentText();
        whole();
    });
    for (QComboBox* list : {m_stroke, m_distance}) {
        // Stroke and distance picks run the narrower `event` callback instead of `whole`.
        on(list, &QComboBox::activated, [event] { event(); });
    }
}

void TargetEventScreen::tellRanges(TimeEntry* entry) {
    entry->setMessageSink([this](const QString& text) { services().messages->ok(text); });
}

bool TargetEventScreen::loadEvent(const QString& status, int distancesOver) {
    m_date->setDate(services().clock->today());
    m_statusPanel->setText(status);
    m_controls.event->fill(app(), stored_strokes(db()), distance_texts(db(), distancesOver));
    // The course is cleared first, so if the default course has no option the screen is left with
    // no course chosen and false is returned.
    m_course->setCourse(QString());

    const std::optional<ControlRow> control = read_control(db());
    refresh_sounds_off(app(), control);
    // Without a control row, "SC" is the default.
    const QString course = control ? control->defaultcourse : QStringLiteral("SC");
    if (!m_course->option(course)) return false;
    m_course->setCourse(course);
    return true;
}

QString TargetEventScreen::courseCode() const {
    return m_course->course();
}

int TargetEventScreen::distance() const {
    // The distance comes from the list's current text, parsed by target_distance.
    return target_distance(m_distance->currentText());
}

void TargetEventScreen::get_best_time() {
    const std::optional<BestTime> best = lookup_best_time(
        db(), m_swimmer->currentText(), m_stroke->currentText(), distance(), courseCode());
    // The best total is kept in the shared state for later steps.
    state().best_total = best_total_after(best);
    m_controls.best->setText(best ? best->time_text : kNoTime);
    m_controls.bestDate->setText(best ? short_date(best->date) : QString());
}

std::optional<TargetTime> TargetEventScreen::showTargetTime() {
    std::optional<TargetTime> target = lookup_target_time(
        db(), m_swimmer->currentText(), m_stroke->currentText(), distance(), courseCode());
    m_controls.target->setText(target ? target->time_text : kTargetNotSet);
    m_controls.targetDate->setText(target ? short_date(target->date) : QString());
    return target;
}

void TargetEventScreen::enterTargetText(const QString& text) {
    // The text positions are fixed: "01:23.45" gives "01" from positions 0 and 1, "23" from
    // positions 3 and 4, and "45" from the last two characters.
    m_time->box(TimeBox::Minutes)->setText(text.mid(0, 2));
    m_time->box(TimeBox::Seconds)->setText(text.mid(3, 2));
    m_time->box(TimeBox::Hundredths)->setText(text.right(2));
}

std::optional<TargetChoice> TargetEventScreen::checkedChoice(const QString& course,
                                                             TargetScreen screen) {
    TargetChoice choice;
    choice.swimmer = m_swimmer->currentText();
    // True only when the swimmer list has an entry selected.
    choice.swimmerListed = m_swimmer->currentIndex() >= 0;
    choice.stroke = m_stroke->currentText();
    choice.distance = m_distance->currentText();
    choice.course = course;
    choice.date = m_date->date();
    // check_target_choice returns the first problem found; its message is shown and the focus
    // moves to its control before nothing is returned.
    if (const auto problem = check_target_choice(choice, services().clock->today(), screen)) {
        services().messages->ok(problem->message);
        focusOn(problem->focus);
        return std::nullopt;
    }
    return choice;
}

TargetRow TargetEventScreen::targetRow(const TargetChoice& choice, const QString& timeText,
                                       qint64 total) const {
    TargetRow row;
    row.fullname = choice.swimmer;
    row.stroke = choice.stroke;
    // The distance is taken as a number from the current distance list, not from choice.distance.
    row.distance = distance();
    row.course = choice.course;
    row.date = choice.date;
    row.targettime = timeText;
    row.total = total;
    return row;
}

void TargetEventScreen::focusOn(TargetFocus focus) {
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
            // A course problem puts the focus on the short-course option.
            m_course->option(kShortCourse)->setFocus();
            break;
        case TargetFocus::Date:
            m_date->setFocus();
            break;
        case TargetFocus::Minutes:
            m_time->box(TimeBox::Minutes)->setFocus();
            break;
        // Stays leaves the focus where it is.
        case TargetFocus::Stays:
            break;
    }
}
