#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "store/LoggedSplits.h"
#include "store/Targets.h"

class Database;
class PrinterService;

// What the split screens show: the logged splits under the target splits of an
// event, the table of a swimmer's target splits, and the list of logged sets
// of splits to delete. A row holds at most 30 splits; nothing is ever read
// beyond the 30th.

using SplitValues = SplitTimes;

enum class SplitMode { Individual, Cumulative, Percent };

// The number of splits a row of this event shows: the distance over the split
// distance, halves to the even neighbour, at most 30 (a longer swim shows its
// first 30), 0 for none.
int shown_split_count(int distance, int splitDistance);

// Running totals: each value becomes the sum of itself and all before it.
SplitValues running_totals(const SplitValues& values);

// One split as the displays show it: seconds and hundredths under a minute
// ("30.00"), else minutes too ("01:05.43").
QString split_piece(qint64 hundredths);

// The first `count` values in time form, each piece followed by `after`.
QString split_time_text(const SplitValues& values, int count, const QString& after);

// The first `count` values as shares of `total` ("23.81%|"); "n/a" when the
// total is not above 0, so that nothing is divided by it.
QString split_percent_text(const SplitValues& values, int count, qint64 total);

// Text of a percentage that cannot be worked out.
inline const QString kNotAvailable = QStringLiteral("n/a");

// --- The split display --------------------------------------------------

struct SplitGridRow {
    bool target = false;  // a target row: "TARGET SPLITS" in the stroke column
    QString stroke;
    int distance = 0;
    QDate date;
    QString time;
    int splitDistance = 0;
    QString splits;

    // The six cells: stroke, distance, date, time, split distance, splits.
    QStringList cells() const;
};

struct SplitGrid {
    std::vector<SplitGridRow> rows;  // target rows first, then the logged rows
    int found = 0;                   // logged rows (target rows never count)
};

// The rows of the display for stored rows already read: no rows at all when
// nothing is logged; target rows are never shown as percentages.
SplitGrid split_grid(const std::vector<SplitTargetsRow>& targets,
                     const std::vector<LoggedSplits>& logged, SplitMode mode, int shownSplits);

// Reads and lays out the rows of one event. Throws DbError.
SplitGrid fill_split_grid(Database& db, const SplitSelection& selection, SplitOrder order,
                          SplitMode mode);

// "3 Split Times found for Ann Lee" or "No Split Time found for Ann Lee".
QString split_status_text(int found, const QString& swimmer);

// The split distance of the options: 100 when "100 splits" is on, else 50.
inline int chosen_split_distance(bool hundred) {
    return hundred ? 100 : 50;
}

// Prints the display in landscape on a fresh printer set-up: the heading
// lines, the column heads, then each row, its splits carried on to further
// lines when they are too wide for one. Returns false when the printer dialog
// was cancelled or the print failed.
bool print_split_grid(PrinterService& printer, const QStringList& heading, const SplitGrid& grid);

// The split texts of a row cut into lines of at most `width` characters, at
// the end of a split.
QStringList wrap_splits(const QString& splits, int width);

// --- The target-split table ---------------------------------------------

// The rows of a swimmer's target splits on a course, over the standard events:
// per event and split distance (50, then 100) with stored target splits, an
// individual row, a cumulative row and an empty row; each full row holds
// stroke, distance, split distance, best time, target time, target date and
// the splits. Throws DbError.
std::vector<QStringList> target_split_table(Database& db, const QString& swimmer,
                                            const QString& course);

// --- Deleting logged splits ---------------------------------------------

struct LoggedSplitsListRow {
    qint64 counter = 0;  // the key the row is deleted by
    int distance = 0;
    QString stroke;
    QDate date;
    QString swimtime;
    int splitDistance = 0;
    QString splits;  // every split with its minutes, three blanks after each

    // The seven cells: distance, stroke, date, time, split distance, splits,
    // key.
    QStringList cells() const;
};

// The logged sets of splits of an event, newest swim first. Throws DbError.
std::vector<LoggedSplitsListRow> splits_to_delete(Database& db, const SplitSelection& selection);

// The question asked before a set of splits is deleted.
QString split_deletion_question(const QString& time, const QString& date);
