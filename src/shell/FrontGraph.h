#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "common/Periods.h"
#include "common/ProgramState.h"
#include "store/TriData.h"

class Database;

// The main window's 16-week graph of long-distance swims and bike and run
// sessions: the 16 real weeks ending with the chosen week, one leg or all
// three side by side, as distance in the user's unit or as hours.

enum class FrontLeg { Swim, Bike, Run, All };

// What the graph's options choose.
struct FrontGraphChoice {
    QDate picked;  // the week's date ("16 Week back from Date..")
    FrontLeg leg = FrontLeg::Swim;
    bool time = false;                            // hours, else distance
    QString unitLabel = QStringLiteral("Miles");  // "KM's" or "Miles"
    double swimScale = 1;                         // each leg's bars are divided by its scale
    double bikeScale = 1;
    double runScale = 1;
    QDate today;  // whose calendar year the total counts
};

// The leg as the program names it in texts and queries: "Swim", "Bike" or
// "run"; empty for all three.
QString front_leg_name(FrontLeg leg);

struct FrontGraph {
    PeriodWindow window;              // the 16 weeks, oldest first
    std::vector<FrontChartRow> rows;  // their labels and scaled figures
    QDate latest;                     // the latest session of the leg, any week
    double yearTotal = 0;             // this calendar year's distance, unscaled
};

// The graph from the figures read for `window`.
FrontGraph front_graph_from(const PeriodWindow& window, const TriFrontFigures& figures,
                            const FrontGraphChoice& choice);

// Reads a swimmer's figures and makes the graph. Throws DbError.
FrontGraph front_graph(Database& db, const QString& swimmer, const FrontGraphChoice& choice);

// The texts the drawing writes: the header's labels, frame caption and year
// total while the graph is the front screen, the graph frame's caption and
// the value axis's title.
struct FrontGraphTexts {
    QString totalLabel;  // Label1
    QString lastLabel;   // Label3
    QString details;     // Frame2's caption
    QString total;       // txtnumberoftimes: "###,###", nothing for 0
    QString caption;     // Frmgraf's caption
    QString axis;        // the value axis
};
FrontGraphTexts front_graph_texts(const FrontGraphChoice& choice, double yearTotal);
