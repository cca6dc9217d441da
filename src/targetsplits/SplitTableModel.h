#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "screenkit/GridColumns.h"

class QTableView;

// Rows of text shown in a view, each row with the value it stands for (a key)
// kept apart from what it shows, so nothing is read back from a cell.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role of the key kept with each row.
    static constexpr int KeyRole = Qt::UserRole;

    explicit TextRowsModel(QList<GridColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void clear();
    // Replaces every row; `keys` (when given) holds one key per row.
    void setRows(std::vector<QStringList> rows, std::vector<QVariant> keys = {});
    QVariant key(int row) const;
    QString cell(int row, int column) const;

    // Gives a view this model, its column widths (each growing to fit its
    // heading and cells after every fill), single-row selection and no editing.
    void attach(QTableView* view);

private:
    QList<GridColumn> m_columns;
    std::vector<QStringList> m_rows;
    std::vector<QVariant> m_keys;
};
