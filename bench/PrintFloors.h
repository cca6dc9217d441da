#pragma once

// The all-times print-out measured: the swim-times sheet of one stroke and
// distance printed to a PDF file, at 1x, 4x and 16x its rows, against the least
// that prints the same sheet (PrintOutFloor).

#include <QPageLayout>
#include <QString>
#include <functional>
#include <memory>

#include "platform/Services.h"

struct sqlite3;
struct sqlite3_stmt;
class Database;
class Screen;

// The sizes of the print-out: 1x, 4x and 16x.
constexpr int kPrintSizes = 3;

// Adds the printed swimmer and her times to a benchmark's database, once:
// for the print-out of size n, print_out_rows(n) times of its own event over
// the three courses.
void add_print_out_times(Database& db);
int print_out_rows(int size);

// The printer of the benchmarks: its dialog is accepted at once, and each job
// is printed to the file `path`, on A4 in the job's orientation.
class PdfFilePrinter : public PrinterService {
public:
    explicit PdfFilePrinter(QString path) : m_path(std::move(path)) {}
    std::unique_ptr<PrintDocument> begin(QPageLayout::Orientation orientation,
                                         const QString& jobName) override;

private:
    QString m_path;
};

// The PDF file the benchmarks' printer writes, in the benchmark's folder.
QString bench_print_path(const QString& folder);

// Sets the print-outs screen to the print-out of a size: the printed swimmer,
// her event, fastest first; the benchmark's click of "Cmdswimtimes" prints it.
std::function<void(Screen&)> print_out_set_up(int size);

// The least that prints the same swim-times sheet: whether the swimmer has a
// time of the event (before the printer is chosen), then for each course one
// statement that reads only the printed columns, in the sheet's order, each
// row's cells formatted and drawn once at their places, with the page
// heading before the rows of each page; no measuring, no building of lines.
// Prints to a file of its own beside the screen's.
class PrintOutFloor {
public:
    PrintOutFloor(Database& db, int size);
    ~PrintOutFloor();
    PrintOutFloor(const PrintOutFloor&) = delete;
    PrintOutFloor& operator=(const PrintOutFloor&) = delete;

    // Prints the sheet; returns the rows printed. The first time, it checks
    // that its file reads as the screen's file does (but for the moment of
    // printing) and ends the process when they differ.
    int print();

private:
    sqlite3* m_db;
    sqlite3_stmt* m_any;
    sqlite3_stmt* m_rows;
    int m_size;
    QString m_path;
    QString m_screenPath;
    bool m_checked = false;
};
