/*
 * Reads what the analysis lists, the period graphs, the weight chart, the event trend and the main
 * window's graph show, each with SQLite statements prepared once per floor. Each floor's
 * constructor prepares its statements through FloorStatements::prepare, which keeps them until the
 * floor's destructor finalizes them. Each read method binds the swimmer and its other keys, steps
 * its statements between begin() and commit(), and resets each statement once it is done. It then
 * turns what it read into Figures or a PeriodFloorAnswer. The list floors first read a count and
 * reserve that much room, then read the rows.
 */
#include "ScreenFloors.h"

#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <optional>

#include "RefreshFloor.h"
#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "common/Periods.h"
#include "store/Database.h"
#include "trisessions/TriAnalysis.h"

namespace {

// SQLITE_STATIC tells SQLite not to copy the bytes, so the QByteArray must outlive every step of
// the statement; callers keep it as a local for the whole read.
void bindText(sqlite3_stmt* stmt, int index, const QByteArray& text) {
    sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_STATIC);
}

// A NULL column becomes nullopt instead of the 0.0 that sqlite3_column_double would give, so a
// missing pulse stays distinct from a pulse of zero.
std::optional<double> optionalReal(sqlite3_stmt* stmt, int column) {
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) return std::nullopt;
    return sqlite3_column_double(stmt, column);
}

}  // namespace

// Members are built in declaration order, m_db then m_statements then m_begin, so the handle and
// the list exist before prepare("BEGIN") uses them.
FloorStatements::FloorStatements(Database& db)
    : m_db(db.handle()), m_begin(prepare("BEGIN")), m_commit(prepare("COMMIT")) {}

// Finalizes every statement prepare recorded, BEGIN and COMMIT included; derived floors hold plain
// pointers and never finalize their own.
FloorStatements::~FloorStatements() {
    for (sqlite3_stmt* stmt : m_statements) sqlite3_finalize(stmt);
}

sqlite3_stmt* FloorStatements::prepare(const char* sql) {
    m_statements.push_back(floor_prepare(m_db, sql));
    return m_statements.back();
}

// Resetting right after the step lets the same BEGIN run again on the next read; begin and commit
// bracket each read method so its queries run in one transaction.
void FloorStatements::begin() {
    floor_step(m_db, m_begin);
    sqlite3_reset(m_begin);
}

void FloorStatements::commit() {
    floor_step(m_db, m_commit);
    sqlite3_reset(m_commit);
}

namespace {

// The columns of the analysis lists, in the order TriListFloor reads them: the
// swims' first, then what bike and run sessions add (the graph shows the
// average pulse alone).
QByteArray triListSql(bool route, bool chart) {
    QByteArray columns =
        "logdate, swimdistm, swimdistkm, swimdistmile, swimtime, swimtimealpha, "
        "trinote";
    // The columns match the positions read() uses: route and avhr at 7 and 8 for bike and run, and
    // maxhr at 9 only without the chart. For example, a run list with the chart selects nine
    // columns.
    if (route) columns += chart ? ", route, avhr" : ", route, avhr, maxhr";
    return "SELECT " + columns +
           " FROM tridata WHERE fullname = ?1 AND trileg = ?2 ORDER BY logdate DESC, triid DESC";
}

}  // namespace

// m_route is declared before m_rows, so it is set when triListSql reads it here.
TriListFloor::TriListFloor(Database& db, const QString& leg, DistanceUnit unit, bool chart)
    : FloorStatements(db),
      m_leg(leg.toUtf8()),
      m_unit(unit),
      m_chart(chart),
      m_route(is_route_leg(leg)),
      m_count(prepare("SELECT count(*) FROM tridata WHERE fullname = ?1 AND trileg = ?2")),
      m_rows(prepare(triListSql(m_route, chart).constData())) {}

Figures TriListFloor::read(const QString& swimmer) {
    const QByteArray name = swimmer.toUtf8();
    // The rows shown before go as the screen's go, before the new ones come.
    m_shown = {};
    std::vector<TriListRow> rows;
    Distance3 distance;
    qint64 seconds = 0;
    begin();
    // Both statements take the same swimmer and leg, bound before either is stepped.
    for (sqlite3_stmt* stmt : {m_count, m_rows}) {
        bindText(stmt, 1, name);
        bindText(stmt, 2, m_leg);
    }
    floor_step(m_db, m_count);
    // The count runs in the same transaction as the rows, so the reserved room matches the rows
    // that follow.
    rows.reserve(size_t(sqlite3_column_int64(m_count, 0)));
    sqlite3_reset(m_count);
    while (floor_step(m_db, m_rows)) {
        TriListRow& row = rows.emplace_back();
        row.logdate = floor_date(m_rows, 0);
        row.metres = sqlite3_column_double(m_rows, 1);
        row.kilometres = sqlite3_column_double(m_rows, 2);
        row.miles = sqlite3_column_double(m_rows, 3);
        // The cast drops the fraction, so 61.9 seconds counts as 61.
        row.seconds = qint64(sqlite3_column_double(m_rows, 4));
        row.time_text = floor_text(m_rows, 5);
        row.note = floor_text(m_rows, 6);
        if (m_route) {
            row.route = floor_text(m_rows, 7);
            row.avhr = optionalReal(m_rows, 8);
            if (!m_chart) row.maxhr = optionalReal(m_rows, 9);
        }
        // Each unit's column is summed on its own; the sums are only converted to one unit when
        // the texts are made.
        distance.metres += row.metres;
        distance.kilometres += row.kilometres;
        distance.miles += row.miles;
        seconds += row.seconds;
    }
    sqlite3_reset(m_rows);
    commit();

    Figures figures;
    figures.count = int(rows.size());
    // Bike and run show one distance in the chosen unit; swims show both metres and miles.
    if (m_route) {
        figures.texts << total_distance_text(distance.in(m_unit));
    } else {
        figures.texts << total_metres_text(distance.metres) << total_miles_text(distance.miles);
    }
    figures.texts << total_time_text(seconds);
    if (m_chart) {
        // Oldest first; the sessions of one day share their label.
        const size_t n = rows.size();
        figures.values.resize(n);
        figures.labels.resize(qsizetype(n));
        const ShortDates dates;
        QDate labelled;
        QString label;
        for (size_t k = 0; k < n; ++k) {
            const TriListRow& row = rows[k];
            // Rows come newest first, ordered by date, so one day's sessions are next to each
            // other and its label is formatted only when the date changes.
            if (k == 0 || row.logdate != labelled) {
                labelled = row.logdate;
                label = dates(row.logdate);
            }
            // Writing to n - 1 - k reverses the order: with three rows, the newest (k = 0) goes to
            // slot 2 and the oldest to slot 0.
            figures.values[n - 1 - k] = Distance3{row.metres, row.kilometres, row.miles}.in(m_unit);
            figures.labels[qsizetype(n - 1 - k)] = label;
        }
    }
    // The new rows replace the shown ones only after the figures are built from them.
    m_shown = std::move(rows);
    return figures;
}

TriWeeksFloor::TriWeeksFloor(Database& db)
    : FloorStatements(db),
      m_window(prepare("SELECT absweek, swimdistm, swimdistkm, swimdistmile, swimtime FROM tridata "
                       "WHERE fullname = ?1 AND trileg = ?2 AND absweek BETWEEN ?3 AND ?4")),
      m_all(prepare("SELECT count(*), total(swimdistm), total(swimdistkm), total(swimdistmile) "
                    "FROM tridata WHERE fullname = ?1 AND trileg = ?2")) {}

PeriodFloorAnswer TriWeeksFloor::answer(const QString& swimmer, const QString& leg,
                                        const QDate& picked, DistanceUnit unit) {
    // The window's first and last keys bound the query; barOf then places each row, and a week
    // with no bar is skipped and not counted in inWindow.
    const PeriodWindow window = week_window(picked, kWeeksShown);
    const QByteArray name = swimmer.toUtf8();
    const QByteArray legName = leg.toUtf8();
    PeriodFloorAnswer answer;
    // One bar per key, all starting at zero, so weeks with no sessions still appear as empty bars.
    answer.bars.assign(window.keys.size(), 0.0);
    Distance3 inWindow;
    double seconds = 0;
    begin();
    bindText(m_window, 1, name);
    bindText(m_window, 2, legName);
    sqlite3_bind_int64(m_window, 3, window.keys.front());
    sqlite3_bind_int64(m_window, 4, window.keys.back());
    while (floor_step(m_db, m_window)) {
        const auto bar = window.barOf(sqlite3_column_int64(m_window, 0));
        if (!bar) continue;
        const Distance3 distance{sqlite3_column_double(m_window, 1),
                                 sqlite3_column_double(m_window, 2),
                                 sqlite3_column_double(m_window, 3)};
        answer.bars[*bar] += distance.in(unit);
        inWindow.metres += distance.metres;
        inWindow.kilometres += distance.kilometres;
        inWindow.miles += distance.miles;
        seconds += sqlite3_column_double(m_window, 4);
        ++answer.inWindow;
    }
    sqlite3_reset(m_window);
    bindText(m_all, 1, name);
    bindText(m_all, 2, legName);
    // m_all ignores the window. SQLite's total() returns 0.0 on no rows instead of NULL, so a leg
    // with no sessions gives a gross of zero.
    floor_step(m_db, m_all);
    answer.all = sqlite3_column_int(m_all, 0);
    answer.gross = Distance3{sqlite3_column_double(m_all, 1), sqlite3_column_double(m_all, 2),
                             sqlite3_column_double(m_all, 3)}
                       .in(unit);
    sqlite3_reset(m_all);
    commit();
    // Seconds are summed as doubles and only made whole once, for the text.
    const QString time = total_time_text(whole_number(seconds));
    // Bike and run: the window's distance in the unit, the time, and the leg's gross. Swims:
    // metres, miles, then time.
    if (is_route_leg(leg)) {
        answer.texts << format_whole(inWindow.in(unit)) << time << format_whole(answer.gross);
    } else {
        answer.texts << total_metres_text(inWindow.metres) << total_miles_text(inWindow.miles)
                     << time;
    }
    return answer;
}

DiaryPeriodFloor::DiaryPeriodFloor(Database& db)
    : FloorStatements(db),
      m_weeks(prepare("SELECT absweek, distance FROM diary "
                      "WHERE fullname = ?1 AND absweek BETWEEN ?2 AND ?3")),
      m_months(prepare("SELECT absmonth, distance FROM diary "
                       "WHERE fullname = ?1 AND absmonth BETWEEN ?2 AND ?3")),
      m_totals(prepare(kTrainingTotalsSql)) {}

// Weeks and months share answer(), and differ only in the statement and the window's keys.
PeriodFloorAnswer DiaryPeriodFloor::weeks(const QString& swimmer, const QDate& picked,
                                          const QDate& today) {
    return answer(m_weeks, week_window(picked, kWeeksShown).keys, swimmer, picked, today);
}

PeriodFloorAnswer DiaryPeriodFloor::months(const QString& swimmer, const QDate& picked,
                                           const QDate& today) {
    return answer(m_months, month_window(picked, kMonthsShown).keys, swimmer, picked, today);
}

PeriodFloorAnswer DiaryPeriodFloor::answer(sqlite3_stmt* window, const std::vector<qint64>& keys,
                                           const QString& swimmer, const QDate& picked,
                                           const QDate& today) {
    const QByteArray name = swimmer.toUtf8();
    // Only the keys are filled in, because this window is used here only to place rows with barOf.
    PeriodWindow bars;
    bars.keys = keys;
    PeriodFloorAnswer answer;
    answer.bars.assign(keys.size(), 0.0);
    begin();
    // The totals use the picked year and month and are read in the same transaction as the bars.
    answer.totals =
        floor_training_totals(m_db, m_totals, name, picked.year(), picked.month(), today);
    answer.all = answer.totals.total_sessions;
    const TrainingTotals& totals = answer.totals;
    // Seven texts in a fixed order: month distance and sessions, year distance and sessions,
    // overall distance and sessions, then the first date.
    answer.texts << format_thousands(totals.month_distance)
                 << QString::number(totals.month_sessions) << format_thousands(totals.year_distance)
                 << QString::number(totals.year_sessions) << format_thousands(totals.total_distance)
                 << QString::number(totals.total_sessions) << short_date(totals.first_date);
    bindText(window, 1, name);
    sqlite3_bind_int64(window, 2, keys.front());
    sqlite3_bind_int64(window, 3, keys.back());
    while (floor_step(m_db, window)) {
        const auto bar = bars.barOf(sqlite3_column_int64(window, 0));
        if (!bar) continue;
        // Each bar is the sum of the sessions' distances read as whole numbers; inWindow counts
        // sessions, not weeks.
        answer.bars[*bar] += double(sqlite3_column_int64(window, 1));
        ++answer.inWindow;
    }
    sqlite3_reset(window);
    commit();
    return answer;
}

PersonalDataFloor::PersonalDataFloor(Database& db)
    : FloorStatements(db),
      m_count(prepare("SELECT count(*) FROM personaldata WHERE fullname = ?1")),
      m_entries(prepare("SELECT logdate, weight FROM personaldata WHERE fullname = ?1 "
                        "ORDER BY logdate DESC, pdataid DESC")) {}

Figures PersonalDataFloor::weights(const QString& swimmer) {
    const QByteArray name = swimmer.toUtf8();
    m_shown = {};
    std::vector<Entry> entries;
    begin();
    bindText(m_count, 1, name);
    floor_step(m_db, m_count);
    entries.reserve(size_t(sqlite3_column_int64(m_count, 0)));
    sqlite3_reset(m_count);
    bindText(m_entries, 1, name);
    while (floor_step(m_db, m_entries)) {
        entries.push_back({floor_date(m_entries, 0), sqlite3_column_double(m_entries, 1)});
    }
    sqlite3_reset(m_entries);
    commit();

    // The chart: the weights entered, oldest first, each labelled with its date.
    Figures figures;
    // The count includes entries with a zero weight, which the chart leaves out. For example,
    // weights 80, 0 and 79.5 give a count of 3 but two values.
    figures.count = int(entries.size());
    const ShortDates label;
    // Walking backwards turns the newest-first list into oldest-first chart order.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->weight == 0) continue;
        figures.values.push_back(entry->weight);
        figures.labels << label(entry->date);
    }
    // The texts are the oldest and newest nonzero weights; if every weight is zero or there are
    // none, no texts are added.
    if (!figures.values.empty()) {
        figures.texts << format_two_decimals(figures.values.front())
                      << format_two_decimals(figures.values.back());
    }
    m_shown = std::move(entries);
    return figures;
}

TrendFloor::TrendFloor(Database& db)
    : FloorStatements(db),
      m_count(prepare("SELECT count(*) FROM times WHERE fullname = ?1 AND stroke = ?2 "
                      "AND distance = ?3 AND course = ?4 COLLATE BINARY")),
      m_swims(prepare("SELECT Date, totaltimeinseconds FROM times WHERE fullname = ?1 "
                      "AND stroke = ?2 AND distance = ?3 AND course = ?4 COLLATE BINARY "
                      "ORDER BY +Date DESC, counter DESC")),
      m_best(prepare("SELECT totaltimeinseconds, swimtime, Date FROM times WHERE fullname = ?1 "
                     "AND stroke = ?2 AND distance = ?3 AND course = ?4 COLLATE BINARY "
                     "ORDER BY totaltimeinseconds, counter LIMIT 1")),
      m_target(prepare("SELECT Date, totaltimeinseconds FROM targets WHERE fullname = ?1 "
                       "AND stroke = ?2 AND distance = ?3 AND course = ?4 COLLATE BINARY "
                       "ORDER BY rowid DESC LIMIT 1")) {}

Figures TrendFloor::trend(const QString& swimmer, const QString& stroke, int distance,
                          const QString& course) {
    const QByteArray name = swimmer.toUtf8();
    const QByteArray strokeName = stroke.toUtf8();
    const QByteArray code = course.toUtf8();
    m_shown = {};
    std::vector<Swim> swims;
    begin();
    // All four statements take the same four keys, so the count, the list, the best time and the
    // target describe the same event.
    for (sqlite3_stmt* stmt : {m_count, m_swims, m_best, m_target}) {
        bindText(stmt, 1, name);
        bindText(stmt, 2, strokeName);
        sqlite3_bind_int(stmt, 3, distance);
        bindText(stmt, 4, code);
    }
    floor_step(m_db, m_count);
    swims.reserve(size_t(sqlite3_column_int64(m_count, 0)));
    sqlite3_reset(m_count);
    while (floor_step(m_db, m_swims)) {
        swims.push_back(
            {floor_date(m_swims, 0), qint64(std::nearbyint(sqlite3_column_double(m_swims, 1)))});
    }
    sqlite3_reset(m_swims);
    QString bestText = kNoTime;
    QString bestDate;
    // A best time only counts when its total is below kNoBestTotal; otherwise the text stays
    // kNoTime and the date stays empty. Ties go to the lowest counter.
    if (floor_step(m_db, m_best) && sqlite3_column_double(m_best, 0) < kNoBestTotal) {
        bestText = floor_text(m_best, 1);
        bestDate = short_date(floor_date(m_best, 2));
    }
    sqlite3_reset(m_best);
    // The target's row of the list: its date and time.
    m_shownTarget = {};
    // The target is the row added last; with no target, m_shownTarget stays zeroed.
    if (floor_step(m_db, m_target)) {
        m_shownTarget = {floor_date(m_target, 0),
                         qint64(std::nearbyint(sqlite3_column_double(m_target, 1)))};
    }
    sqlite3_reset(m_target);
    commit();

    Figures figures;
    const size_t n = swims.size();
    figures.count = int(n);
    figures.values.resize(n);
    figures.labels.resize(qsizetype(n));
    for (size_t k = 0; k < n; ++k) {
        // With three swims, the newest (k = 0) gets number 3 in slot 2 and the label "Swim 3"; the
        // oldest becomes "Swim 1" in slot 0. Each value is the kept number divided by 100, so 6543
        // becomes 65.43.
        const size_t number = n - k;  // the newest swim has the highest number
        figures.values[number - 1] = double(swims[k].hundredths) / 100.0;
        figures.labels[qsizetype(number - 1)] = QStringLiteral("Swim ") + QString::number(number);
    }
    figures.texts << bestText << bestDate;
    m_shown = std::move(swims);
    return figures;
}

// The per-leg statements use "trileg IS ?2", so binding NULL matches rows that have no leg, which
// "=" would not.
FrontGraphFloor::FrontGraphFloor(Database& db)
    : FloorStatements(db),
      m_noLeg(prepare("SELECT 1 FROM tridata WHERE fullname = ?1 AND trileg IS NULL LIMIT 1")),
      m_firstLeg(prepare("SELECT min(trileg) FROM tridata WHERE fullname = ?1")),
      m_nextLeg(prepare("SELECT min(trileg) FROM tridata WHERE fullname = ?1 AND trileg > ?2")),
      m_weeks(prepare("SELECT absweek, trileg, SUM(swimdistkm) FROM tridata WHERE fullname = ?1 "
                      "AND trileg IS ?2 AND absweek BETWEEN ?3 AND ?4 GROUP BY absweek")),
      m_latest(prepare("SELECT max(logdate) FROM tridata WHERE fullname = ?1 AND trileg IS ?2")),
      m_year(prepare("SELECT SUM(swimdistkm) FROM tridata WHERE fullname = ?1 AND trileg IS ?2 "
                     "AND year = ?3")) {}

Figures FrontGraphFloor::allLegs(const QString& swimmer, const QDate& picked, const QDate& today) {
    const PeriodWindow window = week_window(picked, kWeeksShown);
    const size_t weeks = window.keys.size();
    const QByteArray name = swimmer.toUtf8();
    Figures figures;
    // Three series of bars, one after another: a bike row in week bar 3 of a 16-week window adds
    // to slot 1 * 16 + 3 = 19.
    figures.values.assign(3 * weeks, 0.0);
    QDate latest;
    double yearKilometres = 0;
    begin();
    // The legs: a row without one first, then each leg past the one before.
    std::vector<std::optional<QByteArray>> legs;
    bindText(m_noLeg, 1, name);
    // Rows without a leg, if there are any, are read first as a nullopt leg.
    if (floor_step(m_db, m_noLeg)) legs.emplace_back(std::nullopt);
    sqlite3_reset(m_noLeg);
    bindText(m_firstLeg, 1, name);
    floor_step(m_db, m_firstLeg);
    // min() over no rows returns NULL, so a swimmer with no named legs skips the seek loop.
    if (sqlite3_column_type(m_firstLeg, 0) != SQLITE_NULL) {
        legs.emplace_back(floor_text(m_firstLeg, 0).toUtf8());
        bindText(m_nextLeg, 1, name);
        // Each seek takes the smallest leg above the previous one and stops when min() returns
        // NULL, so each distinct leg is visited once, in SQLite's text order.
        while (true) {
            bindText(m_nextLeg, 2, *legs.back());
            floor_step(m_db, m_nextLeg);
            const bool more = sqlite3_column_type(m_nextLeg, 0) != SQLITE_NULL;
            if (more) legs.emplace_back(floor_text(m_nextLeg, 0).toUtf8());
            sqlite3_reset(m_nextLeg);
            if (!more) break;
        }
    }
    sqlite3_reset(m_firstLeg);
    for (const std::optional<QByteArray>& leg : legs) {
        for (sqlite3_stmt* stmt : {m_weeks, m_latest, m_year}) {
            bindText(stmt, 1, name);
            if (leg) {
                bindText(stmt, 2, *leg);
            } else {
                sqlite3_bind_null(stmt, 2);
            }
        }
        sqlite3_bind_int64(m_weeks, 3, window.keys.front());
        sqlite3_bind_int64(m_weeks, 4, window.keys.back());
        while (floor_step(m_db, m_weeks)) {
            const auto bar = window.barOf(sqlite3_column_int64(m_weeks, 0));
            // Leg names are matched ignoring case, so "Swim" and "swim" add to the same series;
            // any other leg stays at series 3 and is dropped.
            const QString legName = floor_text(m_weeks, 1);
            size_t series = 3;
            if (legName.compare(QLatin1String("swim"), Qt::CaseInsensitive) == 0) series = 0;
            if (legName.compare(QLatin1String("bike"), Qt::CaseInsensitive) == 0) series = 1;
            if (legName.compare(QLatin1String("run"), Qt::CaseInsensitive) == 0) series = 2;
            if (bar && series < 3) {
                figures.values[series * weeks + *bar] += sqlite3_column_double(m_weeks, 2);
            }
        }
        sqlite3_reset(m_weeks);
        // The latest date is the greatest over all legs.
        if (floor_step(m_db, m_latest)) latest = std::max(latest, floor_date(m_latest, 0));
        sqlite3_reset(m_latest);
        // The year total always uses today's year, not the picked date's.
        sqlite3_bind_int(m_year, 3, today.year());
        // SUM over no rows gives NULL, which sqlite3_column_double reads as 0.0, so such a leg
        // adds nothing.
        if (floor_step(m_db, m_year)) yearKilometres += sqlite3_column_double(m_year, 0);
        sqlite3_reset(m_year);
    }
    commit();
    // The header's texts are the year's kilometres as a whole number, then the latest date.
    figures.texts << format_whole(yearKilometres) << short_date(latest);
    figures.labels = window.labels;
    return figures;
}
