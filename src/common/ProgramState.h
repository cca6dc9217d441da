#pragma once

#include <QString>
#include <array>
#include <vector>

// One bar of a chart table: its label and its value.
struct ChartRow {
    QString label;
    double value = 0;
};

// One week of the main window's 16-week graph: its label and the swim, bike and
// run distances.
struct FrontChartRow {
    QString label;
    double swim = 0;
    double bike = 0;
    double run = 0;
};

// The values that screens hand to one another. There is one copy for the whole
// program, owned by the AppContext; everything starts at 0 or empty.
struct ProgramState {
    // The swimmer and event handed from screen to screen. current_distance
    // holds the distance as digits ("200"); current_course a course code.
    QString current_swimmer;
    QString current_stroke;
    QString current_distance;
    QString current_course;

    // 1 while the log-time screen is open for one cell of the best-time matrix.
    qint16 fast_log = 0;
    // The `times.counter` or `diary` "Auto-count" a log screen opens to amend;
    // 0 for a new entry.
    qint32 edit_time_key = 0;
    qint32 edit_session_key = 0;

    // The swim whose splits are to be logged: its time in hundredths, its time
    // text, and its date as ISO text (yyyy-MM-dd).
    float logged_total = 0;
    QString logged_swimtime;
    QString logged_date;

    // Copies of the settings row. sounds_off is -1 when sounds are off, else 0;
    // the others are 1 or 0.
    qint16 sounds_off = 0;
    qint16 log_splits_on = 0;
    qint16 target_splits_on = 0;
    qint16 training_sessions_on = 0;

    // The total of the best time found by the last best-time lookup; 1e9 when
    // it found none, 0 before the first lookup.
    float best_total = 0;

    // Counters of the list fills: rows added and rows found by the last fill.
    qint32 row_counter = 0;
    qint32 found_counter = 0;

    // The events of the best-time matrix, indexed from 1 (index 0 stays empty):
    // strokes 1 to 5 and distances 1 to 7, filled when the matrix is filled.
    std::array<QString, 7> pb_strokes;
    std::array<QString, 8> pb_distances;

    // 1 once the main window's matrix is laid out.
    qint16 grid_ready = 0;

    // Chart tables of the weekly (16 rows) and monthly (12 rows) graphs and of
    // the main window's 16-week graph.
    std::vector<ChartRow> week_chart = std::vector<ChartRow>(16);
    std::vector<ChartRow> month_chart = std::vector<ChartRow>(12);
    std::vector<FrontChartRow> front_chart = std::vector<FrontChartRow>(16);

    // The month the bike and run planning screen was opened in.
    qint16 plan_month = 0;
};
