#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <functional>
#include <type_traits>
#include <utility>

#include "screenkit/ActionStep.h"

struct AppContext;

// The one error boundary of the screens. Every button and list handler and
// every screen's load runs through it: a database failure (or any other
// exception) is caught here, the standard database error box shows the
// failure's own text and names `proc`, and the screen stays as it was and
// usable. Nothing escapes into the event loop. Returns whether `fn` finished.
bool run_guarded(AppContext& app, const QString& proc, const std::function<void()>& fn);

// Connects `signal` of `sender` to `handler` (which takes the signal's
// arguments or none) through the boundary; the failing step is named
// "<context's object name>.<sender's object name>". When the signal is one by
// which the user acts (is_action_signal), the date boxes of the context's
// window are read first, and a refused one keeps the handler from running
// (ActionStep.h).
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connect_guarded(AppContext& app, QObject* context, Sender* sender,
                                        Signal signal, Handler handler) {
    const bool acts = is_action_signal(QMetaMethod::fromSignal(signal));
    return QObject::connect(
        sender, signal, context,
        [&app, context, sender, acts, handler = std::move(handler)](auto&&... args) mutable {
            const QString proc = context->objectName() + QLatin1Char('.') + sender->objectName();
            run_guarded(app, proc, [&] {
                if (acts && !dates_read_before_action(context)) return;
                if constexpr (std::is_invocable_v<Handler&, decltype(args)...>) {
                    handler(std::forward<decltype(args)>(args)...);
                } else {
                    handler();
                }
            });
        });
}
