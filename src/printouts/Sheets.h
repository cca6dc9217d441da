#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "printouts/ReportLines.h"
#include "store/CvData.h"
#include "store/TimeRecords.h"

class PrintDocument;

// The printed sheets as the printer gets them, line by line: each line's cells
// with the character column each starts at (in widths of the current font, as
// printers count them), its size and style, and where a new page begins. Every
// line is printed in "Times New Roman".

struct SheetLine {
    QStringList cells;  // none for an empty line
    QList<int> tabs;    // the column of each cell
    double size = 10;   // points
    bool bold = false;
    bool underline = false;
    bool newPage = false;  // a new page begins before this line
};

using Sheet = std::vector<SheetLine>;

inline const QString kSheetFont = QStringLiteral("Times New Roman");

// A page of the swim-times and CV sheets holds lines until more than this many
// are counted; the next row or entry begins a new page under the heading.
constexpr int kPageLines = 65;

// The cells of a line of tab-separated pieces and the columns they start at:
// piece n at stops[n], or further right when the piece before it reaches that
// far; pieces past the stops follow two columns after the one before. Empty
// pieces are left out, and so are the blanks that pad a cell on the right.
SheetLine placed_line(const QString& text, const QList<int>& stops);

// The tab stops of a sheet whose lines start with `leadingTabs` tab characters
// before cells of these widths: four columns for each leading tab, then each
// cell two columns after the cell before it ends.
QList<int> stops_from_widths(int leadingTabs, const QList<int>& widths);

// A built sheet (personal bests, gala, target times, target splits) from its
// report lines: the banner at 6 points, two empty lines, the title and the
// swimmer at 14 points underlined at their tab columns, an empty line, the
// column header at 10 points underlined, an empty line, then the body at 10
// points.
Sheet built_sheet(const QStringList& lines, ReportType type);

// The swim-times sheet: the logged times of one stroke and distance, the short
// course rows (then one empty line), then long course, then short course yards,
// under the page heading, a new page with the heading again once a page has
// counted more than kPageLines lines. Empty when there are no rows.
struct CourseTimes {
    QString course;
    std::vector<TimeRow> rows;
};
Sheet swim_times_sheet(const QString& swimmer, bool bestFirst,
                       const std::vector<CourseTimes>& courses, const QDateTime& printed);

// The CV sheet: every entry, newest first, with its date and event in bold, its
// location, key note, distance, stroke and time, and its note in pieces of 70
// characters (at most four), then two empty lines; paged as the swim-times
// sheet. Empty when there are no entries.
Sheet cv_sheet(const QString& swimmer, const std::vector<CvEntry>& entries,
               const QDateTime& printed);

// Prints a sheet and ends the document; false when it could not be printed.
bool print_sheet(PrintDocument& document, const Sheet& sheet);
