// The screens at the size a long-serving user reaches: on a database of 50
// swimmers and 200,000 training sessions in which one swimmer holds 20,000 of
// them and 20,000 long-distance swims, 20,000 bike and 20,000 run sessions,
// plus one swimmer for each of the sizes 1x, 4x and 16x who holds 5,000,
// 20,000 or 80,000 entries of each kind, the fill of each screen (and each
// long job) against the engine's floor for the same answers, and the
// program's peak memory with it open. Each line is measured in a fresh process
// of this program that starts the real start-up sequence; each round runs the
// screen and its floor, taking turns which goes first, and the line gives the
// median of the rounds' quotients with the peak memory.
//
// A new line is one entry of benchLines(): its name, whether it grows with the
// sized swimmer, and how it makes its pair (a screen's fill through
// screen_pair, or any work and floor of its own, in a file of its own).

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "BenchDatabase.h"
#include "BenchLines.h"
#include "BenchProgram.h"
#include "MaintenanceFloors.h"
#include "PrintFloors.h"
#include "ScreenFloors.h"
#include "TimeFileFloors.h"
#include "bikerun/Frmbikerunanalysis.h"
#include "bikerun/Frmbikerunanalysisgraph.h"
#include "bikerun/Frmgraphbikerunweek.h"
#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "longdistance/Frmgraphlongdistance.h"
#include "longdistance/Frmtrianalysisgraph.h"
#include "longdistance/frmtrianalysis.h"
#include "printouts/Frmprintouts.h"
#include "screenkit/EventSelection.h"
#include "screenkit/KitChart.h"
#include "shell/FrmMain.h"
#include "shell/Frmdatabase.h"
#include "store/DataStore.h"
#include "swimmerlog/Frmgraphpdata.h"
#include "swimtimes/Frmgraphtimes.h"
#include "trainingdiary/Frmweeklydistance.h"
#include "trainingdiary/frmshowdistances.h"

namespace {

constexpr int kRepetitions = 15;
constexpr double kGoalRatio = 1.5;
constexpr double kDrawingAllowanceMs = 50;
constexpr double kMemoryGoalMb = 150;
// A busy machine stretches a line's run far beyond its minute.
constexpr int kChildTimeoutMs = 20 * 60 * 1000;

// 100,000 times and 200,000 training sessions over 50 swimmers, and 40,000
// rows of each leg in tridata; the measured swimmer holds 20,000 of the
// training sessions and 20,000 of each leg.
const BenchShape kShape = {"50 swimmers, 200k sessions", 50, 100000, 200000, 40000, 20000, 20000};

QString measuredSwimmer() {
    return bench_swimmer_name(kShape.refreshedSwimmer());
}

template <class W>
W* child(QObject& parent, const char* name) {
    return parent.findChild<W*>(QString::fromLatin1(name));
}

void allDates(Screen& screen, const BenchRun&) {
    child<QCheckBox>(screen, "Chkalldates")->setChecked(true);
}

// The swimmer of the run picked in the screen's swimmer list.
void pickSwimmer(Screen& screen, const BenchRun& run) {
    auto* swimmers = child<QComboBox>(screen, "CmbSwimmer");
    swimmers->setCurrentIndex(swimmers->findText(run.swimmer));
}

// The sized swimmer's event picked.
void pickSizedEvent(Screen& screen, const BenchRun& run) {
    pickSwimmer(screen, run);
    auto* selection = child<EventSelection>(screen, "selection");
    selection->strokeList()->setCurrentIndex(selection->strokeList()->findText(kSizedStroke));
    selection->distanceList()->setCurrentIndex(
        selection->distanceList()->findText(QString::number(kSizedDistance), Qt::MatchStartsWith));
    selection->courseOptions()->setCourse(kShortCourse);
}

std::vector<double> chartValues(QObject& parent, int series = 1) {
    std::vector<double> values;
    const QList<KitChart::Series> shown = child<KitChart>(parent, "MSChart1")->series();
    for (int i = 0; i < std::min(series, int(shown.size())); ++i) {
        values.insert(values.end(), shown[i].values.begin(), shown[i].values.end());
    }
    return values;
}

// What the analysis and period-graph screens show: the count in "txtswims",
// and the first series of the chart.
Figures countShown(Screen& screen) {
    return {child<QLineEdit>(screen, "txtswims")->text().toInt(), {}, {}, {}};
}

// The texts of the boxes a screen has of those named, in that order.
QStringList boxTexts(Screen& screen, std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) {
        if (auto* box = child<QLineEdit>(screen, name)) texts << box->text();
    }
    return texts;
}

// A weekly long-distance or bike and run graph: the count, the bars, and the
// totals beside them (swims: metres, miles, time; bike and run: the
// distance, the time, the gross distance).
Figures countAndBars(Screen& screen) {
    Figures figures = countShown(screen);
    figures.values = chartValues(screen);
    figures.texts = boxTexts(screen, {"txttotdist", "txttotmiles", "txttottime", "txtgr"});
    return figures;
}

// What an analysis list shows: the count and the totals' texts (swims: the
// metres, the miles and the time; bike and run: the distance and the time).
Figures analysisListShown(Screen& screen) {
    Figures figures = countShown(screen);
    figures.texts = boxTexts(screen, {"txttotdist", "txttotmiles", "txttottime"});
    return figures;
}

// An analysis graph: its list's figures, and its chart's values and labels.
Figures analysisGraphShown(Screen& screen) {
    Figures figures = analysisListShown(screen);
    figures.values = chartValues(screen);
    figures.labels = child<KitChart>(screen, "MSChart1")->categories();
    return figures;
}

// A training graph: the bars and the seven figures of the statistics beside
// them.
Figures barsShown(Screen& screen) {
    Figures figures{-1, chartValues(screen), {}, {}};
    for (const char* name : {"lblmonthdist", "lblnltm", "lblyeardist", "lblnlty", "lbltotdist",
                             "lblnumlogged", "lblsincedate"}) {
        figures.texts << child<QLabel>(screen, name)->text();
    }
    return figures;
}

// The count in "lblnumberoftimes" and the chart's line with its labels.
Figures countedLine(Screen& screen) {
    return {child<QLabel>(screen, "lblnumberoftimes")->text().toInt(),
            chartValues(screen),
            {},
            child<KitChart>(screen, "MSChart1")->categories()};
}

// The personal-data graph: its line and the first and last value's texts.
Figures personalDataShown(Screen& screen) {
    Figures figures = countedLine(screen);
    figures.texts << child<QLabel>(screen, "lblfrom")->text()
                  << child<QLabel>(screen, "lblto")->text();
    return figures;
}

// The trend: its line and the best time with its date.
Figures trendShown(Screen& screen) {
    Figures figures = countedLine(screen);
    figures.texts << child<QLabel>(screen, "lblpb")->text()
                  << child<QLabel>(screen, "Lbpbdate")->text();
    return figures;
}

// The analysis list of a leg, or with `chart` its graph: the distances of
// bike and run in kilometres, as the settings the benchmark writes say.
FloorMaker analysisFloor(const QString& leg, bool chart) {
    return [leg, chart](Database& db, const QString& swimmer) {
        const DistanceUnit unit =
            is_route_leg(leg) ? DistanceUnit::Kilometres : DistanceUnit::Metres;
        auto floor = std::make_shared<TriListFloor>(db, leg, unit, chart);
        return [floor, swimmer] { return floor->read(swimmer); };
    };
}

FloorMaker weeksFloor(const QString& leg, DistanceUnit unit) {
    return [leg, unit](Database& db, const QString& swimmer) {
        auto floor = std::make_shared<TriWeeksFloor>(db);
        return [floor, leg, unit, swimmer] {
            const PeriodFloorAnswer answer = floor->answer(swimmer, leg, kBenchToday, unit);
            return Figures{answer.inWindow, answer.bars, answer.texts, {}};
        };
    };
}

FloorMaker trainingFloor(bool weeks) {
    return [weeks](Database& db, const QString& swimmer) {
        auto floor = std::make_shared<DiaryPeriodFloor>(db);
        return [floor, weeks, swimmer] {
            const PeriodFloorAnswer answer = weeks
                                                 ? floor->weeks(swimmer, kBenchToday, kBenchToday)
                                                 : floor->months(swimmer, kBenchToday, kBenchToday);
            return Figures{-1, answer.bars, answer.texts, {}};
        };
    };
}

FloorMaker personalDataFloor() {
    return [](Database& db, const QString& swimmer) {
        auto floor = std::make_shared<PersonalDataFloor>(db);
        return [floor, swimmer] { return floor->weights(swimmer); };
    };
}

FloorMaker trendFloor() {
    return [](Database& db, const QString& swimmer) {
        auto floor = std::make_shared<TrendFloor>(db);
        return [floor, swimmer] {
            return floor->trend(swimmer, kSizedStroke, kSizedDistance, kShortCourse);
        };
    };
}

// A screen's line.
std::function<MeasuredPair(BenchRun&)> screen(ScreenFill fill, FloorMaker floor) {
    return [fill = std::move(fill), floor = std::move(floor)](BenchRun& run) {
        return screen_pair(run, fill, floor);
    };
}

// The main window's 16-week graph of all legs: the graph made the front
// screen and all legs chosen once; each round "Go" clicked, what it queues run
// and the window drawn.
MeasuredPair frontGraphPair(BenchRun& run) {
    FrmMain* window = run.window;
    child<QAction>(*window, "sbrgraf")->trigger();
    child<QRadioButton>(*window, "Optall")->click();
    QApplication::processEvents();
    auto* go = child<QPushButton>(*window, "cmbgo");
    auto floor = std::make_shared<FrontGraphFloor>(run.app.swim_db);
    auto floorFigures = std::make_shared<Figures>();
    const QString swimmer = run.swimmer;
    MeasuredPair pair;
    pair.work = [window, go] {
        go->click();
        QApplication::processEvents();
        window->repaint();
    };
    pair.floor = [floor, floorFigures, swimmer] {
        *floorFigures = floor->allLegs(swimmer, kBenchToday, kBenchToday);
    };
    pair.differences = [window, floorFigures] {
        const Figures shown{-1,
                            chartValues(*window, 3),
                            {child<QLineEdit>(*window, "txtnumberoftimes")->text(),
                             child<QLineEdit>(*window, "Txtdatelastlogged")->text()},
                            child<KitChart>(*window, "MSChart1")->categories()};
        return figure_differences(shown, *floorFigures);
    };
    return pair;
}

// A database utility's floor, run on the program's connection; a utility shows
// no figures, so there is nothing to compare.
template <class Floor>
FloorMaker utilityFloor() {
    return [](Database& db, const QString&) {
        auto floor = std::make_shared<Floor>(db);
        return [floor] {
            floor->run();
            return Figures{};
        };
    };
}

Figures nothingShown(Screen&) {
    return {};
}

// The all-times print-out of a size: the floor checks its own PDF against the
// screen's, so the line compares no figures.
std::function<MeasuredPair(BenchRun&)> printOut(int size) {
    return screen(
        {open_screen<Frmprintouts>,
         [size](Screen& printouts, const BenchRun&) { print_out_set_up(size)(printouts); },
         "Cmdswimtimes", nothingShown},
        [size](Database& db, const QString&) {
            auto floor = std::make_shared<PrintOutFloor>(db, size);
            return [floor] {
                floor->print();
                return Figures{};
            };
        });
}

// Every line, in the order they run.
const std::vector<BenchLine>& benchLines() {
    static const std::vector<BenchLine> lines = {
        {"long-distance analysis list", Sizes::LargeSet,
         screen({open_screen<frmtrianalysis>, allDates, "Cmdgetdata", analysisListShown},
                analysisFloor(kSwimLeg, false))},
        {"long-distance analysis graph", Sizes::LargeSet,
         screen({open_screen<Frmtrianalysisgraph>, allDates, "Cmdgetdata", analysisGraphShown},
                analysisFloor(kSwimLeg, true))},
        {"bike and run analysis list", Sizes::LargeSet,
         screen({open_screen<Frmbikerunanalysis>, allDates, "Cmdgetdata", analysisListShown},
                analysisFloor(kBikeLeg, false))},
        {"bike and run analysis graph", Sizes::LargeSet,
         screen({open_screen<Frmbikerunanalysisgraph>, allDates, "Cmdgetdata", analysisGraphShown},
                analysisFloor(kBikeLeg, true))},
        {"weekly long-distance graph", Sizes::LargeSet,
         screen({open_screen<Frmgraphlongdistance>, nullptr, "Cmdgetdata", countAndBars},
                weeksFloor(kSwimLeg, DistanceUnit::Metres))},
        {"weekly bike and run graph", Sizes::LargeSet,
         screen({open_screen<Frmgraphbikerunweek>, nullptr, "Cmdgetdata", countAndBars},
                weeksFloor(kBikeLeg, DistanceUnit::Kilometres))},
        {"weekly training graph", Sizes::LargeSet,
         screen({open_screen<Frmweeklydistance>, nullptr, "Cmdgetdata", barsShown},
                trainingFloor(true))},
        {"monthly training graph", Sizes::LargeSet,
         screen({open_screen<frmshowdistances>, nullptr, "Cmdgetdata", barsShown},
                trainingFloor(false))},
        {"16-week graph, all legs", Sizes::LargeSet, frontGraphPair},
        {"personal-data graph", Sizes::Growing,
         screen({open_screen<Frmgraphpdata>, pickSwimmer, "Cmdgetdata", personalDataShown},
                personalDataFloor())},
        {"improvement trends", Sizes::Growing,
         screen({open_screen<Frmgraphtimes>, pickSizedEvent, "Cmdgettimes", trendShown},
                trendFloor())},
        {"backup", Sizes::LargeSet,
         screen({open_screen<Frmdatabase>, nullptr, "Cmdbackup", nothingShown},
                utilityFloor<BackupFloor>())},
        {"compaction", Sizes::LargeSet,
         screen({open_screen<Frmdatabase>, nullptr, "cmdrepair", nothingShown},
                utilityFloor<CompactionFloor>())},
        {"time-file import, 39k times", Sizes::LargeSet,
         screen({time_file_import_job, nullptr, "Cmdgetdata", countShown},
                [](Database& db, const QString&) {
                    auto floor = std::make_shared<TimeFileImportFloor>(db);
                    return [floor] { return Figures{floor->run(), {}, {}, {}}; };
                })},
        {"time-file export, 39k times", Sizes::LargeSet,
         screen({time_file_export_job, nullptr, "Cmdgetdata", countShown},
                [](Database& db, const QString&) {
                    auto floor = std::make_shared<TimeFileExportFloor>(db);
                    return [floor] { return Figures{floor->run(), {}, {}, {}}; };
                })},
        {"all-times print-out 1x", Sizes::LargeSet, printOut(0)},
        {"all-times print-out 4x", Sizes::LargeSet, printOut(1)},
        {"all-times print-out 16x", Sizes::LargeSet, printOut(2)},
    };
    return lines;
}

// The line's name as printed: with its size when it grows.
QString lineName(const BenchLine& line, int entries) {
    const QString name = QString::fromLatin1(line.name);
    if (entries == 0) return name;
    return QStringLiteral("%1 %2x (%3k)")
        .arg(name)
        .arg(entries / kSizedEntries[0])
        .arg(entries / 1000);
}

// One line measured: prints "work_ms <ms> floor_ms <ms> ratio <median of the
// rounds' quotients> goal <median of the rounds' work / (1.5 floor + 50 ms)>
// peak_mb <MB>".
int runLine(int argc, char** argv, const QString& folder, const QString& name, int entries,
            int repetitions) {
    BenchProgram program(argc, argv, folder);
    // Every print goes to a PDF file in the database's folder.
    program.app().services->printer = std::make_unique<PdfFilePrinter>(bench_print_path(folder));
    if (!program.start()) return 1;
    const BenchLine* line = nullptr;
    for (const BenchLine& candidate : benchLines()) {
        if (name == QLatin1String(candidate.name)) line = &candidate;
    }
    if (!line) return 1;
    BenchRun run{program.app(), program.window(), folder,
                 entries == 0 ? measuredSwimmer() : sized_swimmer_name(entries), entries};
    MeasuredPair pair;
    try {
        pair = line->make(run);
        // Once untimed, to check that the floor gives what the program shows.
        pair.work();
        pair.floor();
    } catch (const DbError& error) {
        std::fprintf(stderr, "%s: %s\n", line->name, qPrintable(error.description()));
        return 1;
    }
    const QString wrong = pair.differences();
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "%s: the floor differs from what the program shows: %s\n", line->name,
                     qPrintable(wrong));
        return 1;
    }

    const auto timed = [](const std::function<void()>& step) {
        const qint64 start = monotonic_ns();
        step();
        return double(monotonic_ns() - start) / 1e6;
    };
    std::vector<double> works, floors, ratios, goals;
    for (int round = 0; round < repetitions; ++round) {
        double work = 0;
        double floor = 0;
        // Taking turns which goes first spreads a passing load over both.
        if (round % 2 == 0) {
            work = timed(pair.work);
            floor = timed(pair.floor);
        } else {
            floor = timed(pair.floor);
            work = timed(pair.work);
        }
        works.push_back(work);
        floors.push_back(floor);
        ratios.push_back(work / floor);
        goals.push_back(work / (kGoalRatio * floor + kDrawingAllowanceMs));
    }
    std::printf("work_ms %.3f floor_ms %.3f ratio %.4f goal %.4f peak_mb %.1f\n", median(works),
                median(floors), median(ratios), median(goals), peak_memory_mb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        // A child measures; it never starts children of its own.
        if (argc != 6) return 1;
        return runLine(argc, argv, QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]),
                       QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());
    }
    // Arguments: --repetitions=N; --folder=DIR to keep the database in DIR
    // (made there once, used again by later runs; a child can then be run by
    // hand, under a profiler: --child DIR "line name" ENTRIES N, ENTRIES 0 on
    // the large set); and words that pick the lines whose name holds one of
    // them (every line when none is given).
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
        if (!QFile::exists(database_path(folder))) {
            generate_bench_database(folder, kShape);
            Database db = open_database(folder, kDefaultDatabasePassword);
            for (int entries : kSizedEntries) add_sized_swimmer(db, entries);
            add_print_out_times(db);
        }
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
        "%s holds %d training sessions and %d of each leg; the sized swimmers hold %d, %d and "
        "%d personal data entries and swims of one event. %d rounds a line, load average %s.\n",
        kShape.name, kShape.times, kShape.sessions, kShape.triPerLeg, double(generatingNs) / 1e9,
        qPrintable(measuredSwimmer()), kShape.heldSessions, kShape.heldTriPerLeg, kSizedEntries[0],
        kSizedEntries[1], kSizedEntries[2], repetitions, qPrintable(load_average()));
    std::fflush(stdout);

    bool withinGoal = true;
    for (const BenchLine& line : benchLines()) {
        const QString name = QString::fromLatin1(line.name);
        bool picked = picks.isEmpty();
        for (const QString& pick : picks) picked = picked || name.contains(pick);
        if (!picked) continue;
        std::vector<int> sizes = {0};
        if (line.sizes == Sizes::Growing) sizes.assign(kSizedEntries.begin(), kSizedEntries.end());
        for (int entries : sizes) {
            const QString shown = lineName(line, entries);
            const QList<QByteArray> fields =
                run_child(argv[0],
                          {QStringLiteral("--child"), folder, name, QString::number(entries),
                           QString::number(repetitions)},
                          kChildTimeoutMs)
                    .trimmed()
                    .split(' ');
            if (fields.size() != 10) {
                std::printf("%-36s failed\n", qPrintable(shown));
                withinGoal = false;
                continue;
            }
            const double workMs = fields[1].toDouble();
            const double floorMs = fields[3].toDouble();
            const double ratio = fields[5].toDouble();
            const double goal = fields[7].toDouble();
            const double peakMb = fields[9].toDouble();
            const bool within = goal <= 1 && peakMb <= kMemoryGoalMb;
            withinGoal = withinGoal && within;
            std::printf(
                "%-36s fill median %8.1f ms, floor median %7.1f ms, ratio %5.2f, %3.0f%% of "
                "the goal%s\n%-36s peak memory %4.0f MB%s\n",
                qPrintable(shown), workMs, floorMs, ratio, goal * 100,
                goal <= 1 ? "" : "  (beyond the goal)", "", peakMb,
                peakMb <= kMemoryGoalMb ? "" : "  (beyond the goal)");
            std::fflush(stdout);
        }
    }
    std::printf(
        "Goals: fill <= %g x floor + %g ms (ratio and share of the goal: medians over the "
        "rounds), peak memory <= %g MB; load average now %s; %s\n",
        kGoalRatio, kDrawingAllowanceMs, kMemoryGoalMb, qPrintable(load_average()),
        withinGoal ? "every line within the goals" : "NOT every line within the goals");
    return 0;
}
