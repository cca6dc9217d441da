#include "trainingdiary/SessionList.h"

#include <QHeaderView>
#include <QTableView>

#include "screenkit/RecordTableModel.h"

void show_session_list(QTableView* view, RecordTableModel* model,
                       const std::vector<SessionColumn>& columns) {
    set_sessions(model, columns, {});
    QList<GridColumn> grid;
    for (const SessionColumn& column : columns) grid << column.grid;
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(false);
    apply_grid_columns(view, grid);
    grow_columns_to_fit(view);
}

void set_sessions(RecordTableModel* model, const std::vector<SessionColumn>& columns,
                  std::vector<StoredSession> sessions) {
    QList<RecordColumn<StoredSession>> shown;
    for (const SessionColumn& column : columns) {
        shown.append({column.grid.heading, column.grid.alignment, column.text});
    }
    model->setRecords<StoredSession>(std::move(sessions), std::move(shown),
                                     [](const StoredSession& s) { return QVariant(s.key); });
}

void fit_session_list(QTableView* view) {
    grow_columns_to_fit(view);
    view->resizeRowsToContents();
}

int session_row(const RecordTableModel& model, qint64 key) {
    for (int row = 0; row < model.rowCount(); ++row) {
        if (const StoredSession* session = model.record<StoredSession>(row)) {
            if (session->key == key) return row;
        }
    }
    return -1;
}
