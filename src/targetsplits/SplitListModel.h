#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "screenkit/GridColumns.h"

// The four columns of both split lists.
QList<GridColumn> split_list_columns();

// The rows of a list of splits on the target-splits screen: "Split n", its
// distance, its time and its share of the total.
struct SplitListRow {
    int split = 0;
    int distance = 0;
    QString time;
    QString share;  // "25.00%", or empty
};

class SplitListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<SplitListRow> rows);
    const std::vector<SplitListRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<SplitListRow> m_rows;
};
