#include "targetsplits/SplitTableModel.h"

#include <QHeaderView>
#include <QTableView>

// A read-only table model of text rows with a parallel vector of keys. setRows replaces both
// inside a model reset. data serves a cell for display and accessibility roles, the column's
// alignment from the GridColumn list, and the row's key under KeyRole. attach gives a QTableView
// this model and re-grows its columns after every reset, so later fills keep the widths fitted.
TextRowsModel::TextRowsModel(QList<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

int TextRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TextRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TextRowsModel::data(const QModelIndex& index, int role) const {
    // Only the row is checked here; a column past a row's list comes back from cell as an empty
    // string.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cell(index.row(), index.column());
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column_alignment(m_columns, index.column()));
        case KeyRole:
            return key(index.row());
        default:
            return {};
    }
}

QVariant TextRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the column list get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return m_columns[section].heading;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(column_alignment(m_columns, section));
    return {};
}

void TextRowsModel::clear() {
    // Clearing passes no keys, so the keys go along with the rows.
    setRows({});
}

void TextRowsModel::setRows(std::vector<QStringList> rows, std::vector<QVariant> keys) {
    beginResetModel();
    m_rows = std::move(rows);
    // keys may be shorter than rows or empty; key() then gives an invalid QVariant for rows
    // without one.
    m_keys = std::move(keys);
    endResetModel();
}

QVariant TextRowsModel::key(int row) const {
    return row >= 0 && std::size_t(row) < m_keys.size() ? m_keys[std::size_t(row)] : QVariant();
}

QString TextRowsModel::cell(int row, int column) const {
    if (row < 0 || std::size_t(row) >= m_rows.size()) return {};
    // QStringList::value returns an empty string for a column past the row's end, e.g. column 3 of
    // a row holding three cells.
    return m_rows[std::size_t(row)].value(column);
}

void TextRowsModel::attach(QTableView* view) {
    view->setModel(this);
    view->verticalHeader()->hide();
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    apply_grid_columns(view, m_columns);
    // Fits the columns to the current contents once; the connection below repeats the fit after
    // every reset, and it uses the view as its context.
    grow_columns_to_fit(view);
    connect(this, &QAbstractItemModel::modelReset, view, [view] { grow_columns_to_fit(view); });
}
