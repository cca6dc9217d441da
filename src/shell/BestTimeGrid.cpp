/*
 * A fixed grid of 7 distances by 5 strokes whose cells are made once, read-only but selectable.
 * Each cell carries its stroke in UserRole and its distance in UserRole + 1. layOut sets the
 * headings, one 10-point font and the sizes, then resets every cell's text. showTimes only
 * rewrites texts. A later layOut empties what showTimes wrote, so the times must be shown again
 * after it.
 */
#include "shell/BestTimeGrid.h"

#include <QHeaderView>
#include <algorithm>

#include "common/Events.h"
#include "screenkit/Twips.h"

namespace {
// kStandardDistances is indexed by row and kStandardStrokes by column, so these counts must not
// exceed their lengths.
constexpr int kRows = 7;
constexpr int kColumns = 5;
}  // namespace

BestTimeGrid::BestTimeGrid(QWidget* parent) : QTableWidget(kRows, kColumns, parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no scroll bars, AdjustToContents and a Fixed policy, the table's size follows the fixed
    // column widths and row heights.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto* cell = new QTableWidgetItem;
            // No ItemIsEditable flag, which matches NoEditTriggers: the texts change only in code.
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setData(Qt::UserRole, kStandardStrokes[size_t(column)]);
            cell->setData(Qt::UserRole + 1, kStandardDistances[size_t(row)]);
            setItem(row, column, cell);
        }
    }
}

// The sizes (twips, screenkit/Twips.h) are starting sizes that grow with
// the font where the text needs it.
void BestTimeGrid::layOut(const QString& distanceSuffix) {
    QFont cellFont = font();
    cellFont.setPointSize(10);

    QStringList distances;
    for (int distance : kStandardDistances) distances << QString::number(distance) + distanceSuffix;
    setVerticalHeaderLabels(distances);
    QStringList strokes;
    for (const QString& stroke : kStandardStrokes) strokes << stroke;
    setHorizontalHeaderLabels(strokes);
    for (int row = 0; row < kRows; ++row) verticalHeaderItem(row)->setFont(cellFont);

    const QFontMetrics metrics(cellFont);
    const QFontMetrics headingMetrics(horizontalHeader()->font());
    // The heading column fits "1500 yds" plus 24 px, and is at least twips(2110) = (2110 + 7) / 15
    // = 141 px.
    verticalHeader()->setFixedWidth(
        qMax(twips(2110), metrics.horizontalAdvance(QStringLiteral("1500 yds")) + 24));
    // At least twips(700) = 47 px, or the heading font's height plus 16.
    horizontalHeader()->setFixedHeight(qMax(twips(700), headingMetrics.height() + 16));
    // The widest of three candidates: twips(2055) = 137 px, the fifth stroke heading plus 20, or
    // the no-event text plus 20.
    const int columnWidth =
        std::max({twips(2055), headingMetrics.horizontalAdvance(kStandardStrokes[4]) + 20,
                  metrics.horizontalAdvance(kNoEvent) + 20});
    // At least twips(400) = 27 px, or the text height plus 10.
    const int rowHeight = qMax(twips(400), metrics.height() + 10);
    for (int column = 0; column < kColumns; ++column) {
        setColumnWidth(column, columnWidth);
        for (int row = 0; row < kRows; ++row) {
            QTableWidgetItem* cell = item(row, column);
            cell->setFont(cellFont);
            cell->setTextAlignment(Qt::AlignCenter);
            // In the last row every column except index 3 shows kNoEvent; all other cells are
            // emptied.
            if (row == kRows - 1) {
                cell->setText(column == 3 ? QString() : kNoEvent);
            } else {
                cell->setText(QString());
            }
        }
    }
    for (int row = 0; row < kRows; ++row) setRowHeight(row, rowHeight);
}

void BestTimeGrid::showTimes(const BestTimeMatrix& matrix) {
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The matrix is indexed [row][column] like the grid, and must hold at least 7 by 5
            // texts.
            item(row, column)->setText(matrix[size_t(row)][size_t(column)]);
        }
    }
}
