#pragma once

// The program as the benchmarks' child processes start it: the real start-up
// sequence on a generated database, without the splash screen's pause unless
// asked to keep it, every
// box answered at once and "today" the generated log's last day. The printer
// is the program's own (a benchmark that prints sets its own: PrintFloors.h).

#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "BenchMeasures.h"
#include "common/ProgramFolder.h"
#include "platform/Services.h"
#include "screenkit/AppContext.h"

class FrmMain;

// Runs this benchmark again as a child process with `arguments` (on the
// offscreen platform unless another is set) and returns what it printed; empty
// when it failed or ran over `timeoutMs`. Its errors go to this one's.
QByteArray run_child(const char* program, const QStringList& arguments, int timeoutMs = 120000);

// Whether the start waits the splash screen's second, as a user's does.
enum class SplashPause { Skipped, Kept };

class BenchProgram {
public:
    // Sets the program's folder and password for the program in `folder`.
    BenchProgram(int& argc, char** argv, const QString& folder,
                 SplashPause pause = SplashPause::Skipped);
    ~BenchProgram();

    // Starts as the program does; false, with the reason on stderr, when the
    // main window did not open.
    bool start();

    AppContext& app() { return m_app; }
    FrmMain* window() const { return m_window.get(); }

private:
    bool m_prepared;
    QApplication m_application;
    // Declared before the context, as the program does: the folder stays
    // locked until the database is closed.
    ProgramFolderLock m_folderLock;
    AppContext m_app;
    Services m_services;
    std::unique_ptr<FrmMain> m_window;
};
