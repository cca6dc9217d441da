#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "screenkit/ErrorBoundary.h"
#include "screenkit/Widgets.h"
#include "store/Database.h"
#include "store/TimeRecords.h"

class EventSelection;
class QTableView;
class RecordTableModel;
struct AppContext;

// What the two time-list screens (the one that shows times and the one that
// deletes or edits them) share: their event selection and their paged lists.

// The course options' names (optsc, Optlc, optscy), one under another in their
// frame, the lists' hints, and a swimmer list wide enough for a long name.
void set_up_time_selection(EventSelection* selection);

// Fills the lists with the swimmers `which` names and "All strokes" and "All
// distances" (both chosen) before the stored strokes and distances, or the
// stored ones alone (the first of each chosen) for a screen of one event, and
// chooses the course the settings call normal (short course without settings).
enum class AnyEvent { Offered, NotOffered };
void fill_time_selection(AppContext& app, EventSelection* selection, SwimmerList which,
                         AnyEvent any = AnyEvent::Offered);

// The swims the selection asks for; "All strokes" and "All distances" ask for
// any stroke and any distance.
TimeSelection chosen_times(const EventSelection& selection);

// The list shows `model`; its columns grow to fit the rows on screen and a few
// below, not the first thousand rows of a long list.
void set_up_time_list_view(QTableView* view, RecordTableModel* model);

// A paged list's reader that never throws: a failed read gives `failed` rows in
// place of those asked for. The failure is reported once by this reader, after
// the view has drawn (not from inside it), through the screen's error boundary
// under `proc`.
template <typename Row>
std::function<std::vector<Row>(int, int)> reporting_reader(
    AppContext& app, QObject* screen, const QString& proc,
    std::function<std::vector<Row>(int first, int count)> read, Row failed) {
    auto reported = std::make_shared<bool>(false);
    return [&app, screen, proc, read = std::move(read), failed = std::move(failed), reported](
               int first, int count) {
        try {
            return read(first, count);
        } catch (const DbError& error) {
            if (!*reported) {
                *reported = true;
                QMetaObject::invokeMethod(
                    screen,
                    [&app, screen, proc, error] {
                        run_guarded(app, screen->objectName() + QLatin1Char('.') + proc,
                                    [&] { throw error; });
                    },
                    Qt::QueuedConnection);
            }
            return std::vector<Row>(size_t(count), failed);
        }
    };
}
