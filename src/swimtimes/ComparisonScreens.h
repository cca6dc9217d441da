#pragma once

#include <QList>
#include <vector>

#include "screenkit/ListColumns.h"
#include "swimtimes/CompareTimes.h"

class QComboBox;
class QTableView;
class RecordTableModel;
struct AppContext;

// What the two comparison screens share: their swimmer lists and their grid.

// Fills a swimmer list of a comparison screen: every swimmer, sorted by name,
// pick-only. The list shows current_swimmer when it is listed and nothing
// otherwise; `setsCurrent` makes a pick set current_swimmer.
void fill_comparison_swimmers(AppContext& app, QComboBox* list, bool setsCurrent);

// The name a comparison screen's swimmer list stands for: its pick, or empty
// while nothing is picked.
QString comparison_swimmer(const QComboBox& list);

// The grid shows `model` with its header row `headerTwips` high.
void set_up_comparison_grid(QTableView* grid, RecordTableModel* model, int headerTwips);

// A comparison grid's column: its heading, starting width in twips and
// alignment, showing the line's cell `cell`.
ListColumn<ComparisonLine> comparison_column(const QString& heading, int width,
                                             Qt::Alignment alignment, int cell);

// Shows the lines of a comparison under the grid's empty first row, with these
// columns. Returns how many rows were appended.
int show_comparison_lines(QTableView* grid, RecordTableModel* model,
                          std::vector<ComparisonLine> lines,
                          const QList<ListColumn<ComparisonLine>>& columns);
