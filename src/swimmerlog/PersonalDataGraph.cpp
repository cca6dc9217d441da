/*
 * Turns a swimmer's personal-data entries into what the graph screen shows for one chosen measure.
 * measure_of picks the value from each entry, and measure_text writes a value as the list does.
 * pdata_graph makes one pass over the newest-first entries and builds the numbered list, the chart
 * rows and the zoomed scale together.
 */
#include "swimmerlog/PersonalDataGraph.h"

#include <algorithm>

#include "common/Dates.h"
#include "common/Formats.h"

QString measure_name(Measure measure) {
    switch (measure) {
        case Measure::Weight:
            return QStringLiteral("Weight");
        case Measure::Height:
            return QStringLiteral("Height");
        case Measure::Pulse:
            return QStringLiteral("Pulse");
    }
    return {};
}

double measure_of(const PersonalDataEntry& entry, Measure measure) {
    switch (measure) {
        case Measure::Weight:
            return entry.weight;
        case Measure::Height:
            return entry.height;
        case Measure::Pulse:
            return entry.pulse;
    }
    return 0;
}

QString measure_text(double value, Measure measure) {
    if (measure != Measure::Pulse) return format_two_decimals(value);
    const qint64 whole = whole_number(value);
    return whole == 0 ? QString() : QString::number(whole);
}

PdataGraph pdata_graph(const QVector<PersonalDataEntry>& entries, Measure measure) {
    PdataGraph graph;
    const int n = int(entries.size());
    graph.list.reserve(size_t(n));
    graph.chart.reserve(size_t(n));
    // The entries come newest first: the chart is gathered in that order and
    // turned round once at the end.
    double oldest = 0;
    const ShortDates label;
    for (int k = 0; k < n; ++k) {
        const PersonalDataEntry& entry = entries[k];
        const double value = measure_of(entry, measure);
        // The number counts down from n, so of 3 entries the newest is 3 and the oldest is 1.
        // Every entry is listed, even one whose measure is 0.
        graph.list.push_back({n - k, entry.logdate, value});
        if (value == 0) continue;
        const qint64 below = whole_number(value - 1);
        const qint64 above = whole_number(value + 1);
        // The first charted value is the newest, so it alone sets the starting scale and the "to"
        // text. Each older value only widens the scale when it lies outside it: from a newest 70.0
        // with zoom 69..71, an older 72.4 raises the top to whole_number(73.4), while 70.5 changes
        // nothing.
        if (!graph.zoom) {
            graph.zoom = std::make_pair(below, above);
            graph.to = measure_text(value, measure);
        } else {
            if (value > double(graph.zoom->second)) graph.zoom->second = above;
            if (value < double(graph.zoom->first)) graph.zoom->first = below;
        }
        // Overwritten by each charted value, so after the loop it holds the oldest charted one,
        // which becomes "from".
        oldest = value;
        graph.chart.push_back(ChartRow{label(entry.logdate), value});
    }
    std::reverse(graph.chart.begin(), graph.chart.end());
    if (graph.zoom) graph.from = measure_text(oldest, measure);
    return graph;
}

// Only a count of exactly 1 takes the singular "log"; every other count reads "logs".
QString pdata_found_status(int count, const QString& swimmer) {
    return QString::number(count) +
           (count == 1 ? QStringLiteral(" Personal data log found for ")
                       : QStringLiteral(" Personal data logs found for ")) +
           swimmer;
}
