/*
 * Puts StoredSession records on a RecordTableModel for a QTableView, with set_sessions handing
 * each record's key to the model, and finds rows by that key.
 */
#include "trainingdiary/SessionList.h"

#include <QHeaderView>
#include <QTableView>

#include "screenkit/RecordTableModel.h"

void show_session_list(QTableView* view, RecordTableModel* model, const SessionColumns& columns) {
    // The model gets its columns, with no rows, before the view is attached, so the widths can
    // then be set and grown from the headings.
    set_sessions(model, columns, {});
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(false);
    set_column_widths(view, columns);
    grow_columns_to_fit(view);
}

void set_sessions(RecordTableModel* model, const SessionColumns& columns,
                  std::vector<StoredSession> sessions) {
    model->setRecords<StoredSession>(std::move(sessions), columns,
                                     [](const StoredSession& s) { return QVariant(s.key); });
}

void fit_session_list(QTableView* view) {
    grow_columns_to_fit(view);
    view->resizeRowsToContents();
}

int session_row(const RecordTableModel& model, qint64 key) {
    for (int row = 0; row < model.rowCount(); ++row) {
        // Rows for which record() gives no StoredSession are passed over; the scan is linear and
        // the first match wins.
        if (const StoredSession* session = model.record<StoredSession>(row)) {
            if (session->key == key) return row;
        }
    }
    return -1;
}
