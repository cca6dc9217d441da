// The screens at the size a long-serving user reaches: on a database of 50
// swimmers and 200,000 training sessions in which one swimmer holds 20,000 of
// them and 20,000 long-distance swims, 20,000 bike and 20,000 run sessions, the
// fill of each analysis and period-graph screen (Show Data, up to the screen
// drawn) against the engine's floor for the same answers, and the program's
// peak memory with that screen open. Each screen is measured in a fresh
// process of this program that starts the real start-up sequence; prints one
// line per screen with the medians, their ratio and the peak memory.
//
// A new line is one entry of screenLines(): how the screen opens, what is set
// before its fill, and its floor.

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "BenchDatabase.h"
#include "BenchProgram.h"
#include "ScreenFloors.h"
#include "TimeFileFloors.h"
#include "bikerun/Frmbikerunanalysis.h"
#include "bikerun/Frmbikerunanalysisgraph.h"
#include "bikerun/Frmgraphbikerunweek.h"
#include "common/DatabasePassword.h"
#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmtrianalysisgraph.h"
#include "longdistance/frmtrianalysis.h"
#include "screenkit/KitChart.h"
#include "shell/FrmMain.h"
#include "store/DataStore.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/frmshowdistances.h"

namespace {

constexpr int kRepetitions = 15;
constexpr double kGoalRatio = 1.5;
constexpr double kDrawingAllowanceMs = 50;
constexpr double kMemoryGoalMb = 150;
// A busy machine stretches a screen's run far beyond its minute.
constexpr int kChildTimeoutMs = 20 * 60 * 1000;

// 100,000 times and 200,000 training sessions over 50 swimmers, and 40,000
// rows of each leg in tridata; the measured swimmer holds 20,000 of the
// training sessions and 20,000 of each leg.
const BenchShape kShape = {"50 swimmers, 200k sessions", 50, 100000, 200000, 40000, 20000, 20000};

// What a screen shows that its floor must show alike: the number of rows it
// counts (-1: not compared) and the bars of its chart (empty: not compared).
struct Figures {
    int count = -1;
    std::vector<double> bars;
};

// One measured screen.
struct ScreenLine {
    const char* name;
    std::function<std::unique_ptr<Screen>(AppContext&, QWidget*)> open;
    // Sets the screen's filters for the fill, once, after it opened.
    std::function<void(Screen&)> setUp;
    // Whether the screen shows its count in "txtswims", and a chart to compare.
    bool countBox;
    bool chartBars;
    // Makes the floor on the program's connection; each call of what it gives
    // reads and returns the floor's figures.
    std::function<std::function<Figures()>(Database&)> floor;
};

template <class S>
std::unique_ptr<Screen> make(AppContext& app, QWidget* parent) {
    return std::make_unique<S>(app, parent);
}

QString measuredSwimmer() {
    return bench_swimmer_name(kShape.refreshedSwimmer());
}

void allDates(Screen& screen) {
    screen.findChild<QCheckBox*>(QStringLiteral("Chkalldates"))->setChecked(true);
}

std::function<std::function<Figures()>(Database&)> listFloor(const QString& leg) {
    return [leg](Database& db) {
        auto floor = std::make_shared<TriListFloor>(db);
        return [floor, leg] {
            return Figures{int(floor->rows(measuredSwimmer(), leg).size()), {}};
        };
    };
}

std::function<std::function<Figures()>(Database&)> weeksFloor(const QString& leg,
                                                              DistanceUnit unit) {
    return [leg, unit](Database& db) {
        auto floor = std::make_shared<TriWeeksFloor>(db);
        return [floor, leg, unit] {
            const PeriodFloorAnswer answer =
                floor->answer(measuredSwimmer(), leg, kBenchToday, unit);
            return Figures{answer.inWindow, answer.bars};
        };
    };
}

std::function<std::function<Figures()>(Database&)> trainingFloor(bool weeks) {
    return [weeks](Database& db) {
        auto floor = std::make_shared<DiaryPeriodFloor>(db);
        return [floor, weeks] {
            const PeriodFloorAnswer answer =
                weeks ? floor->weeks(measuredSwimmer(), kBenchToday, kBenchToday)
                      : floor->months(measuredSwimmer(), kBenchToday, kBenchToday);
            return Figures{-1, answer.bars};
        };
    };
}

const std::vector<ScreenLine>& screenLines() {
    static const std::vector<ScreenLine> lines = {
        {"long-distance analysis list", make<frmtrianalysis>, allDates, true, false,
         listFloor(kSwimLeg)},
        {"long-distance analysis graph", make<Frmtrianalysisgraph>, allDates, true, false,
         listFloor(kSwimLeg)},
        {"bike and run analysis list", make<Frmbikerunanalysis>, allDates, true, false,
         listFloor(kBikeLeg)},
        {"bike and run analysis graph", make<Frmbikerunanalysisgraph>, allDates, true, false,
         listFloor(kBikeLeg)},
        {"weekly long-distance graph", make<Frmgraphlongdistance>, nullptr, true, true,
         weeksFloor(kSwimLeg, DistanceUnit::Metres)},
        {"weekly bike and run graph", make<Frmgraphbikerunweek>, nullptr, true, true,
         weeksFloor(kBikeLeg, DistanceUnit::Kilometres)},
        {"weekly training graph", make<Frmweeklydistance>, nullptr, false, true,
         trainingFloor(true)},
        {"monthly training graph", make<frmshowdistances>, nullptr, false, true,
         trainingFloor(false)},
        {"time-file import, 39k times", time_file_import_job, nullptr, true, false,
         [](Database& db) {
             auto floor = std::make_shared<TimeFileImportFloor>(db);
             return [floor] { return Figures{floor->run(), {}}; };
         }},
        {"time-file export, 39k times", time_file_export_job, nullptr, true, false,
         [](Database& db) {
             auto floor = std::make_shared<TimeFileExportFloor>(db);
             return [floor] { return Figures{floor->run(), {}}; };
         }},
    };
    return lines;
}

// The figures the screen shows now.
Figures shownFigures(Screen& screen, const ScreenLine& line) {
    Figures shown;
    if (line.countBox) {
        shown.count = screen.findChild<QLineEdit*>(QStringLiteral("txtswims"))->text().toInt();
    }
    if (line.chartBars) {
        const QList<KitChart::Series> series =
            screen.findChild<KitChart*>(QStringLiteral("MSChart1"))->series();
        if (!series.isEmpty()) shown.bars.assign(series[0].values.begin(), series[0].values.end());
    }
    return shown;
}

bool sameFigures(const Figures& shown, const Figures& floor, const ScreenLine& line) {
    if (line.countBox && shown.count != floor.count) return false;
    if (!line.chartBars) return true;
    if (shown.bars.size() != floor.bars.size()) return false;
    for (size_t i = 0; i < shown.bars.size(); ++i) {
        // Sums of the same values in another order may differ in the last bits.
        if (std::fabs(shown.bars[i] - floor.bars[i]) > 1e-9 * std::max(1.0, shown.bars[i])) {
            return false;
        }
    }
    return true;
}

// One screen measured: prints "fill_ms <ms> floor_ms <ms> peak_mb <MB> count
// <rows>" (the count the screen shows, or -1).
int child(int argc, char** argv, const QString& folder, const QString& name, int repetitions) {
    BenchProgram program(argc, argv, folder);
    if (!program.start()) return 1;
    const ScreenLine* line = nullptr;
    for (const ScreenLine& candidate : screenLines()) {
        if (name == QLatin1String(candidate.name)) line = &candidate;
    }
    if (!line) return 1;
    AppContext& app = program.app();
    std::unique_ptr<Screen> screen = line->open(app, program.window());
    try {
        screen->load();
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s: %s\n", line->name, qPrintable(error.description()));
        return 1;
    }
    screen->show();
    QApplication::processEvents();
    if (line->setUp) line->setUp(*screen);
    auto* showData = screen->findChild<QPushButton*>(QStringLiteral("Cmdgetdata"));
    const std::function<Figures()> floor = line->floor(app.swim_db);

    // The fill: the click, what it queues (the chart's labels follow its
    // layout), and the screen drawn.
    const auto fill = [&] {
        const qint64 start = monotonic_ns();
        showData->click();
        QApplication::processEvents();
        screen->repaint();
        return double(monotonic_ns() - start) / 1e6;
    };
    const auto timeFloor = [&](Figures* figures) {
        const qint64 start = monotonic_ns();
        Figures answer = floor();
        const double ms = double(monotonic_ns() - start) / 1e6;
        if (figures) *figures = std::move(answer);
        return ms;
    };

    // Once untimed, to check that the floor gives what the screen shows.
    fill();
    Figures floorFigures;
    timeFloor(&floorFigures);
    const Figures shown = shownFigures(*screen, *line);
    if (!sameFigures(shown, floorFigures, *line)) {
        std::fprintf(stderr,
                     "%s: the floor's figures differ from the screen's (count %d, floor %d)\n",
                     line->name, shown.count, floorFigures.count);
        return 1;
    }

    std::vector<double> fills;
    std::vector<double> floors;
    for (int run = 0; run < repetitions; ++run) {
        // Alternating which goes first spreads a passing load over both.
        if (run % 2 == 0) {
            fills.push_back(fill());
            floors.push_back(timeFloor(nullptr));
        } else {
            floors.push_back(timeFloor(nullptr));
            fills.push_back(fill());
        }
    }
    std::printf("fill_ms %.3f floor_ms %.3f peak_mb %.1f count %d\n", median(fills), median(floors),
                peak_memory_mb(), shown.count);
    return 0;
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        // A child measures; it never starts children of its own.
        if (argc != 5) return 1;
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]),
                     QByteArray(argv[4]).toInt());
    }
    // Arguments: --repetitions=N; --folder=DIR to keep the database in DIR
    // (made there once, used again by later runs; a child can then be run by
    // hand, under a profiler: --child DIR "screen name" N); and words that pick
    // the screens whose name holds one of them (every screen when none is
    // given).
    int repetitions = kRepetitions;
    QString kept;
    QStringList picks;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--repetitions="))) {
            repetitions = std::max(1, argument.section(QLatin1Char('='), 1).toInt());
        } else if (argument.startsWith(QLatin1String("--folder="))) {
            kept = argument.section(QLatin1Char('='), 1);
        } else {
            picks << argument;
        }
    }

    QTemporaryDir temporary;
    if (kept.isEmpty() && !temporary.isValid()) return 1;
    const QString folder = kept.isEmpty() ? temporary.path() : kept;
    qint64 generatingNs = monotonic_ns();
    try {
        if (!QFile::exists(database_path(folder))) generate_bench_database(folder, kShape);
        // The measured swimmer is the main swimmer of the settings, bike the
        // leg of the bike and run screens, kilometres their unit.
        Database db = open_database(folder, kDefaultDatabasePassword);
        db.execute(QStringLiteral("UPDATE control SET defaultswimmer = ?, bikerundefault = "
                                  "'bike', kmmile = 'k'"),
                   measuredSwimmer());
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing: %s\n",
                     qPrintable(error.description()));
        return 1;
    }
    generatingNs = monotonic_ns() - generatingNs;
    std::printf(
        "%s: %d times rows, %d diary rows and %d of each leg in tridata, made ready in %.1f s; "
        "%s holds %d training sessions and %d of each leg. %d repetitions, load average %s.\n",
        kShape.name, kShape.times, kShape.sessions, kShape.triPerLeg, double(generatingNs) / 1e9,
        qPrintable(measuredSwimmer()), kShape.heldSessions, kShape.heldTriPerLeg, repetitions,
        qPrintable(loadAverage()));
    std::fflush(stdout);

    bool withinGoal = true;
    for (const ScreenLine& line : screenLines()) {
        const QString name = QString::fromLatin1(line.name);
        bool picked = picks.isEmpty();
        for (const QString& pick : picks) picked = picked || name.contains(pick);
        if (!picked) continue;
        const QList<QByteArray> fields =
            run_child(argv[0],
                      {QStringLiteral("--child"), folder, name, QString::number(repetitions)},
                      kChildTimeoutMs)
                .trimmed()
                .split(' ');
        if (fields.size() != 8) {
            std::printf("%-30s failed\n", line.name);
            withinGoal = false;
            continue;
        }
        const double fillMs = fields[1].toDouble();
        const double floorMs = fields[3].toDouble();
        const double peakMb = fields[5].toDouble();
        const bool within =
            fillMs <= kGoalRatio * floorMs + kDrawingAllowanceMs && peakMb <= kMemoryGoalMb;
        withinGoal = withinGoal && within;
        std::printf(
            "%-30s fill median %8.1f ms, floor median %7.1f ms, ratio %6.2f, "
            "peak memory %4.0f MB%s\n",
            line.name, fillMs, floorMs, floorMs > 0 ? fillMs / floorMs : -1, peakMb,
            within ? "" : "  (beyond the goal)");
        std::fflush(stdout);
    }
    std::printf(
        "Goals: fill <= %g x floor + %g ms, peak memory <= %g MB; load average now %s; %s\n",
        kGoalRatio, kDrawingAllowanceMs, kMemoryGoalMb, qPrintable(loadAverage()),
        withinGoal ? "every screen within the goals" : "NOT every screen within the goals");
    return 0;
}
