#pragma once

#include <QString>
#include <vector>

#include "screenkit/ListColumns.h"

class RecordTableModel;

// The two split lists of the target-splits screen, on the kit's
// RecordTableModel.

// A row of a split list: "Split n", its distance, its time and its share of
// the total.
struct SplitListRow {
    int split = 0;
    int distance = 0;
    QString time;
    QString share;  // "25.00%", or empty
};

// The four columns of both split lists.
QList<ListColumn<SplitListRow>> split_list_columns();

// Replaces every row of a split list's model (an empty list keeps its
// columns).
void set_split_rows(RecordTableModel& model, std::vector<SplitListRow> rows);
