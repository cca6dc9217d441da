#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

#include "screenkit/ListColumns.h"

class QTableView;
class RecordTableModel;

// The split and target tables show rows of text on the kit's RecordTableModel.

// A row of a text table: its cells, and the key it stands for (invalid when it
// has none), so that a handler never reads a key back from a cell.
struct TextRow {
    QStringList cells;
    QVariant key;
};

// Rows of values that lay out their own cells (cells()), without keys.
template <typename Row>
std::vector<TextRow> text_rows(const std::vector<Row>& rows) {
    std::vector<TextRow> texts;
    texts.reserve(rows.size());
    for (const Row& row : rows) texts.push_back({row.cells(), {}});
    return texts;
}

// A column of a text table: it shows the row's cell of its position.
struct TextColumn {
    QString heading;
    int width = 0;  // twips
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
using TextColumns = QList<TextColumn>;

// Gives `view` the model, empty under `columns`, with their widths (each
// growing to fit its heading and cells after every fill), single-row selection
// and no editing.
void show_text_table(QTableView* view, RecordTableModel* model, const TextColumns& columns);

// Replaces every row of the model by `rows` under `columns`.
void set_text_rows(RecordTableModel* model, const TextColumns& columns, std::vector<TextRow> rows);
