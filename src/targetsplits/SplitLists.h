#pragma once

#include <QString>
#include <vector>

#include "screenkit/GridColumns.h"

class RecordTableModel;

// The two split lists of the target-splits screen, on the kit's
// RecordTableModel.

// The four columns of both split lists, with their widths.
QList<GridColumn> split_list_columns();

// A row of a split list: "Split n", its distance, its time and its share of
// the total.
struct SplitListRow {
    int split = 0;
    int distance = 0;
    QString time;
    QString share;  // "25.00%", or empty
};

// Replaces every row of a split list's model (an empty list keeps its
// columns).
void set_split_rows(RecordTableModel& model, std::vector<SplitListRow> rows);
