/*
 * Catches exceptions thrown while an event is delivered. Each one is turned into a DbError: a
 * DbError as it is, a std::exception by its message, anything else by a fixed text. tell shows it
 * in the program's error box when a program with a message service is set and the call runs on the
 * application's thread. Otherwise, or when the box itself throws, it writes the failure to
 * standard error. Both outcomes are counted.
 */
#include "screenkit/GuardedApplication.h"

#include <QThread>
#include <QWidget>
#include <exception>

#include "platform/Services.h"
#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"
#include "store/DbError.h"

namespace {

// Where the failure happened, for the box's procedure line: the receiver of
// the event, after its window.
QString where(QObject* receiver) {
    if (!receiver) return QStringLiteral("event");
    QString name = receiver->objectName();
    // An unnamed receiver is named by its class.
    if (name.isEmpty()) name = QString::fromLatin1(receiver->metaObject()->className());
    if (const auto* widget = qobject_cast<const QWidget*>(receiver)) {
        const QWidget* window = widget->window();
        // A named window that is not the receiver itself prefixes the name, giving for example
        // "Results.saveButton".
        if (window != widget && !window->objectName().isEmpty()) {
            name = window->objectName() + QLatin1Char('.') + name;
        }
    }
    return name;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication* GuardedApplication::instance() {
    // Null when the application object is some other QApplication.
    return dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        tell(error, receiver);
    } catch (const std::exception& error) {
        tell(DbError(0, QString::fromLocal8Bit(error.what()), QStringLiteral("Kestrova")),
             receiver);
    } catch (...) {
        tell(DbError(0, QStringLiteral("An unexpected failure."), QStringLiteral("Kestrova")),
             receiver);
    }
    // Reached only after a catch: the event counts as not handled.
    return false;
}

void GuardedApplication::tell(const DbError& error, QObject* receiver) {
    // Every failure is counted, whether or not the box shows it.
    ++m_caught;
    const QString proc = where(receiver);
    // Boxes are shown on the program's own thread only.
    if (m_program && m_program->services && m_program->services->messages &&
        QThread::currentThread() == thread()) {
        try {
            show_dao_error(*m_program, error, proc);
            // Returning here keeps a shown failure out of the untold count.
            return;
        } catch (...) {
            // The box itself failed: what is left is standard error.
        }
    }
    ++m_untold;
    qCritical("A failure reached the event loop in %s: %s (%s)", qUtf8Printable(proc),
              qUtf8Printable(error.description()), qUtf8Printable(error.source()));
}
