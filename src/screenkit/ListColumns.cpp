#include "screenkit/ListColumns.h"

#include <QHeaderView>
#include <QTableView>

void set_column_widths(QTableView* view, const QList<int>& widths) {
    for (int i = 0; i < widths.size(); ++i) view->setColumnWidth(i, twips(widths[i]));
}

void grow_columns_to_fit(QTableView* view) {
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const int needed =
            qMax(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column),
                 header->sectionSizeHint(column));
        if (needed > view->columnWidth(column)) view->setColumnWidth(column, needed);
    }
}
