// The start-up measure: how long the program takes from exec to its main window
// shown (without the splash screen's one-second pause), and its peak memory
// (VmHWM) once the longest time list is open, on the database of one swimmer
// with 100,000 times and 20,000 sessions. Each run is a fresh process of this
// program that starts the real start-up sequence; prints the medians.

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "BenchDatabase.h"
#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "common/ProgramFolder.h"
#include "platform/QtServices.h"
#include "screenkit/AppContext.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "store/DataStore.h"
#include "swimtimes/FrmDeletetimes.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/TimeList.h"

namespace {

constexpr int kRuns = 7;
constexpr int kDeleteListRuns = 3;
constexpr double kStartupGoalSeconds = 0.3;
constexpr double kMemoryGoalMb = 150;
const BenchShape kShape = {"100k times, one swimmer", 1, 100000, 20000};

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The peak resident memory of this process, in megabytes.
double peakMemoryMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return -1;
}

// The real clock, without the splash screen's pause.
class NoPauseClock : public ClockService {
public:
    explicit NoPauseClock(std::unique_ptr<ClockService> real) : m_real(std::move(real)) {}
    QDate today() override { return kBenchToday; }
    QDateTime now() override { return m_real->now(); }
    void pause(int) override {}

private:
    std::unique_ptr<ClockService> m_real;
};

// Boxes the start-up might show (the reminders) are answered at once.
class SilentMessages : public MessageService {
public:
    void ok(const QString&, const QString&) override {}
    bool yesNo(const QString&, const QString&) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

// One start with the longest list of `list` ("show": the time list, "delete":
// the delete list) open: prints "startup <seconds> startup_mb <MB> list_rows
// <rows> peak_mb <MB>".
int child(int argc, char** argv, const QString& folder, qint64 startNs, const QString& list) {
    qputenv("KESTROVA_HOME", folder.toLocal8Bit());
    qputenv("KESTROVA_DB_PASSWORD", kDefaultDatabasePassword.toLatin1());
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova"));

    // Declared before the context, as the program does: the folder stays locked
    // until the database is closed.
    ProgramFolderLock folderLock;
    AppContext app;
    app.program_folder = folder;
    Services services = make_qt_services();
    services.clock = std::make_unique<NoPauseClock>(std::move(services.clock));
    services.messages = std::make_unique<SilentMessages>();
    app.services = &services;

    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "The main window did not open.\n");
        return 1;
    }
    const double startup = double(monotonicNs() - startNs) / 1e9;
    const double startupMb = peakMemoryMb();

    // The longest time list: every stroke and distance of the course that holds
    // the most times, on the time list or on the delete list.
    int longest = 0;
    std::unique_ptr<Screen> screen;
    const auto chooseAll = [](QComboBox* swimmer, QComboBox* strokes, QComboBox* distances) {
        swimmer->setCurrentText(bench_swimmer_name(0));
        strokes->setCurrentIndex(strokes->findText(kAllStrokes));
        distances->setCurrentIndex(distances->findText(kAllDistances));
    };
    if (list == QLatin1String("delete")) {
        auto* deleteList = new FrmDeletetimes(app, window.get());
        screen.reset(deleteList);
        deleteList->load();
        chooseAll(deleteList->CmbSwimmer, deleteList->CmbStroke, deleteList->cmbDistance);
        for (QRadioButton* course : {deleteList->optsc, deleteList->Optlc, deleteList->optscy}) {
            course->setChecked(true);
            deleteList->Cmdgettimes->click();
            longest = std::max(longest, deleteList->ListView1->topLevelItemCount());
        }
    } else {
        auto* timeList = new FrmShowtimes(app, window.get());
        screen.reset(timeList);
        timeList->load();
        chooseAll(timeList->CmbSwimmer, timeList->CmbStroke, timeList->cmbDistance);
        for (QRadioButton* course : {timeList->optsc, timeList->Optlc, timeList->optscy}) {
            course->setChecked(true);
            timeList->cmdshowtimes->click();
            longest = std::max(longest, timeList->MSFlexGrid1->rowCount());
        }
    }
    screen->show();
    QApplication::processEvents();
    std::printf("startup %.4f startup_mb %.1f list_rows %d peak_mb %.1f\n", startup, startupMb,
                longest, peakMemoryMb());
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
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
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing: %s\n",
                     qPrintable(error.description()));
        return 1;
    }

    // One start of the program with a time list ("show" or "delete") filled;
    // false when it failed.
    struct Start {
        double startup = 0;
        double startupMb = 0;
        int rows = 0;
        double peakMb = 0;
    };
    const auto start = [&](const QString& list, Start& result) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        process.setProcessEnvironment(environment);
        const qint64 startNs = monotonicNs();
        process.start(QString::fromLocal8Bit(argv[0]),
                      {QStringLiteral("--child"), folder.path(), QString::number(startNs), list});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) return false;
        const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 8) return false;
        result = {fields[1].toDouble(), fields[3].toDouble(), fields[5].toInt(),
                  fields[7].toDouble()};
        return true;
    };

    std::vector<double> startups, startupMbs, showPeaks, deletePeaks;
    int showRows = 0;
    int deleteRows = 0;
    for (int run = 0; run < kRuns; ++run) {
        Start result;
        if (!start(QStringLiteral("show"), result)) {
            std::fprintf(stderr, "Run %d failed.\n", run + 1);
            return 1;
        }
        startups.push_back(result.startup);
        startupMbs.push_back(result.startupMb);
        showPeaks.push_back(result.peakMb);
        showRows = result.rows;
    }
    for (int run = 0; run < kDeleteListRuns; ++run) {
        Start result;
        if (!start(QStringLiteral("delete"), result)) {
            std::fprintf(stderr, "Delete-list run %d failed.\n", run + 1);
            return 1;
        }
        deletePeaks.push_back(result.peakMb);
        deleteRows = result.rows;
    }
    std::printf(
        "%s: %d runs. Start-up (exec to main window shown, no pause) median %.3f s "
        "(goal <= %g s), peak memory at start-up %.0f MB. Peak memory (goal <= %g MB) "
        "with the longest time list open (%d rows) %.0f MB, with the longest delete "
        "list open (%d rows) %.0f MB\n",
        kShape.name, kRuns, median(startups), kStartupGoalSeconds, median(startupMbs),
        kMemoryGoalMb, showRows, median(showPeaks), deleteRows, median(deletePeaks));
    return 0;
}
