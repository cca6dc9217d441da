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

// Opens the log-time screen with the values handed over and returns its
// result once it has closed; the one-shot values are back at rest by then.
int open_logtimes(AppContext& app, QWidget* parent, const LogTimeHandOver& handOver);
