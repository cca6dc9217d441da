/*
 * Gives Qt views a flat four-column table of split rows. setRows replaces the whole row vector
 * inside a model reset, so attached views re-read everything. data formats each cell from one
 * SplitListRow field, while alignments and headings come from split_list_columns.
 */
#include "targetsplits/SplitListModel.h"

QList<GridColumn> split_list_columns() {
    return {{QStringLiteral("Split number "), 1200},
            {QStringLiteral("Distance"), 1100, Qt::AlignCenter},
            {QStringLiteral("Time"), 1000, Qt::AlignCenter},
            {QStringLiteral("% of Total"), 1200, Qt::AlignCenter}};
}

void SplitListModel::setRows(std::vector<SplitListRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int SplitListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SplitListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant SplitListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) {
        // Alignment is answered for any column before the role check below, and the column list is
        // rebuilt on each call.
        return int(column_alignment(split_list_columns(), index.column()));
    }
    if (role != Qt::DisplayRole) return {};
    // at() throws on a row past the end, so rowCount and the stored rows must stay in step.
    const SplitListRow& row = m_rows.at(std::size_t(index.row()));
    switch (index.column()) {
        case 0:
            // A row with split 3 shows as "Split 3".
            return QStringLiteral("Split %1").arg(row.split);
        case 1:
            return QString::number(row.distance);
        case 2:
            return row.time;
        case 3:
            return row.share;
    }
    return {};
}

QVariant SplitListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role != Qt::DisplayRole) return {};
    const QList<GridColumn> columns = split_list_columns();
    // A section outside 0 to 3 gets an invalid QVariant, so the view shows no heading for it.
    return section >= 0 && section < columns.size() ? columns[section].heading : QVariant();
}
