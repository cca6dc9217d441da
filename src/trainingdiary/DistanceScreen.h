#pragma once

#include <QDate>

#include "screenkit/PeriodGraphScreen.h"
#include "trainingdiary/DistanceGraphs.h"

class QLabel;
class TrainingTotalsPanel;

// The weekly and monthly training-distance screens: the period graph screen
// with the key statistics of the picked month and year beside it. Each screen
// is its own form; it hands its controls over in the constructor and says how
// its window is counted.
class DistanceScreen : public PeriodGraphScreen {
    Q_OBJECT
protected:
    struct Texts {
        QString opening_hint;
        QString result_start;  // followed by the swimmer's name
        // The monthly screen tells of a swimmer without sessions before Show
        // Data loses its colour; the weekly one after.
        bool message_first = false;
    };

    DistanceScreen(AppContext& app, QWidget* parent);
    // Called by the screen's constructor once its form is set up.
    void wire(const Controls& controls, TrainingTotalsPanel* totals, const Texts& texts);

    virtual DistanceWindow window(const QString& swimmer, const QDate& picked) const = 0;

private:
    Shown fetch(const QString& swimmer, const QDate& picked) override;

    TrainingTotalsPanel* m_totals = nullptr;
    QString m_resultStart;
};
