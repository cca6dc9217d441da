#include "targetsplits/SplitLists.h"

#include "screenkit/RecordTableModel.h"

QList<GridColumn> split_list_columns() {
    return {{QStringLiteral("Split number "), 1200},
            {QStringLiteral("Distance"), 1100, Qt::AlignCenter},
            {QStringLiteral("Time"), 1000, Qt::AlignCenter},
            {QStringLiteral("% of Total"), 1200, Qt::AlignCenter}};
}

void set_split_rows(RecordTableModel& model, std::vector<SplitListRow> rows) {
    const QList<GridColumn> grid = split_list_columns();
    const std::function<QString(const SplitListRow&)> texts[] = {
        [](const SplitListRow& row) { return QStringLiteral("Split %1").arg(row.split); },
        [](const SplitListRow& row) { return QString::number(row.distance); },
        [](const SplitListRow& row) { return row.time; },
        [](const SplitListRow& row) { return row.share; },
    };
    QList<RecordColumn<SplitListRow>> columns;
    for (int i = 0; i < grid.size(); ++i) {
        columns.append({grid[i].heading, grid[i].alignment, texts[i]});
    }
    model.setRecords<SplitListRow>(std::move(rows), std::move(columns));
}
