#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include "common/DatabasePassword.h"
#include "store/DataStore.h"
#include "store/Schema.h"
#include "support/ChildProcess.h"

// The program folder as the README tells a user to install it: copied
// anywhere. The copy must run on its own, with nothing of the build tree.

namespace {

const QString kProgramDir = QStringLiteral(KESTROVA_PROGRAM_DIR);
const QString kBuildDir = QDir(QStringLiteral(KESTROVA_BUILD_DIR)).canonicalPath();

// The files of the program folder, without what a run of the program leaves
// there (its database, backups and lock).
void copyProgramFolder(const QString& to) {
    const QDir from(kProgramDir);
    for (const QFileInfo& file : from.entryInfoList(QDir::Files)) {
        const QString name = file.fileName();
        if (name.startsWith(QLatin1String("swimming."), Qt::CaseInsensitive) ||
            name == QLatin1String("kestrova.lock")) {
            continue;
        }
        ASSERT_TRUE(QFile::copy(file.filePath(), to + QLatin1Char('/') + name))
            << name.toStdString();
    }
}

// An environment in which the loader knows nothing of the build tree and the
// program finds no folder, settings or password but its own defaults.
QProcessEnvironment bareEnvironment(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LD_LIBRARY_PATH", "LD_PRELOAD", "KESTROVA_HOME",
                             "KESTROVA_DB_PASSWORD", "QT_PLUGIN_PATH"}) {
        environment.remove(QString::fromLatin1(name));
    }
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

TEST(ProgramCopy, ACopiedProgramFolderStartsWithoutTheBuildTree) {
    QTemporaryDir copy;
    QTemporaryDir home;
    ASSERT_TRUE(copy.isValid() && home.isValid());
    ASSERT_FALSE(copy.path().startsWith(kBuildDir + QLatin1Char('/')));
    ASSERT_NO_FATAL_FAILURE(copyProgramFolder(copy.path()));
    const QString program = copy.filePath(QStringLiteral("kestrova"));
    ASSERT_TRUE(QFileInfo(program).isExecutable());

    // Every library the program loads is found, our own in the copy, and
    // nothing under the build tree.
    ChildProcess ldd;
    ldd.setProcessEnvironment(bareEnvironment(home.path()));
    ldd.start(QStringLiteral("ldd"), {program});
    ASSERT_TRUE(ldd.finish());
    const QString loaded = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    EXPECT_FALSE(loaded.contains(kBuildDir)) << loaded.toStdString();
    EXPECT_FALSE(loaded.contains(QLatin1String("not found"))) << loaded.toStdString();
    const QString copyDir = QDir(copy.path()).canonicalPath();
    for (const char* library : {"libkestrova_core.so", "libkestrova_gui.so"}) {
        EXPECT_TRUE(loaded.contains(QString::fromLatin1(library) + QStringLiteral(" => ") +
                                    copyDir + QLatin1Char('/') + QString::fromLatin1(library)))
            << library << " is not taken from the copy:\n"
            << loaded.toStdString();
    }

    // The modules are found beside the copy's GUI library and load from there.
    ChildProcess modules;
    QProcessEnvironment withCopy = bareEnvironment(home.path());
    withCopy.insert(QStringLiteral("LD_LIBRARY_PATH"), copy.path());
    modules.setProcessEnvironment(withCopy);
    modules.start(QStringLiteral(KESTROVA_MODULE_HELPER), {});
    ASSERT_TRUE(modules.finish());
    const QString found = QString::fromLocal8Bit(modules.readAllStandardOutput());
    for (const char* module :
         {"libkestrova_sound.so", "libkestrova_print.so", "libkestrova_chart.so"}) {
        EXPECT_TRUE(found.contains(copyDir + QLatin1Char('/') + QString::fromLatin1(module) +
                                   QStringLiteral(" loaded\n")))
            << module << " is not loaded from the copy:\n"
            << found.toStdString();
    }

    // The copy starts, and a first start lays down its database in the copy.
    // It then waits for the first swimmer, which no one creates here. While
    // the splash screen stands, the copy's sound module loads for the start
    // sound; neither the print module nor the chart module is loaded.
    ChildProcess kestrova;
    kestrova.setProcessEnvironment(bareEnvironment(home.path()));
    kestrova.setWorkingDirectory(home.path());
    kestrova.start(program, {});
    ASSERT_TRUE(kestrova.waitForStarted(10000));
    const QString database = copy.filePath(QStringLiteral("swimming.MDB"));
    const QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(database) && kestrova.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        kestrova.waitForFinished(100);
    }
    QString mapped;
    while (kestrova.state() == QProcess::Running && !deadline.hasExpired() &&
           !mapped.contains(QLatin1String("libkestrova_sound.so"))) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(kestrova.processId()));
        if (maps.open(QIODevice::ReadOnly)) mapped = QString::fromLocal8Bit(maps.readAll());
        kestrova.waitForFinished(50);
    }
    const bool stillRunning = kestrova.state() == QProcess::Running;
    kestrova.killOnPurpose();
    ASSERT_TRUE(stillRunning) << "the copy ended:\n"
                              << QString::fromLocal8Bit(kestrova.readAll()).toStdString();
    ASSERT_TRUE(QFileInfo::exists(database));
    EXPECT_TRUE(mapped.contains(copyDir + QStringLiteral("/libkestrova_sound.so")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libkestrova_print")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libQt6PrintSupport")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libkestrova_chart")));
    EXPECT_FALSE(mapped.contains(QLatin1String("libQt6Charts")));
    Database db = open_database(copy.path(), kDefaultDatabasePassword);
    EXPECT_TRUE(has_delivered_tables(db));
}

}  // namespace
