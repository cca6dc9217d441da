// The start-up measure: how long the program takes from exec to its main window
// shown (without the splash screen's one-second pause), and its peak memory
// (VmHWM) once the longest time list is open, on the database of one swimmer
// with 100,000 times and 20,000 sessions. Each run is a fresh process of this
// program that starts the real start-up sequence; prints the medians.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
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
#include "screenkit/QtScreenOpener.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "shell/Tips.h"
#include "store/DataStore.h"
#include "swimtimes/FrmDeletetimes.h"
#include "swimtimes/FrmShowtimes.h"
#include "swimtimes/TimeList.h"

namespace {

constexpr int kRuns = 7;
constexpr int kDeleteListRuns = 3;
constexpr double kStartupGoalSeconds = 0.3;
constexpr double kMemoryGoalMb = 150;
// A tenth of the 0.9 s the longest time list took while it read every row.
constexpr double kListGoalSeconds = 0.09;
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

// The tip of the day would wait for a click: the runs start as a user who has
// turned it off.
class NoTipsSettings : public SettingsService {
public:
    explicit NoTipsSettings(std::unique_ptr<SettingsService> real) : m_real(std::move(real)) {}
    QString value(const QString& key, const QString& defaultValue) override {
        return key == kShowTipsSetting ? QStringLiteral("0") : m_real->value(key, defaultValue);
    }
    void setValue(const QString& key, const QString& value) override {
        m_real->setValue(key, value);
    }

private:
    std::unique_ptr<SettingsService> m_real;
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
// the delete list) open: prints "to_main <seconds> startup <seconds> startup_mb
// <MB> list_rows <rows> peak_mb <MB> list_s <seconds>". to_main is the part of
// the start before this program's first line runs (process creation, loading
// and linking the libraries).
int child(int argc, char** argv, const QString& folder, qint64 startNs, const QString& list) {
    const double toMain = double(monotonicNs() - startNs) / 1e9;
    // The window system's notes (no runtime folder, no window raising on the
    // offscreen platform) would bury the result lines; failures still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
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
    services.settings = std::make_unique<NoTipsSettings>(std::move(services.settings));
    app.services = &services;

    std::unique_ptr<FrmMain> window = start_kestrova(app, folderLock);
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "The main window did not open.\n");
        return 1;
    }
    const double startup = double(monotonicNs() - startNs) / 1e9;
    const double startupMb = peakMemoryMb();

    // The longest time list: every stroke and distance of the course that holds
    // the most times, on the time list or on the delete list. The time to show
    // it is the fill of that course (query, rows and the view laid out).
    int longest = 0;
    double listSeconds = 0;
    std::unique_ptr<Screen> screen;
    const bool deleteList = list == QLatin1String("delete");
    if (deleteList) {
        screen = std::make_unique<FrmDeletetimes>(app, window.get());
    } else {
        screen = std::make_unique<FrmShowtimes>(app, window.get());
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
    for (const char* option : {"optsc", "Optlc", "optscy"}) {
        static_cast<QRadioButton*>(find(option))->setChecked(true);
        const qint64 fillStart = monotonicNs();
        fill->click();
        QApplication::processEvents();
        const double seconds = double(monotonicNs() - fillStart) / 1e9;
        const int rows = view->model()->rowCount();
        if (rows > longest) {
            longest = rows;
            listSeconds = seconds;
        }
    }
    std::printf("to_main %.4f startup %.4f startup_mb %.1f list_rows %d peak_mb %.1f list_s %.4f\n",
                toMain, startup, startupMb, longest, peakMemoryMb(), listSeconds);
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
        // The swimmer is the main swimmer of the settings, as a user's own is:
        // the start shows that swimmer's best times and totals.
        Database db = open_database(folder.path(), kDefaultDatabasePassword);
        db.execute(QStringLiteral("UPDATE control SET defaultswimmer = ?"), bench_swimmer_name(0));
    } catch (const DbError& error) {
        std::fprintf(stderr, "Database failure while preparing: %s\n",
                     qPrintable(error.description()));
        return 1;
    }

    // One start of the program with a time list ("show" or "delete") filled;
    // false when it failed.
    struct Start {
        double toMain = 0;
        double startup = 0;
        double startupMb = 0;
        int rows = 0;
        double peakMb = 0;
        double listSeconds = 0;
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
        if (fields.size() != 12) return false;
        result = {fields[1].toDouble(), fields[3].toDouble(), fields[5].toDouble(),
                  fields[7].toInt(),    fields[9].toDouble(), fields[11].toDouble()};
        return true;
    };

    std::vector<double> toMains, startups, startupMbs, showPeaks, deletePeaks, showFills,
        deleteFills;
    int showRows = 0;
    int deleteRows = 0;
    for (int run = 0; run < kRuns; ++run) {
        Start result;
        if (!start(QStringLiteral("show"), result)) {
            std::fprintf(stderr, "Run %d failed.\n", run + 1);
            return 1;
        }
        toMains.push_back(result.toMain);
        startups.push_back(result.startup);
        startupMbs.push_back(result.startupMb);
        showPeaks.push_back(result.peakMb);
        showFills.push_back(result.listSeconds);
        showRows = result.rows;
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
    }
    std::printf(
        "%s: %d runs. Start-up (exec to main window shown, no pause) median %.3f s "
        "(goal <= %g s), of which exec to the program's first line %.3f s; peak memory at "
        "start-up %.0f MB. Peak memory (goal <= %g MB) with the longest time list open (%d "
        "rows) %.0f MB, with the longest delete list open (%d rows) %.0f MB. Time to show the "
        "longest time list %.3f s, the longest delete list %.3f s (goal < %g s)\n",
        kShape.name, kRuns, median(startups), kStartupGoalSeconds, median(toMains),
        median(startupMbs), kMemoryGoalMb, showRows, median(showPeaks), deleteRows,
        median(deletePeaks), median(showFills), median(deleteFills), kListGoalSeconds);
    return 0;
}
