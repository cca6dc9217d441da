/*
 * Builds the text lines of the four table reports and the target split texts. print_just_pbs
 * writes five heading lines (banner, title, swimmer, blank, column header), then for each standard
 * stroke one line per standard distance that has something to show. Each stroke that added any
 * line is followed by a blank line, and has_body tells whether anything came after the heading.
 * Cells are tab-separated and padded or cut to fixed widths by report_cell, and report_columns
 * gives each report's leading tabs and column widths. Split texts come from the stored split
 * targets, either each split alone or as running totals.
 */
#include "printouts/ReportLines.h"

#include <cmath>
#include <optional>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/SwimTime.h"
#include "store/BestTimes.h"
#include "store/Targets.h"

namespace {

// The banner, title, swimmer, blank line and column header that print_just_pbs always writes;
// has_body compares against this count.
constexpr int kHeadingLines = 5;
// A split text's line shows ten splits of ten characters.
constexpr int kSplitLineChars = 100;
// The blank the gala sheet leaves for the new time and the position in each event.
const QString kWriteIn = QStringLiteral("__________");

struct Cell {
    QString value;
    int width = 0;  // 0: neither padded nor cut
};

// Joins the cells with tabs after leadingTabs tabs; for example, line(2, {{"Dist", 7}}) gives two
// tabs then "Dist" padded to seven characters.
QString line(int leadingTabs, const QList<Cell>& cells) {
    QStringList texts;
    for (const Cell& cell : cells) {
        texts << (cell.width > 0 ? report_cell(cell.value, cell.width) : cell.value);
    }
    return QString(leadingTabs, QLatin1Char('\t')) + texts.join(QLatin1Char('\t'));
}

QString title(const ReportRequest& request) {
    switch (request.type) {
        case ReportType::PersonalBests:
            return QStringLiteral("Personal Best Times (") + request.course +
                   QStringLiteral(") upto ") + short_date(request.upto);
        case ReportType::Gala:
            // Runs of spaces follow each label, leaving room for the gala's name, date and pool.
            return QStringLiteral("Gala:") + QString(45, QLatin1Char(' ')) +
                   QStringLiteral("Date:") + QString(35, QLatin1Char(' ')) +
                   QStringLiteral("Pool:") + QString(11, QLatin1Char(' '));
        case ReportType::TargetTimes:
            return QStringLiteral("Target Times (") + request.course + QLatin1Char(')');
        case ReportType::TargetSplits:
            return QStringLiteral("Target Split Times (") + request.course + QLatin1Char(')');
    }
    // Reached only for a value outside the enum.
    return {};
}

QString columnHeader(ReportType type) {
    switch (type) {
        case ReportType::PersonalBests:
            return line(2,
                        {{"Dist", 7}, {"Stroke", 25}, {"Date", 12}, {"Time", 10}, {"Event", 25}});
        case ReportType::Gala:
            return line(2, {{"Dist", 7},
                            {"Stroke", 25},
                            {"Date", 12},
                            {"PB", 10},
                            {"New Time", 20},
                            {"Position", 20}});
        case ReportType::TargetTimes:
            // Description has width 0, so it is neither padded nor cut.
            return line(1, {{"Dist", 7},
                            {"Stroke", 25},
                            {"PB Date", 12},
                            {"Best Time", 10},
                            {"Target Time", 11},
                            {"TGT Date", 12},
                            {"Description", 0}});
        case ReportType::TargetSplits:
            return line(
                1, {{"Dist", 7}, {"Stroke", 25}, {"PB", 10}, {"Split", 7}, {"Target Time", 11}});
    }
    return {};
}

// What one event shows; reset for every event.
struct EventValues {
    QString distance;
    QString stroke;
    // Empty when no best time exists up to the date; the accessors then give kNoTime and an empty
    // date.
    std::optional<BestTime> best;
    // Looked up only for the two target reports; otherwise it stays empty and targetTime gives
    // kTargetNotSet.
    std::optional<TargetTime> target;

    QString bestTime() const { return best ? best->time_text : kNoTime; }
    QString bestDate() const { return best ? short_date(best->date) : QString(); }
    QString targetTime() const { return target ? target->time_text : kTargetNotSet; }
};

// The split lines of a non-empty split text: characters 1 to 100, 101 to 199
// and 201 to 299, each after a tab; the characters left out are the trailing
// blanks of the 20th and 30th split.
void addSplitLines(QStringList& lines, const QString& text) {
    lines << QLatin1Char('\t') + text.left(kSplitLineChars);
    if (text.size() > kSplitLineChars) {
        // For example, a 250-character text gives lines of 100, 99 and 50 characters.
        lines << QLatin1Char('\t') + text.mid(kSplitLineChars, kSplitLineChars - 1);
    }
    if (text.size() > 2 * kSplitLineChars) {
        lines << QLatin1Char('\t') + text.mid(2 * kSplitLineChars, kSplitLineChars - 1);
    }
    // Each split block ends with a blank line.
    lines << QString();
}

void addEvent(Database& db, const ReportRequest& request, const EventValues& e,
              QStringList& lines) {
    switch (request.type) {
        case ReportType::PersonalBests:
            // Events with no best time up to the date are left out of the personal-best and gala
            // sheets.
            if (!e.best) return;
            lines << line(2, {{e.distance, 7},
                              {e.stroke, 25},
                              {e.bestDate(), 12},
                              {e.bestTime(), 10},
                              {e.best->pool + QLatin1Char(' ') + e.best->event, 60}});
            return;
        case ReportType::Gala:
            if (!e.best) return;
            lines << line(2, {{e.distance, 7},
                              {e.stroke, 25},
                              {e.bestDate(), 12},
                              {e.bestTime(), 10},
                              {kWriteIn, 20},
                              {kWriteIn, 20}});
            return;
        // Every standard event gets a line here, with or without a best time or a target.
        case ReportType::TargetTimes:
            lines << line(1, {{e.distance, 7},
                              {e.stroke, 25},
                              {e.best ? e.bestDate() : QStringLiteral("no PB Date"), 12},
                              {e.bestTime(), 10},
                              {e.targetTime(), 10},
                              {e.target ? short_date(e.target->date) : kTargetNotSet, 12},
                              {e.target ? e.target->description : QString(), 0}});
            return;
        case ReportType::TargetSplits:
            // Each split distance, 50 and then 100, gives a header line, the plain splits and
            // their running totals, or nothing when no split targets are stored for it.
            for (int splitDistance : {50, 100}) {
                const int distance = e.distance.toInt();
                const QString splits = get_split(db, request.swimmer, e.stroke, distance,
                                                 request.course, splitDistance);
                if (!splits.isEmpty()) {
                    lines << line(1, {{e.distance, 7},
                                      {e.stroke, 25},
                                      {e.bestTime(), 10},
                                      {QString::number(splitDistance), 7},
                                      {e.targetTime(), 25}});
                    addSplitLines(lines, splits);
                }
                const QString cumulative = get_splitcum(db, request.swimmer, e.stroke, distance,
                                                        request.course, splitDistance);
                if (!cumulative.isEmpty()) addSplitLines(lines, cumulative);
            }
            return;
    }
}

QString splitText(Database& db, const QString& swimmer, const QString& stroke, int distance,
                  const QString& course, int splitDistance, bool cumulative) {
    // A zero or negative split distance would divide by zero below, so it yields no text.
    if (splitDistance <= 0) return {};
    const std::optional<SplitTimes> times =
        find_split_targets(db, swimmer, stroke, distance, splitDistance, course);
    if (!times) return {};
    // The number of splits, a half going to the even number: 1500 in 50s is
    // 30, 100 in 100s is 1.
    const int count =
        std::min(kSplitColumns, int(std::nearbyint(double(distance) / splitDistance)));
    QString text;
    qint64 total = 0;
    for (int n = 0; n < count; ++n) {
        // Plain mode shows each split alone; cumulative mode adds it to the running total, so
        // splits t1, t2 show as t1 and t1+t2, each followed by two spaces.
        total = cumulative ? total + (*times)[std::size_t(n)] : (*times)[std::size_t(n)];
        text += time_text(total) + QStringLiteral("  ");
    }
    return text;
}

}  // namespace

QString report_cell(const QString& value, int width) {
    // Pads with 56 spaces and then cuts to width, so report_cell("Free", 7) gives "Free" and three
    // spaces; the result reaches the full width only while the width is at most the text's length
    // plus 56.
    return (value + QString(56, QLatin1Char(' '))).left(width);
}

QString banner_text(const QDateTime& printed) {
    // The print date and time follow after 13 spaces; print_just_pbs puts two tabs and a space in
    // front of the banner.
    return QStringLiteral("Kestrova Software. ") + kMakerAddress + QStringLiteral(" - ") +
           kMakerName + QString(13, QLatin1Char(' ')) + general_date(printed);
}

QStringList print_just_pbs(Database& db, const ReportRequest& request) {
    QStringList lines;
    lines << QStringLiteral("\t\t ") + banner_text(request.printed) << title(request)
          << request.swimmer << QString() << columnHeader(request.type);
    const bool targets =
        request.type == ReportType::TargetTimes || request.type == ReportType::TargetSplits;
    // before holds the line count, so a stroke that added no line gets no blank line after it.
    for (const QString& stroke : kStandardStrokes) {
        const qsizetype before = lines.size();
        for (int distance : kStandardDistances) {
            EventValues event;
            event.distance = QString::number(distance);
            event.stroke = stroke;
            event.best = lookup_best_time_upto(db, request.swimmer, stroke, distance,
                                               request.course, request.upto);
            // Target lookups are done only for the two target reports.
            if (targets) {
                event.target =
                    lookup_target_time(db, request.swimmer, stroke, distance, request.course);
            }
            addEvent(db, request, event, lines);
        }
        if (lines.size() > before) lines << QString();
    }
    return lines;
}

bool has_body(const QStringList& lines) {
    // More than the five heading lines means at least one event line was added.
    return lines.size() > kHeadingLines;
}

// For each report type: the leading tab count and one width per cell, with 0 marking the open last
// column of target times.
SheetColumns report_columns(ReportType type) {
    switch (type) {
        case ReportType::PersonalBests:
            return {2, {7, 25, 12, 10, 60}};
        case ReportType::Gala:
            return {2, {7, 25, 12, 10, 20, 20}};
        case ReportType::TargetTimes:
            return {1, {7, 25, 12, 10, 11, 12, 0}};
        case ReportType::TargetSplits:
            return {1, {7, 25, 10, 7, 25}};
    }
    return {};
}

QString get_split(Database& db, const QString& swimmer, const QString& stroke, int distance,
                  const QString& course, int splitDistance) {
    // Each split is shown on its own.
    return splitText(db, swimmer, stroke, distance, course, splitDistance, false);
}

QString get_splitcum(Database& db, const QString& swimmer, const QString& stroke, int distance,
                     const QString& course, int splitDistance) {
    // Running totals, starting from the first split.
    return splitText(db, swimmer, stroke, distance, course, splitDistance, true);
}
