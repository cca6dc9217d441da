/*
 * Sets up a table view's columns from a list of GridColumn: each width converted from twips, and
 * the headings and column count only when the view is a QTableWidget. It also gives models a
 * per-column alignment and widens columns to fit their contents.
 */
#include "screenkit/GridColumns.h"

#include <QHeaderView>
#include <QTableWidget>

void apply_grid_columns(QTableView* view, const QList<GridColumn>& columns) {
    if (auto* table = qobject_cast<QTableWidget*>(view)) {
        table->setColumnCount(int(columns.size()));
        QStringList headings;
        for (const GridColumn& column : columns) headings << column.heading;
        table->setHorizontalHeaderLabels(headings);
    }
    // Widths are set by index, e.g. 1500 twips gives (1500 + 7) / 15 = 100 pixels.
    for (int i = 0; i < columns.size(); ++i) view->setColumnWidth(i, twips(columns[i].width));
}

Qt::Alignment column_alignment(const QList<GridColumn>& columns, int column) {
    // A column outside the list gets the same alignment a GridColumn has by default.
    if (column < 0 || column >= columns.size()) return Qt::AlignLeft | Qt::AlignVCenter;
    return columns[column].alignment;
}

void grow_columns_to_fit(QTableView* view) {
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        // The cast reaches sizeHintForColumn through the base class, where it is public; the call
        // is virtual, so the table's own hint is still used.
        const int needed =
            qMax(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column),
                 header->sectionSizeHint(column));
        // A column is only ever widened here.
        if (needed > view->columnWidth(column)) view->setColumnWidth(column, needed);
    }
}
