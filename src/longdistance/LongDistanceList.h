#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "screenkit/GridColumns.h"
#include "store/TriData.h"

// The long-distance screen's list of a swimmer's swims, newest first. Each row
// keeps its stored swim, so its date and key travel as values.
class LongDistanceListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { LogDate, Metres, Kilometres, Miles, Time, Note, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setSessions(QVector<TriSession> sessions);
    // The stored swim of a row, or nothing for a row that does not exist.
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
