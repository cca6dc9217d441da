// The start-up measure: how long the program takes from exec to its main window
// shown, without the splash screen's one-second pause (so the database's
// opening and the front screen's reads stand in the way) and with it (as a
// user meets it: what counts is the time beyond the pause), each against a
// bare Qt window of the same size showing one line of text, started the same
// way (the floor: the first text any Qt window draws brings in fontconfig,
// the fonts and a glyph cache, as the program's splash screen does); its
// resident memory after the start (held to an absolute bound), printed against
// that window's for reference; and its peak memory (VmHWM) once the longest
// time list is open, on the database of one swimmer with 100,000 times and
// 20,000 sessions, beside the program's sounds (the start plays one).
// Each run is a fresh process: of this program for the program's start, of
// kestrova_bare_window (Qt Widgets alone: none of the program's libraries)
// for the bare window; each round starts the program and the window with
// text, taking turns which goes first, and beside the paused starts the same
// window without text, for reference. Prints the medians of the rounds'
// quotients and of the figures.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchDatabase.h"
#include "BenchProgram.h"
#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "store/DataStore.h"
#include "swimtimes/FrmDeletetimes.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/TimeList.h"

namespace {

constexpr int kRuns = 9;
// Starts with the delete list, and with the time list in date order.
constexpr int kDeleteListRuns = 5;
// The start beyond the splash screen's pause at most this many times the start
// of the bare window showing one line of text; resident memory after the
// start at most this many megabytes (Qt's own small tools, measured the same
// way, take about 40); peak memory with the longest list open at most this.
constexpr double kStartupGoalRatio = 1.5;
constexpr double kResidentGoalMb = 60;
constexpr double kMemoryGoalMb = 150;
// A tenth of the 0.9 s the longest time list took while it read every row.
constexpr double kListGoalSeconds = 0.09;
const BenchShape kShape = {"100k times, one swimmer", 1, 100000, 20000};

// The longest time list: every stroke and distance of the course that holds
// the most times, on the time list ("show"; "date": in date order) or on the
// delete list ("delete").
// The time to show it is the fill of that course (query, rows and the view
// laid out).
void fillLongestList(AppContext& app, FrmMain* window, const QString& list, int& longest,
                     double& listSeconds) {
    std::unique_ptr<Screen> screen;
    const bool deleteList = list == QLatin1String("delete");
    const bool byDate = list == QLatin1String("date");
    if (deleteList) {
        screen = std::make_unique<FrmDeletetimes>(app, window);
    } else {
        screen = std::make_unique<FrmShowtimes>(app, window);
    }
    screen->load();
    screen->show();
    QApplication::processEvents();
    const auto find = [&](const char* name) {
        return screen->findChild<QWidget*>(QString::fromLatin1(name));
    };
    auto* swimmer = static_cast<QComboBox*>(find("CmbSwimmer"));
    auto* strokes = static_cast<QComboBox*>(find("CmbStroke"));
    auto* distances = static_cast<QComboBox*>(find("cmbDistance"));
    swimmer->setCurrentText(bench_swimmer_name(0));
    strokes->setCurrentIndex(strokes->findText(kAllStrokes));
    distances->setCurrentIndex(distances->findText(kAllDistances));
    auto* fill = static_cast<QPushButton*>(find(deleteList ? "Cmdgettimes" : "cmdshowtimes"));
    auto* view = static_cast<QAbstractItemView*>(find(deleteList ? "ListView1" : "MSFlexGrid1"));
    if (byDate) static_cast<QRadioButton*>(find("optorderbydate"))->setChecked(true);
    for (const char* option : {"optsc", "Optlc", "optscy"}) {
        static_cast<QRadioButton*>(find(option))->setChecked(true);
        const qint64 fillStart = monotonic_ns();
        fill->click();
        QApplication::processEvents();
        const double seconds = double(monotonic_ns() - fillStart) / 1e9;
        const int rows = view->model()->rowCount();
        if (rows > longest) {
            longest = rows;
            listSeconds = seconds;
        }
    }
}

// One start with the longest list of `list` ("show": the time list, "date": the
// time list in date order, "delete":
// the delete list) open, or ("pause") with the splash screen's second kept and
// no list: prints "to_main <seconds> startup <seconds> startup_mb
// <MB> list_rows <rows> peak_mb <MB> list_s <seconds> resident_mb <MB> size
// <width>x<height>". to_main is the part of the start before this program's
// first line runs (process creation, loading and linking the libraries);
// resident_mb the resident memory once the main window shows, and size that
// window's.
int child(int argc, char** argv, const QString& folder, qint64 startNs, const QString& list) {
    const double toMain = double(monotonic_ns() - startNs) / 1e9;
    // "pause": the start as a user meets it, the splash screen's second kept;
    // no list is opened.
    const bool paused = list == QLatin1String("pause");
    BenchProgram program(argc, argv, folder, paused ? SplashPause::Kept : SplashPause::Skipped);
    if (!program.start()) return 1;
    AppContext& app = program.app();
    FrmMain* window = program.window();
    const double startup = double(monotonic_ns() - startNs) / 1e9;
    const double startupMb = peak_memory_mb();
    const double residentMb = resident_memory_mb();
    const QSize size = window->frameGeometry().size();

    int longest = 0;
    double listSeconds = 0;
    if (!paused) fillLongestList(app, window, list, longest, listSeconds);
    std::printf(
        "to_main %.4f startup %.4f startup_mb %.1f list_rows %d peak_mb %.1f list_s %.4f "
        "resident_mb %.1f size %dx%d\n",
        toMain, startup, startupMb, longest, peak_memory_mb(), listSeconds, residentMb,
        size.width(), size.height());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0) {
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong(),
                     QString::fromLatin1(argv[4]));
    }

    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    try {
        generate_bench_database(folder.path(), kShape);
        // The swimmer is the main swimmer of the settings, as a user's own is:
        // the start shows that swimmer's best times and totals.
        Database db = open_database(folder.path(), kDefaultDatabasePassword);
        db.execute(QStringLiteral("UPDATE control SET defaultswimmer = ?"), bench_swimmer_name(0));
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing: %s\n",
                     qPrintable(error.description()));
        return 1;
    }

    // The sounds stand beside the database, as in the program's folder: the
    // start plays its sound, as a user's does (sounds are on in a new file).
    const QDir programFolder(QStringLiteral(KESTROVA_PROGRAM_DIR));
    for (const QString& sound : programFolder.entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        if (!QFile::copy(programFolder.filePath(sound), folder.filePath(sound))) {
            std::fprintf(stderr, "Could not copy %s.\n", qPrintable(sound));
            return 1;
        }
    }
    // One start of the program with a time list ("show", "date" or "delete") filled;
    // false when it failed.
    struct Start {
        double toMain = 0;
        double startup = 0;
        double startupMb = 0;
        int rows = 0;
        double peakMb = 0;
        double listSeconds = 0;
        double residentMb = 0;
        QSize size;
    };
    const auto start = [&](const QString& list, Start& result) {
        const QList<QByteArray> fields =
            run_child(argv[0], {QStringLiteral("--child"), folder.path(),
                                QString::number(monotonic_ns()), list})
                .trimmed()
                .split(' ');
        if (fields.size() != 16) return false;
        const QList<QByteArray> size = fields[15].split('x');
        result = {fields[1].toDouble(),  fields[3].toDouble(),
                  fields[5].toDouble(),  fields[7].toInt(),
                  fields[9].toDouble(),  fields[11].toDouble(),
                  fields[13].toDouble(), QSize(size.value(0).toInt(), size.value(1).toInt())};
        return true;
    };
    // The bare window's start (its program beside this one): its seconds and
    // resident megabytes; with `text`, of the same window showing one line of
    // text (the floor), else of the window without any (a reference).
    const QByteArray bareProgram =
        QFile::encodeName(QFileInfo(QFile::decodeName(argv[0])).absolutePath() +
                          QStringLiteral("/kestrova_bare_window"));
    const auto bare = [&](const QSize& size, double& seconds, double& residentMb,
                          bool text = false) {
        QStringList arguments = {QString::number(monotonic_ns()), QString::number(size.width()),
                                 QString::number(size.height())};
        if (text) arguments << QStringLiteral("text");
        const QList<QByteArray> fields =
            run_child(bareProgram.constData(), arguments).trimmed().split(' ');
        if (fields.size() != 4) return false;
        seconds = fields[1].toDouble();
        residentMb = fields[3].toDouble();
        return true;
    };

    std::vector<double> toMains, startups, startupMbs, textStartups, startupRatios, showPeaks,
        deletePeaks, showFills, deleteFills, dateFills;
    int showRows = 0;
    int deleteRows = 0;
    QSize size;
    // One round: a start of the program with `list` beside a start of the
    // window showing one line of text; the program's size is known from its
    // first start, and after it the two take turns which starts first.
    const auto pairedStart = [&](const QString& list, int run, Start& result, double& textSeconds,
                                 double& textMb) {
        const bool textFirst = run % 2 == 1;
        if (textFirst && !bare(size, textSeconds, textMb, true)) {
            std::fprintf(stderr, "Window with text run %d failed.\n", run + 1);
            return false;
        }
        if (!start(list, result)) {
            std::fprintf(stderr, "Run %d (%s) failed.\n", run + 1, qPrintable(list));
            return false;
        }
        size = result.size;
        if (!textFirst && !bare(size, textSeconds, textMb, true)) {
            std::fprintf(stderr, "Window with text run %d failed.\n", run + 1);
            return false;
        }
        return true;
    };
    for (int run = 0; run < kRuns; ++run) {
        Start result;
        double textSeconds = 0;
        double textMb = 0;
        if (!pairedStart(QStringLiteral("show"), run, result, textSeconds, textMb)) return 1;
        toMains.push_back(result.toMain);
        startups.push_back(result.startup);
        startupMbs.push_back(result.startupMb);
        textStartups.push_back(textSeconds);
        startupRatios.push_back(result.startup / textSeconds);
        showPeaks.push_back(result.peakMb);
        showFills.push_back(result.listSeconds);
        showRows = result.rows;
    }
    // The start as a user meets it: the splash screen stands its second while
    // the database opens and the front screen's figures are read; what the
    // user waits beyond that second is set against the window showing one
    // line of text, and the resident memory then is held to its bound. Beside
    // each round, for reference only, the bare window without text.
    std::vector<double> beyondPauses, pausedTexts, beyondRatios, residents, textResidents,
        textRatios, bareStartups, bareResidents, bareBeyondRatios, bareRatios;
    for (int run = 0; run < kRuns; ++run) {
        Start result;
        double textSeconds = 0;
        double textMb = 0;
        if (!pairedStart(QStringLiteral("pause"), run, result, textSeconds, textMb)) return 1;
        const double beyond = result.startup - kSplashPauseMs / 1000.0;
        beyondPauses.push_back(beyond);
        pausedTexts.push_back(textSeconds);
        beyondRatios.push_back(beyond / textSeconds);
        residents.push_back(result.residentMb);
        textResidents.push_back(textMb);
        textRatios.push_back(result.residentMb / textMb);
        double bareSeconds = 0;
        double bareMb = 0;
        if (!bare(size, bareSeconds, bareMb)) {
            std::fprintf(stderr, "Bare window run %d failed.\n", run + 1);
            return 1;
        }
        bareStartups.push_back(bareSeconds);
        bareResidents.push_back(bareMb);
        bareBeyondRatios.push_back(beyond / bareSeconds);
        bareRatios.push_back(result.residentMb / bareMb);
    }
    for (int run = 0; run < kDeleteListRuns; ++run) {
        Start result;
        if (!start(QStringLiteral("delete"), result)) {
            std::fprintf(stderr, "Delete-list run %d failed.\n", run + 1);
            return 1;
        }
        deletePeaks.push_back(result.peakMb);
        deleteFills.push_back(result.listSeconds);
        deleteRows = result.rows;
        if (!start(QStringLiteral("date"), result)) {
            std::fprintf(stderr, "Date-order run %d failed.\n", run + 1);
            return 1;
        }
        dateFills.push_back(result.listSeconds);
    }
    const double beyondRatio = median(beyondRatios);
    const double resident = median(residents);
    // The start without its pause is what the database's opening and the
    // front screen's reads cost, hidden behind the splash screen's second in
    // every real start: it is shown, not held to the goal.
    const bool within =
        beyondRatio <= kStartupGoalRatio && resident <= kResidentGoalMb &&
        median(showPeaks) <= kMemoryGoalMb && median(deletePeaks) <= kMemoryGoalMb &&
        median(showFills) < kListGoalSeconds && median(deleteFills) < kListGoalSeconds &&
        median(dateFills) < kListGoalSeconds;
    std::printf(
        "%s: %d rounds, load average %s.\n"
        "Start-up beyond the splash screen's %.1f s pause (the pause kept) median %.3f s; a bare "
        "%dx%d Qt window showing one line of text %.3f s; ratio %.2f (goal <= %g)\n"
        "Resident memory after the start %.0f MB (goal <= %g MB); for reference, the window "
        "showing one line of text %.0f MB, ratio %.2f\n"
        "For reference (no goal): the bare window without text %.3f s and %.0f MB; the start "
        "beyond the pause %.2f times its start, resident memory %.2f times its memory\n"
        "Start-up (exec to main window shown, no pause; no goal: a real start has the pause) "
        "median %.3f s, of which exec to the program's first line %.3f s, peak memory then %.0f "
        "MB; the window showing one line of text %.3f s; ratio %.2f\n"
        "Peak memory (goal <= %g MB) with the longest time list open (%d rows) %.0f MB, with the "
        "longest delete list open (%d rows) %.0f MB\n"
        "Time to show the longest time list %.3f s (in date order %.3f s), the longest delete "
        "list %.3f s (goal < %g s)\n"
        "Load average now %s; %s\n",
        kShape.name, kRuns, qPrintable(load_average()), kSplashPauseMs / 1000.0,
        median(beyondPauses), size.width(), size.height(), median(pausedTexts), beyondRatio,
        kStartupGoalRatio, resident, kResidentGoalMb, median(textResidents), median(textRatios),
        median(bareStartups), median(bareResidents), median(bareBeyondRatios), median(bareRatios),
        median(startups), median(toMains), median(startupMbs), median(textStartups),
        median(startupRatios), kMemoryGoalMb, showRows, median(showPeaks), deleteRows,
        median(deletePeaks), median(showFills), median(dateFills), median(deleteFills),
        kListGoalSeconds, qPrintable(load_average()),
        within ? "every figure within its goal" : "NOT every figure within its goal");
    return 0;
}
