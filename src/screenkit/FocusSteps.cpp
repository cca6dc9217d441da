#include "screenkit/FocusSteps.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTreeView>

namespace {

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

}  // namespace

void focus_list(QAbstractItemView* list, QWidget* otherwise) {
    const QAbstractItemModel* model = list->model();
    if (!model || model->rowCount() == 0 || !can_take_focus(list)) {
        focus_first_able({otherwise});
        return;
    }
    if (!list->currentIndex().isValid()) {
        int column = 0;
        while (column < model->columnCount() - 1 && column_hidden(list, column)) ++column;
        list->selectionModel()->setCurrentIndex(
            model->index(0, column),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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
