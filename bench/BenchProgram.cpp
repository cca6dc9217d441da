/*
 * Runs the program in-process for the benchmarks and starts their child processes. BenchProgram
 * quietens Qt's messages and puts the folder and default database password in the environment
 * before building its QApplication, then replaces three of the program's Qt services: a clock
 * whose today is the log's last day, message boxes answered at once, and settings with the tip of
 * the day off. start then opens the main window through the program's own start-up.
 */
#include "BenchProgram.h"

#include <QDateTime>
#include <QProcess>
#include <cstdio>

#include "BenchDatabase.h"
#include "common/DatabasePassword.h"
#include "platform/QtServices.h"
#include "screenkit/QtScreenOpener.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "shell/Tips.h"

namespace {

// The real clock on the generated log's last day, with or without the splash
// screen's pause.
class BenchClock : public ClockService {
public:
    BenchClock(std::unique_ptr<ClockService> real, SplashPause pause)
        : m_real(std::move(real)), m_pause(pause) {}
    // Today is fixed to the generated log's last day; now and pauses go to the real clock, a pause
    // only when the splash pause is kept.
    QDate today() override { return kBenchToday; }
    QDateTime now() override { return m_real->now(); }
    void pause(int milliseconds) override {
        if (m_pause == SplashPause::Kept) m_real->pause(milliseconds);
    }

private:
    std::unique_ptr<ClockService> m_real;
    SplashPause m_pause;
};

// The tip of the day would wait for a click: the runs start as a user who has
// turned it off.
class NoTipsSettings : public SettingsService {
public:
    explicit NoTipsSettings(std::unique_ptr<SettingsService> real) : m_real(std::move(real)) {}
    QString value(const QString& key, const QString& defaultValue) override {
        // Reads and contains report the tips setting as present and off; writes still reach the
        // real settings, but a stored tips value is never read back through here.
        return key == kShowTipsSetting ? QStringLiteral("0") : m_real->value(key, defaultValue);
    }
    bool contains(const QString& key) override {
        return key == kShowTipsSetting || m_real->contains(key);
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
    // Every yes/no question gets no and every input is cancelled, so no dialog waits for a click.
    bool yesNo(const QString&, const QString&) override { return false; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

bool prepare(const QString& folder) {
    // The window system's notes (no runtime folder, no window raising on the
    // offscreen platform) would bury the result lines; failures still show.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
        }
    });
    // Called from the constructor's initializer list, so the handler and these variables are set
    // before the QApplication member is built.
    qputenv("KESTROVA_HOME", folder.toLocal8Bit());
    qputenv("KESTROVA_DB_PASSWORD", kDefaultDatabasePassword.toLatin1());
    return true;
}

}  // namespace

QByteArray run_child(const char* program, const QStringList& arguments, int timeoutMs) {
    QProcess process;
    // Only standard output is captured; the child's error output passes straight through to this
    // process's.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Defaults to the offscreen platform so children run without a display, unless the environment
    // already names one.
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    process.setProcessEnvironment(environment);
    process.start(QString::fromLocal8Bit(program), arguments);
    // A timeout, a crash or a non-zero exit all give an empty result, as does a child that printed
    // nothing.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

BenchProgram::BenchProgram(int& argc, char** argv, const QString& folder, SplashPause pause)
    : m_prepared(prepare(folder)), m_application(argc, argv) {
    QApplication::setApplicationName(QStringLiteral("Kestrova"));
    QApplication::setOrganizationName(QStringLiteral("Kestrova"));
    m_app.program_folder = folder;
    m_services = make_qt_services();
    // Each wrapper takes ownership of the real service it delegates to, so the real clock and
    // settings are moved into it before their slots are replaced.
    m_services.clock = std::make_unique<BenchClock>(std::move(m_services.clock), pause);
    m_services.messages = std::make_unique<SilentMessages>();
    m_services.settings = std::make_unique<NoTipsSettings>(std::move(m_services.settings));
    m_app.services = &m_services;
}

BenchProgram::~BenchProgram() = default;

bool BenchProgram::start() {
    m_window = start_kestrova(m_app, m_folderLock);
    // A null window and one that is not visible both count as failure.
    if (!m_window || !m_window->isVisible()) {
        std::fprintf(stderr, "The main window did not open.\n");
        return false;
    }
    return true;
}
