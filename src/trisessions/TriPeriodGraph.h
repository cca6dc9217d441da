#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

#include "common/Distances.h"
#include "common/ProgramState.h"
#include "store/TriData.h"

// The weekly and monthly graphs of long-distance swims and the weekly graph of
// bike and run sessions: which stored rows fall in which bar, the bar values,
// the totals, the table beside the chart and the captions that follow the leg,
// the unit and what the bars count. The three screens draw what this gives.

// 16 weeks ending with the picked week, or 12 months ending with its month.
enum class PeriodSpan { Weeks, Months };

// What a bar holds: the distance of its period or the number of rows in it.
enum class BarMeasure { Distance, Count };

struct TriPeriodChoice {
    PeriodSpan span = PeriodSpan::Weeks;
    BarMeasure measure = BarMeasure::Distance;
    QString leg = kSwimLeg;
    // The distance column of the bars and of the distance totals: metres for
    // swims, kilometres or miles for bike and run (analysis_unit).
    DistanceUnit unit = DistanceUnit::Metres;
};

// The totals of the rows in the window, each added at full precision; they
// are made whole only as they are shown.
struct TriPeriodTotals {
    int count = 0;
    double seconds = 0;
    double metres = 0;
    double miles = 0;
    // In the choice's unit: of the rows in the window, and of every row of the
    // leg, inside the window or not.
    double distance = 0;
    double gross = 0;
};

struct TriPeriodGraph {
    // Oldest first; the last bar is the picked week or month.
    std::vector<ChartRow> bars;
    TriPeriodTotals totals;
    // Whether the swimmer has any row of the leg at all.
    bool any_row = false;
    // The table beside the chart (period_table_text): bars of swims as whole
    // numbers, of bike and run with two decimals.
    QString table;
};

// The graph of what was read of the choice's leg for the window ending with
// `picked`. Weekly windows are real ISO weeks, keyed as the stored absweek;
// monthly ones are keyed as absmonth.
TriPeriodGraph tri_period_graph(const TriPeriodRead& read, const QDate& picked,
                                const TriPeriodChoice& choice);

// Reads the swimmer's rows of that window, and the totals of the leg, then
// makes the graph. Throws DbError.
TriPeriodGraph read_tri_period_graph(Database& db, const QString& swimmer, const QDate& picked,
                                     const TriPeriodChoice& choice);

// The totals as the boxes show them, as the analysis screens show theirs.
struct TriPeriodTotalTexts {
    QString count;     // plain digits
    QString metres;    // "###,###", empty for 0
    QString miles;     // plain decimal text, the locale's decimal separator
    QString time;      // "0 Days 01 hrs 05 minutes 09 seconds"
    QString distance;  // "####,###", empty for 0
    QString gross;     // "####,###", empty for 0
};
TriPeriodTotalTexts tri_period_total_texts(const TriPeriodTotals& totals);

// The captions that follow the choice. Swims use title, head and value; bike
// and run all six.
struct TriPeriodCaptions {
    QString title;     // the screen's title label
    QString head;      // the heading beside the date
    QString value;     // the label over the table
    QString count;     // the label of the number of sessions
    QString distance;  // the label of the window's distance
    QString gross;     // the label of the gross distance
};
TriPeriodCaptions tri_period_captions(const TriPeriodChoice& choice);

// The message for a swimmer with no row of the leg at all: "No distances were
// found for " and the name; for bike and run it names the leg ("No bike
// sessions were found for Ann Lee").
QString no_period_rows_message(const QString& leg, const QString& swimmer);
