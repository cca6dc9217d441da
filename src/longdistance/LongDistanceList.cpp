#include "longdistance/LongDistanceList.h"

#include "common/Dates.h"
#include "common/Distances.h"

namespace {

struct ColumnSpec {
    const char* header;
    int twips;
};

constexpr ColumnSpec kColumns[] = {{"Log Date", 1100}, {"Distance(m)", 1100}, {"km's", 900},
                                   {"miles", 900},     {"Time", 1200},        {"Note", 4200}};

}  // namespace

void LongDistanceListModel::setSessions(QVector<TriSession> sessions) {
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

const TriSession* LongDistanceListModel::session(int row) const {
    if (row < 0 || row >= m_sessions.size()) return nullptr;
    return &m_sessions[row];
}

int LongDistanceListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sessions.size());
}

int LongDistanceListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LongDistanceListModel::data(const QModelIndex& index, int role) const {
    const TriSession* swim = session(index.row());
    if (!swim || role != Qt::DisplayRole) return {};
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

QVariant LongDistanceListModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= ColumnCount) return {};
    return QString::fromLatin1(kColumns[section].header);
}

int LongDistanceListModel::widthTwips(int column) {
    return column >= 0 && column < ColumnCount ? kColumns[column].twips : 0;
}
