#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "printouts/ReportLines.h"
#include "store/CvData.h"
#include "store/TimeRecords.h"

class PrintDocument;

// The printed sheets as the printer gets them, line by line: each line's cells
// with the character column each starts at (in widths of the current font, as
// printers count them), its size and style, and where a new page begins. Every
// line is printed in "Times New Roman". A cell is printed within its column,
// which ends where the next cell of its line begins (the last at the page's
// edge), and cut with an ellipsis where its text is wider.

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
// piece n at stops[n]; pieces past the stops follow two columns after the
// end of the one before. Empty pieces are left out, and so are the blanks that
// pad a cell on the right.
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

// A sheet's lines as they are built, each handed on at once.
using SheetLines = std::function<void(const SheetLine&)>;

// The swim-times sheet: the logged times of one stroke and distance, the short
// course rows (then one empty line), then long course, then short course yards,
// under the page heading, a new page with the heading again once a page has
// counted more than kPageLines lines. Built row by row, each line handed to
// `out` as soon as it is built, so that a sheet of any length is never held
// whole; no line at all when no row is added.
class SwimTimesSheet {
public:
    SwimTimesSheet(const QString& swimmer, bool bestFirst, const QDateTime& printed,
                   SheetLines out);
    // The next row: the rows of each course in their order, course by course.
    void add(const TimeRow& row);
    // After the last row.
    void finish();

private:
    void heading(bool newPage);

    QString m_title;
    QString m_order;
    QDateTime m_printed;
    SheetLines m_out;
    QString m_course;  // of the row added last; empty before the first
    int m_count = 0;   // lines the page has counted
    SheetLine m_row;
};

// The CV sheet: every entry, newest first, with its date and event in bold, its
// location, key note, distance, stroke and time, and its note in pieces of 70
// characters (at most four; counted as the note box counts them, never cut
// inside a character), then two empty lines; paged as the swim-times sheet.
// Empty when there are no entries.
Sheet cv_sheet(const QString& swimmer, const std::vector<CvEntry>& entries,
               const QDateTime& printed);

// Prints a sheet's lines one at a time, setting the font, bold and underline
// where they change.
class SheetPrinter {
public:
    explicit SheetPrinter(PrintDocument& document) : m_document(document) {}
    void print(const SheetLine& line);
    // Ends the document; false when it could not be printed.
    bool end();

private:
    PrintDocument& m_document;
    bool m_first = true;
    double m_size = 0;
    bool m_bold = false;
    bool m_underline = false;
};
