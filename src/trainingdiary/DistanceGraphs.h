#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "common/Periods.h"
#include "common/ProgramState.h"
#include "store/DiaryRecords.h"

class Database;

// The logic of the weekly and monthly training-distance graphs: which sessions
// fall in which bar, the bar labels, and the table text shown beside the chart.

struct DistanceWindow {
    // Oldest first; the last row is the picked week or month. Each value is the
    // metres of that bar.
    std::vector<ChartRow> rows;
    // The period keys of the rows (absweek or absmonth), in the same order.
    std::vector<qint64> keys;
    // Whether the swimmer has any session at all, in the window or not.
    bool any_session = false;
    // The table text: heading, an empty line, the rows newest first and the
    // total, every line ending with CR LF.
    QString table;
};

// The 16 real weeks ending with the week that holds `picked`, counted as the
// stored `absweek` counts them (ISO weeks and their week-based year). A year of
// 52 weeks has no week 53, so no window shows an empty "Wk 53" bar for it. Each
// label is "Wk " and the week number of the week's Monday. A session belongs to
// the bar whose key equals its stored absweek; sessions outside the window and
// rows without an absweek count nowhere.
DistanceWindow weekly_distances(const std::vector<DiaryDistance>& sessions, const QDate& picked);

// The 12 months ending with the month of `picked`, labelled "Jan" to "Dec".
DistanceWindow monthly_distances(const std::vector<DiaryDistance>& sessions, const QDate& picked);

// The graphs of a swimmer as the screens show them: the functions above over
// the sessions of the window alone, read by their stored period keys.
// any_session tells of every session of the swimmer, in the window or not. No
// swimmer (an empty name) has no session.
DistanceWindow weekly_distances(Database& db, const QString& fullname, const QDate& picked);
DistanceWindow monthly_distances(Database& db, const QString& fullname, const QDate& picked);
