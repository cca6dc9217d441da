#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <optional>

#include "store/BestTimes.h"
#include "store/ControlRow.h"
#include "store/DiaryRecords.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"

class Database;
struct AppContext;

// The logic behind the main window's front screen: the settings it takes from
// the control row, the swimmer header, and the best-time matrix.

// A favourite-web-site button of the main window. It shows only for an address
// of more than 12 characters that begins "http://www.", and its caption is the
// address from its "www." on (the whole caption; the button elides it). Anything else (including a
// row changed outside the program) leaves the button hidden, so a click can never hand the browser
// something that is not a web address.
struct WebButton {
    bool shown = false;
    QString address;
    QString caption;
};
WebButton web_button(const QString& stored);

// The settings of the control row as the main window uses them.
struct MainWindowSettings {
    qint16 sounds_off = 0;  // -1 when sounds are off
    qint16 log_splits_on = 0;
    qint16 target_splits_on = 0;
    qint16 training_sessions_on = 0;
    int distances_panel_on = 1;
    int toolbar_on = 1;
    QString distance_unit_label = QStringLiteral("Miles");
    // The course code the front screen starts on, or empty when the stored
    // value is none of the three (the course options are then left alone).
    QString course;
    WebButton web1;
    WebButton web2;
    // The front screen asked for by the settings: 1 for the 16-week graph.
    int graph_mode = 0;
};

// What the main window takes from the control row; without a row, the
// defaults above (the caller keeps its own list text, course, flags and web
// buttons then).
MainWindowSettings main_window_settings(const ControlRow& row);

// "KM's" when the stored unit is exactly "k", else "Miles".
QString distance_unit_label(const QString& kmmile);

// A swimmer's picture from its stored path: a null image for "None", or for a
// file that is missing, too large or not a picture.
QImage swimmer_picture(const QString& image);

// The best-time matrix: the texts of the 7 distance rows by the 5 stroke
// columns, in the order of kStandardDistances and kStandardStrokes. A cell holds
// the swimmer's best time on the course, "no time", or "--no event--" for the
// events that are not swum. It also records the matrix's events in
// state.pb_strokes and state.pb_distances, and leaves state.best_total as the
// last of its lookups left it (that of the 1500 freestyle).
using BestTimeMatrix = std::array<std::array<QString, 5>, 7>;
BestTimeMatrix best_time_matrix(AppContext& app, const QString& fullname, const QString& course);

// The best time of every cell of the matrix (distance by stroke) that is an
// event, with its time text and total only (what the matrix shows), looked up
// together in one read through one prepared statement. A cell without a time
// holds only the text "no time"; a "--no event--" cell is not looked up and
// holds only that text.
using MatrixBestTimes = std::array<std::array<BestTime, 5>, 7>;
MatrixBestTimes matrix_best_times(Database& db, const QString& fullname, const QString& course);

// The matrix from best times already looked up (as matrix_best_times gives
// them), with the same records in the state as best_time_matrix.
BestTimeMatrix best_time_matrix(AppContext& app, const MatrixBestTimes& bests);

// What the front screen reads at start-up for the swimmer and course the
// settings name, read ahead on the thread that opens the database, so that
// the main window, built meanwhile, finds them ready. The window takes each
// answer only for the very swimmer, course and day it was read for.
struct FrontScreenAnswers {
    std::optional<ControlRow> control;
    QString swimmer;
    QString course;
    QDate today;
    HeaderPicture picture;
    LoggedTimes logged;
    MatrixBestTimes bests;
    TrainingTotals totals;
};
FrontScreenAnswers read_front_screen_answers(Database& db, const QDate& today);

// What the front screen shows of one swimmer on one course (the header's
// picture, the logged-times count and latest date, the matrix's best times and
// the training totals), read together in one read transaction: one lock of the
// file instead of one per question, and figures that agree with each other.
// `control` is left empty.
FrontScreenAnswers read_swimmer_figures(Database& db, const QString& swimmer, const QString& course,
                                        const QDate& today);

// What a choice on the matrix's pop-up menu does for the clicked cell. Item 0
// ("Show times for this event.") needs a time in the cell; item 1 ("Log a new
// time for this event.") also works on a cell with "no time". Neither works on
// "--no event--" or while the swimmer list names nobody; a dismissed menu
// (-1) does nothing.
enum class MatrixChoice { Nothing, ShowTimes, LogTime };
MatrixChoice matrix_choice(int item, const QString& cellText, const QString& swimmer);
