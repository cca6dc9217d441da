/*
 * Sizes the columns and rows of table views: starting widths converted from twips, widening to fit
 * contents, the rows a fit measures, and row heights from the view's font.
 */
#include "screenkit/ListColumns.h"

#include <QHeaderView>
#include <QTableView>

void set_column_widths(QTableView* view, const QList<int>& widths) {
    for (int i = 0; i < widths.size(); ++i) {
        view->setColumnWidth(i, twips(widths[i]));
        // A width below kKeyColumnTwips hides the column, so 50 hides it and 1440 shows it an inch
        // wide.
        view->setColumnHidden(i, widths[i] < kKeyColumnTwips);
    }
    fit_rows_to_font(view);
}

void grow_columns_to_fit(QTableView* view) {
    QHeaderView* header = view->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) continue;
        // The cast reaches the base class's public sizeHintForColumn, and the call still goes to
        // the table's own.
        const int needed =
            qMax(static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column),
                 header->sectionSizeHint(column));
        if (needed > view->columnWidth(column)) view->setColumnWidth(column, needed);
    }
}

void fit_columns_to_first_rows(QTableView* view) {
    view->horizontalHeader()->setResizeContentsPrecision(kFittedRows);
}

void fit_rows_to_font(QTableView* view) {
    QHeaderView* rows = view->verticalHeader();
    // A font 16 pixels high gives rows of 22.
    const int height = view->fontMetrics().height() + 6;
    rows->setMinimumSectionSize(height);
    rows->setDefaultSectionSize(height);
}

void fit_rows_in(QWidget* screen) {
    for (QTableView* view : screen->findChildren<QTableView*>()) fit_rows_to_font(view);
}
