/*
 * Helpers shared by the comparison screens: filling a swimmer combo box from the database and
 * reading its pick, and showing ComparisonLine vectors in a QTableView through a RecordTableModel
 * whose columns read cells by index.
 */
#include "swimtimes/ComparisonScreens.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>

#include "screenkit/AppContext.h"
#include "screenkit/KeyFilters.h"
#include "screenkit/RecordTableModel.h"
#include "store/Swimmers.h"

void fill_comparison_swimmers(AppContext& app, QComboBox* list, bool setsCurrent) {
    list->clear();
    list->addItems(swimmer_names(app.swim_db, SwimmerFilter::All, SwimmerOrder::ByName));
    // findText gives -1 when current_swimmer is not listed, which leaves no pick, and
    // comparison_swimmer then returns empty.
    list->setCurrentIndex(list->findText(app.state.current_swimmer, Qt::MatchFixedString));
    // The property marks a list already set up, so refilling it neither adds a second key filter
    // nor a second handler for picks.
    if (list->property("comparisonListBound").toBool()) return;
    list->setProperty("comparisonListBound", true);
    install_key_filter(list, KeyFilter::Swallow);
    if (setsCurrent) {
        QObject::connect(list, &QComboBox::activated, list,
                         [&app, list](int) { app.state.current_swimmer = list->currentText(); });
    }
}

QString comparison_swimmer(const QComboBox& list) {
    return list.currentIndex() >= 0 ? list.currentText() : QString();
}

void set_up_comparison_grid(QTableView* grid, RecordTableModel* model, int headerTwips) {
    grid->setModel(model);
    grid->horizontalHeader()->setMinimumHeight(twips(headerTwips));
    grid->horizontalHeader()->setStretchLastSection(true);
}

ListColumn<ComparisonLine> comparison_column(const QString& heading, int width,
                                             Qt::Alignment alignment, int cell) {
    return {heading, width, alignment, [cell](const ComparisonLine& line) {
                // Short lines, such as the empty separators, show empty cells instead of reading
                // past their cells.
                return cell < line.cells.size() ? line.cells[cell] : QString();
            }};
}

int show_comparison_lines(QTableView* grid, RecordTableModel* model,
                          std::vector<ComparisonLine> lines,
                          const QList<ListColumn<ComparisonLine>>& columns) {
    // Counted before the empty first row is added, so it is not included.
    const int appended = int(lines.size());
    // The empty row under the header stays above every comparison.
    lines.insert(lines.begin(), ComparisonLine{});
    model->setRecords<ComparisonLine>(std::move(lines), columns);
    set_column_widths(grid, columns);
    return appended;
}
