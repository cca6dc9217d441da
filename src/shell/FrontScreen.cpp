/*
 * Turns the stored control row into the main window's settings and reads what the front screen
 * shows of a swimmer: the header picture, the logged-times count, the best-time matrix and the
 * training totals. read_front_screen_answers reads the control row first and takes the swimmer and
 * course from it, then read_figures fills in the rest; read_swimmer_figures skips the control row
 * and starts from a given swimmer and course. matrix_best_times looks up each event cell through
 * one finder, and best_time_matrix turns those lookups into cell texts while writing the events
 * and the last total into app.state. matrix_choice maps a pop-up menu item on a cell to an action.
 */
#include "shell/FrontScreen.h"

#include "common/Events.h"
#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"
#include "shell/WebSite.h"
#include "store/BestTimes.h"
#include "store/ControlRow.h"
#include "store/Database.h"
#include "store/DiaryRecords.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"
#include "swimmerlog/SwimmerPicture.h"

namespace {

// web_button refuses any stored value shorter than this before it looks at the prefix, so only
// addresses of more than 12 characters can show.
constexpr int kShortestWebAddress = 13;

// Fills in the figures of the swimmer, course and day `answers` names, read
// together in one read transaction.
void read_figures(Database& db, FrontScreenAnswers& answers) {
    // The four reads share this one transaction, so the picture, count, best times and totals all
    // come from the same state of the file.
    Transaction readTogether(db);
    answers.picture = header_picture(db, answers.swimmer);
    answers.logged = count_logged_times(db, answers.swimmer);
    answers.bests = matrix_best_times(db, answers.swimmer, answers.course);
    // The totals cover today's calendar year and month, with today itself passed as the day.
    answers.totals = get_training_totals(db, answers.swimmer, answers.today.year(),
                                         answers.today.month(), answers.today);
    readTogether.commit();
}

}  // namespace

WebButton web_button(const QString& stored) {
    WebButton button;
    // A value that is too short or has the wrong start gets the default button: hidden, with an
    // empty address and caption.
    if (stored.size() < kShortestWebAddress || !stored.startsWith(kWebAddressStart)) return button;
    button.shown = true;
    button.address = stored;
    // The caption names the host as stored ("www." and on): the rest of an
    // address alone could read as an address of another kind.
    button.caption = stored.mid(QStringLiteral("http://").size());
    return button;
}

QString distance_unit_label(const QString& kmmile) {
    // The comparison is exact, so "K" or "km" also gives "Miles".
    return kmmile == QLatin1String("k") ? QStringLiteral("KM's") : QStringLiteral("Miles");
}

MainWindowSettings main_window_settings(const ControlRow& row) {
    MainWindowSettings settings;
    settings.sounds_off = sounds_off_state(row.soundsoff);
    // Any other stored course leaves settings.course empty; read_front_screen_answers then falls
    // back to kShortCourse.
    if (row.defaultcourse == kShortCourse || row.defaultcourse == kLongCourse ||
        row.defaultcourse == kShortCourseYards) {
        settings.course = row.defaultcourse;
    }
    // The bool flags become 0 or 1, which is the form these fields take.
    settings.log_splits_on = row.LogSplits ? 1 : 0;
    settings.target_splits_on = row.Targetsplits ? 1 : 0;
    settings.training_sessions_on = row.Trainingsessions ? 1 : 0;
    settings.distances_panel_on = row.showdistances ? 1 : 0;
    settings.toolbar_on = row.showtoolbar ? 1 : 0;
    settings.distance_unit_label = distance_unit_label(row.kmmile);
    settings.web1 = web_button(row.website1);
    settings.web2 = web_button(row.website2);
    // Only an exact "Y" asks for the graph; any other value opens the front screen on the matrix.
    settings.graph_mode = row.showgraf == QLatin1String("Y") ? 1 : 0;
    return settings;
}

QImage swimmer_picture(const QString& image) {
    // "None" marks a swimmer without a picture, and the file is then not read at all.
    if (image == QLatin1String("None")) return {};
    return load_swimmer_picture(image);
}

MatrixBestTimes matrix_best_times(Database& db, const QString& fullname, const QString& course) {
    MatrixBestTimes bests;
    // The 29 lookups read as one: the file is locked and looked at once
    // instead of once per lookup.
    Transaction readTogether(db);
    BestTimeFinder finder(db, BestTimeDetail::TimeAndTotal);
    // The walk is row-major (distance, then stroke). A cell that is not a standard event gets
    // kNoEvent without any lookup.
    for (size_t row = 0; row < kStandardDistances.size(); ++row) {
        for (size_t column = 0; column < kStandardStrokes.size(); ++column) {
            const QString& stroke = kStandardStrokes[column];
            const int distance = kStandardDistances[row];
            if (!is_standard_event(stroke, distance)) {
                bests[row][column].time_text = kNoEvent;
                continue;
            }
            // When no time is found, the cell keeps its default fields and only its text is set to
            // kNoTime.
            std::optional<BestTime> best = finder.find(fullname, stroke, distance, course);
            if (best) {
                bests[row][column] = std::move(*best);
            } else {
                bests[row][column].time_text = kNoTime;
            }
        }
    }
    readTogether.commit();
    return bests;
}

BestTimeMatrix best_time_matrix(AppContext& app, const QString& fullname, const QString& course) {
    return best_time_matrix(app, matrix_best_times(app.swim_db, fullname, course));
}

FrontScreenAnswers read_front_screen_answers(Database& db, const QDate& today) {
    FrontScreenAnswers answers;
    answers.today = today;
    answers.control = read_control(db);
    // Without a control row, the answers carry only today: the swimmer stays empty and no figures
    // are read.
    if (!answers.control) return answers;
    answers.swimmer = answers.control->defaultswimmer;
    const QString course = main_window_settings(*answers.control).course;
    // An empty course, meaning the stored value was none of the three, falls back to the short
    // course.
    answers.course = course.isEmpty() ? kShortCourse : course;
    // If no default swimmer is stored, there is nothing to look up, so the figures are left at
    // their defaults.
    if (!answers.swimmer.isEmpty()) read_figures(db, answers);
    return answers;
}

FrontScreenAnswers read_swimmer_figures(Database& db, const QString& swimmer, const QString& course,
                                        const QDate& today) {
    FrontScreenAnswers answers;
    answers.swimmer = swimmer;
    answers.course = course;
    answers.today = today;
    read_figures(db, answers);
    return answers;
}

BestTimeMatrix best_time_matrix(AppContext& app, const MatrixBestTimes& bests) {
    BestTimeMatrix matrix;
    // This keeps the last event cell in row-major order, so best_total comes from the final event
    // of the matrix.
    const BestTime* lastLookup = nullptr;
    for (size_t row = 0; row < kStandardDistances.size(); ++row) {
        const int distance = kStandardDistances[row];
        for (size_t column = 0; column < kStandardStrokes.size(); ++column) {
            const QString& stroke = kStandardStrokes[column];
            // The state arrays are one-based: column 0 fills pb_strokes[1] and row 0 fills
            // pb_distances[1].
            app.state.pb_strokes[column + 1] = stroke;
            app.state.pb_distances[row + 1] = QString::number(distance);
            if (is_standard_event(stroke, distance)) {
                matrix[row][column] = bests[row][column].time_text;
                lastLookup = &bests[row][column];
            } else {
                matrix[row][column] = kNoEvent;
            }
        }
    }
    // If no cell is an event, or the last event has no time, the total is kNoBestTotal instead of
    // a stale figure.
    app.state.best_total =
        !lastLookup || lastLookup->time_text == kNoTime ? kNoBestTotal : lastLookup->total;
    return matrix;
}

MatrixChoice matrix_choice(int item, const QString& cellText, const QString& swimmer) {
    // An empty swimmer or a "--no event--" cell gives Nothing, whatever the item.
    if (swimmer.isEmpty() || cellText == kNoEvent) return MatrixChoice::Nothing;
    // Item 0 needs a real time in the cell. Item 1 also accepts "no time". Any other item,
    // including -1 for a dismissed menu, falls through to Nothing.
    if (item == 0) return cellText == kNoTime ? MatrixChoice::Nothing : MatrixChoice::ShowTimes;
    if (item == 1) return MatrixChoice::LogTime;
    return MatrixChoice::Nothing;
}
