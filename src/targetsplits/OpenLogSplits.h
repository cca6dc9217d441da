#pragma once

#include <QDate>
#include <QString>

class QWidget;
struct AppContext;

// How another screen opens the split screen (frmlogsplits): the swim whose
// splits are logged.
struct LogSplitsHandOver {
    QString swimmer;
    QString stroke;
    QString distance;  // digits, "200"
    QString course;    // a course code; empty leaves the current one
    qint64 total = 0;  // hundredths
    QString swimtime;  // "mm:ss.hh"
    QDate date;
};

// Opens the split screen on that swim and returns its result once it has
// closed. It writes the swim to current_swimmer, current_stroke,
// current_distance and current_course, and the one-shot logged_total,
// logged_swimtime and logged_date, which are back at rest by then.
int open_logsplits(AppContext& app, QWidget* parent, const LogSplitsHandOver& swim);
