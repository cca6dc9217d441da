#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <vector>

class QTableView;

// One column of a list of stored rows: its heading, its starting width in twips
// (15 to a pixel at 96 dpi) and how its heading and cells are aligned.
struct TableColumn {
    QString header;
    int widthTwips = 0;  // 0: the view's default width
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// Rows of text shown in a view, each row with the value it stands for (a key)
// kept apart from what it shows, so nothing is read back from a cell.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role of the key kept with each row.
    static constexpr int KeyRole = Qt::UserRole;

    explicit TextRowsModel(std::vector<TableColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void clear();
    // Replaces every row; `keys` (when given) holds one key per row.
    void setRows(std::vector<QStringList> rows, std::vector<QVariant> keys = {});
    QVariant key(int row) const;
    QString cell(int row, int column) const;

    // Gives a view this model, its column widths, single-row selection and no
    // editing.
    void attach(QTableView* view);

private:
    std::vector<TableColumn> m_columns;
    std::vector<QStringList> m_rows;
    std::vector<QVariant> m_keys;
};
