#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "screenkit/Screen.h"
#include "store/Targets.h"
#include "targetsplits/TargetTimes.h"

class CourseOptions;
class EventSelection;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TimeEntry;

// What the target-times and target-splits screens share: the event a target
// is set for (swimmer, stroke, distance and course), the best time and the
// current target shown for it, the date of the event and the new target time,
// and the checks a target passes before it is saved.
class TargetEventScreen : public Screen {
    Q_OBJECT
public:
    // Shows the swimmer's best time in the chosen event and keeps its total in
    // best_total.
    void get_best_time();

protected:
    // The controls of the screen's form that the shared steps work on.
    struct EventControls {
        EventSelection* event = nullptr;
        TimeEntry* time = nullptr;  // the new target time
        QDateEdit* date = nullptr;  // the date of the event
        QLabel* best = nullptr;
        QLabel* bestDate = nullptr;
        QLabel* target = nullptr;
        QLabel* targetDate = nullptr;
        QPushButton* help = nullptr;
        QPushButton* quit = nullptr;
    };

    using Screen::Screen;

    // Takes the form's controls once it is set up: names the course options,
    // sends the time entry's range messages to the message box, adds the
    // status bar and connects help and quit.
    void useControls(const EventControls& controls, const QString& statusBarName);
    // Connects the event's pick lists and course options: a swimmer picked
    // (who becomes the current swimmer) or a course chosen runs `whole`, a
    // stroke or distance picked runs `event`.
    void onEventPicked(const std::function<void()>& whole, const std::function<void()>& event);
    // Range messages of another time entry go to the message box too.
    void tellRanges(TimeEntry* entry);

    // The first steps of loading: today's date, the status text, the lists
    // (distances over `distancesOver`) and no course; sounds_off from the
    // settings. Returns true when the settings' default course was then chosen.
    bool loadEvent(const QString& status, int distancesOver);

    QString courseCode() const;
    int distance() const;
    // Shows the current target of the chosen event (or "not set") and returns
    // it.
    std::optional<TargetTime> showTargetTime();
    // Puts a target time ("mm:ss.hh") in the time entry's boxes.
    void enterTargetText(const QString& text);
    // The chosen event on `course` when it passes the target checks; else the
    // first problem has been told, the focus moved to its control, and nothing.
    std::optional<TargetChoice> checkedChoice(const QString& course, TargetScreen screen);
    void focusOn(TargetFocus focus);
    // The target row of a checked choice with its time.
    TargetRow targetRow(const TargetChoice& choice, const QString& timeText, qint64 total) const;

    QComboBox* m_swimmer = nullptr;
    QComboBox* m_stroke = nullptr;
    QComboBox* m_distance = nullptr;
    CourseOptions* m_course = nullptr;
    TimeEntry* m_time = nullptr;
    QDateEdit* m_date = nullptr;

private:
    EventControls m_controls;
    QLabel* m_statusPanel = nullptr;
};
