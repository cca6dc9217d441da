/*
 * Turns stored splits into display text for the split screens. Counts come from shown_split_count,
 * values pass through running_totals when cumulative, and split_time_text or split_percent_text
 * renders them. split_grid stacks target rows over logged rows for the split display, and
 * print_split_grid prints that grid, with wrap_splits carrying long split text onto further lines.
 * target_split_table builds the target table and splits_to_delete the deletion list, each reading
 * the store per event.
 */
#include "targetsplits/SplitDisplay.h"

#include <algorithm>

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "common/SwimTime.h"
#include "platform/Services.h"
#include "store/BestTimes.h"
#include "store/Targets.h"
#include "targetsplits/SplitEntry.h"
#include "targetsplits/TargetTimes.h"

namespace {

// Ends each piece on the split display, and marks the only points where wrap_splits may break a
// line.
const QString kPipe = QStringLiteral("|");
// Follows each piece in the target table and the deletion list.
const QString kThreeBlanks = QStringLiteral("   ");

}  // namespace

// Example: 400 in splits of 50 gives 8; 1500 in splits of 25 gives 60, clamped to 30; a split
// distance of 0 gives 0. The clamp keeps every later index into split values below 30.
int shown_split_count(int distance, int splitDistance) {
    return std::clamp(SplitEntry::splits_for(distance, splitDistance), 0, SplitEntry::kMaxSplits);
}

SplitValues running_totals(const SplitValues& values) {
    SplitValues totals = values;
    // Starts at 1 so the first value stays itself: {3000, 3200, 3100} becomes {3000, 6200, 9300}.
    for (std::size_t n = 1; n < totals.size(); ++n) totals[n] += totals[n - 1];
    return totals;
}

QString split_piece(qint64 hundredths) {
    const TimeParts parts = reverse_time(hundredths);
    // A split under a minute drops the "00" minutes field.
    if (parts.minutes == QLatin1String("00")) {
        return parts.seconds + QLatin1Char('.') + parts.hundredths;
    }
    return parts.minutes + QLatin1Char(':') + parts.seconds + QLatin1Char('.') + parts.hundredths;
}

QString split_time_text(const SplitValues& values, int count, const QString& after) {
    QString text;
    // The clamp keeps indexing within the first 30 values, whatever count is passed.
    const int shown = std::clamp(count, 0, SplitEntry::kMaxSplits);
    for (int n = 0; n < shown; ++n) text += split_piece(values[std::size_t(n)]) + after;
    return text;
}

QString split_percent_text(const SplitValues& values, int count, qint64 total) {
    const int shown = std::clamp(count, 0, SplitEntry::kMaxSplits);
    // No splits gives empty text before the total is checked, so only a row that has splits can
    // show n/a.
    if (shown == 0) return QString();
    if (total <= 0) return kNotAvailable;
    QString text;
    for (int n = 0; n < shown; ++n) {
        // Each share is the split over the swim's total as a fraction; for example, 2381 of 10000
        // is 0.2381.
        text += format_percent(double(values[std::size_t(n)]) / double(total)) + kPipe;
    }
    return text;
}

QStringList SplitGridRow::cells() const {
    return {target ? QStringLiteral("TARGET SPLITS") : stroke,
            QString::number(distance),
            short_date(date),
            time,
            QString::number(splitDistance),
            splits};
}

SplitGrid split_grid(const std::vector<SplitTargetsRow>& targets,
                     const std::vector<LoggedSplits>& logged, SplitMode mode, int shownSplits) {
    SplitGrid grid;
    // With nothing logged, even the target rows are left out, so the grid is empty and found is 0.
    if (logged.empty()) return grid;
    for (const SplitTargetsRow& target : targets) {
        SplitGridRow row;
        row.target = true;
        row.stroke = target.stroke;
        row.distance = target.distance;
        row.date = target.date;
        row.time = target.targettime;
        row.splitDistance = target.splitDistance;
        // Any mode but Cumulative shows plain split times here, so in Percent mode the target rows
        // still show times.
        const SplitValues values =
            mode == SplitMode::Cumulative ? running_totals(target.times) : target.times;
        row.splits = split_time_text(values, shownSplits, kPipe);
        grid.rows.push_back(std::move(row));
    }
    for (const LoggedSplits& entry : logged) {
        const SplitTimesRow& swim = entry.row;
        SplitGridRow row;
        row.stroke = swim.stroke;
        row.distance = swim.distance;
        row.date = swim.date;
        row.time = swim.swimtime;
        row.splitDistance = swim.splitDistance;
        switch (mode) {
            case SplitMode::Individual:
                row.splits = split_time_text(swim.times, shownSplits, kPipe);
                break;
            case SplitMode::Cumulative:
                row.splits = split_time_text(running_totals(swim.times), shownSplits, kPipe);
                break;
            case SplitMode::Percent:
                row.splits = split_percent_text(swim.times, shownSplits, swim.total);
                break;
        }
        grid.rows.push_back(std::move(row));
        ++grid.found;
    }
    return grid;
}

SplitGrid fill_split_grid(Database& db, const SplitSelection& selection, SplitOrder order,
                          SplitMode mode) {
    // Logged splits are read first, so that when there are none, the target splits are never read.
    const std::vector<LoggedSplits> logged = read_logged_splits(db, selection, order);
    if (logged.empty()) return {};
    return split_grid(read_target_splits(db, selection), logged, mode,
                      shown_split_count(selection.distance, selection.splitDistance));
}

QString split_status_text(int found, const QString& swimmer) {
    if (found == 0) return QStringLiteral("No Split Time found for ") + swimmer;
    return QString::number(found) + QStringLiteral(" Split Times found for ") + swimmer;
}

// Text is gathered into pieces that end at '|'. A piece is never cut, so one longer than width
// gets a line of its own, and text after the last '|' joins the last line. Example with width 10:
// "30.00|31.00|" gives "30.00|" and then "31.00|", since 6 + 6 exceeds 10. Empty text gives no
// lines.
QStringList wrap_splits(const QString& splits, int width) {
    QStringList lines;
    QString line;
    QString piece;
    for (const QChar c : splits) {
        piece += c;
        if (c != QLatin1Char('|')) continue;
        // The line is pushed before the piece that would overflow it; an empty line always takes
        // the piece.
        if (!line.isEmpty() && line.size() + piece.size() > width) {
            lines << line;
            line.clear();
        }
        line += piece;
        piece.clear();
    }
    line += piece;
    if (!line.isEmpty()) lines << line;
    return lines;
}

bool print_split_grid(PrinterService& printer, const QStringList& heading, const SplitGrid& grid) {
    std::unique_ptr<PrintDocument> document =
        printer.begin(QPageLayout::Landscape, QStringLiteral("Show Splits."));
    // A null document ends the print with false before anything is written.
    if (!document) return false;
    // Columns in characters: stroke, distance, date, time, split, splits.
    const QList<int> tabs = {0, 16, 22, 34, 44, 50};
    // The splits cell is cut to this many characters per line, and continuation lines go under the
    // last tab.
    constexpr int kSplitsWidth = 110;
    document->setFont(QStringLiteral("DejaVu Sans"), 12);
    document->setBold(true);
    for (const QString& line : heading) document->printLine(line);
    document->setBold(false);
    document->setFont(QStringLiteral("DejaVu Sans"), 8);
    document->printLine(QString());
    document->printColumns(
        {QStringLiteral("Stroke"), QStringLiteral("Dist"), QStringLiteral("Date"),
         QStringLiteral("Time"), QStringLiteral("Split"), QStringLiteral("Split Times")},
        tabs);
    document->drawLine();
    for (const SplitGridRow& row : grid.rows) {
        QStringList cells = row.cells();
        const QStringList splits = wrap_splits(cells.takeLast(), kSplitsWidth);
        // value(0) gives empty text when the row has no splits, so every row still prints six
        // cells.
        cells << splits.value(0);
        document->printColumns(cells, tabs);
        for (qsizetype n = 1; n < splits.size(); ++n) {
            // Continuation lines print only in the splits column, at its tab.
            document->printColumns({splits[n]}, {tabs.last()});
        }
    }
    return document->endDoc();
}

std::vector<QStringList> target_split_table(Database& db, const QString& swimmer,
                                            const QString& course) {
    std::vector<QStringList> rows;
    for (const StandardEventMarks& marks : standard_event_marks(db, swimmer, course)) {
        const QString& stroke = marks.stroke;
        const int distance = marks.distance;
        const std::optional<BestTime>& best = marks.best;
        const std::optional<TargetTime>& target = marks.target;
        // Index 2 is a placeholder for the split distance, which is set on each pass below. A
        // missing best or target shows kNoTime or kTargetNotSet, and a missing target leaves the
        // date blank.
        const QStringList event = {stroke,
                                   QString::number(distance),
                                   QString(),
                                   best ? best->time_text : kNoTime,
                                   target ? target->time_text : kTargetNotSet,
                                   target ? short_date(target->date) : QString()};
        // Each event is read twice, once per split distance, each pass with its own selection.
        for (int splitDistance : {50, 100}) {
            const SplitSelection selection{swimmer, stroke, distance, course, splitDistance};
            const int count = shown_split_count(distance, splitDistance);
            QString individual;
            QString cumulative;
            // When several target rows are stored for one selection, their texts run together in a
            // single cell.
            for (const SplitTargetsRow& row : read_target_splits(db, selection)) {
                individual += split_time_text(row.times, count, kThreeBlanks);
                cumulative += split_time_text(running_totals(row.times), count, kThreeBlanks);
            }
            QStringList cells = event;
            cells[2] = QString::number(splitDistance);
            // Both texts are empty when nothing is stored or the count is 0, and then that split
            // distance adds no rows.
            if (!individual.isEmpty()) rows.push_back(cells + QStringList{individual});
            if (!cumulative.isEmpty()) {
                rows.push_back(cells + QStringList{cumulative});
                rows.push_back(QStringList(7));
            }
        }
    }
    return rows;
}

QStringList LoggedSplitsListRow::cells() const {
    return {QString::number(distance),      stroke, short_date(date),        swimtime,
            QString::number(splitDistance), splits, QString::number(counter)};
}

std::vector<LoggedSplitsListRow> splits_to_delete(Database& db, const SplitSelection& selection) {
    const int count = shown_split_count(selection.distance, selection.splitDistance);
    std::vector<LoggedSplitsListRow> rows;
    // Rows come in ByDate order, and each keeps the counter it is deleted by.
    for (const LoggedSplits& logged : read_logged_splits(db, selection, SplitOrder::ByDate)) {
        LoggedSplitsListRow row;
        row.counter = logged.counter;
        row.distance = logged.row.distance;
        row.stroke = logged.row.stroke;
        row.date = logged.row.date;
        row.swimtime = logged.row.swimtime;
        row.splitDistance = logged.row.splitDistance;
        for (int n = 0; n < count; ++n) {
            // time_text gives every split with its minutes, unlike split_piece on the display.
            row.splits += time_text(logged.row.times[std::size_t(n)]) + kThreeBlanks;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QString split_deletion_question(const QString& time, const QString& date) {
    return QStringLiteral("Are you sure you want to delete this Split Time of ") + time +
           QLatin1Char('\n') + QStringLiteral("Logged on ") + date + QStringLiteral(" ?");
}
