#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "screenkit/GridColumns.h"
#include "store/TriData.h"

// The bike and run screen's list of a swimmer's sessions of one leg, newest
// first. Each row keeps its stored session, so its date and key travel as
// values.
class BikeRunListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        LogDate,
        RouteName,
        Kilometres,
        Miles,
        Time,
        AverageHr,
        MaximumHr,
        Note,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setSessions(QVector<TriSession> sessions);
    // The stored session of a row, or nothing for a row that does not exist.
    const TriSession* session(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The headings, starting widths and alignments of the columns.
    static const QList<GridColumn>& columns();

private:
    QVector<TriSession> m_sessions;
};
