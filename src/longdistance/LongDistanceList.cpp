/*
 * Table model behind the long-distance list. setSessions swaps the whole row set inside a reset so
 * that views reload. data and headerData read from the held sessions and from the static columns
 * list. session gives callers the stored swim of a row.
 */
#include "longdistance/LongDistanceList.h"

#include "common/Dates.h"
#include "common/Distances.h"

void LongDistanceListModel::setSessions(QVector<TriSession> sessions) {
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

const TriSession* LongDistanceListModel::session(int row) const {
    // An out-of-range row gives null, which data relies on to return an empty value for a bad
    // index.
    if (row < 0 || row >= m_sessions.size()) return nullptr;
    return &m_sessions[row];
}

int LongDistanceListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_sessions.size());
}

int LongDistanceListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LongDistanceListModel::data(const QModelIndex& index, int role) const {
    const TriSession* swim = session(index.row());
    if (!swim) return {};
    // Alignment is answered for every column from the shared column list before the display-role
    // check.
    if (role == Qt::TextAlignmentRole) return int(column_alignment(columns(), index.column()));
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case LogDate:
            return short_date(swim->logdate);
        case Metres:
            return decimal_text(swim->metres);
        case Kilometres:
            return decimal_text(swim->kilometres);
        case Miles:
            return decimal_text(swim->miles);
        case Time:
            return swim->time_text;
        case Note:
            return swim->note;
        default:
            return {};
    }
}

// The list is built on the first call. Its order must match the Column enum, because data and
// headerData index it by column number.
const QList<GridColumn>& LongDistanceListModel::columns() {
    static const QList<GridColumn> list = {
        {QStringLiteral("Log Date"), 1100}, {QStringLiteral("Distance(m)"), 1100},
        {QStringLiteral("km's"), 900},      {QStringLiteral("miles"), 900},
        {QStringLiteral("Time"), 1200},     {QStringLiteral("Note"), 4200},
    };
    return list;
}

QVariant LongDistanceListModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // A section outside the enum's range gets no heading instead of reading past the list.
    if (section < 0 || section >= ColumnCount) return {};
    return columns()[section].heading;
}
