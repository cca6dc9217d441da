/*
 * Checks that a program folder is held by one start at a time and that an interrupted first start
 * never leaves a database the next start cannot open. Several tests run the start helper as a
 * child process, so that rival or killed starts really are separate processes. They then check
 * what a following in-process start reports, either through nextStart or through start_kestrova.
 * leaveForeignLock writes a lock file that looks as if another computer left it, which lets the
 * tests check that a takeover is only made after asking. The SecondStart fixture gives
 * start_kestrova a fresh folder and fake services that record every message box.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include "common/DatabasePassword.h"
#include "common/ProgramFolder.h"
#include "screenkit/AppContext.h"
#include "shell/FrmMain.h"
#include "shell/Startup.h"
#include "store/DataStore.h"
#include "store/Schema.h"
#include "support/ChildProcess.h"
#include "support/FakeServices.h"
#include "support/Fixtures.h"

namespace {

// Each child process runs this helper with the folder as its first argument and, for the holding
// runs, "hold" as its second.
const QString kHelper = QStringLiteral(KESTROVA_START_HELPER);

// A missing or unreadable file gives an empty array, so comparing a file that was never made
// yields a mismatch rather than an error.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The program's next start on `folder`, as far as the database: the folder is
// taken, then the file opened. "opened", or what the user would be told.
QString nextStart(const QString& folder) {
    // The lock is local, so the folder is released when nextStart returns, and a later nextStart
    // in the same test can claim it again.
    ProgramFolderLock lock;
    const QString problem = lock.claim(folder);
    if (!problem.isEmpty()) return problem;
    try {
        Database db = open_database(folder, kDefaultDatabasePassword);
        return has_delivered_tables(db) ? QStringLiteral("opened") : QStringLiteral("no tables");
    } catch (const DbError& error) {
        // The description is what the user would be told, so a failing EXPECT_EQ shows the real
        // database problem.
        return error.description();
    }
}

// The first line a helper prints (it prints one line, then holds or ends).
QString firstLine(ChildProcess& process) {
    // Waits in 100 ms slices until a whole line is buffered or the process has ended; a process
    // that ends without a line gives an empty string.
    while (!process.canReadLine() && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(100);
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

TEST(FirstStart, KilledAtAnyMomentTheNextStartStillOpens) {
    // An uninterrupted first start, timed, so that the kills spread over all of it.
    qint64 span = 0;
    {
        QTemporaryDir folder;
        QElapsedTimer timer;
        timer.start();
        ChildProcess whole;
        whole.start(kHelper, {folder.path()});
        // The output stays buffered after the helper exits, so firstLine can still read it once
        // finish has returned.
        ASSERT_TRUE(whole.finish());
        span = timer.elapsed();
        ASSERT_EQ(firstLine(whole), QStringLiteral("opened"));
    }
    int cutShort = 0;
    for (int round = 0; round < 50; ++round) {
        QTemporaryDir folder;
        ChildProcess child;
        child.start(kHelper, {folder.path()});
        ASSERT_TRUE(child.waitForStarted());
        // bounded(span + 1) gives 0 to span inclusive; with a span of 400 ms the kills fall
        // anywhere from before the first step to just after the last.
        QThread::msleep(QRandomGenerator::global()->bounded(quint32(span) + 1));
        // A start the kill came too late for has ended by itself, and is checked.
        if (child.killOnPurpose()) ++cutShort;
        QString next = nextStart(folder.path());
        if (next.startsWith(QLatin1String("Kestrova is already running"))) {
            // Killed between making its lock file and writing its name in: the
            // ownerless file counts as nobody's once it is a few seconds old.
            QThread::sleep(6);
            next = nextStart(folder.path());
        }
        EXPECT_EQ(next, QStringLiteral("opened")) << "round " << round;
        // Whatever the kill left behind, no temporary database may remain beside the real one once
        // the next start has opened.
        EXPECT_FALSE(QFileInfo::exists(temporary_database_path(database_path(folder.path()))));
    }
    // cutShort counts only the rounds where a running start was killed, so this fails if every
    // round ended by itself and nothing interrupted was ever checked.
    EXPECT_GT(cutShort, 0) << "no start was cut short";
}

TEST(TwoStarts, OnlyOneTakesTheFolderAndTheOtherSaysKestrovaIsRunning) {
    QTemporaryDir folder;
    ChildProcess first;
    ChildProcess second;
    // Both are started before either is read so that they race for the folder.
    first.start(kHelper, {folder.path(), QStringLiteral("hold")});
    second.start(kHelper, {folder.path(), QStringLiteral("hold")});
    const QString firstSaid = firstLine(first);
    const QString secondSaid = firstLine(second);
    // Comparing the two booleans fails both when both opened and when neither did, so exactly one
    // start must have opened.
    ASSERT_NE(firstSaid == QLatin1String("opened"), secondSaid == QLatin1String("opened"))
        << firstSaid.toStdString() << " / " << secondSaid.toStdString();
    ChildProcess& running = firstSaid == QLatin1String("opened") ? first : second;
    ChildProcess& turnedAway = firstSaid == QLatin1String("opened") ? second : first;
    const QString refused = firstSaid == QLatin1String("opened") ? secondSaid : firstSaid;
    // The helper returns 3 when its claim is refused.
    turnedAway.expectExitCode(3);
    EXPECT_TRUE(turnedAway.finish());
    EXPECT_EQ(refused, QStringLiteral("Kestrova is already running with the program folder %1. "
                                      "Only one copy can work on its database at a time; this "
                                      "one ends.")
                           .arg(folder.path()));

    // A third start while the first runs is refused alike.
    EXPECT_TRUE(nextStart(folder.path()).startsWith("Kestrova is already running"));
    // Closing its input ends the helper's getchar loop, so it exits and lets go of the folder;
    // only after that may the last start open.
    running.closeWriteChannel();
    ASSERT_TRUE(running.finish());
    EXPECT_EQ(nextStart(folder.path()), QStringLiteral("opened"));
}

// Leaves in `folder` the lock file a copy of Kestrova on another computer
// left there `hoursAgo` hours ago: made as this computer makes it, then named
// for the other one.
void leaveForeignLock(const QString& folder, const QByteArray& computer, int hoursAgo) {
    // Lets QLockFile write a real lock file to get this platform's line layout, then replaces the
    // pid on the first line and the host name on the third before backdating the file.
    const QString path = QDir(folder).filePath(kFolderLockFileName);
    QByteArray contents;
    {
        QLockFile own(path);
        // A wait of 0 fails at once instead of blocking if the file is already held.
        ASSERT_TRUE(own.tryLock(0));
        contents = readAll(path);
        // unlock deletes the file, which is why its contents were read first.
        own.unlock();
    }
    QList<QByteArray> lines = contents.split('\n');
    ASSERT_GE(lines.size(), 3);
    lines[0] = "4242";
    lines[2] = computer;
    if (lines.size() > 3) lines[3] = "0123456789abcdef0123456789abcdef";  // its machine id
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
    file.close();
    // WriteOnly would truncate what was just written, so the file is reopened ReadWrite only to
    // set its time; an hoursAgo of 3 gives 3 hours and one minute, so the age is never short of
    // the whole hours.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-hoursAgo * 3600 - 60),
                                 QFileDevice::FileModificationTime));
}

TEST(FolderLock, AnotherComputersLockIsTakenOverOnlyWhenTheUserSaysSo) {
    QTemporaryDir folder;
    leaveForeignLock(folder.path(), "pool-laptop", 3);
    const QString lockPath = QDir(folder.path()).filePath(kFolderLockFileName);
    const QByteArray left = readAll(lockPath);

    QStringList asked;
    ProgramFolderLock lock;
    // The callback receives the question and its return value is the user's answer; here it must
    // be asked exactly once and says No.
    const QString refused = lock.claim(folder.path(), [&](const QString& question) {
        asked << question;
        return false;
    });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("\"pool-laptop\""))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("3 hours ago"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(folder.path()));
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_FALSE(lock.held());
    EXPECT_EQ(readAll(lockPath), left) << "No leaves the other computer's lock";
    // Without anyone to ask, the lock is not taken either.
    EXPECT_TRUE(nextStart(folder.path()).contains(QStringLiteral("pool-laptop")));
    EXPECT_EQ(readAll(lockPath), left);

    // An empty string from claim means the folder is now held.
    EXPECT_EQ(lock.claim(folder.path(), [](const QString&) { return true; }), QString());
    EXPECT_TRUE(lock.held());
    EXPECT_NE(readAll(lockPath), left) << "the lock names this computer now";
}

class SecondStart : public ::testing::Test {
protected:
    // app points at the fakes, so every box start_kestrova shows is recorded in fakes.messages.
    SecondStart() {
        app.program_folder = dir.path();
        app.services = &fakes.services;
    }
    QTemporaryDir dir;
    FakeServices fakes;
    AppContext app;
    ProgramFolderLock folderLock;
};

TEST_F(SecondStart, WhileAnotherCopyRunsItEndsWithOneBoxAndTouchesNoFile) {
    ChildProcess running;
    running.start(kHelper, {dir.path(), QStringLiteral("hold")});
    ASSERT_EQ(firstLine(running), QStringLiteral("opened"));
    const QString live = database_path(dir.path());
    // As though the other copy were still making its first file.
    const QString unfinished = temporary_database_path(live);
    {
        QFile file(unfinished);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("being made");
    }
    // The live file's bytes are taken before the rival start so that any write to it shows up.
    const QByteArray before = readAll(live);

    EXPECT_EQ(start_kestrova(app, folderLock), nullptr);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().startsWith(
        QStringLiteral("Kestrova is already running with the program folder %1.").arg(dir.path())));
    // The refusal is about the folder, so it must not turn into a password complaint.
    EXPECT_FALSE(fakes.messages->last().contains("password"));
    EXPECT_EQ(readAll(unfinished), QByteArray("being made"));
    EXPECT_EQ(readAll(live), before);
    running.closeWriteChannel();
    EXPECT_TRUE(running.finish());
}

TEST_F(SecondStart, AnEmptyPasswordVariableIsAnErrorNotTheDefault) {
    qputenv("KESTROVA_DB_PASSWORD", "");
    EXPECT_EQ(start_kestrova(app, folderLock), nullptr);
    // Unset before the assertions that can return early, so the empty variable cannot leak into
    // later tests.
    qunsetenv("KESTROVA_DB_PASSWORD");
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().contains("KESTROVA_DB_PASSWORD is set but empty"));
    EXPECT_FALSE(QFileInfo::exists(database_path(dir.path()))) << "nothing was made";
}

// The question comes with No on Return; No ends the start as the user's own
// choice, with nothing more to say and nothing touched.
TEST_F(SecondStart, AnotherComputersLockIsAskedAboutAndNoEndsTheStart) {
    leaveForeignLock(dir.path(), "pool-laptop", 30);
    const QByteArray left = readAll(QDir(dir.path()).filePath(kFolderLockFileName));
    fakes.messages->answerNo();
    // The -1 start value proves that start_kestrova wrote the status.
    int status = -1;
    EXPECT_EQ(start_kestrova(app, folderLock, &status), nullptr);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_EQ(fakes.messages->shown[0].kind, ShownMessage::YesNo);
    EXPECT_TRUE(fakes.messages->shown[0].defaultNo);
    EXPECT_TRUE(fakes.messages->shown[0].text.contains(QStringLiteral("30 hours ago")));
    EXPECT_EQ(readAll(QDir(dir.path()).filePath(kFolderLockFileName)), left);
    EXPECT_FALSE(QFileInfo::exists(database_path(dir.path()))) << "nothing was made";
}

TEST_F(SecondStart, AnEmptyPasswordSettingIsAnErrorNotTheDefault) {
    // The key is present with an empty value, which must be refused rather than treated as absent.
    fakes.settings->values[QStringLiteral("Database/Password")] = QString();
    EXPECT_EQ(start_kestrova(app, folderLock), nullptr);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().contains("Database/Password is set but empty"))
        << fakes.messages->last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(database_path(dir.path()))) << "nothing was made";
}

// Whether a file can really be made in `folder` by this user.
bool canWriteIn(const QString& folder) {
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) return false;
    probe.remove();
    return true;
}

TEST_F(SecondStart, AFolderThatCannotBeWrittenIsReportedWithItsPath) {
    const QString folder = dir.filePath(QStringLiteral("shelf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const Unwritable shelf({folder});
    // When permissions do not stop this user, for example when running as root, the test cannot
    // run.
    if (canWriteIn(folder)) {
        GTEST_SKIP() << "this user can write in a read-only folder, and it cannot be made "
                        "immutable here";
    }
    app.program_folder = folder;
    EXPECT_EQ(start_kestrova(app, folderLock), nullptr);
    ASSERT_EQ(fakes.messages->shown.size(), 1);
    EXPECT_TRUE(fakes.messages->last().startsWith(
        QStringLiteral("Kestrova cannot write in its program folder %1").arg(folder)))
        << fakes.messages->last().toStdString();
    EXPECT_FALSE(QFileInfo::exists(database_path(folder)));

    const QString missing = dir.filePath(QStringLiteral("no/such/folder"));
    // program_folder_problem is also called directly, on a path whose parents do not exist either.
    EXPECT_TRUE(program_folder_problem(missing).contains(
        QStringLiteral("program folder %1 does not exist").arg(missing)));
}

}  // namespace
