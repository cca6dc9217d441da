#pragma once

#include <QTableWidget>

#include "shell/FrontScreen.h"

// The main window's best-time matrix: the seven standard distances down, the
// five strokes across, each cell the swimmer's best time for that event (or
// "--no event--"). Usable as a promoted table in a form; the cells are made
// once and only their texts change.
class BestTimeGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit BestTimeGrid(QWidget* parent = nullptr);

    // Lays the grid out for a course: the distance headings take the course's
    // unit, the strokes head the columns, and every cell is emptied (the
    // events no course has show "--no event--").
    void layOut(const QString& distanceSuffix);
    // Shows a swimmer's best times.
    void showTimes(const BestTimeMatrix& matrix);
};
