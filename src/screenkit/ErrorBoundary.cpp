/*
 * Runs a handler and turns any thrown DbError or std::exception into the standard database error
 * box naming proc, returning false so nothing reaches the event loop.
 */
#include "screenkit/ErrorBoundary.h"

#include <exception>

#include "screenkit/AppContext.h"
#include "screenkit/AppServices.h"

bool run_guarded(AppContext& app, const QString& proc, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const DbError& error) {
        show_dao_error(app, error, proc);
    } catch (const std::exception& error) {
        // Any other exception is wrapped as a DbError with code 0 and its own message, so both
        // kinds reach the same box.
        show_dao_error(app,
                       DbError(0, QString::fromLocal8Bit(error.what()), QStringLiteral("Kestrova")),
                       proc);
    }
    return false;
}
