#pragma once

#include <QVariant>
#include <functional>
#include <vector>

#include "screenkit/ListColumns.h"
#include "trainingdiary/SessionViews.h"

class QTableView;
class RecordTableModel;

// The session screens' grids and lists: sessions on the kit's RecordTableModel,
// each row keyed by its session's key (the diary "Auto-count").

// The columns of a session list.
using SessionColumns = QList<ListColumn<StoredSession>>;

// Shows the model, empty under `columns`, in the view with the columns' set
// widths, and widens each column whose heading or cells need more.
void show_session_list(QTableView* view, RecordTableModel* model, const SessionColumns& columns);
// Replaces every session listed.
void set_sessions(RecordTableModel* model, const SessionColumns& columns,
                  std::vector<StoredSession> sessions);
// After a new listing: columns grow to fit, rows to their lines.
void fit_session_list(QTableView* view);
// The row of the session with this key, or -1.
int session_row(const RecordTableModel& model, qint64 key);
