#pragma once

#include <QPoint>
#include <QWidget>
#include <memory>

#include "shell/FrontScreen.h"

namespace Ui {
class MatrixPanel;
}
struct TrainingTotals;

// The main window's front screen as the best-time matrix shows it: the
// training totals (shown as the settings say), the title naming the swimmer
// and the matrix of best times. A click on a time, or Return on it, offers
// the choice of that time: the panel tells which. Usable as a promoted
// widget.
class MatrixPanel : public QWidget {
    Q_OBJECT
public:
    explicit MatrixPanel(QWidget* parent = nullptr);
    ~MatrixPanel() override;

    // Lays the matrix out for a course: each distance heading ends with the
    // course's unit (`distanceSuffix`), and every time is emptied.
    void layOut(const QString& distanceSuffix);
    void showTimes(const BestTimeMatrix& matrix);
    // The text of a cell of the matrix.
    QString cellText(int row, int column) const;
    // The title: "Personal Best Times for " and the swimmer's name.
    void showSwimmer(const QString& name);
    void showTotals(const TrainingTotals& totals);
    void setTotalsShown(bool shown);

signals:
    // The user chose the time at `row` and `column`; the choice is offered at
    // `at` (global): where the mouse is, or over the time on Return.
    void timeChosen(int row, int column, const QPoint& at);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::MatrixPanel> m_ui;
};
