#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

#include "common/ProgramState.h"
#include "store/PersonalData.h"

// The logic of the personal-data graph.

enum class Measure { Weight, Height, Pulse };

// "Weight", "Height" or "Pulse": the list's heading and the value axis's title.
QString measure_name(Measure measure);
double measure_of(const PersonalDataEntry& entry, Measure measure);
// A measure as the list shows it: weight and height with two decimals
// ("###0.00"), the pulse as a whole number and nothing for 0 ("###").
QString measure_text(double value, Measure measure);

// One row of the list beside the chart: the entry's number in time (1 for the
// oldest), its date and its value.
struct PdataListRow {
    int number = 0;
    QDate logdate;
    double value = 0;
};

// The graph of one measure of a swimmer's entries.
struct PdataGraph {
    // Every entry, newest first, as the list shows them.
    std::vector<PdataListRow> list;
    // The entries whose measure was entered, oldest first, each labelled with
    // its date: a measure not entered (0) is left out of the chart.
    std::vector<ChartRow> chart;
    // The zoomed value scale: whole numbers enclosing every charted value,
    // from the newest value - 1 and + 1, widened by each older value below or
    // above them to that value - 1 or + 1, halves to the even neighbour.
    // Nothing when no value is charted.
    std::optional<std::pair<qint64, qint64>> zoom;
    // The oldest and the newest charted value, as the list writes them; empty
    // when nothing is charted (one entry gives both).
    QString from;
    QString to;
};
// `entries` newest first, as the store lists them.
PdataGraph pdata_graph(const QVector<PersonalDataEntry>& entries, Measure measure);

// The status line after a fetch that found `count` entries (1 or more).
QString pdata_found_status(int count, const QString& swimmer);
