/*
 * Turns report text into printer lines: tab-separated text is split into cells placed at character
 * columns, built report lines get fixed sizes and underlines, the swim-times sheet hands each line
 * to a callback as it is built, and the CV sheet is built whole from its entries. Both paged
 * sheets count lines and put the page heading on a new page once a page has counted more than
 * kPageLines. SheetPrinter then passes each SheetLine to a PrintDocument, setting font, bold and
 * underline only where they differ from the line before. addPageHeading returns the lines it
 * added, so each caller's page count starts from it.
 */
#include "printouts/Sheets.h"

#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "common/TextLength.h"
#include "platform/Services.h"

namespace {

// Columns per leading tab character in stops_from_widths, and the gap between the end of one cell
// and the start of the next.
constexpr int kTabIndent = 4;
constexpr int kCellGap = 2;
// The CV sheet's lines move to print zones of this many columns.
constexpr int kCvZone = 14;
// A CV note prints in at most kNotePieces pieces of kNotePiece characters; text past the fourth
// piece is not printed.
constexpr int kNotePiece = 70;
constexpr int kNotePieces = 4;
// The tab columns of the swimmer's name on the page heading, and of the title
// and the swimmer on the built sheets.
constexpr int kHeadingColumn = 43;

struct TitleColumns {
    int title;
    int swimmer;
};

TitleColumns titleColumns(ReportType type) {
    switch (type) {
        case ReportType::PersonalBests:
        case ReportType::TargetSplits:
            return {40, 45};
        case ReportType::Gala:
            return {13, 13};
        case ReportType::TargetTimes:
            return {43, 45};
    }
    // Reached only for a value outside the four enumerators; the title and the swimmer then both
    // start at column 0.
    return {0, 0};
}

SheetLine emptyLine(double size, bool underline = false) {
    SheetLine line;
    line.size = size;
    line.underline = underline;
    return line;
}

SheetLine textAt(const QString& text, int column, double size, bool underline = false) {
    SheetLine line;
    line.cells << text;
    line.tabs << column;
    line.size = size;
    line.underline = underline;
    return line;
}

SheetLine styled(SheetLine line, double size, bool underline = false, bool bold = false) {
    line.size = size;
    line.underline = underline;
    line.bold = bold;
    return line;
}

// Eight stops kCvZone apart: 0, 14, 28, up to 98.
QList<int> cvStops() {
    QList<int> stops;
    for (int n = 0; n < 8; ++n) stops << n * kCvZone;
    return stops;
}

// The heading of each page of the swim-times and CV sheets; the number of
// lines it counts.
int addPageHeading(Sheet& sheet, const QString& title, const QString& order,
                   const QDateTime& printed, bool newPage) {
    // The leading tab makes the first piece empty, so it is dropped and the banner starts at stop
    // 1, column 14.
    SheetLine banner = styled(placed_line(QLatin1Char('\t') + banner_text(printed), cvStops()), 6);
    banner.newPage = newPage;
    sheet.push_back(banner);
    for (int n = 0; n < 3; ++n) sheet.push_back(emptyLine(6));
    sheet.push_back(textAt(title, kHeadingColumn, 14));
    for (int n = 0; n < 2; ++n) sheet.push_back(emptyLine(14));
    // Banner, three empty lines, title and two empty lines make seven; the order line and its
    // empty line make nine.
    if (order.isEmpty()) return 7;
    sheet.push_back(styled(placed_line(QLatin1Char('\t') + order, cvStops()), 14));
    sheet.push_back(emptyLine(14));
    return 9;
}

// Sets the line's cells to the pieces placed at the stops (see placed_line).
void placePieces(SheetLine& line, const QStringList& pieces, const QList<int>& stops) {
    // The line may be reused (SwimTimesSheet's m_row), so the previous row's cells must go first.
    line.cells.clear();
    line.tabs.clear();
    int end = 0;  // where the piece before ends
    for (qsizetype n = 0; n < pieces.size(); ++n) {
        const QString& piece = pieces[n];
        // With stops {0, 4, 8} and pieces "a", "bc", "d", "ef", "d" starts at 8 and ends at 9, so
        // "ef" starts at 11.
        const int start = n < stops.size() ? stops[n] : end + kCellGap;
        end = start + int(piece.size());
        qsizetype length = piece.size();
        while (length > 0 && piece[length - 1] == QLatin1Char(' ')) --length;
        if (length == 0) continue;
        line.cells << (length == piece.size() ? piece : piece.left(length));
        line.tabs << start;
    }
}

}  // namespace

SheetLine placed_line(const QString& text, const QList<int>& stops) {
    SheetLine line;
    placePieces(line, text.split(QLatin1Char('\t')), stops);
    return line;
}

QList<int> stops_from_widths(int leadingTabs, const QList<int>& widths) {
    QList<int> stops;
    // With one leading tab and widths {2, 4}, the stops are 0, 4, 8 and 14.
    for (int n = 0; n <= leadingTabs; ++n) stops << n * kTabIndent;
    for (int width : widths) stops << stops.last() + width + kCellGap;
    return stops;
}

Sheet built_sheet(const QStringList& lines, ReportType type) {
    const SheetColumns columns = report_columns(type);
    const QList<int> stops = stops_from_widths(columns.leading_tabs, columns.widths);
    const TitleColumns titles = titleColumns(type);
    Sheet sheet;
    // QStringList::value gives an empty string past the end, so a short list yields empty lines.
    // Index 3 is never read; an underlined empty line stands in its place.
    sheet.push_back(styled(placed_line(lines.value(0), stops), 6));
    for (int n = 0; n < 2; ++n) sheet.push_back(emptyLine(6));
    // The title and swimmer lines are not split at tabs: each is one cell at its column from
    // titleColumns.
    sheet.push_back(textAt(lines.value(1), titles.title, 14, true));
    sheet.push_back(textAt(lines.value(2), titles.swimmer, 14, true));
    sheet.push_back(emptyLine(14, true));
    sheet.push_back(styled(placed_line(lines.value(4), stops), 10, true));
    sheet.push_back(emptyLine(10));
    for (int n = 5; n < lines.size(); ++n) {
        sheet.push_back(styled(placed_line(lines[n], stops), 10));
    }
    return sheet;
}

SwimTimesSheet::SwimTimesSheet(const QString& swimmer, bool bestFirst, const QDateTime& printed,
                               SheetLines out)
    : m_title(swimmer + QStringLiteral("  Recorded Times")),
      m_order(bestFirst ? QStringLiteral("Times shown in order of fastest first")
                        : QStringLiteral("Times shown in order of most recent first")),
      m_printed(printed),
      m_out(std::move(out)) {
    // Only the size of m_row lasts; placePieces replaces its cells and tabs for each row.
    m_row.size = 10;
}

void SwimTimesSheet::heading(bool newPage) {
    Sheet lines;
    m_count = addPageHeading(lines, m_title, m_order, m_printed, newPage);
    for (const SheetLine& line : lines) m_out(line);
}

void SwimTimesSheet::add(const TimeRow& row) {
    // Stops 0, 4, 8, 14, 33, 45, 55, 64, 86: one for each of the nine pieces below, the empty
    // first one being dropped.
    static const QList<int> stops = stops_from_widths(1, {2, 4, 17, 10, 8, 7, 20});
    if (m_course.isEmpty()) {
        heading(false);
    } else if (row.course != m_course && m_course == kShortCourse) {
        m_out(emptyLine(10));
        ++m_count;
    }
    m_course = row.course;
    // The check comes before the row is placed, so a row always follows the heading that the check
    // put out.
    if (m_count > kPageLines) heading(true);
    placePieces(
        m_row,
        {QString(), row.course, QString::number(row.distance), row.stroke, short_date(row.date),
         row.swimtime, format_two_decimals(row.improvement.value_or(0)), row.pool, row.event},
        stops);
    m_out(m_row);
    ++m_count;
}

void SwimTimesSheet::finish() {
    // Closes short-course rows when they end the sheet, as add does when the course changes away
    // from them.
    if (m_course == kShortCourse) m_out(emptyLine(10));
}

Sheet cv_sheet(const QString& swimmer, const std::vector<CvEntry>& entries,
               const QDateTime& printed) {
    const QString title = swimmer + QStringLiteral("  Swim CV");
    const QList<int> stops = cvStops();
    const QString tab(QLatin1Char('\t'));
    Sheet sheet;
    if (entries.empty()) return sheet;
    int count = addPageHeading(sheet, title, {}, printed, false);
    for (const CvEntry& entry : entries) {
        // Checked only before an entry, so an entry stays whole and may carry its page past
        // kPageLines.
        if (count > kPageLines) count = addPageHeading(sheet, title, {}, printed, true);
        // Empty pieces between tabs put the date at column 14 and the event at 42; the location,
        // details and distance lines use 14, 28 and 14, 28, 42.
        sheet.push_back(
            styled(placed_line(tab + short_date(entry.cvdate) + tab + tab + entry.event, stops), 10,
                   false, true));
        sheet.push_back(styled(placed_line(tab + entry.location, stops), 10));
        sheet.push_back(styled(placed_line(tab + tab + entry.details, stops), 10));
        sheet.push_back(styled(
            placed_line(tab + entry.distance + tab + entry.stroke + tab + entry.cvtime, stops),
            10));
        count += 4;
        // Pieces of whole characters, as the note box counts them: a note of
        // 70 characters is one piece, whatever their UTF-16 length.
        QStringView rest(entry.cvnote);
        for (int piece = 0; piece < kNotePieces && !rest.isEmpty(); ++piece) {
            qsizetype length = prefix_of_characters(rest, kNotePiece);
            // A letter with more than 70 marks is cut after its first code
            // point.
            if (length == 0) length = rest.size() > 1 && rest[0].isHighSurrogate() ? 2 : 1;
            sheet.push_back(styled(placed_line(tab + rest.first(length).toString(), stops), 10));
            // Each pass drops the piece just printed.
            rest = rest.sliced(length);
            ++count;
        }
        // Two empty lines end each entry and count toward the page.
        sheet.push_back(emptyLine(10));
        sheet.push_back(emptyLine(10));
        count += 2;
    }
    return sheet;
}

void SheetPrinter::print(const SheetLine& line) {
    if (line.newPage) m_document.newPage();
    // m_first forces all three settings on the first line, whatever the document starts with.
    if (m_first || line.size != m_size) m_document.setFont(kSheetFont, line.size);
    if (m_first || line.bold != m_bold) m_document.setBold(line.bold);
    if (m_first || line.underline != m_underline) m_document.setUnderline(line.underline);
    m_first = false;
    m_size = line.size;
    m_bold = line.bold;
    m_underline = line.underline;
    // A line without cells still prints an empty line, so blank lines take their place on the
    // page.
    if (line.cells.isEmpty()) {
        m_document.printLine(QString());
    } else {
        m_document.printColumns(line.cells, line.tabs);
    }
}

bool SheetPrinter::end() {
    return m_document.endDoc();
}
