/*
 * Describes the split lists as record columns and fills a RecordTableModel with them. Each column
 * is a heading, a width, an alignment and a lambda that turns a SplitListRow into its cell text.
 */
#include "targetsplits/SplitLists.h"

#include "screenkit/RecordTableModel.h"

QList<ListColumn<SplitListRow>> split_list_columns() {
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        {QStringLiteral("Split number "), 1200, Qt::AlignLeft | Qt::AlignVCenter,
         [](const SplitListRow& row) { return QStringLiteral("Split %1").arg(row.split); }},
        {QStringLiteral("Distance"), 1100, centred,
         [](const SplitListRow& row) { return QString::number(row.distance); }},
        {QStringLiteral("Time"), 1000, centred, [](const SplitListRow& row) { return row.time; }},
        {QStringLiteral("% of Total"), 1200, centred,
         [](const SplitListRow& row) { return row.share; }}};
}

void set_split_rows(RecordTableModel& model, std::vector<SplitListRow> rows) {
    // The rows and the four column extractors go to the model together on every fill.
    model.setRecords<SplitListRow>(std::move(rows), split_list_columns());
}
