#pragma once

#include <QString>

class QWidget;
struct AppContext;

// How another screen opens the log-time screen (frmlogtimes).
struct LogTimeHandOver {
    // The event to log; an empty field leaves the current one as it is.
    QString swimmer;
    QString stroke;
    QString distance;  // digits, "200"
    QString course;    // a course code
    // True to open for one cell of the best-time matrix.
    bool fastLog = false;
    // The `times.counter` to amend; 0 for a new entry.
    qint32 editTimeKey = 0;
};

// Opens the log-time screen with the values handed over (the event's empty
// fields taken from the current ones) and returns its result once it has
// closed. It writes the event to current_swimmer, current_stroke,
// current_distance and current_course, and the one-shot fast_log and
// edit_time_key, which are back at rest by the time it returns.
int open_logtimes(AppContext& app, QWidget* parent, const LogTimeHandOver& handOver);
