#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QTableView;

// Sizes of the screens are given in twips, 15 to a pixel at 96 dpi, rounded to
// the nearest pixel. The one conversion every screen uses.
constexpr int twips(int value) {
    return (value + 7) / 15;
}

// One column of a grid: its heading, its starting width in twips and the
// alignment of its cells.
struct GridColumn {
    QString heading;
    int width = 0;  // twips
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// Applies the widths (and, for a table widget, the headings and the column
// count); a model shown in the view gives its headings and alignments itself,
// through column_alignment.
void apply_grid_columns(QTableView* view, const QList<GridColumn>& columns);

// The alignment a model returns for Qt::TextAlignmentRole in a column.
Qt::Alignment column_alignment(const QList<GridColumn>& columns, int column);

// Widens every column whose contents or heading need more than its width;
// never narrows one.
void grow_columns_to_fit(QTableView* view);
