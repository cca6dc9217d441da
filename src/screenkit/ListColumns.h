#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <functional>

#include "screenkit/Twips.h"

class QTableView;

// One column of a list of row values (a `Row`, such as TimeRow): its heading,
// its starting width in twips, the alignment of its cells and heading, and the
// text of its cell for a row. Every list of the program describes its columns
// so; RecordTableModel shows rows through them.
template <typename Row>
struct ListColumn {
    QString heading;
    int width = 0;  // twips
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    std::function<QString(const Row&)> text;
};

// Gives the view's columns their starting widths, in twips, in order.
void set_column_widths(QTableView* view, const QList<int>& widths);
template <typename Row>
void set_column_widths(QTableView* view, const QList<ListColumn<Row>>& columns) {
    QList<int> widths;
    for (const ListColumn<Row>& column : columns) widths << column.width;
    set_column_widths(view, widths);
}

// Widens every column whose contents or heading need more than its width;
// never narrows one.
void grow_columns_to_fit(QTableView* view);
