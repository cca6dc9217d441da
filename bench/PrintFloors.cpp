/*
 * Supplies the print-out benchmark's data, its PDF printer and screen set-up, and PrintOutFloor,
 * which draws the swim-times sheet straight onto a QPainter. add_print_out_times adds the printed
 * swimmer's rows once; print_out_set_up picks her event on the screen, whose print-out the
 * PdfFilePrinter writes to bench_print_path. PrintOutFloor reads the same rows course by course
 * and lays them out with the sheet geometry constants below. On its first print it turns both PDF
 * files into text with pdftotext and ends the process when they differ, so the screen's file must
 * exist before then.
 */
#include "PrintFloors.h"

#include <sqlite3.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "BenchDatabase.h"
#include "RefreshFloor.h"
#include "common/Dates.h"
#include "common/Events.h"
#include "common/Formats.h"
#include "common/SwimTime.h"
#include "platform/QtPrintDocument.h"
#include "printouts/ReportLines.h"
#include "printouts/Sheets.h"
#include "screenkit/Screen.h"
#include "store/Database.h"

namespace {

// The full name the inserts, the combo box choice and both floor statements share.
const QString kPrintedSwimmer = QStringLiteral("Harriet Quinn");

// One event per print-out size, indexed by size: 5000, 20000 and 80000 rows give the 1x, 4x and
// 16x sheets.
struct PrintedEvent {
    const char* stroke;
    int distance;
    int rows;
};
// Each size's own event, so that one database holds all three.
constexpr PrintedEvent kPrintedEvents[kPrintSizes] = {
    {"Backstroke", 200, 5000}, {"Breaststroke", 200, 20000}, {"Butterfly", 200, 80000}};

// pick draws 0 to 4, which fits the five pools and the five meets alike.
const char* const kPools[] = {"Castle Baths", "Harbour Pool", "Millfield Leisure Centre",
                              "Riverside", "Ponds Forge"};
const char* const kMeets[] = {"Club Championships", "County Championships", "Open Meet",
                              "League Round 2", "Time Trial"};

// The sheet's geometry, as the printer and the sheets lay it out: the line
// spacing and baseline of the printer, the columns of the swim-times sheet,
// the lines a page heading counts and the lines a page holds.
constexpr double kLineSpacing = 1.15;
// Character columns of the eight cells in row order: course, distance, stroke, date, time,
// improvement, pool, event; text() multiplies them by the width of a '0'.
constexpr int kRowColumns[] = {4, 8, 14, 33, 45, 55, 64, 86};
constexpr int kZone = 14;
constexpr int kTitleColumn = 43;
// printHeading passes 1 + 3 + 1 + 2 + 1 + 1 = 9 lines, which is where the line count of a page
// starts.
constexpr int kHeadingCount = 9;

const char* const kCourses[] = {"SC", "LC", "SY"};

// SQLITE_TRANSIENT makes the engine copy the text, so a temporary such as QByteArray(event.stroke)
// may go as soon as the call returns.
void bindText(sqlite3_stmt* stmt, int index, const QByteArray& text) {
    sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// Reading the text before the byte count makes the count that of the UTF-8 text.
QString columnText(sqlite3_stmt* stmt, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

// Draws lines down the pages as the printer does, in one font at a time.
class FloorPage {
public:
    explicit FloorPage(QPrinter& printer) : m_printer(printer), m_painter(&printer) {}

    void font(double size) {
        m_font = QFont(kSheetFont);
        m_font.setPointSizeF(size);
        m_painter.setFont(m_font);
        m_charWidth = QFontMetricsF(m_font, &m_printer).horizontalAdvance(QLatin1Char('0'));
        // Line height in device pixels: points x 1.15 x resolution / 72; at 10 points and a
        // resolution of 1200 that is 191.67, rounded to 192.
        m_lineHeight = qRound(size * kLineSpacing * m_printer.resolution() / 72.0);
    }
    // The next line's baseline; the line is then passed.
    int next() {
        // The baseline sits 22% of a line above the line's bottom: with a 192-pixel line at the
        // top of a page, 192 - 42 = 150.
        const int baseline = m_y + m_lineHeight - qRound(m_lineHeight * 0.22);
        m_y += m_lineHeight;
        return baseline;
    }
    void text(int column, int baseline, const QString& text) {
        m_painter.drawText(QPointF(m_charWidth * column, baseline), text);
    }
    void newPage() {
        m_printer.newPage();
        // Only the position goes back to the top; the font stays until printHeading sets its own.
        m_y = 0;
    }
    bool end() { return m_painter.end(); }

private:
    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_font;
    qreal m_charWidth = 0;
    int m_lineHeight = 0;
    int m_y = 0;
};

void printHeading(FloorPage& page, const QString& banner, const QString& title,
                  const QString& order) {
    page.font(6);
    page.text(kZone, page.next(), banner);
    for (int n = 0; n < 3; ++n) page.next();
    page.font(14);
    page.text(kTitleColumn, page.next(), title);
    page.next();
    page.next();
    page.text(kZone, page.next(), order);
    page.next();
    // The rows are printed in the 10-point font the heading leaves behind.
    page.font(10);
}

// The text pdftotext reads from a PDF file, written to a text file beside it;
// the text file's path, or nothing when pdftotext failed.
QString pdfTextFile(const QString& pdf) {
    const QString text = pdf + QStringLiteral(".txt");
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {pdf, text});
    // Waits up to ten minutes; a timeout, a failed start or a non-zero exit gives an empty path,
    // which readAlike then cannot open, so the files count as unlike.
    if (!process.waitForFinished(600000) || process.exitCode() != 0) return {};
    return text;
}

// The next line of a PDF's text without its line end, or nothing at the end;
// a line with the banner's moment reads as an empty line: in the general date
// form it is the only time of day printed (swim times have hundredths).
std::optional<QByteArray> nextLine(QFile& file) {
    if (file.atEnd()) return std::nullopt;
    static const QRegularExpression moment(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    QByteArray line = file.readLine();
    if (line.endsWith('\n')) line.chop(1);
    // Any line holding an hh:mm:ss figure is blanked, so banners printed at different moments read
    // alike.
    if (moment.match(QString::fromUtf8(line)).hasMatch()) line.clear();
    return line;
}

// Whether two PDF files read alike, but for the moments of printing. The texts
// are compared line by line from files, so that the check holds no sheet
// whole: the line's peak memory is the print-out's own.
bool readAlike(const QString& one, const QString& other) {
    QFile a(pdfTextFile(one));
    QFile b(pdfTextFile(other));
    // Both files must open; the loop stops at the first difference or when both files end
    // together, and a file ending first gives nothing against a line, which counts as unlike.
    bool alike = a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly);
    while (alike) {
        const std::optional<QByteArray> lineA = nextLine(a);
        const std::optional<QByteArray> lineB = nextLine(b);
        alike = lineA == lineB;
        if (!lineA) break;
    }
    // The text files go whether or not the PDF files matched.
    a.remove();
    b.remove();
    return alike;
}

}  // namespace

// `size` must be 0 to 2; it indexes kPrintedEvents unchecked.
int print_out_rows(int size) {
    return kPrintedEvents[size].rows;
}

void add_print_out_times(Database& db) {
    Statement there = db.prepare(QStringLiteral("SELECT 1 FROM swimmers WHERE fullname = ?"));
    there.bindAll(kPrintedSwimmer);
    // An existing swimmer means the rows were added before, so the database is left as it is.
    if (there.next()) return;
    Transaction tx(db);
    db.execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                              "Dateofbirth, gender, Amendable, Grade, Club, image) "
                              "VALUES ('Harriet', 'Quinn', ?, ?, 'F', 1, '', 'Kestrel SC', "
                              "'None')"),
               kPrintedSwimmer, QDate(2009, 4, 17));
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO times (fullname, stroke, distance, Date, swimtime, totaltimeinseconds, "
        "Amendable, pool, event, position, memo, worldrecord, ukrecord, course, improvement) "
        "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, '', 0, 0, ?, ?)"));
    // A fixed seed gives the same rows on every run.
    std::mt19937 rng(20240628);
    const QDate first(2015, 1, 1);
    // Dates are spread evenly from the first day up to kBenchToday, both included.
    std::uniform_int_distribution<int> day(0, int(first.daysTo(kBenchToday)));
    std::uniform_int_distribution<int> pick(0, 4);
    std::uniform_int_distribution<int> hundredths(14000, 19000);
    std::uniform_int_distribution<int> position(1, 8);
    for (const PrintedEvent& event : kPrintedEvents) {
        for (int n = 0; n < event.rows; ++n) {
            // The same number gives both the time text and the total the sheet sorts by.
            const qint64 total = hundredths(rng);
            insert.bindAll(kPrintedSwimmer, QString::fromLatin1(event.stroke), event.distance,
                           first.addDays(day(rng)), time_text(total), double(total),
                           QString::fromLatin1(kPools[pick(rng)]),
                           QString::fromLatin1(kMeets[pick(rng)]), position(rng),
                           QString::fromLatin1(kCourses[n % 3]),
                           n % 7 == 0 ? 0.37 * pick(rng) : 0.0);
            insert.run();
            insert.reset();
        }
    }
    tx.commit();
}

std::unique_ptr<PrintDocument> PdfFilePrinter::begin(QPageLayout::Orientation orientation,
                                                     const QString& jobName) {
    // Each job gets a new printer on the same path, so every print-out replaces the previous file.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(m_path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setDocName(jobName);
    printer->setPageOrientation(orientation);
    return make_print_document(std::move(printer));
}

QString bench_print_path(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("print-out.pdf"));
}

std::function<void(Screen&)> print_out_set_up(int size) {
    return [size](Screen& screen) {
        const auto pick = [&screen](const char* list, const QString& text) {
            auto* box = screen.findChild<QComboBox*>(QLatin1String(list));
            // findText gives -1 for text the box lacks, and index -1 leaves the box with no
            // choice.
            box->setCurrentIndex(box->findText(text));
        };
        pick("CmbSwimmer", kPrintedSwimmer);
        pick("CmbStroke", QString::fromLatin1(kPrintedEvents[size].stroke));
        pick("cmbDistance", QString::number(kPrintedEvents[size].distance));
    };
}

PrintOutFloor::PrintOutFloor(Database& db, int size)
    : m_db(db.handle()),
      m_any(floor_prepare(m_db,
                          "SELECT 1 FROM times WHERE fullname = ?1 AND stroke = ?2 AND "
                          "distance = ?3 AND course = ?4 COLLATE BINARY LIMIT 1")),
      m_rows(floor_prepare(
          m_db,
          "SELECT course, distance, stroke, Date, swimtime, improvement, pool, event FROM times "
          "WHERE fullname = ?1 AND stroke = ?2 AND distance = ?3 AND course = ?4 COLLATE BINARY "
          "ORDER BY totaltimeinseconds ASC, Date DESC, counter")),
      m_size(size) {
    const QString folder =
        QFileInfo(QString::fromUtf8(sqlite3_db_filename(m_db, "main"))).absolutePath();
    m_path = QDir(folder).filePath(QStringLiteral("print-floor.pdf"));
    m_screenPath = bench_print_path(folder);
}

PrintOutFloor::~PrintOutFloor() {
    sqlite3_finalize(m_any);
    sqlite3_finalize(m_rows);
}

int PrintOutFloor::print() {
    const PrintedEvent& event = kPrintedEvents[m_size];
    const QByteArray swimmer = kPrintedSwimmer.toUtf8();
    const auto bindEvent = [&](sqlite3_stmt* stmt, const char* course) {
        // The reset comes before the binding because m_any stops after its first row and m_rows
        // may end mid-result; a stepped statement must be reset before it is bound again.
        sqlite3_reset(stmt);
        bindText(stmt, 1, swimmer);
        bindText(stmt, 2, QByteArray(event.stroke));
        sqlite3_bind_int(stmt, 3, event.distance);
        bindText(stmt, 4, QByteArray(course));
    };
    bool any = false;
    // Stops at the first course with a time; with none, nothing is printed and no printer is made.
    for (const char* course : kCourses) {
        bindEvent(m_any, course);
        any = floor_step(m_db, m_any);
        if (any) break;
    }
    if (!any) return 0;

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    FloorPage page(printer);
    const QString banner = banner_text(QDateTime::currentDateTime());
    const QString title = kPrintedSwimmer + QStringLiteral("  Recorded Times");
    const QString order = QStringLiteral("Times shown in order of fastest first");
    int rows = 0;
    int count = 0;
    bool gap = false;  // the empty line after the short course is due
    for (const char* course : kCourses) {
        const int before = rows;
        bindEvent(m_rows, course);
        while (floor_step(m_db, m_rows)) {
            // The heading waits for the first row, so a sheet without rows prints no heading.
            if (rows == 0) {
                printHeading(page, banner, title, order);
                count = kHeadingCount;
            }
            if (gap) {
                page.next();
                ++count;
                gap = false;
            }
            // A row is drawn only while the count is at most kPageLines; from the heading's 9, a
            // page takes kPageLines - 8 lines of rows and gaps.
            if (count > kPageLines) {
                page.newPage();
                printHeading(page, banner, title, order);
                count = kHeadingCount;
            }
            const int baseline = page.next();
            const QString cells[] = {
                columnText(m_rows, 0),
                QString::number(sqlite3_column_int(m_rows, 1)),
                columnText(m_rows, 2),
                short_date(stored_date(
                    QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(m_rows, 3)),
                                   sqlite3_column_bytes(m_rows, 3)))),
                columnText(m_rows, 4),
                format_two_decimals(sqlite3_column_double(m_rows, 5)),
                columnText(m_rows, 6),
                columnText(m_rows, 7)};
            for (int n = 0; n < 8; ++n) {
                // An empty cell draws nothing at all.
                if (!cells[n].isEmpty()) page.text(kRowColumns[n], baseline, cells[n]);
            }
            ++rows;
            ++count;
        }
        // The gap follows the short course only when it printed rows; it is passed before the next
        // course's first row.
        if (rows > before && qstrcmp(course, "SC") == 0) gap = true;
    }
    // A gap still due at the end only moves the position; nothing is drawn.
    if (gap) page.next();
    page.end();

    // The check runs once for each floor object: without pdftotext it only warns, and differing
    // text ends the process with status 1.
    if (!m_checked) {
        m_checked = true;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            std::fprintf(stderr, "pdftotext is not installed: the print-out floor is unchecked\n");
        } else if (!readAlike(m_path, m_screenPath)) {
            std::fprintf(stderr,
                         "the print-out floor prints another text than the screen (%s, %s)\n",
                         qPrintable(m_path), qPrintable(m_screenPath));
            std::exit(1);
        }
    }
    // The count covers the rows of all three courses.
    return rows;
}
