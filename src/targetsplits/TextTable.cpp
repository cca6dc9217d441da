/*
 * Shows rows of plain text in a table view backed by RecordTableModel. show_text_table sets the
 * view up once and hooks the column regrowth to every model reset. set_text_rows then replaces the
 * rows on each fill, and each column shows the cell at its own position.
 */
#include "targetsplits/TextTable.h"

#include <QHeaderView>
#include <QTableView>

#include "screenkit/RecordTableModel.h"

void show_text_table(QTableView* view, RecordTableModel* model, const TextColumns& columns) {
    // The model is emptied under the columns before the view takes it, so the headings appear
    // before any rows do.
    set_text_rows(model, columns, {});
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    QList<int> widths;
    for (const TextColumn& column : columns) widths << column.width;
    set_column_widths(view, widths);
    grow_columns_to_fit(view);
    // Each set_text_rows fill resets the model, so the columns grow again to fit the new cells.
    QObject::connect(model, &QAbstractItemModel::modelReset, view,
                     [view] { grow_columns_to_fit(view); });
}

void set_text_rows(RecordTableModel* model, const TextColumns& columns, std::vector<TextRow> rows) {
    QList<ListColumn<TextRow>> cells;
    for (int i = 0; i < columns.size(); ++i) {
        // The index is captured by value. value() returns an empty string for a row that has fewer
        // cells than there are columns.
        cells.append({columns[i].heading, columns[i].width, columns[i].alignment,
                      [i](const TextRow& row) { return row.cells.value(i); }});
    }
    model->setRecords<TextRow>(std::move(rows), std::move(cells),
                               [](const TextRow& row) { return row.key; });
}
