/*
 * Moves keyboard focus onto a list's first row that shows text, or onto the first of some controls
 * able to take it. focus_list falls back through focus_first_able to `otherwise` when the list has
 * no model, can't take focus, or no row has a non-blank cell.
 */
#include "screenkit/FocusSteps.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

namespace {

// Visibility is judged against the control's own window, so a control on a window not yet shown
// still counts.
bool can_take_focus(const QWidget* control) {
    return control && control->isEnabled() && control->isVisibleTo(control->window()) &&
           control->focusPolicy() != Qt::NoFocus;
}

bool column_hidden(const QAbstractItemView* list, int column) {
    if (const auto* table = qobject_cast<const QTableView*>(list)) {
        return table->isColumnHidden(column);
    }
    if (const auto* tree = qobject_cast<const QTreeView*>(list))
        return tree->isColumnHidden(column);
    return false;
}

// The first row of `model` with a cell that shows text, or -1.
int first_shown_row(const QAbstractItemModel& model) {
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (!model.index(row, column).data().toString().trimmed().isEmpty()) return row;
        }
    }
    return -1;
}

}  // namespace

void focus_list(QAbstractItemView* list, QWidget* otherwise, RowPick pick) {
    const QAbstractItemModel* model = list->model();
    const int first = model && can_take_focus(list) ? first_shown_row(*model) : -1;
    if (first < 0) {
        focus_first_able({otherwise});
        return;
    }
    // A current index already set is kept; only an unset one is placed on the first shown row,
    // selected only with RowPick::Select.
    if (!list->currentIndex().isValid()) {
        int column = 0;
        while (column < model->columnCount() - 1 && column_hidden(list, column)) ++column;
        list->selectionModel()->setCurrentIndex(
            model->index(first, column),
            pick == RowPick::Select
                ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                : QItemSelectionModel::NoUpdate);
        list->scrollTo(list->currentIndex());
    }
    list->setFocus(Qt::OtherFocusReason);
}

void focus_first_able(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        if (can_take_focus(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
