/*
 * Shows rows held by a store in Qt views. The store gives each cell's text and each row's key.
 * m_headings gives the column count and each column's heading, alignment and emphasis. Rows exist
 * only while a store is held, and clear drops it inside a model reset.
 */
#include "screenkit/RecordTableModel.h"

#include <QBrush>
#include <QColor>

void RecordTableModel::clear() {
    // With no store or an empty one there is no reset, so views keep their state.
    if (!m_store || m_store->size() == 0) return;
    beginResetModel();
    m_store.reset();
    endResetModel();
}

QVariant RecordTableModel::key(int row) const {
    if (!m_store || row < 0 || row >= m_store->size()) return {};
    return m_store->key(row);
}

void RecordTableModel::setHeading(int column, const QString& text, bool emphasised) {
    if (column < 0 || column >= m_headings.size()) return;
    m_headings[column].text = text;
    m_headings[column].emphasised = emphasised;
    // Only that column's heading is redrawn.
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString RecordTableModel::heading(int column) const {
    return column >= 0 && column < m_headings.size() ? m_headings[column].text : QString();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_store ? 0 : m_store->size();
}

int RecordTableModel::columnCount(const QModelIndex& parent) const {
    // Columns come from the headings, so a list with no store still shows its headings.
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    if (!m_store || !index.isValid() || index.row() >= m_store->size() ||
        index.column() >= m_headings.size()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return m_store->text(index.row(), index.column());
        case Qt::TextAlignmentRole:
            // A cell is aligned as its column's heading.
            return QVariant::fromValue(m_headings[index.column()].alignment);
        case KeyRole:
            return m_store->key(index.row());
        default:
            return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_headings.size()) {
        // Vertical headings and sections out of range get the base class's answer.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const Heading& heading = m_headings[section];
    switch (role) {
        case Qt::DisplayRole:
            return heading.text;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(heading.alignment);
        case Qt::FontRole:
            // An emphasised heading is bold on a green background; others get the view's own font
            // and brush.
            if (heading.emphasised) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::BackgroundRole:
            return heading.emphasised ? QVariant(QBrush(QColor(0, 255, 0))) : QVariant();
        default:
            return {};
    }
}
