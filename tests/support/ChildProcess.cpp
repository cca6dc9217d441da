/*
 * Judges how a child program ended and fails the running GoogleTest test when the ending differs
 * from what the test expects. check() sets m_checked, as do the timeout and deliberate-kill paths,
 * and the destructor judges only a process that is not yet marked checked, closing its input and
 * waiting first if it still runs. run_killed_child() instead forks the test process itself and
 * requires the copy to die by SIGKILL.
 */
#include "support/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>
#include <csignal>

namespace {

// How long a program still running as its object goes is given to end once
// its input is closed.
constexpr int kLastWait = 30000;

}  // namespace

// A process already judged by finish() or killOnPurpose() is not judged again.
ChildProcess::~ChildProcess() {
    if (m_checked) return;
    if (state() != QProcess::NotRunning) {
        // Closing input lets a program that reads until end of input finish by itself.
        closeWriteChannel();
        if (!waitForFinished(kLastWait)) {
            ADD_FAILURE() << named().toStdString() << " did not end when its input closed";
            // The failure is already reported, so the killed process is not checked again.
            QProcess::kill();
            waitForFinished();
            return;
        }
    }
    check();
}

bool ChildProcess::finish(int msecs) {
    if (state() != QProcess::NotRunning && !waitForFinished(msecs)) {
        ADD_FAILURE() << named().toStdString() << " did not end within " << msecs << " ms";
        // Marked checked first, so the destructor does not report this process a second time.
        m_checked = true;
        QProcess::kill();
        waitForFinished();
        return false;
    }
    return check();
}

bool ChildProcess::killOnPurpose() {
    if (state() != QProcess::NotRunning) {
        ::kill(pid_t(processId()), SIGKILL);
        // -1 waits with no time limit.
        waitForFinished(-1);
    }
    // QProcess reports a death by signal as CrashExit, with the signal number as the exit code.
    if (exitStatus() == QProcess::CrashExit && exitCode() == SIGKILL) {
        m_checked = true;
        return true;
    }
    // Any other ending, such as an exit before the kill, is judged and reported as finish() would.
    check();
    return false;
}

bool ChildProcess::check() {
    m_checked = true;
    if (error() == QProcess::FailedToStart) {
        ADD_FAILURE() << named().toStdString()
                      << " could not be started: " << errorString().toStdString();
        return false;
    }
    if (exitStatus() == QProcess::CrashExit) {
        // Here the exit code is the signal that ended it.
        ADD_FAILURE() << named().toStdString() << " was ended by signal " << exitCode();
        return false;
    }
    if (exitCode() != m_expectedCode) {
        ADD_FAILURE() << named().toStdString() << " ended with status " << exitCode() << ", not "
                      << m_expectedCode << " (its standard error is in the output above)";
        return false;
    }
    return true;
}

QString ChildProcess::named() const {
    // A program "/usr/bin/tool" run with "-a" and "b" is named "tool -a b".
    QStringList words = {QFileInfo(program()).fileName()};
    words << arguments();
    return words.join(QLatin1Char(' '));
}

QByteArray output_of(const QString& program, const QStringList& arguments, int msecs) {
    ChildProcess process;
    process.start(program, arguments);
    process.finish(msecs);
    // The output is returned even when finish() has failed.
    return process.readAllStandardOutput();
}

void run_killed_child(const std::function<void()>& work) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves only by _exit, which skips the exit handlers it inherited from the test
    // process.
    if (child == 0) {
        try {
            work();
        } catch (...) {
            // Status 2 marks a thrown exception and 3 marks `work` returning, so the parent can
            // say which one happened.
            _exit(2);
        }
        _exit(3);
    }
    int status = 0;
    // On failure this assertion returns from the function at once.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status)) {
        ADD_FAILURE() << "the child ended before it was killed, with status " << WEXITSTATUS(status)
                      << (WEXITSTATUS(status) == 2   ? " (an exception)"
                          : WEXITSTATUS(status) == 3 ? " (its work returned)"
                                                     : "");
    } else if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL) {
        // A SIGKILL death is the only ending that passes.
        ADD_FAILURE() << "the child was ended by signal " << WTERMSIG(status) << ", not SIGKILL";
    }
}
