/*
 * Sets up and reads the event selection and the list view that the time-list screens share.
 * set_up_time_selection names the course options and sets the list hints and widths.
 * fill_time_selection loads swimmers, strokes, distances and the normal course. chosen_times turns
 * the current choices into a TimeSelection. set_up_time_list_view attaches the paged model and
 * sizes its columns.
 */
#include "swimtimes/TimeListScreens.h"

#include <QTableView>

#include "common/Events.h"
#include "common/SwimTime.h"
#include "screenkit/AppContext.h"
#include "screenkit/EventSelection.h"
#include "screenkit/RecordTableModel.h"
#include "store/ControlRow.h"
#include "swimtimes/TimeList.h"

void set_up_time_selection(EventSelection* selection) {
    CourseOptions* course = selection->courseOptions();
    course->setObjectNames(QStringLiteral("optsc"), QStringLiteral("Optlc"),
                           QStringLiteral("optscy"));
    course->setVertical(true);
    selection->setPickHints(QStringLiteral("Select a swimmer."), QStringLiteral("Select a stroke."),
                            QStringLiteral("Select a distance."));
    selection->swimmerList()->setMinimumContentsLength(20);
}

void fill_time_selection(AppContext& app, EventSelection* selection, SwimmerList which,
                         AnyEvent any) {
    const bool offered = any == AnyEvent::Offered;
    QStringList strokes = stored_strokes(app.swim_db);
    QStringList distances;
    // Distances are stored as numbers and shown as their text.
    for (int distance : stored_distances(app.swim_db)) distances << QString::number(distance);
    if (offered) {
        strokes.prepend(kAllStrokes);
        distances.prepend(kAllDistances);
    }
    selection->fill(app, strokes, distances, which);
    // Index 0 is "All strokes" when offered, otherwise the first stored stroke; an empty list gets
    // -1, meaning nothing chosen.
    selection->strokeList()->setCurrentIndex(strokes.isEmpty() ? -1 : 0);
    selection->distanceList()->setCurrentIndex(distances.isEmpty() ? -1 : 0);
    // Without a settings row the course falls back to short course.
    const std::optional<ControlRow> control = read_control(app.swim_db);
    selection->courseOptions()->setCourse(control ? control->defaultcourse : kShortCourse);
}

TimeSelection chosen_times(const EventSelection& selection) {
    TimeSelection chosen;
    chosen.swimmer = selection.swimmer();
    // Only an index above 0 sets a stroke; index 0, or no choice at all, leaves the stroke empty.
    if (selection.strokeList()->currentIndex() > 0) chosen.stroke = selection.stroke();
    if (selection.distanceList()->currentIndex() > 0) {
        // leading_number reads the number at the start of the distance text, so "200" gives 200.
        chosen.distance = int(leading_number(selection.distance()));
    }
    chosen.course = selection.course();
    return chosen;
}

void set_up_time_list_view(QTableView* view, RecordTableModel* model) {
    view->setModel(model);
    fit_columns_to_first_rows(view);
}
