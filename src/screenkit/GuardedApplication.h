#pragma once

#include <QApplication>
#include <atomic>

class DbError;
struct AppContext;

// The program's application object, and the last boundary of its error
// handling. Every handler the event loop calls runs inside the handlers' own
// boundary (ErrorBoundary.h); should a failure slip past one all the same, it
// ends here, where the event that caused it is delivered, rather than in the
// event loop: the program's database error box shows it, the event counts as
// not handled, and the program goes on. It never ends the program.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    // The running application, or null when it is not a GuardedApplication.
    static GuardedApplication* instance();

    // The program whose error box tells a failure caught here; with none (null),
    // the failure is written to standard error.
    void setProgram(AppContext* program) { m_program = program; }

    // How many failures this boundary has caught, and how many of them it
    // could only write to standard error.
    int failuresCaught() const { return m_caught; }
    int failuresUntold() const { return m_untold; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void tell(const DbError& error, QObject* receiver);

    AppContext* m_program = nullptr;
    std::atomic_int m_caught = 0;
    std::atomic_int m_untold = 0;
};
