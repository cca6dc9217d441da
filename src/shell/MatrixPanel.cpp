/*
 * Wraps the best-time grid, its title label and the training-totals frame. Its show methods hand
 * their data on to the form's widgets. A click or Return on a cell emits timeChosen with the cell
 * and a screen position for the pop-up menu.
 */
#include "shell/MatrixPanel.h"

#include <QCursor>
#include <QKeyEvent>

#include "store/DiaryRecords.h"
#include "ui_MatrixPanel.h"

MatrixPanel::MatrixPanel(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MatrixPanel>()) {
    m_ui->setupUi(this);
    QFont title = m_ui->Label4->font();
    // Only the font's style hint changes; the family and size set in the form stay as they are.
    title.setStyleHint(QFont::Serif);
    m_ui->Label4->setFont(title);
    // A click on a time, or Return on it, offers the choice of that time.
    connect(m_ui->MSHFlexGrid1, &QTableWidget::cellClicked, this,
            [this](int row, int column) { emit timeChosen(row, column, QCursor::pos()); });
    m_ui->MSHFlexGrid1->installEventFilter(this);
}

MatrixPanel::~MatrixPanel() = default;

void MatrixPanel::layOut(const QString& distanceSuffix) {
    m_ui->MSHFlexGrid1->layOut(distanceSuffix);
}

void MatrixPanel::showTimes(const BestTimeMatrix& matrix) {
    m_ui->MSHFlexGrid1->showTimes(matrix);
}

QString MatrixPanel::cellText(int row, int column) const {
    // The row and column must name a cell that holds an item.
    return m_ui->MSHFlexGrid1->item(row, column)->text();
}

void MatrixPanel::showSwimmer(const QString& name) {
    m_ui->Label4->setFullText(QStringLiteral("Personal Best Times for ") + name);
}

void MatrixPanel::showTotals(const TrainingTotals& totals) {
    m_ui->Frmdistances->showTotals(totals);
}

void MatrixPanel::setTotalsShown(bool shown) {
    m_ui->Frmdistances->setVisible(shown);
}

bool MatrixPanel::eventFilter(QObject* watched, QEvent* event) {
    // Return on a time of the matrix offers what a click on it offers, over
    // that time.
    if (watched == m_ui->MSHFlexGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QTableWidgetItem* cell = m_ui->MSHFlexGrid1->currentItem();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cell) {
            // For a key press, the menu's position is the centre of the current cell, mapped from
            // viewport coordinates to screen coordinates.
            const QPoint at = m_ui->MSHFlexGrid1->viewport()->mapToGlobal(
                m_ui->MSHFlexGrid1->visualItemRect(cell).center());
            emit timeChosen(cell->row(), cell->column(), at);
            // Returning true consumes the key, so the table does not also handle Return.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
