/*
 * Fills and sets the stroke, distance and course controls of the time screens from the database.
 * The event lists start with their "All" entries, and the course buttons show the normal course
 * from the settings row.
 */
#include "swimtimes/TimeSelectionControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

#include "common/Events.h"
#include "store/ControlRow.h"
#include "swimtimes/TimeList.h"

void fill_event_lists(Database& db, QComboBox* strokes, QComboBox* distances) {
    strokes->clear();
    strokes->addItem(kAllStrokes);
    strokes->addItems(stored_strokes(db));
    strokes->setCurrentIndex(0);

    distances->clear();
    distances->addItem(kAllDistances);
    for (int distance : stored_distances(db))
        distances->addItem(QString::number(distance), distance);
    distances->setCurrentIndex(0);
}

void check_normal_course(Database& db, QButtonGroup* courses) {
    const std::optional<ControlRow> control = read_control(db);
    const QString course = control ? control->defaultcourse : kShortCourse;
    const QString codes[] = {kShortCourse, kLongCourse, kShortCourseYards};
    const QList<QAbstractButton*> options = courses->buttons();
    // Exclusivity is off while the states are set, because an exclusive group does not let its
    // checked button be cleared, and every button must clear when the stored course matches no
    // code.
    courses->setExclusive(false);
    // Only the first three buttons are set, matched by position to short course, long course and
    // short course yards.
    for (int i = 0; i < options.size() && i < 3; ++i) options[i]->setChecked(course == codes[i]);
    courses->setExclusive(true);
}
