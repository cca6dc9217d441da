#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

#include "common/Distances.h"

class Database;

// Owns: tridata, routes.

// Long-distance swims and bike and run sessions (`tridata`), the route library
// of bike and run routes and the pool library (both `routes`).

// The legs a row belongs to, as stored in `tridata.trileg` and `routes.routeleg`.
inline const QString kSwimLeg = QStringLiteral("swim");
inline const QString kBikeLeg = QStringLiteral("Bike");
inline const QString kRunLeg = QStringLiteral("Run");

// Whether rows of the leg carry a route and pulse figures (bike and run do,
// swims never write them).
bool is_route_leg(const QString& leg);

// One `tridata` row. The three distances are stored as given, each as entered
// or converted; the duration is whole seconds and its text "hh:mm.ss". The
// period numbers are worked out from the date when the row is written.
struct TriSession {
    qint64 triid = 0;  // given by the database
    QString fullname;
    QDate logdate;
    double metres = 0;
    double kilometres = 0;
    double miles = 0;
    qint64 seconds = 0;
    QString time_text;
    QString note;
    QString leg;
    // Bike and run only. A pulse not given is stored as no value.
    QString route;
    std::optional<double> avhr;
    std::optional<double> maxhr;
};

// A swimmer's rows of one leg, newest date first (rows of one date newest
// entry first). Throws DbError.
QVector<TriSession> list_tri_sessions(Database& db, const QString& fullname, const QString& leg);

// What an analysis screen reads of each row: what its list shows, or what its
// graph's list shows (the bike and run graph shows no greatest pulse).
enum class TriAnalysisRead { List, Graph };

// A swimmer's rows of one leg as an analysis list or graph shows them, in the
// order of list_tri_sessions: the date, the three distances, the duration with
// its text and the note; of bike and run rows the route and the average pulse,
// and for a list the greatest pulse too. The key, the swimmer, the leg and
// whatever else the screen does not show stay empty. The rows are counted
// first, in the same read transaction, and read into room made for that many.
// Throws DbError.
std::vector<TriSession> list_tri_analysis(Database& db, const QString& fullname, const QString& leg,
                                          TriAnalysisRead read);

// The statements of that read, the count's and the rows', with the swimmer and
// the leg to bind (the store's tests read their query plans).
QStringList tri_analysis_sql(const QString& leg, TriAnalysisRead read);

// The row with that key, or nothing. Throws DbError.
std::optional<TriSession> read_tri_session(Database& db, qint64 triid);

// Adds the row and returns its key. Throws DbError.
qint64 add_tri_session(Database& db, const TriSession& session);

// Rewrites the row with that key (its leg included). A swim leaves the route,
// address and pulse columns as they were. Returns false when there is no such
// row. Throws DbError.
bool amend_tri_session(Database& db, qint64 triid, const TriSession& session);

// Deletes the row with that key; returns how many rows went (0 or 1).
int delete_tri_session(Database& db, qint64 triid);

// The pool library: the `routes` of leg "P". A pool is known by its name.

// The names of the library's pools, sorted as the list shows them.
QStringList pool_names(Database& db);
// An empty library is seeded with the default pool of the settings (when one is
// named). Returns whether a pool was added.
bool seed_pool_library(Database& db, const QString& defaultPool);
void add_pool(Database& db, const QString& name);
// Removes every pool of that name; returns how many there were.
int delete_pool(Database& db, const QString& name);

// One route of the library.
struct Route {
    QString name;
    double kilometres = 0;
    double miles = 0;
};

// Route names are one name whatever their letter case and surrounding blanks.
bool same_route_name(const QString& a, const QString& b);

// The names of the leg's routes, sorted without regard to case; a name stored
// twice is listed twice. Throws DbError.
QStringList route_names(Database& db, const QString& leg);

// The first stored route of the leg with that name, or nothing. Throws DbError.
std::optional<Route> find_route(Database& db, const QString& name, const QString& leg);

// Adds a route to the leg's library as given. Throws DbError.
void add_route(Database& db, const Route& route, const QString& leg);

// Deletes every route of the leg with that name (routes of the other leg stay);
// returns how many went. Throws DbError.
int delete_route(Database& db, const QString& name, const QString& leg);

// Stores a session, a new row when `triid` is 0 and otherwise an amendment of
// that row, and with it, when given, a new route of the session's leg: both or
// neither. Returns the row's key, or 0 when the row to amend does not exist (and
// nothing was stored). Throws DbError, having stored nothing.
qint64 save_tri_session(Database& db, qint64 triid, const TriSession& session,
                        const std::optional<Route>& new_route = std::nullopt);

// What the weekly and monthly graphs need of one `tridata` row: its period keys
// as stored (empty when the row holds none, so it belongs to no bar), its three
// distances and its duration in seconds.
struct TriPeriodRow {
    std::optional<qint64> absweek;
    std::optional<qint64> absmonth;
    double metres = 0;
    double kilometres = 0;
    double miles = 0;
    double seconds = 0;
};

// Which stored period key a graph's window runs over.
enum class TriPeriodKey { Week, Month };

// What a weekly or monthly graph reads of a swimmer and leg: the rows whose
// `absweek` (or `absmonth`) lies from `firstKey` to `lastKey`, and the count
// and distances of every row of the leg, inside the window or not.
struct TriPeriodRead {
    QVector<TriPeriodRow> rows;
    int all = 0;
    Distance3 allDistance;
};

// Both reads in one read transaction, through the swimmer-leg-period index;
// every value is bound. A key stored with a fraction belongs to the period of
// its whole part. Throws DbError.
// The window's read, with the swimmer, leg, first key and the key after the
// last to bind (the schema's tests read its query plan).
QString tri_period_rows_sql(TriPeriodKey key);

TriPeriodRead read_tri_period(Database& db, const QString& fullname, const QString& leg,
                              TriPeriodKey key, qint64 firstKey, qint64 lastKey);

// What the main window's 16-week graph reads of a swimmer's rows of one leg
// (or of every leg): the week totals of the weeks it shows, the latest date
// of any row, and the distance of one calendar year.
struct TriWeekTotal {
    qint64 absweek = 0;
    QString leg;  // as stored; legs differing only in case are one leg
    double seconds = 0;
    double kilometres = 0;
    double miles = 0;
};
struct TriFrontFigures {
    // Per week key and leg, for the keys from `firstWeek` to `lastWeek`.
    QVector<TriWeekTotal> weeks;
    // The latest `logdate` of the rows, in any week; null when there is none.
    QDate latest;
    // The distance of the rows whose calendar `year` is the year asked for.
    double yearKilometres = 0;
    double yearMiles = 0;
};

// `leg` empty reads every leg; a leg is compared without regard to case. The
// swimmer and the leg are bound values. Throws DbError.
//
// Each read seeks its run of a `tridata` index, for one leg at a time: every
// leg is the legs the swimmer's rows name (tri_legs_of), a row without a leg
// among them.
TriFrontFigures read_tri_front_figures(Database& db, const QString& fullname, const QString& leg,
                                       qint64 firstWeek, qint64 lastWeek, int year);

// The statements of those reads, for their query-plan tests.
enum class TriFrontRead { FirstLeg, NextLeg, NoLeg, Weeks, Latest, YearTotal };
QString tri_front_sql(TriFrontRead read);

// The legs of a swimmer's rows, as stored (legs differing only in case are
// one), an empty optional for rows without a leg. Throws DbError.
std::vector<std::optional<QString>> tri_legs_of(Database& db, const QString& fullname);
