/*
 * Holds a column list fixed at construction and a replaceable vector of sessions, and serves them
 * to views as a flat table. Each cell's text comes from its column's function applied to the row's
 * session. setSessions swaps the whole vector inside a model reset, and the free functions attach
 * the model to a view and size its columns from gridColumns().
 */
#include "trainingdiary/SessionListModel.h"

#include <QHeaderView>
#include <QTableView>

SessionListModel::SessionListModel(std::vector<SessionColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

void SessionListModel::setSessions(std::vector<StoredSession> sessions) {
    // A full reset makes attached views drop their rows and indexes and read everything again.
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

int SessionListModel::rowOfKey(qint64 key) const {
    for (std::size_t row = 0; row < m_sessions.size(); ++row) {
        if (m_sessions[row].key == key) return int(row);
    }
    return -1;
}

QList<GridColumn> SessionListModel::gridColumns() const {
    QList<GridColumn> columns;
    for (const SessionColumn& column : m_columns) columns << column.grid;
    return columns;
}

int SessionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sessions.size());
}

int SessionListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SessionListModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the current rows or columns give an empty value instead of reading past the
    // vectors.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const StoredSession& session = m_sessions[std::size_t(index.row())];
    const SessionColumn& column = m_columns[std::size_t(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            return column.text(session);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.grid.alignment);
        // Every column of a row gives the same key, so any cell of a selected row identifies its
        // session.
        case kSessionKeyRole:
            return session.key;
        default:
            return {};
    }
}

QVariant SessionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal headings are given; row headings stay empty.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return m_columns[std::size_t(section)].grid.heading;
    return {};
}

void show_session_list(QTableView* view, SessionListModel* model) {
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(false);
    apply_grid_columns(view, model->gridColumns());
    grow_columns_to_fit(view);
}

void fit_session_list(QTableView* view) {
    grow_columns_to_fit(view);
    view->resizeRowsToContents();
}
