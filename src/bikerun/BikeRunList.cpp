/*
 * Presents a swimmer's sessions as a flat table model that setSessions replaces as a whole. data()
 * formats each column from the stored session for the display role and answers alignment from the
 * same columns() list that headerData reads. A valid parent gets zero rows and columns, which
 * keeps the model flat.
 */
#include "bikerun/BikeRunList.h"

#include "common/Dates.h"
#include "common/Distances.h"

namespace {

QVariant pulseText(const std::optional<double>& pulse) {
    // Only an absent pulse shows as empty. A stored value, 0 included, goes through decimal_text.
    return pulse ? QVariant(decimal_text(*pulse)) : QVariant(QString());
}

}  // namespace

void BikeRunListModel::setSessions(QVector<TriSession> sessions) {
    // A full reset rather than row inserts, so attached views drop their selection and read every
    // row again.
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

const TriSession* BikeRunListModel::session(int row) const {
    // The bounds check lets data() pass the row of any index, including the -1 of an invalid one.
    if (row < 0 || row >= m_sessions.size()) return nullptr;
    return &m_sessions[row];
}

int BikeRunListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sessions.size());
}

int BikeRunListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BikeRunListModel::data(const QModelIndex& index, int role) const {
    const TriSession* session = this->session(index.row());
    if (!session) return {};
    // Alignment is answered for every column from columns(), ahead of the display-role filter.
    if (role == Qt::TextAlignmentRole) return int(column_alignment(columns(), index.column()));
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case LogDate:
            return short_date(session->logdate);
        case RouteName:
            return session->route;
        case Kilometres:
            return decimal_text(session->kilometres);
        case Miles:
            return decimal_text(session->miles);
        case Time:
            return session->time_text;
        case AverageHr:
            return pulseText(session->avhr);
        case MaximumHr:
            return pulseText(session->maxhr);
        case Note:
            return session->note;
        default:
            return {};
    }
}

// The order of this list must follow the Column enum, because data() switches on the enum while
// headerData indexes this list by section.
const QList<GridColumn>& BikeRunListModel::columns() {
    static const QList<GridColumn> list = {
        {QStringLiteral("Log Date"), 1100}, {QStringLiteral("Route"), 4300},
        {QStringLiteral("km's"), 700},      {QStringLiteral("miles"), 700},
        {QStringLiteral("Time"), 900},      {QStringLiteral("Av HR"), 700},
        {QStringLiteral("Max HR"), 800},    {QStringLiteral("Note"), 4400},
    };
    return list;
}

QVariant BikeRunListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Sections outside the enum, ColumnCount included, get no heading.
    if (section < 0 || section >= ColumnCount) return {};
    return columns()[section].heading;
}
