// What the main window pays for one swimmer on every refresh (35 best-time
// lookups, the logged-times count and the training totals), measured against
// the least the same answers can cost (a few grouped queries), and what opening
// the database costs, key derivation included. Runs on a generated database the
// size of a large squad's log; prints the medians and their ratio on one line.

#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "common/Periods.h"
#include "common/SwimTime.h"
#include "screenkit/AppContext.h"
#include "shell/FrontScreen.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/RecordQueries.h"

namespace {

constexpr int kSwimmers = 50;
constexpr int kTimesRows = 100000;
constexpr int kDiaryRows = 20000;
constexpr int kRepetitions = 15;
constexpr double kGoalRatio = 3.0;

// The refresh's "today": the last day of the generated log, late in a month so
// that the month's totals are not empty.
const QDate kFirstDay(2015, 1, 1);
const QDate kToday(2024, 6, 28);

constexpr int kCells = 35;  // 7 distances x 5 strokes, as the matrix lays them out

const char* const kFirstNames[] = {"Amelia", "Oliver", "Isla",   "Jack",   "Freya",
                                   "Harry",  "Niamh",  "Callum", "Sophie", "Rhys"};
const char* const kLastNames[] = {"Walsh", "O'Neill", "Hughes", "Fraser", "Patel"};
const char* const kPools[] = {"Castle Baths", "Harbour Pool", "Millfield Leisure Centre",
                              "Northgate Pool", "Westway Aquatics"};
const char* const kMeets[] = {"Club Championships", "County Championships", "Open Meet",
                              "League Round", "Time Trial"};
const char* const kCoaches[] = {"M. Reid", "S. Doyle", "K. Lam"};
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

double courseFactor(const QString& course) {
    if (course == kShortCourse) return 0.975;
    if (course == kShortCourseYards) return 0.87;
    return 1.0;
}

QString swimmerName(int index) {
    return QStringLiteral("%1 %2").arg(QLatin1String(kFirstNames[index % 10]),
                                       QString::fromUtf8(kLastNames[index / 10]));
}

struct Event {
    int stroke;  // index into kStandardStrokes
    int distance;
    QString course;
};

struct TimeRow {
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

struct DiaryRow {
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

void insertSwimmers(Database& db) {
    for (int i = 0; i < kSwimmers; ++i) {
        const QString name = swimmerName(i);
        db.execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                                  "Dateofbirth, gender, Amendable, Grade, Club, image) "
                                  "VALUES (?, ?, ?, ?, ?, 1, '', 'Kestrel SC', 'None')"),
                   name.section(QLatin1Char(' '), 0, 0), name.section(QLatin1Char(' '), 1), name,
                   QDate(2006 + i % 6, 1 + i % 12, 1 + i % 28),
                   QString::fromLatin1(i % 2 ? "M" : "F"));
    }
}

void insertTimes(Database& db, std::mt19937& rng) {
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
    std::uniform_real_distribution<double> ability(0.9, 1.3);
    std::vector<double> swimmerFactor(kSwimmers);
    for (double& factor : swimmerFactor) factor = ability(rng);

    const int days = int(kFirstDay.daysTo(kToday));
    std::uniform_int_distribution<int> pickSwimmer(0, kSwimmers - 1);
    std::uniform_int_distribution<int> pickEvent(0, int(events.size()) - 1);
    std::uniform_int_distribution<int> pickDay(0, days);
    std::uniform_int_distribution<int> pickPool(0, 4);
    std::uniform_int_distribution<int> pickPosition(1, 8);
    std::normal_distribution<double> noise(1.0, 0.02);

    std::vector<TimeRow> rows;
    rows.reserve(kTimesRows);
    for (int i = 0; i < kTimesRows; ++i) {
        TimeRow row;
        row.swimmer = pickSwimmer(rng);
        row.event = &events[pickEvent(rng)];
        row.date = kFirstDay.addDays(pickDay(rng));
        // Swimmers get faster over the years: about 2% a year.
        const double years = kFirstDay.daysTo(row.date) / 365.25;
        const double hundredths = kBase100[row.event->stroke] *
                                  std::pow(row.event->distance / 100.0, 1.07) *
                                  courseFactor(row.event->course) * swimmerFactor[row.swimmer] *
                                  (1.2 - 0.02 * years) * noise(rng);
        row.total = qint64(std::llround(hundredths));
        row.pool = pickPool(rng);
        row.meet = pickPool(rng);
        row.position = pickPosition(rng);
        row.final = rng() % 4 == 0;
        rows.push_back(row);
    }
    // Logged in date order, each new best storing its gain in seconds.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TimeRow& a, const TimeRow& b) { return a.date < b.date; });
    std::map<std::pair<int, const Event*>, qint64> bests;
    for (TimeRow& row : rows) {
        const auto key = std::make_pair(row.swimmer, row.event);
        const auto found = bests.find(key);
        if (found == bests.end()) {
            bests.emplace(key, row.total);
        } else if (row.total < found->second) {
            row.improvement = (found->second - row.total) / 100.0;
            found->second = row.total;
        }
    }

    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
        "Amendable, pool, event, position, memo, worldrecord, ukrecord, course, improvement) "
        "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 0, 0, ?, ?)"));
    for (const TimeRow& row : rows) {
        insert.bindAll(swimmerName(row.swimmer), kStandardStrokes[row.event->stroke],
                       row.event->distance, row.date, time_text(row.total), double(row.total),
                       QString::fromLatin1(kPools[row.pool]), QString::fromLatin1(kMeets[row.meet]),
                       row.position, QString::fromLatin1(row.final ? "Final" : ""),
                       row.event->course, row.improvement);
        insert.run();
        insert.reset();
    }
}

void insertDiary(Database& db, std::mt19937& rng) {
    const int days = int(kFirstDay.daysTo(kToday));
    std::uniform_int_distribution<int> pickSwimmer(0, kSwimmers - 1);
    std::uniform_int_distribution<int> pickDay(0, days);
    std::uniform_int_distribution<int> pickHundreds(15, 70);
    std::uniform_int_distribution<int> pickCoach(0, 2);
    std::uniform_int_distribution<int> pickPool(0, 4);
    std::uniform_int_distribution<int> pickSet(0, 7);
    std::uniform_int_distribution<int> pickLines(4, 8);
    const int durations[] = {60, 75, 90, 120};
    const QTime starts[] = {QTime(6, 0), QTime(6, 30), QTime(17, 30), QTime(19, 0)};

    std::vector<DiaryRow> rows;
    rows.reserve(kDiaryRows);
    for (int i = 0; i < kDiaryRows; ++i) {
        DiaryRow row;
        row.swimmer = pickSwimmer(rng);
        row.date = kFirstDay.addDays(pickDay(rng));
        row.distance = pickHundreds(rng) * 100;
        row.coach = pickCoach(rng);
        row.pool = pickPool(rng);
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
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DiaryRow& a, const DiaryRow& b) { return a.date < b.date; });

    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO diary (fullname, distance, Date, Month, year, weeknum, absweek, absmonth, "
        "note, coach, pool, start_time, duration, Course, bignote) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const DiaryRow& row : rows) {
        const PeriodNumbers periods = period_numbers(row.date);
        insert.bindAll(swimmerName(row.swimmer), row.distance, row.date, periods.month,
                       periods.year, periods.weeknum, periods.absweek, periods.absmonth,
                       QStringLiteral("Squad session"), QString::fromLatin1(kCoaches[row.coach]),
                       QString::fromLatin1(kPools[row.pool]), row.start, row.duration, row.course,
                       row.bignote);
        insert.run();
        insert.reset();
    }
}

// Lays down the database through the program's own open, then fills it in one
// transaction.
void generateDatabase(const QString& folder) {
    Database db = open_database(folder, kDefaultDatabasePassword);
    std::mt19937 rng(20240628);
    Transaction tx(db);
    insertSwimmers(db);
    insertTimes(db, rng);
    insertDiary(db, rng);
    tx.commit();
}

// Everything one refresh of the main window shows for a swimmer.
struct RefreshAnswers {
    std::array<BestTime, kCells> cells;  // row by row: distance, then stroke
    LoggedTimes logged;
    TrainingTotals totals;
};

int cellIndex(int distanceIndex, int strokeIndex) {
    return distanceIndex * 5 + strokeIndex;
}

// The refresh as the main window runs it: the matrix's lookups (one per cell,
// the "--no event--" cells included), then the header's count and the totals.
RefreshAnswers refresh(AppContext& app, const QString& swimmer, const QString& course) {
    RefreshAnswers answers;
    const MatrixBestTimes bests = matrix_best_times(app, swimmer, course);
    for (int d = 0; d < 7; ++d) {
        for (int s = 0; s < 5; ++s) answers.cells[cellIndex(d, s)] = bests[size_t(d)][size_t(s)];
    }
    answers.logged = count_logged_times(app.swim_db, swimmer);
    answers.totals =
        get_training_totals(app.swim_db, swimmer, kToday.year(), kToday.month(), kToday);
    return answers;
}

// The same answers from one query per question: every best time of the course
// in one grouped pass, the count and latest date, and the training totals.
// Among equal totals min() keeps the first row it meets, which walking the
// event index makes the same row the lookup's LIMIT 1 returns.
RefreshAnswers floorQueries(Database& db, const QString& swimmer, const QString& course) {
    RefreshAnswers answers;
    for (BestTime& cell : answers.cells) cell.time_text = kNoTime;

    Statement bests = db.prepare(QStringLiteral(
        "SELECT stroke, distance, min(totaltimeinseconds) AS best, swimtime, Date, pool, "
        "event, position, memo, improvement FROM times "
        "WHERE fullname = ?1 AND course = ?2 COLLATE BINARY GROUP BY stroke, distance"));
    bests.bindAll(swimmer, course);
    while (bests.next()) {
        const float total = float(bests.real("best"));
        if (!(total < 1e9f)) continue;
        const QString stroke = bests.text("stroke");
        const auto s = std::find_if(kStandardStrokes.begin(), kStandardStrokes.end(),
                                    [&](const QString& standard) {
                                        return standard.compare(stroke, Qt::CaseInsensitive) == 0;
                                    });
        const auto d = std::find(kStandardDistances.begin(), kStandardDistances.end(),
                                 int(bests.integer("distance")));
        if (s == kStandardStrokes.end() || d == kStandardDistances.end()) continue;
        BestTime& cell = answers.cells[cellIndex(int(d - kStandardDistances.begin()),
                                                 int(s - kStandardStrokes.begin()))];
        cell.time_text = bests.text("swimtime");
        cell.date = bests.date("Date");
        cell.pool = bests.text("pool");
        cell.event = bests.text("event");
        cell.position = int(bests.integer("position"));
        cell.memo = bests.text("memo");
        cell.improvement = float(bests.real("improvement"));
        cell.total = total;
    }

    Statement logged =
        db.prepare(QStringLiteral("SELECT count(*), max(Date) FROM times WHERE fullname = ?"));
    logged.bindAll(swimmer);
    if (logged.next()) {
        answers.logged.count = qint32(logged.integer(0));
        answers.logged.latest = QDate::fromString(logged.text(1).left(10), Qt::ISODate);
    }

    Statement diary = db.prepare(
        QStringLiteral("SELECT count(*), total(distance), min(Date), "
                       "total(CASE WHEN year = ?2 THEN distance END), total(year = ?2), "
                       "total(CASE WHEN year = ?2 AND Month = ?3 THEN distance END), "
                       "total(year = ?2 AND Month = ?3) FROM diary WHERE fullname = ?1"));
    diary.bindAll(swimmer, kToday.year(), kToday.month());
    TrainingTotals& totals = answers.totals;
    totals.first_date = kToday;
    if (diary.next() && diary.integer(0) > 0) {
        totals.total_sessions = qint32(diary.integer(0));
        totals.total_distance = qint32(diary.real(1));
        const QDate first = QDate::fromString(diary.text(2).left(10), Qt::ISODate);
        if (first.isValid()) totals.first_date = first;
        totals.year_distance = qint32(diary.real(3));
        totals.year_sessions = qint32(diary.real(4));
        totals.month_distance = qint32(diary.real(5));
        totals.month_sessions = qint32(diary.real(6));
    }
    return answers;
}

template <typename T>
void compareField(QStringList& out, const QString& where, const char* field, const T& refresh,
                  const T& floor) {
    if (refresh == floor) return;
    out << QStringLiteral("%1 %2: refresh %3, floor %4")
               .arg(where, QLatin1String(field), QVariant::fromValue(refresh).toString(),
                    QVariant::fromValue(floor).toString());
}

QStringList differences(const RefreshAnswers& refresh, const RefreshAnswers& floor) {
    QStringList out;
    for (int d = 0; d < 7; ++d) {
        for (int s = 0; s < 5; ++s) {
            const BestTime& a = refresh.cells[cellIndex(d, s)];
            const BestTime& b = floor.cells[cellIndex(d, s)];
            const QString where =
                QStringLiteral("%1 %2").arg(kStandardDistances[d]).arg(kStandardStrokes[s]);
            compareField(out, where, "time", a.time_text, b.time_text);
            compareField(out, where, "date", a.date, b.date);
            compareField(out, where, "pool", a.pool, b.pool);
            compareField(out, where, "event", a.event, b.event);
            compareField(out, where, "position", a.position, b.position);
            compareField(out, where, "memo", a.memo, b.memo);
            compareField(out, where, "improvement", a.improvement, b.improvement);
            compareField(out, where, "total", a.total, b.total);
        }
    }
    const QString logged = QStringLiteral("logged times");
    compareField(out, logged, "count", refresh.logged.count, floor.logged.count);
    compareField(out, logged, "latest", refresh.logged.latest, floor.logged.latest);
    const QString totals = QStringLiteral("training totals");
    const TrainingTotals& a = refresh.totals;
    const TrainingTotals& b = floor.totals;
    compareField(out, totals, "total distance", a.total_distance, b.total_distance);
    compareField(out, totals, "first date", a.first_date, b.first_date);
    compareField(out, totals, "year distance", a.year_distance, b.year_distance);
    compareField(out, totals, "month distance", a.month_distance, b.month_distance);
    compareField(out, totals, "total sessions", a.total_sessions, b.total_sessions);
    compareField(out, totals, "month sessions", a.month_sessions, b.month_sessions);
    compareField(out, totals, "year sessions", a.year_sessions, b.year_sessions);
    return out;
}

// Shows the console report as usual and keeps each benchmark's median real
// time, in microseconds, for the summary line.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, so that a run can be pasted as it is.
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median" ||
                run.error_occurred) {
                continue;
            }
            m_medians[run.run_name.function_name] =
                run.GetAdjustedRealTime() * microsecondsPer(run.time_unit);
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // The median in microseconds, or a negative value when it did not run.
    double median(const std::string& name) const {
        const auto found = m_medians.find(name);
        return found == m_medians.end() ? -1 : found->second;
    }

private:
    static double microsecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond:
                return 1e-3;
            case benchmark::kMicrosecond:
                return 1;
            case benchmark::kMillisecond:
                return 1e3;
            case benchmark::kSecond:
                return 1e6;
        }
        return 1;
    }

    std::map<std::string, double> m_medians;
};

QString figure(double value, int decimals) {
    return value < 0 ? QStringLiteral("n/a") : QString::number(value, 'f', decimals);
}

}  // namespace

int main(int argc, char** argv) {
    // The ratio compares two medians taken at different moments; running the
    // repetitions of the three benchmarks in random interleaved order spreads
    // any background load over all of them. An argument can turn it off.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "Could not make a temporary folder: %s\n",
                     qPrintable(folder.errorString()));
        return 1;
    }
    AppContext app;
    app.program_folder = folder.path();
    const QString swimmer = swimmerName(6);  // Niamh Walsh
    const QString course = kShortCourse;

    try {
        generateDatabase(folder.path());
        app.swim_db = open_database(folder.path(), kDefaultDatabasePassword);

        const RefreshAnswers expected = refresh(app, swimmer, course);
        const RefreshAnswers floor = floorQueries(app.swim_db, swimmer, course);
        const int standardEvents = int(
            std::count_if(expected.cells.begin(), expected.cells.end(), [&](const BestTime& cell) {
                const int index = int(&cell - expected.cells.data());
                return is_standard_event(kStandardStrokes[index % 5],
                                         kStandardDistances[index / 5]);
            }));
        const int found =
            int(std::count_if(expected.cells.begin(), expected.cells.end(),
                              [](const BestTime& cell) { return cell.time_text != kNoTime; }));
        if (found != standardEvents || expected.logged.count == 0 ||
            expected.totals.total_sessions == 0) {
            std::fprintf(stderr,
                         "The generated database is not what the benchmark needs: %d best "
                         "times, %d logged times, %d sessions for %s.\n",
                         found, expected.logged.count, expected.totals.total_sessions,
                         qPrintable(swimmer));
            return 1;
        }
        const QStringList wrong = differences(expected, floor);
        if (!wrong.isEmpty()) {
            std::fprintf(stderr, "The floor's answers differ from the refresh's:\n%s\n",
                         qPrintable(wrong.join(QLatin1Char('\n'))));
            return 1;
        }
        std::printf(
            "Database: %d times rows, %d diary rows, %d swimmers. Refreshed swimmer: %s, "
            "course %s, %d best times, %d times logged, %d sessions (%d in %d, %d in %s).\n",
            kTimesRows, kDiaryRows, kSwimmers, qPrintable(swimmer), qPrintable(course), found,
            expected.logged.count, expected.totals.total_sessions, expected.totals.year_sessions,
            kToday.year(), expected.totals.month_sessions,
            qPrintable(kToday.toString(QStringLiteral("yyyy-MM"))));
        std::fflush(stdout);
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing the benchmark: %s (%s)\n",
                     qPrintable(error.description()), qPrintable(error.source()));
        return 1;
    }

    // A database failure while timing ends that benchmark with the failure shown;
    // its median is then missing from the summary and the run fails.
    bool failed = false;
    const auto measure = [&failed](const char* name, auto body, benchmark::TimeUnit unit) {
        benchmark::RegisterBenchmark(name,
                                     [body, &failed](benchmark::State& state) {
                                         try {
                                             for (auto _ : state) body();
                                         } catch (const DbError& error) {
                                             failed = true;
                                             state.SkipWithError(qPrintable(error.description()));
                                         }
                                     })
            ->Unit(unit)
            ->UseRealTime()
            ->Repetitions(kRepetitions)
            ->DisplayAggregatesOnly(true);
    };
    measure(
        "refresh",
        [&] {
            RefreshAnswers answers = refresh(app, swimmer, course);
            benchmark::DoNotOptimize(answers);
        },
        benchmark::kMicrosecond);
    measure(
        "floor",
        [&] {
            RefreshAnswers answers = floorQueries(app.swim_db, swimmer, course);
            benchmark::DoNotOptimize(answers);
        },
        benchmark::kMicrosecond);
    measure(
        "open_database",
        [&] {
            Database db = open_database(folder.path(), kDefaultDatabasePassword);
            benchmark::DoNotOptimize(db.handle());
        },
        benchmark::kMillisecond);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double refreshUs = reporter.median("refresh");
    const double floorUs = reporter.median("floor");
    const double openUs = reporter.median("open_database");
    const QString ratio = refreshUs < 0 || floorUs <= 0
                              ? QStringLiteral("n/a")
                              : QString::number(refreshUs / floorUs, 'f', 2);
    std::printf(
        "refresh median %s us, floor median %s us, ratio %s (goal <= %g), open median %s "
        "ms\n",
        qPrintable(figure(refreshUs, 1)), qPrintable(figure(floorUs, 1)), qPrintable(ratio),
        kGoalRatio, qPrintable(figure(openUs < 0 ? -1 : openUs / 1000, 1)));
    return failed ? 1 : 0;
}
