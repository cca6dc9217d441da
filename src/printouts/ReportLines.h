#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The text lines of the four built sheets: the personal-best sheet, the gala
// sheet, the target-times sheet and the target-split sheet. Lines 1 to 5 are
// the heading (banner, title, swimmer, an empty line, column header), lines 6
// onward the body. A line is tab-separated cells, each its value padded with
// blanks or cut to the cell's width, after one or two leading tab characters.
// Every sheet walks the five standard strokes and, within each, the seven
// standard distances.

enum class ReportType { PersonalBests = 1, Gala = 2, TargetTimes = 3, TargetSplits = 4 };

struct ReportRequest {
    ReportType type = ReportType::PersonalBests;
    QString swimmer;
    QString course;  // "SC", "LC" or "SY"
    QDate upto;      // best times logged on or before this date count
    QDateTime printed;
};

// The maker's name and web address in the banners.
inline const QString kMakerName = QStringLiteral("Brackwell");
inline const QString kMakerAddress = QStringLiteral("http://www.kestrova.example/");

// The sheet's lines, line 1 first (index 0). Throws DbError.
QStringList print_just_pbs(Database& db, const ReportRequest& request);

// Whether a built sheet has any body line.
bool has_body(const QStringList& lines);

// A cell of `width` characters: the value padded with blanks, or cut.
QString report_cell(const QString& value, int width);

// The banner after its leading tab characters: "Kestrova Software. ", the
// maker's address and name, thirteen blanks, and the moment of printing in the
// general date form.
QString banner_text(const QDateTime& printed);

// The width of each cell of a sheet's row lines, in order, and the number of
// leading tab characters: where the printer sets its tab columns.
struct SheetColumns {
    int leading_tabs = 0;
    QList<int> widths;
};
SheetColumns report_columns(ReportType type);

// The split text of a swimmer's target splits of an event at a split distance:
// each split as "mm:ss.hh" and two blanks; empty when none are set.
// `get_split` gives each split's own time, `get_splitcum` the running total
// from the start to the end of each split.
QString get_split(Database& db, const QString& swimmer, const QString& stroke, int distance,
                  const QString& course, int splitDistance);
QString get_splitcum(Database& db, const QString& swimmer, const QString& stroke, int distance,
                     const QString& course, int splitDistance);
