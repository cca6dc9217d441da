/*
 * Runs the bench's time-file import and export in two ways. The program's own import and export
 * are each wrapped in a one-button screen that runs the job on each click and shows its count. The
 * floor classes do the same work with raw SQLite statements, prepared once in their constructors
 * and finalized in their destructors. Both import paths read one file, written on first use by the
 * program's writer, and both end by rolling back, so every run starts from the same database and
 * reports the same count. Both export paths write the same swimmer, added once with the job's
 * times, through QSaveFile, and return the number of time lines or -1.
 */
#include "TimeFileFloors.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

#include "RefreshFloor.h"
#include "common/Events.h"
#include "common/SaveFile.h"
#include "store/Swimmers.h"
#include "store/TimeRecords.h"
#include "timefiles/TimeFileExport.h"
#include "timefiles/TimeFileImport.h"

namespace {

const QString kImported = QStringLiteral("Bench Importer");
const QString kExported = QStringLiteral("Bench Exporter");
const QDateTime kCreated(QDate(2024, 6, 28), QTime(12, 0));

// Bench files sit in the database's own folder, beside the file at db.path().
QString benchFile(Database& db, const char* name) {
    return QFileInfo(db.path()).absoluteDir().filePath(QLatin1String(name));
}

// The n-th of the job's times: every standard event of the three courses in
// turn, each swim on a date and with a time of its own.
TimeRow benchTime(const QString& swimmer, int n) {
    static const QString courses[] = {kShortCourse, kLongCourse, kShortCourseYards};
    TimeRow row;
    row.fullname = swimmer;
    // The stroke cycles with n and the distance moves on every five n, so after enough n the same
    // stroke, distance and course come round again.
    row.stroke = kStandardStrokes[std::size_t(n) % kStandardStrokes.size()];
    row.distance = kStandardDistances[std::size_t(n / 5) % kStandardDistances.size()];
    row.course = courses[n % 3];
    row.date = QDate(1990, 1, 1).addDays(n);
    row.total = 2500 + n;
    // total counts hundredths of a second, and swimtime shows the same value as mm:ss.hh. For n =
    // 7, total 2507 gives "00:25.07", the date is 1990-01-08, and the course is courses[7 % 3 =
    // 1], kLongCourse.
    row.swimtime = QStringLiteral("%1:%2.%3")
                       .arg(row.total / 6000, 2, 10, QLatin1Char('0'))
                       .arg(row.total / 100 % 60, 2, 10, QLatin1Char('0'))
                       .arg(row.total % 100, 2, 10, QLatin1Char('0'));
    row.pool = QStringLiteral("Municipal Baths");
    row.event = QStringLiteral("County Championships");
    row.position = n % 9;
    row.memo = QStringLiteral("steady pace");
    row.improvement = 0.5;
    return row;
}

SwimmerRecord benchSwimmer(const QString& fullname, bool amendable) {
    SwimmerRecord swimmer;
    // Splits at the first space: "Bench Importer" gives christianname "Bench" and surname
    // "Importer", and every later word also goes into surname.
    swimmer.christianname = fullname.section(QLatin1Char(' '), 0, 0);
    swimmer.surname = fullname.section(QLatin1Char(' '), 1);
    swimmer.fullname = fullname;
    swimmer.Dateofbirth = QDate(1985, 3, 4);
    swimmer.gender = QStringLiteral("F");
    swimmer.Club = QStringLiteral("Town SC");
    swimmer.Amendable = amendable;
    swimmer.image = QStringLiteral("None");
    return swimmer;
}

// The file the import reads, written once: the times of a swimmer the
// program lacks.
QString importFile(Database& db) {
    const QString path = benchFile(db, "bench-import.atf");
    // The file is written once per folder; a file already there from an earlier run is reused as
    // it stands.
    if (QFile::exists(path)) return path;
    TimeFileWriter writer(TimeFileKind::AllTimes, kCreated, QStringLiteral("Bench"), kImported);
    writer.addSwimmer(benchSwimmer(kImported, true));
    for (int n = 0; n < kBenchTimeFileTimes; ++n) writer.addTime(benchTime(kImported, n));
    save_file(path, writer.bytes());
    return path;
}

// The swimmer the export writes, added once with the job's times.
void addExportedSwimmer(Database& db) {
    // The lookup keeps repeated calls from adding the swimmer and times twice. The transaction
    // adds them all or none.
    if (find_swimmer(db, kExported)) return;
    Transaction tx(db);
    add_swimmer(db, benchSwimmer(kExported, true));
    for (int n = 0; n < kBenchTimeFileTimes; ++n) add_time_row(db, benchTime(kExported, n));
    tx.commit();
}

// A screen whose Show Data runs the job once and shows its count.
class TimeFileJobScreen : public Screen {
public:
    TimeFileJobScreen(AppContext& app, QWidget* parent, std::function<int()> job)
        : Screen(app, parent), m_job(std::move(job)) {
        auto* run = new QPushButton(QStringLiteral("Run"), this);
        run->setObjectName(QStringLiteral("Cmdgetdata"));
        auto* count = new QLineEdit(this);
        count->setObjectName(QStringLiteral("txtswims"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(run);
        layout->addWidget(count);
        // A failed job shows -1 in the count field.
        connect(run, &QPushButton::clicked, this,
                [this, count] { count->setText(QString::number(m_job())); });
    }

private:
    std::function<int()> m_job;
};

int importJob(Database& db, const QString& path) {
    TimeFileToImport read = read_time_file_to_import(db, path);
    if (auto* refusal = std::get_if<QString>(&read)) {
        std::fprintf(stderr, "import: %s\n", qPrintable(*refusal));
        return -1;
    }
    Transaction undo(db);  // never committed: rolled back as it ends
    const auto result = import_time_file(db, std::get<TimeFile>(read));
    if (auto* refusal = std::get_if<QString>(&result)) {
        std::fprintf(stderr, "import: %s\n", qPrintable(*refusal));
        return -1;
    }
    // Because the transaction rolls back, every click imports into the same database and returns
    // the same count.
    return std::get<TimeFileImport>(result).added;
}

int exportJob(Database& db, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    const TimeFileBuild written = write_time_file(db, TimeFileKind::AllTimes, kCreated,
                                                  QStringLiteral("Bench"), kExported, file);
    // A refusal or a failed commit gives -1; without a commit, QSaveFile discards its temporary
    // file and leaves the target untouched.
    if (written.refusal || !commit_save_file(file)) return -1;
    return written.time_lines;
}

// With SQLITE_STATIC, SQLite keeps the pointer without copying, so the bytes must stay alive and
// unchanged until the statement is stepped and then reset or rebound.
void bindText(sqlite3_stmt* stmt, int index, QByteArrayView text) {
    sqlite3_bind_text(stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
}

void runSql(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = floor_prepare(db, sql);
    floor_step(db, stmt);
    sqlite3_finalize(stmt);
}

// "a,,b" gives "a", "", "b". A trailing separator gives a trailing empty part, and text with no
// separator comes back whole. Every part points into text.
QList<QByteArrayView> split(QByteArrayView text, char separator) {
    QList<QByteArrayView> parts;
    qsizetype start = 0;
    for (qsizetype end; (end = text.indexOf(separator, start)) >= 0; start = end + 1) {
        parts.append(text.sliced(start, end - start));
    }
    parts.append(text.sliced(start));
    return parts;
}

QByteArrayView columnBytes(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // A NULL column gives an empty view. Otherwise the view points into SQLite's memory, which
    // stays valid only until the next step, reset or finalize.
    return text ? QByteArrayView(text, sqlite3_column_bytes(stmt, column)) : QByteArrayView();
}

}  // namespace

std::unique_ptr<Screen> time_file_import_job(AppContext& app, QWidget* parent) {
    Database& db = app.swim_db;
    // The path is made when the screen is built, so writing the file never falls inside a timed
    // run.
    const QString path = importFile(db);
    // db is captured by reference, so app.swim_db must outlive the screen.
    return std::make_unique<TimeFileJobScreen>(app, parent,
                                               [&db, path] { return importJob(db, path); });
}

std::unique_ptr<Screen> time_file_export_job(AppContext& app, QWidget* parent) {
    Database& db = app.swim_db;
    // The swimmer and its times are added when the screen is built, outside any run.
    addExportedSwimmer(db);
    const QString path = benchFile(db, "bench-export-job.atf");
    return std::make_unique<TimeFileJobScreen>(app, parent,
                                               [&db, path] { return exportJob(db, path); });
}

TimeFileImportFloor::TimeFileImportFloor(Database& db)
    : m_db(db.handle()),
      m_path(importFile(db)),
      m_strokes(floor_prepare(m_db, "SELECT stroke FROM strokes ORDER BY rowid")),
      m_distances(floor_prepare(m_db, "SELECT distance FROM distances ORDER BY rowid")),
      m_swimmers(floor_prepare(m_db, "SELECT fullname, Amendable FROM swimmers ORDER BY rowid")),
      m_addSwimmer(floor_prepare(
          m_db,
          "INSERT INTO swimmers (christianname, surname, fullname, Dateofbirth, gender, "
          "Amendable, Grade, Club, image) VALUES (?, ?, ?, ?, ?, 0, ?, ?, 'None')")),
      m_logged(floor_prepare(
          m_db,
          "SELECT 1 FROM times WHERE fullname = ? AND stroke = ? AND distance = ? AND "
          "course = ? COLLATE BINARY AND totaltimeinseconds = ? AND Date = ? AND "
          "swimtime = ? COLLATE BINARY LIMIT 1")),
      m_insert(floor_prepare(
          m_db,
          "INSERT INTO times (fullname, stroke, distance, Date, swimtime, "
          "totaltimeinseconds, Amendable, pool, event, position, memo, worldrecord, "
          "ukrecord, course, improvement) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, 0, 0, "
          "?, ?)")) {}

TimeFileImportFloor::~TimeFileImportFloor() {
    for (sqlite3_stmt* stmt :
         {m_strokes, m_distances, m_swimmers, m_addSwimmer, m_logged, m_insert}) {
        sqlite3_finalize(stmt);
    }
}

// Returns how many times the import would add, or -1 in three cases: the file cannot be read, it
// has fewer than four lines, or its swimmer is already in swimmers.
int TimeFileImportFloor::run() {
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    QList<QByteArrayView> lines = split(bytes, '\n');
    if (lines.size() < 4) return -1;
    for (QByteArrayView& line : lines) {
        // Chopping '\r' makes CRLF lines compare like LF ones; only the views shrink, bytes is
        // untouched.
        if (line.endsWith('\r')) line.chop(1);
    }
    while (floor_step(m_db, m_strokes)) {
    }
    // The reset lets the next run step the statement again from its first row.
    sqlite3_reset(m_strokes);
    while (floor_step(m_db, m_distances)) {
    }
    sqlite3_reset(m_distances);
    const QList<QByteArrayView> swimmer = split(lines[3], ',');
    bool known = false;
    while (floor_step(m_db, m_swimmers)) known = known || columnBytes(m_swimmers, 0) == swimmer[2];
    sqlite3_reset(m_swimmers);
    if (known) return -1;

    runSql(m_db, "BEGIN");
    // christianname, surname, fullname, birthday, gender, grade, club
    constexpr std::pair<int, int> kSwimmerFields[] = {{1, 1}, {2, 0}, {3, 2}, {4, 3},
                                                      {5, 4}, {6, 7}, {7, 6}};
    for (const auto& [index, field] : kSwimmerFields) bindText(m_addSwimmer, index, swimmer[field]);
    floor_step(m_db, m_addSwimmer);
    sqlite3_reset(m_addSwimmer);
    int added = 0;
    for (qsizetype n = 4; n < lines.size(); ++n) {
        // Empty lines, such as the one after a final line break, are skipped.
        if (lines[n].isEmpty()) continue;
        // The time-line fields are: 1 stroke, 2 distance, 3 date, 4 swimtime, 5 total, 6 pool, 7
        // event, 8 position, 9 memo, 13 course and 14 improvement. The name in field 0 is not
        // read; the swimmer line's name is used instead.
        const QList<QByteArrayView> f = split(lines[n], ',');
        const int distance = f[2].toInt();
        const double total = f[5].toDouble();
        bindText(m_logged, 1, swimmer[2]);
        bindText(m_logged, 2, f[1]);
        sqlite3_bind_int(m_logged, 3, distance);
        bindText(m_logged, 4, f[13]);
        sqlite3_bind_double(m_logged, 5, total);
        bindText(m_logged, 6, f[3]);
        bindText(m_logged, 7, f[4]);
        const bool logged = floor_step(m_db, m_logged);
        sqlite3_reset(m_logged);
        // A time already logged is skipped and not counted. Logged means the same swimmer, stroke,
        // distance, course, total, date and swimtime, with course and swimtime compared byte for
        // byte.
        if (logged) continue;
        bindText(m_insert, 1, swimmer[2]);
        bindText(m_insert, 2, f[1]);
        sqlite3_bind_int(m_insert, 3, distance);
        bindText(m_insert, 4, f[3]);
        bindText(m_insert, 5, f[4]);
        sqlite3_bind_double(m_insert, 6, total);
        bindText(m_insert, 7, f[6]);
        bindText(m_insert, 8, f[7]);
        // An empty position is stored as NULL, not 0.
        if (f[8].isEmpty()) {
            sqlite3_bind_null(m_insert, 9);
        } else {
            sqlite3_bind_int(m_insert, 9, f[8].toInt());
        }
        bindText(m_insert, 10, f[9]);
        bindText(m_insert, 11, f[13]);
        if (f[14].isEmpty()) {
            sqlite3_bind_null(m_insert, 12);
        } else {
            sqlite3_bind_double(m_insert, 12, f[14].toDouble());
        }
        floor_step(m_db, m_insert);
        sqlite3_reset(m_insert);
        ++added;
    }
    // The rollback removes the swimmer and every inserted time, so the next run again finds the
    // swimmer unknown.
    runSql(m_db, "ROLLBACK");
    return added;
}

TimeFileExportFloor::TimeFileExportFloor(Database& db)
    : m_db(db.handle()),
      m_path(benchFile(db, "bench-export-floor.atf")),
      m_swimmer(floor_prepare(m_db,
                              "SELECT surname, christianname, fullname, Dateofbirth, gender, "
                              "Club, Grade FROM swimmers WHERE fullname = ?")),
      m_times(floor_prepare(m_db,
                            "SELECT stroke, distance, Date, swimtime, totaltimeinseconds, pool, "
                            "event, position, memo, course, improvement FROM times "
                            "WHERE fullname = ? ORDER BY counter")) {
    // The swimmer is added after the statements are prepared. A second floor on the same database
    // finds it and adds nothing.
    addExportedSwimmer(db);
}

TimeFileExportFloor::~TimeFileExportFloor() {
    sqlite3_finalize(m_swimmer);
    sqlite3_finalize(m_times);
}

int TimeFileExportFloor::run() {
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    // name stays alive through the whole run, which bindText needs because it does not copy.
    const QByteArray name = kExported.toUtf8();
    // The header is fixed text whose date and time match kCreated.
    QByteArray line =
        "File created by Kestrova on 2024-06-28-12:00:00\r\nFile sent by - Bench\r\n"
        "All Times for " +
        name + "\r\n";
    bindText(m_swimmer, 1, name);
    // An unknown swimmer gives -1, and the uncommitted QSaveFile leaves the target as it was.
    if (!floor_step(m_db, m_swimmer)) return -1;
    for (int column = 0; column < 7; ++column) {
        if (column > 0) line += ',';
        const QByteArrayView value = columnBytes(m_swimmer, column);
        // Dateofbirth keeps only its first ten bytes. The inserted ",false" puts club and grade in
        // fields 6 and 7, where the import floor reads them.
        line.append(column == 3 ? value.first(10) : value);
        if (column == 4) line += ",false";
    }
    line += "\r\n";
    sqlite3_reset(m_swimmer);
    file.write(line);

    int written = 0;
    char number[64];
    // Every call writes into the same number buffer, so each view must be appended before the next
    // call. With single, the value is written as the shortest fixed float, e.g. 0.5 gives "0.5".
    // Otherwise it is rounded to an integer in the current rounding mode: 2507.0 gives "2507".
    const auto real = [&number](double value, bool single) {
        const auto end =
            single ? std::to_chars(number, number + sizeof number, float(value),
                                   std::chars_format::fixed)
                   : std::to_chars(number, number + sizeof number, qint64(std::nearbyint(value)));
        return QByteArrayView(number, end.ptr - number);
    };
    bindText(m_times, 1, name);
    while (floor_step(m_db, m_times)) {
        line = name;
        line += ',';
        line.append(columnBytes(m_times, 0));
        line += ',';
        line += QByteArray::number(sqlite3_column_int(m_times, 1));
        line += ',';
        // As on the swimmer line, the date keeps its first ten bytes.
        line.append(columnBytes(m_times, 2).first(10));
        line += ',';
        line.append(columnBytes(m_times, 3));
        line += ',';
        line.append(real(sqlite3_column_double(m_times, 4), false));
        line += ',';
        line.append(columnBytes(m_times, 5));
        line += ',';
        line.append(columnBytes(m_times, 6));
        line += ',';
        // A NULL position leaves the field empty between its commas.
        if (sqlite3_column_type(m_times, 7) != SQLITE_NULL) {
            line += QByteArray::number(sqlite3_column_int(m_times, 7));
        }
        line += ',';
        line.append(columnBytes(m_times, 8));
        // Three fixed "no" fields fill fields 10 to 12, so course lands in field 13 and
        // improvement in field 14.
        line += ",no,no,no,";
        line.append(columnBytes(m_times, 9));
        line += ',';
        if (sqlite3_column_type(m_times, 10) != SQLITE_NULL) {
            line.append(real(sqlite3_column_double(m_times, 10), true));
        }
        line += "\r\n";
        file.write(line);
        ++written;
    }
    sqlite3_reset(m_times);
    // The file is replaced only when the commit succeeds; otherwise the run returns -1.
    return commit_save_file(file) ? written : -1;
}
