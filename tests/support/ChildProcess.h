#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// A program a test starts in a process of its own. Whatever it writes to its
// standard error goes straight to the test's own, so that a sanitizer's
// report from it, or its last words, show in the test's output. How it ended
// is checked: unless the test kills it on purpose, it has to end by itself
// with the status the test expects (0 unless told), or the test fails. The
// check is made by finish() or, at the latest, as the object goes: a program
// still running then has its input closed and is given a while to end.
class ChildProcess : public QProcess {
public:
    ChildProcess() { QProcess::setProcessChannelMode(QProcess::ForwardedErrorChannel); }
    ~ChildProcess() override;

    // The standard error stays the test's own.
    void setProcessChannelMode(ProcessChannelMode) = delete;
    void setStandardErrorFile(const QString&, OpenMode) = delete;

    // The status the program is to end with, when it is not 0.
    void expectExitCode(int code) { m_expectedCode = code; }

    // Waits up to `msecs` for the program's end and checks it: true when it
    // ended by itself with the status expected.
    bool finish(int msecs = 30000);

    // Kills the program (SIGKILL) and waits for its end: true when the kill
    // ended it. A program that had already ended by itself is checked as
    // finish() checks it, and false is returned.
    bool killOnPurpose();

private:
    bool check();
    QString named() const;

    int m_expectedCode = 0;
    bool m_checked = false;
};

// Runs `program` with `arguments` to its end and gives what it wrote to its
// standard output; the test fails unless it ends with status 0 within
// `msecs`.
QByteArray output_of(const QString& program, const QStringList& arguments, int msecs = 30000);

// Runs `work` in a forked copy of the test, which `work` ends by raising
// SIGKILL (as a program is killed in the middle of what it does). The test
// fails when the copy ends any other way: `work` returning or throwing, a
// sanitizer's report, another signal.
void run_killed_child(const std::function<void()>& work);
