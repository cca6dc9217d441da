/*
 * Builds the weekly and monthly distance windows. distanceWindow adds each session's metres to the
 * bar whose key matches its stored absweek or absmonth, chosen through a member pointer, and
 * formats the table. The overloads given sessions use it directly, while readWindow first reads
 * only the sessions between the window's first and last key.
 */
#include "trainingdiary/DistanceGraphs.h"

#include "common/Periods.h"
#include "store/DiaryRecords.h"

namespace {

// The bars of the window, each holding the metres of the sessions whose
// stored key is the bar's, and the table beside them.
DistanceWindow distanceWindow(const PeriodWindow& period, const QString& heading,
                              const std::vector<DiaryDistance>& sessions,
                              std::optional<qint64> DiaryDistance::*key) {
    DistanceWindow window;
    // Every label starts at zero, so a bar without sessions is still shown.
    for (const QString& label : period.labels) window.rows.push_back({label, 0});
    window.keys = period.keys;
    // This covers the given sessions only; readWindow sets it again from all of the swimmer's
    // sessions.
    window.any_session = !sessions.empty();
    for (const DiaryDistance& session : sessions) {
        // A session counts only where barOf returns a bar: three sessions of 2000, 1500 and 3000 m
        // with the last key make that bar 6500.
        if (const auto bar = period.barOf(session.*key)) {
            window.rows[*bar].value += double(session.distance);
        }
    }
    window.table =
        period_table_text(heading, QStringLiteral("Distance"), window.rows, TableFigures::Whole);
    return window;
}

// The window's bars from the sessions of its keys alone.
DistanceWindow readWindow(Database& db, const QString& fullname, const PeriodWindow& period,
                          DiaryPeriod which, const QString& heading,
                          std::optional<qint64> DiaryDistance::*key) {
    std::vector<DiaryDistance> sessions;
    // An empty name or an empty window skips the read, leaving every bar at zero.
    if (!fullname.isEmpty() && !period.keys.empty()) {
        sessions =
            read_diary_distances(db, fullname, which, period.keys.front(), period.keys.back());
    }
    DistanceWindow window = distanceWindow(period, heading, sessions, key);
    // has_sessions is asked only when the window read nothing, so a swimmer with sessions outside
    // the window still counts as having some.
    window.any_session = !sessions.empty() || (!fullname.isEmpty() && has_sessions(db, fullname));
    return window;
}

}  // namespace

DistanceWindow weekly_distances(const std::vector<DiaryDistance>& sessions, const QDate& picked) {
    return distanceWindow(week_window(picked, kWeeksShown), QStringLiteral("Week"), sessions,
                          &DiaryDistance::absweek);
}

DistanceWindow monthly_distances(const std::vector<DiaryDistance>& sessions, const QDate& picked) {
    return distanceWindow(month_window(picked, kMonthsShown), QStringLiteral("Month"), sessions,
                          &DiaryDistance::absmonth);
}

DistanceWindow weekly_distances(Database& db, const QString& fullname, const QDate& picked) {
    return readWindow(db, fullname, week_window(picked, kWeeksShown), DiaryPeriod::Week,
                      QStringLiteral("Week"), &DiaryDistance::absweek);
}

DistanceWindow monthly_distances(Database& db, const QString& fullname, const QDate& picked) {
    return readWindow(db, fullname, month_window(picked, kMonthsShown), DiaryPeriod::Month,
                      QStringLiteral("Month"), &DiaryDistance::absmonth);
}
