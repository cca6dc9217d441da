// What the main window's front screen pays for one swimmer on every refresh
// (29 best-time lookups, one per event of the matrix, the logged-times count
// and latest date, the training totals), measured against the least the engine can answer the same
// in (the floor), on three shapes of database; what the two comparison screens pay for one
// comparison (70 best times of two swimmers, 105 of one swimmer on the three courses) on the large
// shape, against their floor; and what opening the database costs, key derivation included. Each
// round times a batch of the program's work and a batch of its floor, taking turns which goes
// first; prints the median time of each and the median of the rounds' quotients, one line per shape
// and per comparison.

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchDatabase.h"
#include "BenchProgram.h"
#include "CompareFloor.h"
#include "RefreshFloor.h"
#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "store/DataStore.h"
#include "store/Database.h"

namespace {

constexpr int kRepetitions = 31;
// Each batch runs its work this long at least, so that the clock's grain and a
// moment's stall weigh little.
constexpr double kBatchMs = 10;
// The refresh keeps within this much of its floor on every shape.
constexpr double kGoalRatio = 1.2;

const BenchShape kShapes[] = {
    {"100k times, 50 swimmers", 50, 100000, 20000},
    {"1M times, 50 swimmers", 50, 1000000, 200000},
    {"100k times, one swimmer", 1, 100000, 20000},
};

// The shape the comparisons are timed on: the large one.
constexpr size_t kCompareShape = 1;

// One comparison screen's fill: what it shows, and the floor of the same.
struct CompareRun {
    const char* name;
    std::vector<Asker> askers;
    std::function<std::vector<ComparisonLine>()> fill;
};

// One generated database with its open connection and the floor's statements.
struct ShapeRun {
    const BenchShape* shape = nullptr;
    std::unique_ptr<QTemporaryDir> folder;
    Database db;
    std::unique_ptr<FloorQueries> floor;
    QString swimmer;
    RefreshAnswers expected;
};

QString figure(double value, int decimals) {
    return value < 0 ? QStringLiteral("n/a") : QString::number(value, 'f', decimals);
}

// One measure: the program's work and its floor, each one call.
struct Measure {
    QString name;
    const char* what;
    std::function<void()> program;
    std::function<void()> floor;
};

// How many calls make a batch of at least kBatchMs.
int batchSize(const std::function<void()>& work) {
    int calls = 0;
    const qint64 start = monotonic_ns();
    do {
        work();
        ++calls;
    } while (double(monotonic_ns() - start) / 1e6 < kBatchMs);
    return calls;
}

// Microseconds a call, over a batch.
double timeBatch(const std::function<void()>& work, int calls) {
    const qint64 start = monotonic_ns();
    for (int i = 0; i < calls; ++i) work();
    return double(monotonic_ns() - start) / 1e3 / calls;
}

// Generates and checks one shape; prints what the refreshed swimmer holds.
// False (with the reason shown) when the benchmark cannot time it honestly.
bool prepareShape(ShapeRun& run) {
    const BenchShape& shape = *run.shape;
    const QString course = kShortCourse;
    run.folder = std::make_unique<QTemporaryDir>();
    if (!run.folder->isValid()) {
        std::fprintf(stderr, "Could not make a temporary folder: %s\n",
                     qPrintable(run.folder->errorString()));
        return false;
    }
    QElapsedTimer generating;
    generating.start();
    generate_bench_database(run.folder->path(), shape);
    const double generated = generating.elapsed() / 1000.0;
    run.db = open_database(run.folder->path(), kDefaultDatabasePassword);
    run.floor = std::make_unique<FloorQueries>(run.db);
    run.swimmer = bench_swimmer_name(shape.refreshedSwimmer());

    const QStringList plan = run.floor->totalsPlan();
    if (!plan.join(QLatin1Char(' ')).contains(QLatin1String("COVERING INDEX"))) {
        std::fprintf(stderr, "%s: the training totals do not read a covering index: %s\n",
                     shape.name, qPrintable(plan.join(QStringLiteral("; "))));
        return false;
    }

    run.expected = program_refresh(run.db, run.swimmer, course, kBenchToday);
    const RefreshAnswers floor = run.floor->answers(run.swimmer, course, kBenchToday);
    const RefreshAnswers& expected = run.expected;
    int standardEvents = 0;
    int found = 0;
    for (int index = 0; index < kMatrixCells; ++index) {
        if (!is_standard_event(kStandardStrokes[size_t(index % 5)],
                               kStandardDistances[size_t(index / 5)])) {
            continue;
        }
        ++standardEvents;
        if (expected.cells[size_t(index)].time_text != kNoTime) ++found;
    }
    if (found != standardEvents || expected.logged.count == 0 ||
        expected.totals.total_sessions == 0) {
        std::fprintf(stderr,
                     "%s: the generated database is not what the benchmark needs: %d best "
                     "times, %d logged times, %d sessions for %s.\n",
                     shape.name, found, expected.logged.count, expected.totals.total_sessions,
                     qPrintable(run.swimmer));
        return false;
    }
    const QStringList wrong = refresh_differences(expected, floor);
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "%s: the floor's answers differ from the refresh's:\n%s\n", shape.name,
                     qPrintable(wrong.join(QLatin1Char('\n'))));
        return false;
    }
    std::printf(
        "%s: %d times rows, %d diary rows, generated in %.1f s. Refreshed swimmer %s, "
        "course %s: %d best times, %d times logged, %d sessions (%d in %d, %d in %s).\n",
        shape.name, shape.times, shape.sessions, generated, qPrintable(run.swimmer),
        qPrintable(course), found, expected.logged.count, expected.totals.total_sessions,
        expected.totals.year_sessions, kBenchToday.year(), expected.totals.month_sessions,
        qPrintable(kBenchToday.toString(QStringLiteral("yyyy-MM"))));
    std::fflush(stdout);
    return true;
}

// Checks that the floor of a comparison shows what the screen shows, and that
// the comparison has times to show. False (with the reason shown) otherwise.
bool prepareCompare(const CompareRun& compare, CompareFloor& floor) {
    const std::vector<ComparisonLine> lines = compare.fill();
    const ComparisonTimes shown = shown_comparison_times(lines, compare.askers.size());
    const QStringList wrong =
        comparison_differences(shown, floor.times(compare.askers), compare.askers);
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "%s: the floor's times differ from the screen's:\n%s\n", compare.name,
                     qPrintable(wrong.join(QLatin1Char('\n'))));
        return false;
    }
    const qsizetype found = shown.size() - std::count(shown.begin(), shown.end(), kNoTime);
    if (found == 0) {
        std::fprintf(stderr, "%s: the generated database gives it no time to show.\n",
                     compare.name);
        return false;
    }
    std::printf("%s on %s: %d best times looked up, %d found, %d grid rows.\n", compare.name,
                kShapes[kCompareShape].name, int(shown.size()), int(found), int(lines.size()));
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments: --repetitions=N, the rounds of each measure.
    int repetitions = kRepetitions;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!argument.startsWith("--repetitions=")) {
            std::fprintf(stderr, "Unknown argument %s\n", argv[i]);
            return 1;
        }
        repetitions = std::max(1, argument.mid(14).toInt());
    }

    std::vector<ShapeRun> runs(std::size(kShapes));
    std::vector<CompareRun> compares;
    std::unique_ptr<CompareFloor> compareFloor;
    try {
        for (size_t i = 0; i < runs.size(); ++i) {
            runs[i].shape = &kShapes[i];
            if (!prepareShape(runs[i])) return 1;
        }
        ShapeRun& large = runs[kCompareShape];
        const QString first = large.swimmer;
        const QString second = bench_swimmer_name(large.shape->refreshedSwimmer() + 1);
        Database& db = large.db;
        compares.push_back({"compare two swimmers",
                            {{first, kShortCourse}, {second, kShortCourse}},
                            [&db, first, second] {
                                return compare_swimmers(db, first, second, kShortCourse).lines;
                            }});
        compares.push_back(
            {"compare three courses",
             {{first, kShortCourse}, {first, kLongCourse}, {first, kShortCourseYards}},
             [&db, first] {
                 return compare_courses(db, first, {kShortCourse, kLongCourse, kShortCourseYards},
                                        CourseGrouping::ByStroke)
                     .lines;
             }});
        compareFloor = std::make_unique<CompareFloor>(db);
        for (const CompareRun& compare : compares) {
            if (!prepareCompare(compare, *compareFloor)) return 1;
        }
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing the benchmark: %s (%s)\n",
                     qPrintable(error.description()), qPrintable(error.source()));
        return 1;
    }

    std::vector<Measure> measures;
    for (ShapeRun& run : runs) {
        measures.push_back(
            {QString::fromUtf8(run.shape->name), "refresh",
             // The calls reach the engine through a shared library: nothing of
             // them can be left out, whatever is done with the answers.
             [&run] { (void)program_refresh(run.db, run.swimmer, kShortCourse, kBenchToday); },
             [&run] { (void)run.floor->answers(run.swimmer, kShortCourse, kBenchToday); }});
    }
    for (const CompareRun& compare : compares) {
        measures.push_back(
            {QString::fromUtf8(compare.name), "fill", [&compare] { (void)compare.fill(); },
             [&compare, &compareFloor] { (void)compareFloor->times(compare.askers); }});
    }

    // One line per measure: the medians of each side's time a call and of the
    // rounds' quotients.
    std::printf("%d rounds a measure, load average %s\n", repetitions, qPrintable(load_average()));
    bool withinGoal = true;
    try {
        for (const Measure& measure : measures) {
            const int programCalls = batchSize(measure.program);
            const int floorCalls = batchSize(measure.floor);
            std::vector<double> programs, floors, ratios;
            for (int round = 0; round < repetitions; ++round) {
                double program = 0;
                double floor = 0;
                // Taking turns which goes first spreads a passing load over both.
                if (round % 2 == 0) {
                    program = timeBatch(measure.program, programCalls);
                    floor = timeBatch(measure.floor, floorCalls);
                } else {
                    floor = timeBatch(measure.floor, floorCalls);
                    program = timeBatch(measure.program, programCalls);
                }
                programs.push_back(program);
                floors.push_back(floor);
                ratios.push_back(program / floor);
            }
            const double ratio = median(ratios);
            if (ratio > kGoalRatio) withinGoal = false;
            std::printf(
                "%-24s %-7s median %9s us, floor median %9s us, ratio %s (goal <= %g)\n",
                qPrintable(measure.name), measure.what, qPrintable(figure(median(programs), 1)),
                qPrintable(figure(median(floors), 1)), qPrintable(figure(ratio, 2)), kGoalRatio);
            std::fflush(stdout);
        }
        const QString firstFolder = runs.front().folder->path();
        std::vector<double> opens;
        for (int round = 0; round < std::min(repetitions, 15); ++round) {
            const qint64 start = monotonic_ns();
            Database db = open_database(firstFolder, kDefaultDatabasePassword);
            opens.push_back(double(monotonic_ns() - start) / 1e6);
        }
        std::printf(
            "open_database median %s ms; load average now %s; %s\n",
            qPrintable(figure(median(opens), 1)), qPrintable(load_average()),
            withinGoal ? "every measure within the goal" : "NOT every measure within the goal");
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while timing: %s (%s)\n",
                     qPrintable(error.description()), qPrintable(error.source()));
        return 1;
    }
    return 0;
}
