// The generated databases of the benchmarks: a squad's log of swim times and
// training sessions in the program's own schema, of a chosen size.

#include "BenchDatabase.h"

#include <QStringList>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "common/DatabasePassword.h"
#include "common/Distances.h"
#include "common/Events.h"
#include "common/Periods.h"
#include "common/SwimTime.h"
#include "store/DataStore.h"
#include "store/Schema.h"
#include "store/TriData.h"

namespace {

// The first day of the generated log; dates are drawn as whole days from here through kBenchToday
// inclusive, 3466 days later, and the yearly speed-up and the sized swimmers' drift are measured
// from it.
const QDate kFirstDay(2015, 1, 1);

// Ten first names and five surnames combine in bench_swimmer_name into 50 distinct full names.
const char* const kFirstNames[] = {"Amelia", "Oliver", "Isla",   "Jack",   "Freya",
                                   "Harry",  "Niamh",  "Callum", "Sophie", "Rhys"};
const char* const kLastNames[] = {"Walsh", "O'Neill", "Hughes", "Fraser", "Patel"};
// Pools and meets are picked by an index from 0 to 4, so each list needs exactly five entries.
const char* const kPools[] = {"Castle Baths", "Harbour Pool", "Millfield Leisure Centre",
                              "Northgate Pool", "Westway Aquatics"};
const char* const kMeets[] = {"Club Championships", "County Championships", "Open Meet",
                              "League Round", "Time Trial"};
// Coaches are picked by an index from 0 to 2.
const char* const kCoaches[] = {"M. Reid", "S. Doyle", "K. Lam"};
// The tri tables are indexed through std::size, so their lengths may change freely.
const char* const kTriNotes[] = {"Steady", "Intervals", "Long and easy",
                                 "Hilly",  "Recovery",  "Race pace"};
const char* const kRoutes[] = {"Coast road loop", "Reservoir circuit", "Canal towpath",
                               "Old railway line", "Hill repeats"};
// Eight set lines, matching pickSet's range of 0 to 7; a diary session's bignote joins four to
// eight of them with newlines.
const char* const kSets[] = {
    "Warm up 400 free, 200 kick, 200 pull",
    "8 x 50 drill on 1:00",
    "10 x 100 free on 1:40, hold best average",
    "4 x 200 IM on 3:30",
    "6 x 50 sprint from a dive",
    "400 pull with paddles",
    "16 x 25 underwater kick",
    "Swim down 200 easy choice",
};

// Typical long-course 100 m times of a good age-group swimmer, in hundredths,
// in the order of kStandardStrokes.
constexpr double kBase100[] = {7500, 8500, 7200, 6500, 7800};

// Scales a long-course time to the pool: short-course metres 2.5% faster, short-course yards 13%
// lower; any other course, long course included, is left unchanged.
double courseFactor(const QString& course) {
    if (course == kShortCourse) return 0.975;
    if (course == kShortCourseYards) return 0.87;
    return 1.0;
}

}  // namespace

// Index 23 gives first name 3 and surname 2; the 10 x 5 names repeat from index 50, so a squad of
// more than 50 holds repeated full names.
QString bench_swimmer_name(int index) {
    return QStringLiteral("%1 %2").arg(QLatin1String(kFirstNames[index % 10]),
                                       QString::fromUtf8(kLastNames[index / 10 % 5]));
}

namespace {

// One event a swimmer can log; the time rows point into one vector that is filled before any
// pointer is taken, so the pointers stay valid and also serve as the event's identity in the
// best-time map.
struct Event {
    int stroke;  // index into kStandardStrokes
    int distance;
    QString course;
};

// A generated times row before insertion; pool and meet index kPools and kMeets, and improvement
// stays 0 unless the row beats that swimmer's earlier best in the event.
struct GeneratedTime {
    int swimmer;
    const Event* event;
    QDate date;
    qint64 total;
    int pool;
    int meet;
    int position;
    bool final;
    double improvement = 0;
};

// A generated diary row, held until all rows are sorted by date.
struct GeneratedSession {
    int swimmer;
    QDate date;
    int distance;
    int coach;
    int pool;
    QTime start;
    int duration;
    QString course;
    QString bignote;
};

// Who holds each of `count` generated rows: the first `held` rows are the
// refreshed swimmer's, the others are spread evenly over the other swimmers
// (over all of them when none holds rows of its own).
class SwimmerPicker {
public:
    // With held rows the draw covers one swimmer fewer, leaving a gap at the holder that
    // operator() steps over; without them every swimmer, the holder included, can be drawn.
    SwimmerPicker(const BenchShape& shape, int held)
        : m_held(held),
          m_holder(shape.refreshedSwimmer()),
          m_any(0, held > 0 ? shape.swimmers - 2 : shape.swimmers - 1) {}

    // Rows below m_held return the holder without drawing; otherwise a draw at or above the holder
    // shifts up by one, so with 10 swimmers and holder 6 the draws 0 to 8 map to 0–5 and 7–9 and
    // the holder gets no further rows.
    int operator()(int row, std::mt19937& rng) {
        if (row < m_held) return m_holder;
        const int other = m_any(rng);
        return m_held > 0 && other >= m_holder ? other + 1 : other;
    }

private:
    int m_held;
    int m_holder;
    std::uniform_int_distribution<int> m_any;
};

// Birth dates cycle years 2006–2011, months 1–12 and days 1–28, so every date exists; even indexes
// are F and odd M, and the full name's first word becomes christianname and the rest surname.
void insertSwimmers(Database& db, const BenchShape& shape) {
    for (int i = 0; i < shape.swimmers; ++i) {
        const QString name = bench_swimmer_name(i);
        db.execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                                  "Dateofbirth, gender, Amendable, Grade, Club, image) "
                                  "VALUES (?, ?, ?, ?, ?, 1, '', 'Kestrel SC', 'None')"),
                   name.section(QLatin1Char(' '), 0, 0), name.section(QLatin1Char(' '), 1), name,
                   QDate(2006 + i % 6, 1 + i % 12, 1 + i % 28),
                   QString::fromLatin1(i % 2 ? "M" : "F"));
    }
}

void insertTimes(Database& db, const BenchShape& shape, const QStringList& names,
                 std::mt19937& rng) {
    std::vector<Event> events;
    for (const QString& course : {kShortCourse, kLongCourse, kShortCourseYards}) {
        for (int stroke = 0; stroke < 5; ++stroke) {
            for (int distance : kStandardDistances) {
                if (is_standard_event(kStandardStrokes[stroke], distance)) {
                    events.push_back({stroke, distance, course});
                }
            }
        }
    }
    // Each swimmer's ability factor is drawn once before any time, so a swimmer is consistently
    // faster or slower across all events.
    std::uniform_real_distribution<double> ability(0.9, 1.3);
    std::vector<double> swimmerFactor(size_t(shape.swimmers));
    for (double& factor : swimmerFactor) factor = ability(rng);

    const int days = int(kFirstDay.daysTo(kBenchToday));
    std::uniform_int_distribution<int> pickSwimmer(0, shape.swimmers - 1);
    std::uniform_int_distribution<int> pickEvent(0, int(events.size()) - 1);
    std::uniform_int_distribution<int> pickDay(0, days);
    std::uniform_int_distribution<int> pickPool(0, 4);
    std::uniform_int_distribution<int> pickPosition(1, 8);
    std::normal_distribution<double> noise(1.0, 0.02);

    std::vector<GeneratedTime> rows;
    rows.reserve(size_t(shape.times));
    for (int i = 0; i < shape.times; ++i) {
        GeneratedTime row;
        row.swimmer = pickSwimmer(rng);
        row.event = &events[pickEvent(rng)];
        row.date = kFirstDay.addDays(pickDay(rng));
        // Swimmers get faster over the years: about 2% a year.
        const double years = kFirstDay.daysTo(row.date) / 365.25;
        // For stroke index 0 over 200 m long course, with ability 1.0, year 0 and noise 1: 7500 ×
        // 2^1.07 ≈ 15746, × 1.2 ≈ 18895 hundredths, about 3:08.95.
        const double hundredths =
            kBase100[row.event->stroke] * std::pow(row.event->distance / 100.0, 1.07) *
            courseFactor(row.event->course) * swimmerFactor[size_t(row.swimmer)] *
            (1.2 - 0.02 * years) * noise(rng);
        row.total = qint64(std::llround(hundredths));
        row.pool = pickPool(rng);
        // Meets are drawn with pickPool's range of 0 to 4, which matches kMeets' five entries.
        row.meet = pickPool(rng);
        row.position = pickPosition(rng);
        // One row in four is marked a final, stored as the memo "Final".
        row.final = rng() % 4 == 0;
        rows.push_back(row);
    }
    // Logged in date order, each new best storing its gain in seconds.
    std::stable_sort(rows.begin(), rows.end(), [](const GeneratedTime& a, const GeneratedTime& b) {
        return a.date < b.date;
    });
    // Best so far per swimmer and event; a first swim only records it, a faster one stores its
    // gain (6500 then 6420 stores 0.80), and an equal or slower one changes nothing; the stable
    // sort above keeps same-day rows in their drawn order, so the gains repeat run to run.
    std::map<std::pair<int, const Event*>, qint64> bests;
    for (GeneratedTime& row : rows) {
        const auto key = std::make_pair(row.swimmer, row.event);
        const auto found = bests.find(key);
        if (found == bests.end()) {
            bests.emplace(key, row.total);
        } else if (row.total < found->second) {
            row.improvement = (found->second - row.total) / 100.0;
            found->second = row.total;
        }
    }

    // Prepared once and rebound per row; totaltimeinseconds receives the total in hundredths as a
    // double, beside its text form from time_text.
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
        "Amendable, pool, event, position, memo, worldrecord, ukrecord, course, improvement) "
        "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 0, 0, ?, ?)"));
    for (const GeneratedTime& row : rows) {
        insert.bindAll(names[row.swimmer], kStandardStrokes[row.event->stroke], row.event->distance,
                       row.date, time_text(row.total), double(row.total),
                       QString::fromLatin1(kPools[row.pool]), QString::fromLatin1(kMeets[row.meet]),
                       row.position, QString::fromLatin1(row.final ? "Final" : ""),
                       row.event->course, row.improvement);
        insert.run();
        // Reset after each run so the same statement can be bound and stepped again for the next
        // row.
        insert.reset();
    }
}

void insertDiary(Database& db, const BenchShape& shape, const QStringList& names,
                 std::mt19937& rng) {
    const int days = int(kFirstDay.daysTo(kBenchToday));
    // The first heldSessions drawn rows go to the refreshed swimmer; the date sort below spreads
    // them over the log's years.
    SwimmerPicker pickSwimmer(shape, shape.heldSessions);
    std::uniform_int_distribution<int> pickDay(0, days);
    std::uniform_int_distribution<int> pickHundreds(15, 70);
    std::uniform_int_distribution<int> pickCoach(0, 2);
    std::uniform_int_distribution<int> pickPool(0, 4);
    std::uniform_int_distribution<int> pickSet(0, 7);
    std::uniform_int_distribution<int> pickLines(4, 8);
    const int durations[] = {60, 75, 90, 120};
    const QTime starts[] = {QTime(6, 0), QTime(6, 30), QTime(17, 30), QTime(19, 0)};

    std::vector<GeneratedSession> rows;
    rows.reserve(size_t(shape.sessions));
    for (int i = 0; i < shape.sessions; ++i) {
        GeneratedSession row;
        row.swimmer = pickSwimmer(i, rng);
        row.date = kFirstDay.addDays(pickDay(rng));
        // Distances of 1500 to 7000 m in 100 m steps.
        row.distance = pickHundreds(rng) * 100;
        row.coach = pickCoach(rng);
        row.pool = pickPool(rng);
        // Start, duration and course take raw draws from rng; two sessions in three are short
        // course.
        row.start = starts[rng() % 4];
        row.duration = durations[rng() % 4];
        row.course = rng() % 3 ? kShortCourse : kLongCourse;
        QStringList lines;
        for (int line = pickLines(rng); line > 0; --line) {
            lines << QString::fromLatin1(kSets[pickSet(rng)]);
        }
        row.bignote = lines.join(QLatin1Char('\n'));
        rows.push_back(std::move(row));
    }
    std::stable_sort(
        rows.begin(), rows.end(),
        [](const GeneratedSession& a, const GeneratedSession& b) { return a.date < b.date; });

    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO diary (fullname, distance, Date, Month, year, weeknum, absweek, absmonth, "
        "note, coach, pool, start_time, duration, Course, bignote) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const GeneratedSession& row : rows) {
        // The month, year and week columns come from period_numbers of the date, so they follow
        // the same numbering as the program's period functions.
        const PeriodNumbers periods = period_numbers(row.date);
        insert.bindAll(names[row.swimmer], row.distance, row.date, periods.month, periods.year,
                       periods.weeknum, periods.absweek, periods.absmonth,
                       QStringLiteral("Squad session"), QString::fromLatin1(kCoaches[row.coach]),
                       QString::fromLatin1(kPools[row.pool]), row.start, row.duration, row.course,
                       row.bignote);
        insert.run();
        insert.reset();
    }
}

// Long-distance swims of 1 to 5 km, bike rides of 15 to 100 km and runs of 3
// to 25 km at a plausible pace, as the logging screens store them (a swim
// without route or pulse).
void insertTriSessions(Database& db, const BenchShape& shape, const QStringList& names,
                       std::mt19937& rng) {
    const int days = int(kFirstDay.daysTo(kBenchToday));
    std::uniform_int_distribution<int> pickDay(0, days);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> pickNote(0, int(std::size(kTriNotes)) - 1);
    std::uniform_int_distribution<int> pickRoute(0, int(std::size(kRoutes)) - 1);
    std::uniform_int_distribution<int> pickPulse(120, 165);
    for (const QString& leg : {kSwimLeg, kBikeLeg, kRunLeg}) {
        // A picker per leg, so each leg's first heldTriPerLeg sessions belong to the refreshed
        // swimmer.
        SwimmerPicker pickSwimmer(shape, shape.heldTriPerLeg);
        for (int i = 0; i < shape.triPerLeg; ++i) {
            TriSession session;
            session.fullname = names[pickSwimmer(i, rng)];
            session.logdate = kFirstDay.addDays(pickDay(rng));
            session.leg = leg;
            session.note = QString::fromLatin1(kTriNotes[pickNote(rng)]);
            double hours = 0;
            if (leg == kSwimLeg) {
                // floor(u × 81) is 0 to 80, so swims run 1000 to 5000 m in 50 m steps; at 85 to
                // 130 s per 100 m, a 2000 m swim at 100 s takes 20 × 100 / 3600 ≈ 0.56 hours.
                session.metres = 1000 + 50 * std::floor(unit(rng) * 81);
                session.kilometres = session.metres / 1000;
                hours = session.metres / 100 * (85 + 45 * unit(rng)) / 3600;
            } else {
                const bool bike = leg == kBikeLeg;
                // Rides of 15 to 100 km at 20 to 35 km/h and runs of 3 to 25 km at 9 to 14 km/h,
                // rounded to 0.1 km; a 40 km ride at 25 km/h takes 1.6 hours.
                session.kilometres =
                    std::round((bike ? 15 + 85 * unit(rng) : 3 + 22 * unit(rng)) * 10) / 10;
                session.metres = session.kilometres * 1000;
                hours = session.kilometres / (bike ? 20 + 15 * unit(rng) : 9 + 5 * unit(rng));
                session.route = QString::fromLatin1(kRoutes[pickRoute(rng)]);
                session.avhr = pickPulse(rng);
                // The maximum is 15 to 29 beats above the average, from a second pulse draw.
                session.maxhr = *session.avhr + 15 + pickPulse(rng) % 15;
            }
            session.miles = session.kilometres / kKilometresPerMile;
            // Rounded to whole seconds, and the text form comes from the same count, so the two
            // agree.
            session.seconds = qint64(std::llround(hours * 3600));
            session.time_text = duration_from_seconds(session.seconds).text;
            add_tri_session(db, session);
        }
    }
}

}  // namespace

// The seventh swimmer, or the last when there are fewer: 10 swimmers give 6, 4 give 3.
int BenchShape::refreshedSwimmer() const {
    return std::min(6, swimmers - 1);
}

void generate_bench_database(const QString& folder, const BenchShape& shape) {
    Database db = open_database(folder, kDefaultDatabasePassword);
    // The program's indexes are dropped while the rows go in and built again
    // by the schema upgrade afterwards, which sorts once instead of updating
    // three indexes a row at a time.
    Statement indexes = db.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'kestrova\\_%' "
        "ESCAPE '\\'"));
    // Names are collected and the read reset before any drop, so the schema does not change under
    // an open read of sqlite_master; the escaped underscore in the pattern matches only a literal
    // underscore, not any one character.
    QStringList names;
    while (indexes.next()) names << indexes.text(0);
    indexes.reset();
    for (const QString& name : names) {
        db.executeScript(QStringLiteral("DROP INDEX \"%1\"").arg(name));
    }
    QStringList swimmers;
    for (int i = 0; i < shape.swimmers; ++i) swimmers << bench_swimmer_name(i);
    // A fixed seed, so with one standard library a shape always yields the same rows; the steps
    // share this generator in order, so an extra draw in one step changes every later step's rows.
    std::mt19937 rng(20240628);
    {
        Transaction tx(db);
        insertSwimmers(db, shape);
        insertTimes(db, shape, swimmers, rng);
        insertDiary(db, shape, swimmers, rng);
        // No tridata rows are written when triPerLeg is 0.
        if (shape.triPerLeg > 0) insertTriSessions(db, shape, swimmers, rng);
        tx.commit();
    }
    // Runs after the commit, building the dropped indexes again over the full data.
    upgrade_schema(db);
}

// 5000 gives "Sized 5000", which add_sized_swimmer stores as christianname Sized and surname 5000.
QString sized_swimmer_name(int entries) {
    return QStringLiteral("Sized %1").arg(entries);
}

void add_sized_swimmer(Database& db, int entries) {
    const QString name = sized_swimmer_name(entries);
    const int days = int(kFirstDay.daysTo(kBenchToday));
    // Seeded by the entry count, so each size has its own noise, the same on every run.
    std::mt19937 rng{uint32_t(entries)};
    std::normal_distribution<double> noise(1.0, 0.02);
    Transaction tx(db);
    db.execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                              "Dateofbirth, gender, Amendable, Grade, Club, image) "
                              "VALUES ('Sized', ?, ?, ?, 'F', 1, '', 'Kestrel SC', 'None')"),
               QString::number(entries), name, QDate(2008, 3, 14));

    // Weight, height and resting pulse drifting over the years; one entry in
    // ten without a weight, which the weight graph leaves out.
    Statement personal =
        db.prepare(QStringLiteral("INSERT INTO personaldata (fullname, logdate, weight, height, "
                                  "pulse) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < entries; ++i) {
        // along runs from 0 toward 1; dates step by i × days / entries in 64-bit arithmetic, so
        // 5000 entries over 3466 days put about 1.4 on each day and the last falls just before
        // kBenchToday.
        const double along = double(i) / entries;
        // Weight rises from about 48 to 68 kg, rounded to 0.1, except every tenth entry (i % 10 ==
        // 9), stored as 0.
        const double weight =
            i % 10 == 9 ? 0.0 : std::round((48 + 20 * along) * noise(rng) * 10) / 10;
        // Height grows from 1.55 to 1.80 m in centimetre steps; pulse falls by up to 10 and
        // wobbles by 0 to 4, so halfway it is 57 to 61.
        personal.bindAll(name, kFirstDay.addDays(qint64(i) * days / entries), weight,
                         std::round((1.55 + 0.25 * along) * 100) / 100,
                         double(62 - int(10 * along) + i % 5));
        personal.run();
        personal.reset();
    }

    // The swims of one event, getting faster over the years; each new best
    // stores its gain in seconds.
    Statement times = db.prepare(QStringLiteral(
        "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
        "Amendable, pool, event, position, memo, worldrecord, ukrecord, course, improvement) "
        "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, '', 0, 0, ?, ?)"));
    // 0 means no swim yet, so the first entry sets the best with no improvement.
    qint64 best = 0;
    for (int i = 0; i < entries; ++i) {
        const double along = double(i) / entries;
        // From about 8510 hundredths at the start to about 7400 at the end, before the 2% noise.
        const qint64 total = std::llround(7400 * (1.15 - 0.15 * along) * noise(rng));
        const double improvement = best != 0 && total < best ? (best - total) / 100.0 : 0.0;
        if (best == 0 || total < best) best = total;
        // Pools and meets cycle through their five entries and positions run 1 to 8.
        times.bindAll(name, kSizedStroke, kSizedDistance,
                      kFirstDay.addDays(qint64(i) * days / entries), time_text(total),
                      double(total), QString::fromLatin1(kPools[i % 5]),
                      QString::fromLatin1(kMeets[i % 5]), 1 + i % 8, kShortCourse, improvement);
        times.run();
        times.reset();
    }
    tx.commit();
}
