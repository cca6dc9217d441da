#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <functional>

#include "screenkit/Twips.h"

class QTableView;
class QWidget;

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

// Gives the view's columns their starting widths, in twips, in order. A
// column narrower than kKeyColumnTwips holds a key the user never reads: it is
// hidden. A column of no width of its own has a list's standard width,
// kDefaultColumnTwips (an inch).
constexpr int kKeyColumnTwips = 100;
constexpr int kDefaultColumnTwips = 1440;
void set_column_widths(QTableView* view, const QList<int>& widths);
template <typename Row>
void set_column_widths(QTableView* view, const QList<ListColumn<Row>>& columns) {
    QList<int> widths;
    for (const ListColumn<Row>& column : columns) widths << column.width;
    set_column_widths(view, widths);
}

// Widens every shown column whose contents or heading need more than its
// width; never narrows one.
void grow_columns_to_fit(QTableView* view);

// A list that may hold thousands of rows has its columns grown to the rows a
// user sees first (kFittedRows), not to every listed row.
constexpr int kFittedRows = 50;
void fit_columns_to_first_rows(QTableView* view);

// Rows as high as their font needs, so a list shows as many as it can.
void fit_rows_to_font(QTableView* view);
// The same for every list of a screen.
void fit_rows_in(QWidget* screen);
