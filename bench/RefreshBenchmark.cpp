// What the main window's front screen pays for one swimmer on every refresh
// (35 best-time lookups, the logged-times count and latest date, the training
// totals), measured against the least the engine can answer the same in (the
// floor), on three shapes of database; and what opening the database costs,
// key derivation included. Prints the medians and their ratio, one line per
// shape.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "RefreshFloor.h"
#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "store/DataStore.h"
#include "store/Database.h"

namespace {

constexpr int kRepetitions = 15;
// The refresh keeps within this much of its floor on every shape.
constexpr double kGoalRatio = 1.2;

const BenchShape kShapes[] = {
    {"100k times, 50 swimmers", 50, 100000, 20000},
    {"1M times, 50 swimmers", 50, 1000000, 200000},
    {"100k times, one swimmer", 1, 100000, 20000},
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

// "refresh_2": a benchmark of the second shape.
std::string benchName(const char* what, size_t shape) {
    std::string name(what);
    name += '_';
    name += std::to_string(shape + 1);
    return name;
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
        if (is_standard_event(kStandardStrokes[size_t(index % 5)],
                              kStandardDistances[size_t(index / 5)])) {
            ++standardEvents;
        }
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

}  // namespace

int main(int argc, char** argv) {
    // Each ratio compares two medians taken at different moments; running the
    // repetitions of all the benchmarks in random interleaved order spreads any
    // background load over all of them. An argument can turn it off.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;

    std::vector<ShapeRun> runs(std::size(kShapes));
    try {
        for (size_t i = 0; i < runs.size(); ++i) {
            runs[i].shape = &kShapes[i];
            if (!prepareShape(runs[i])) return 1;
        }
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing the benchmark: %s (%s)\n",
                     qPrintable(error.description()), qPrintable(error.source()));
        return 1;
    }

    // A database failure while timing ends that benchmark with the failure shown;
    // its median is then missing from the summary and the run fails.
    bool failed = false;
    const auto measure = [&failed](const std::string& name, auto body, benchmark::TimeUnit unit) {
        benchmark::RegisterBenchmark(name.c_str(),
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
    for (size_t i = 0; i < runs.size(); ++i) {
        ShapeRun& run = runs[i];
        measure(
            benchName("refresh", i),
            [&run] {
                RefreshAnswers answers =
                    program_refresh(run.db, run.swimmer, kShortCourse, kBenchToday);
                benchmark::DoNotOptimize(answers);
            },
            benchmark::kMicrosecond);
        measure(
            benchName("floor", i),
            [&run] {
                RefreshAnswers answers = run.floor->answers(run.swimmer, kShortCourse, kBenchToday);
                benchmark::DoNotOptimize(answers);
            },
            benchmark::kMicrosecond);
    }
    const QString firstFolder = runs.front().folder->path();
    measure(
        "open_database",
        [&firstFolder] {
            Database db = open_database(firstFolder, kDefaultDatabasePassword);
            benchmark::DoNotOptimize(db.handle());
        },
        benchmark::kMillisecond);

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool withinGoal = true;
    for (size_t i = 0; i < runs.size(); ++i) {
        const double refreshUs = reporter.median(benchName("refresh", i));
        const double floorUs = reporter.median(benchName("floor", i));
        const bool measured = refreshUs >= 0 && floorUs > 0;
        const double ratio = measured ? refreshUs / floorUs : -1;
        if (!measured || ratio > kGoalRatio) withinGoal = false;
        std::printf("%-24s refresh median %9s us, floor median %9s us, ratio %s (goal <= %g)\n",
                    runs[i].shape->name, qPrintable(figure(refreshUs, 1)),
                    qPrintable(figure(floorUs, 1)), qPrintable(figure(ratio, 2)), kGoalRatio);
    }
    const double openUs = reporter.median("open_database");
    std::printf("open_database median %s ms; %s\n",
                qPrintable(figure(openUs < 0 ? -1 : openUs / 1000, 1)),
                withinGoal ? "every shape within the goal" : "NOT every shape within the goal");
    return failed ? 1 : 0;
}
