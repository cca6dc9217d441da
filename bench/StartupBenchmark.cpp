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
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "BenchDatabase.h"
#include "common/AppContext.h"
#include "common/DatabasePassword.h"
#include "common/Events.h"
#include "common/ProgramFolder.h"
#include "platform/QtServices.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "store/DataStore.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/TimeList.h"

namespace {

constexpr int kRuns = 7;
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

// One start: prints "startup <seconds> startup_mb <MB> list_rows <rows> peak_mb <MB>".
int child(int argc, char** argv, const QString& folder, qint64 startNs) {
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
    // the most times.
    FrmShowtimes list(app, window.get());
    list.load();
    list.CmbSwimmer->setCurrentText(bench_swimmer_name(0));
    list.CmbStroke->setCurrentIndex(list.CmbStroke->findText(kAllStrokes));
    list.cmbDistance->setCurrentIndex(list.cmbDistance->findText(kAllDistances));
    int longest = 0;
    for (QRadioButton* course : {list.optsc, list.Optlc, list.optscy}) {
        course->setChecked(true);
        list.cmdshowtimes->click();
        longest = std::max(longest, list.MSFlexGrid1->rowCount());
    }
    list.show();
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
    if (argc == 4 && qstrcmp(argv[1], "--child") == 0) {
        return child(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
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

    std::vector<double> startups, startupMbs, peaks;
    int rows = 0;
    for (int run = 0; run < kRuns; ++run) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        process.setProcessEnvironment(environment);
        const qint64 start = monotonicNs();
        process.start(QString::fromLocal8Bit(argv[0]),
                      {QStringLiteral("--child"), folder.path(), QString::number(start)});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            std::fprintf(stderr, "Run %d failed.\n", run + 1);
            return 1;
        }
        const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 8) return 1;
        startups.push_back(fields[1].toDouble());
        startupMbs.push_back(fields[3].toDouble());
        rows = fields[5].toInt();
        peaks.push_back(fields[7].toDouble());
    }
    std::printf(
        "%s: %d runs. Start-up (exec to main window shown, no pause) median %.3f s "
        "(goal <= %g s), peak memory at start-up %.0f MB; with the longest time list "
        "(%d rows) open %.0f MB (goal <= %g MB)\n",
        kShape.name, kRuns, median(startups), kStartupGoalSeconds, median(startupMbs), rows,
        median(peaks), kMemoryGoalMb);
    return 0;
}
