#include "store/Schema.h"

#include <sqlite3.h>

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "store/Database.h"

namespace {

// Column types as the engine stores them. Text compares without regard to case
// everywhere; dates are ISO text; numbers are doubles; counters are rowids.
constexpr const char* kText = "TEXT COLLATE NOCASE";
constexpr const char* kNumber = "REAL";
constexpr const char* kWhole = "INTEGER";
constexpr const char* kDate = "TEXT";
constexpr const char* kYesNo = "INTEGER";

struct Column {
    const char* name;
    const char* type;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
};

QString quoted(const char* name) {
    return QStringLiteral("\"%1\"").arg(QLatin1String(name));
}

QString createStatement(const Table& table) {
    QStringList columns;
    for (const Column& column : table.columns) {
        columns << QStringLiteral("%1 %2").arg(quoted(column.name), QLatin1String(column.type));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)")
        .arg(quoted(table.name), columns.join(QStringLiteral(", ")));
}

std::vector<Column> splitColumns() {
    std::vector<Column> columns;
    static const char* const names[] = {"time1",  "time2",  "time3",  "time4",  "time5",  "time6",
                                        "time7",  "time8",  "time9",  "time10", "time11", "time12",
                                        "time13", "time14", "time15", "time16", "time17", "time18",
                                        "time19", "time20", "time21", "time22", "time23", "time24",
                                        "time25", "time26", "time27", "time28", "time29", "time30"};
    for (const char* name : names) columns.push_back({name, kNumber});
    return columns;
}

std::vector<Column> concat(std::vector<Column> head, const std::vector<Column>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The ten tables of the delivered file, with their original columns.
const std::vector<Table>& deliveredTables() {
    static const std::vector<Table> tables = {
        {"swimmers",
         {{"christianname", kText},
          {"surname", kText},
          {"fullname", kText},
          {"Dateofbirth", kDate},
          {"gender", kText},
          {"Amendable", kYesNo},
          {"Grade", kText},
          {"Club", kText},
          {"image", kText}}},
        {"control",
         {{"defaultswimmer", kText},
          {"defaultpool", kText},
          {"defaultcourse", kText},
          {"soundsoff", kYesNo},
          {"LogSplits", kYesNo},
          {"Targetsplits", kYesNo},
          {"Trainingsessions", kYesNo},
          {"showdistances", kYesNo},
          {"showtoolbar", kYesNo}}},
        {"times",
         {{"counter", "INTEGER PRIMARY KEY AUTOINCREMENT"},
          {"fullname", kText},
          {"stroke", kText},
          {"distance", kWhole},
          {"Date", kDate},
          {"swimtime", kText},
          {"totaltimeinseconds", kNumber},
          {"Amendable", kYesNo},
          {"pool", kText},
          {"event", kText},
          {"position", kWhole},
          {"memo", kText},
          {"worldrecord", kYesNo},
          {"ukrecord", kYesNo},
          {"course", kText},
          {"improvement", kNumber}}},
        {"targets",
         {{"fullname", kText},
          {"stroke", kText},
          {"distance", kWhole},
          {"course", kText},
          {"Date", kDate},
          {"targettime", kText},
          {"totaltimeinseconds", kNumber}}},
        {"split_times", concat({{"counter", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                                {"fullname", kText},
                                {"stroke", kText},
                                {"distance", kWhole},
                                {"course", kText},
                                {"Date", kDate},
                                {"swimtime", kText},
                                {"totaltimeinseconds", kNumber},
                                {"Amendable", kYesNo},
                                {"split_distance", kWhole}},
                               splitColumns())},
        {"split_targets", concat({{"fullname", kText},
                                  {"stroke", kText},
                                  {"distance", kWhole},
                                  {"course", kText},
                                  {"split_distance", kWhole},
                                  {"Date", kDate},
                                  {"targettime", kText},
                                  {"totaltimeinseconds", kNumber},
                                  {"Amendable", kYesNo}},
                                 splitColumns())},
        {"diary",
         {{"Auto-count", "INTEGER PRIMARY KEY AUTOINCREMENT"},
          {"fullname", kText},
          {"distance", kWhole},
          {"Date", kDate},
          {"Month", kWhole},
          {"year", kWhole},
          {"weeknum", kWhole},
          {"absweek", kWhole},
          {"absmonth", kWhole},
          {"note", kText},
          {"coach", kText},
          {"pool", kText},
          {"start_time", kText},
          {"duration", kWhole},
          {"Course", kText},
          {"bignote", kText}}},
        {"templates", {{"templatename", kText}, {"Bignotetemplate", kText}}},
        {"strokes", {{"stroke", kText}}},
        {"distances", {{"distance", kWhole}}},
    };
    return tables;
}

// What the upgrade adds: columns of older tables, and the four later tables with
// their columns in the order the upgrade defines them. A missing table is made
// whole; an existing one gains only the columns it lacks, in this order.
struct UpgradeStep {
    Table table;
    bool createIfMissing;
};

const std::vector<UpgradeStep>& upgradeSteps() {
    static const std::vector<UpgradeStep> steps = {
        {{"targets", {{"TARGETDESCRIPTION", kText}}}, false},
        {{"control",
          {{"logdate", kDate},
           {"website1", kText},
           {"website2", kText},
           {"galadate", kDate},
           {"galatext", kText},
           {"dupeswimmer", kText},
           {"showgraf", kText},
           {"bikerundefault", kText},
           {"kmmile", kText}}},
         false},
        {{"personaldata",
          {{"pdataid", "INTEGER CONSTRAINT Indexpd1 PRIMARY KEY AUTOINCREMENT"},
           {"fullname", kText},
           {"logdate", kDate},
           {"weight", kNumber},
           {"height", kNumber},
           {"pulse", kNumber},
           {"extra1", kText},
           {"extra2", kText},
           {"extranum", kNumber}}},
         true},
        {{"tridata",
          {{"triid", "INTEGER CONSTRAINT Indextri1 PRIMARY KEY AUTOINCREMENT"},
           {"fullname", kText},
           {"logdate", kDate},
           {"swimdistm", kNumber},
           {"swimdistkm", kNumber},
           {"swimdistmile", kNumber},
           {"swimtime", kNumber},
           {"swimtimealpha", kText},
           {"weeknum", kNumber},
           {"month", kNumber},
           {"year", kNumber},
           {"absweek", kNumber},
           {"absmonth", kNumber},
           {"trinote", kText},
           {"trileg", kText},
           {"route", kText},
           {"url", kText},
           {"maxhr", kNumber},
           {"avhr", kNumber}}},
         true},
        {{"cvdata",
          {{"cvid", "INTEGER CONSTRAINT Indexcv1 PRIMARY KEY AUTOINCREMENT"},
           {"fullname", kText},
           {"cvdate", kDate},
           {"event", kText},
           {"location", kText},
           {"details", kText},
           {"Distance", kText},
           {"stroke", kText},
           {"cvtime", kText},
           {"cvnote", kText}}},
         true},
        {{"routes",
          {{"routeid", "INTEGER CONSTRAINT Indexroute1 PRIMARY KEY AUTOINCREMENT"},
           {"routename", kText},
           {"routedistkm", kNumber},
           {"routedistmile", kNumber},
           {"routeleg", kText}}},
         true},
    };
    return steps;
}

// A key column cannot be added to an existing table; it is added as a plain
// whole-number column then, which keeps the row's shape readable.
const char* addableType(const Column& column) {
    return QByteArray(column.type).contains("PRIMARY KEY") ? kWhole : column.type;
}

struct Index {
    const char* name;
    const char* table;
    const char* definition;
};

// The lookups the main window runs on every refresh: the best time of an event,
// a swimmer's times and sessions by date, and the training totals, whose index
// holds every column they read so that they never touch the sessions' notes.
const Index kIndexes[] = {
    {"kestrova_times_event", "times",
     "times (fullname, stroke, distance, course COLLATE BINARY, totaltimeinseconds)"},
    {"kestrova_times_swimmer_date", "times", "times (fullname, Date)"},
    // The time lists' keys, read from the index alone: a swimmer's swims on
    // one course by stroke and distance, then by time and newest first for
    // equal times, as the list by time shows them; the other lists sort these.
    {"kestrova_times_course_event", "times",
     "times (fullname, course COLLATE BINARY, stroke, distance, totaltimeinseconds, Date DESC)"},
    {"kestrova_diary_swimmer_date", "diary", "diary (fullname, Date)"},
    {"kestrova_diary_totals", "diary", "diary (fullname, year, Month, distance, Date)"},
    // The weekly and monthly training graphs read a swimmer's sessions of
    // their window alone, by the stored period key, from these indexes alone.
    {"kestrova_diary_week", "diary", "diary (fullname, absweek, distance)"},
    {"kestrova_diary_month", "diary", "diary (fullname, absmonth, distance)"},
    // The analysis lists' rows of a swimmer and leg, newest first (the key
    // breaks ties of a date); and everything the weekly and monthly graphs
    // read of them, by week, from the index alone.
    {"kestrova_tridata_swimmer_date", "tridata", "tridata (fullname, trileg, logdate)"},
    {"kestrova_tridata_periods", "tridata",
     "tridata (fullname, trileg, absweek, absmonth, swimdistm, swimdistkm, swimdistmile, "
     "swimtime)"},
    // The main window's 16-week graph: a leg's distance of one calendar year,
    // from the index alone.
    {"kestrova_tridata_year", "tridata",
     "tridata (fullname, trileg, year, swimdistkm, swimdistmile)"},
    // A swimmer's personal data, newest first (the key breaks ties of a date).
    {"kestrova_personaldata_swimmer_date", "personaldata", "personaldata (fullname, logdate)"},
};

// One target per event, and one set of target splits per event and split
// distance: the screens amend the row the lookups show, so there must never be
// two. Names and strokes compare as their columns do (without regard to case);
// course codes exactly, as the lookups compare them.
struct UniqueKey {
    const char* name;
    const char* table;
    std::vector<const char*> columns;  // the course column last
};

// A key column as its unique index holds it: a course code exactly.
QString indexedColumn(const char* column) {
    const bool course = QByteArray(column) == "course";
    return quoted(column) + (course ? QStringLiteral(" COLLATE BINARY") : QString());
}

const UniqueKey kUniqueKeys[] = {
    {"kestrova_targets_event", "targets", {"fullname", "stroke", "distance", "course"}},
    {"kestrova_split_targets_event",
     "split_targets",
     {"fullname", "stroke", "distance", "split_distance", "course"}},
};

// Tables and the column that holds a course code.
const std::pair<const char*, const char*> kCourseColumns[] = {
    {"times", "course"},         {"targets", "course"}, {"split_times", "course"},
    {"split_targets", "course"}, {"diary", "Course"},
};

// What the upgrade has done to a file beyond its tables and columns, kept in
// the file's user_version.
constexpr int kCourseCodesInCapitals = 1;
static_assert(kNewestFileVersion == kCourseCodesInCapitals);

// The statements that make the indexes, as the engine keeps them in the file.
QString indexStatement(const Index& index) {
    return QStringLiteral("CREATE INDEX %1 ON %2")
        .arg(quoted(index.name), QLatin1String(index.definition));
}

QString uniqueIndexStatement(const UniqueKey& key) {
    QStringList indexed;
    for (const char* column : key.columns) indexed << indexedColumn(column);
    return QStringLiteral("CREATE UNIQUE INDEX %1 ON %2 (%3)")
        .arg(quoted(key.name), quoted(key.table), indexed.join(QStringLiteral(", ")));
}

bool indexExists(Database& db, const char* name) {
    Statement q =
        db.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
    q.bind(1, QString::fromLatin1(name));
    return q.next();
}

// Every table Kestrova makes, with every column any version gives it: the
// delivered ones, then those the upgrade adds.
const std::vector<Table>& ownTables() {
    static const std::vector<Table> tables = [] {
        std::vector<Table> all = deliveredTables();
        for (const UpgradeStep& step : upgradeSteps()) {
            const auto same = std::find_if(all.begin(), all.end(), [&](const Table& table) {
                return qstrcmp(table.name, step.table.name) == 0;
            });
            if (same == all.end()) {
                all.push_back(step.table);
            } else {
                same->columns.insert(same->columns.end(), step.table.columns.begin(),
                                     step.table.columns.end());
            }
        }
        return all;
    }();
    return tables;
}

// The table the engine makes for the counters of the AUTOINCREMENT keys.
constexpr const char* kSequenceStatement = "CREATE TABLE sqlite_sequence(name,seq)";

// One object of a file's catalogue.
struct CatalogueEntry {
    QString type;
    QString name;
    QString table;
    QString sql;
};

// The statement that a table of Kestrova's holding these columns has in the
// file: Kestrova's own definition of each column it holds, in the table's
// order (older files gained some later, at their end), a key column as a key,
// or as the whole number the upgrade adds to a table that lacks it. Nothing
// when the table holds a column that Kestrova does not make.
std::optional<QString> ownTableStatement(Database& db, const Table& table) {
    Statement info =
        db.prepare(QStringLiteral("PRAGMA main.table_info(%1)").arg(quoted(table.name)));
    std::vector<Column> held;
    while (info.next()) {
        const QString name = info.text(1);
        const bool key = info.integer(5) != 0;
        const auto own =
            std::find_if(table.columns.begin(), table.columns.end(),
                         [&](const Column& column) { return QLatin1String(column.name) == name; });
        if (own == table.columns.end()) return std::nullopt;
        held.push_back({own->name, key ? own->type : addableType(*own)});
    }
    return createStatement({table.name, held});
}

enum class Kinship { Own, OwnNameOtherForm, Foreign };

Kinship kinship(Database& db, const CatalogueEntry& entry) {
    const auto same = [&](bool whole) { return whole ? Kinship::Own : Kinship::OwnNameOtherForm; };
    if (entry.type == QLatin1String("table")) {
        if (entry.name == QLatin1String("sqlite_sequence")) {
            return same(entry.table == entry.name &&
                        entry.sql == QLatin1String(kSequenceStatement));
        }
        for (const Table& table : ownTables()) {
            if (entry.name != QLatin1String(table.name)) continue;
            // Only a plain table's columns are asked for: asking a virtual
            // table would run its module.
            const QString start = QStringLiteral("CREATE TABLE %1 (").arg(quoted(table.name));
            if (entry.table != entry.name || !entry.sql.startsWith(start)) return same(false);
            return same(entry.sql == ownTableStatement(db, table));
        }
        return Kinship::Foreign;
    }
    if (entry.type == QLatin1String("index")) {
        for (const Index& index : kIndexes) {
            if (entry.name != QLatin1String(index.name)) continue;
            return same(entry.table == QLatin1String(index.table) &&
                        entry.sql == indexStatement(index));
        }
        for (const UniqueKey& key : kUniqueKeys) {
            if (entry.name != QLatin1String(key.name)) continue;
            return same(entry.table == QLatin1String(key.table) &&
                        entry.sql == uniqueIndexStatement(key));
        }
    }
    return Kinship::Foreign;
}

QString describe(const CatalogueEntry& entry, Kinship kinship) {
    QString kind = entry.type;
    if (entry.sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive)) {
        kind = QStringLiteral("virtual table");
    }
    const QString object = QStringLiteral("the %1 \"%2\"").arg(kind, entry.name);
    return kinship == Kinship::OwnNameOtherForm
               ? object + QStringLiteral(" in a form Kestrova does not make")
               : object + QStringLiteral(", which Kestrova does not make");
}

}  // namespace

void create_delivered_tables(Database& db) {
    Transaction tx(db);
    for (const Table& table : deliveredTables()) db.executeScript(createStatement(table));
    db.execute(QStringLiteral("INSERT INTO control (defaultswimmer, defaultpool, defaultcourse, "
                              "soundsoff, LogSplits, Targetsplits, Trainingsessions, "
                              "showdistances, showtoolbar) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               QString(), QString(), QStringLiteral("SC"), false, true, true, true, true, true);
    for (const char* stroke :
         {"Backstroke", "Breaststroke", "Butterfly", "Freestyle", "Individual Medley"}) {
        db.execute(QStringLiteral("INSERT INTO strokes (stroke) VALUES (?)"),
                   QString::fromLatin1(stroke));
    }
    for (int distance : {25, 50, 100, 200, 400, 800, 1500}) {
        db.execute(QStringLiteral("INSERT INTO distances (distance) VALUES (?)"), distance);
    }
    tx.commit();
}

int file_version(Database& db) {
    Statement query = db.prepare(QStringLiteral("PRAGMA user_version"));
    return query.next() ? int(query.integer(0)) : 0;
}

QString newer_file_text(int version) {
    return QStringLiteral(
               "it was written by a newer version of Kestrova: it is a file of version "
               "%1, and this version of Kestrova reads files up to version %2")
        .arg(version)
        .arg(kNewestFileVersion);
}

bool has_delivered_tables(Database& db) {
    for (const Table& table : deliveredTables()) {
        if (!db.tableExists(QString::fromLatin1(table.name))) return false;
    }
    return true;
}

std::optional<QString> foreign_schema_objects(Database& db) {
    std::vector<CatalogueEntry> entries;
    {
        Statement catalogue = db.prepare(QStringLiteral(
            "SELECT type, name, tbl_name, sql FROM main.sqlite_master ORDER BY rowid"));
        while (catalogue.next()) {
            entries.push_back(
                {catalogue.text(0), catalogue.text(1), catalogue.text(2), catalogue.text(3)});
        }
    }
    QStringList found;
    for (const CatalogueEntry& entry : entries) {
        const Kinship of = kinship(db, entry);
        if (of != Kinship::Own) found << describe(entry, of);
    }
    if (found.isEmpty()) return std::nullopt;
    if (found.size() == 1) return found.first();
    const qsizetype more = found.size() - 1;
    return QStringLiteral("%1 (and %2 more %3 that Kestrova does not make)")
        .arg(found.first())
        .arg(more)
        .arg(more == 1 ? QStringLiteral("object") : QStringLiteral("objects"));
}

void upgrade_schema(Database& db) {
    // Whoever calls it, nothing is written to a file that is not ours to
    // write, nor to one whose newer parts this program would not keep.
    const QString source = QStringLiteral("Kestrova upgrade_schema");
    if (!has_delivered_tables(db)) {
        throw DbError(SQLITE_NOTADB,
                      QStringLiteral("The database does not hold Kestrova's tables; it was not "
                                     "changed."),
                      source);
    }
    const int version = file_version(db);
    if (version > kNewestFileVersion) {
        throw DbError(
            SQLITE_CANTOPEN,
            QStringLiteral("The database was not changed: %1.").arg(newer_file_text(version)),
            source);
    }
    // Nor to one that holds what another program put there, such as a trigger
    // that would run on the program's own saves.
    if (const std::optional<QString> foreign = foreign_schema_objects(db)) {
        throw DbError(SQLITE_CANTOPEN,
                      QStringLiteral("The database was not changed: it holds %1.").arg(*foreign),
                      source);
    }
    Transaction tx(db);
    for (const UpgradeStep& step : upgradeSteps()) {
        const QString table = QString::fromLatin1(step.table.name);
        if (!db.tableExists(table)) {
            if (step.createIfMissing) db.executeScript(createStatement(step.table));
            continue;
        }
        for (const Column& column : step.table.columns) {
            if (db.columnExists(table, QString::fromLatin1(column.name))) continue;
            db.executeScript(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                 .arg(quoted(step.table.name), quoted(column.name),
                                      QLatin1String(addableType(column))));
        }
    }

    for (const Index& index : kIndexes) {
        if (!db.tableExists(QString::fromLatin1(index.table)) || indexExists(db, index.name)) {
            continue;
        }
        db.executeScript(indexStatement(index));
    }

    // Course codes are compared exactly, so any stored in small letters (by an
    // older version or another program) are brought to capitals. This program
    // writes them in capitals, so the pass runs once per file (it reads every
    // row) and the file's user_version records that it was done.
    if (file_version(db) < kCourseCodesInCapitals) {
        for (const auto& [table, column] : kCourseColumns) {
            const QString name = QString::fromLatin1(table);
            if (!db.tableExists(name) || !db.columnExists(name, QString::fromLatin1(column))) {
                continue;
            }
            db.executeScript(QStringLiteral("UPDATE %1 SET %2 = upper(%2) WHERE %2 COLLATE BINARY "
                                            "<> upper(%2)")
                                 .arg(quoted(table), quoted(column)));
        }
        db.executeScript(QStringLiteral("PRAGMA user_version = %1").arg(kCourseCodesInCapitals));
    }

    // A file written before the unique keys may hold the same event more than
    // once; the lookups show the newest row, so that is the one kept. This
    // runs after course codes are in capitals, so "sc" and "SC" count as one.
    for (const UniqueKey& key : kUniqueKeys) {
        const QString table = QString::fromLatin1(key.table);
        if (!db.tableExists(table) || indexExists(db, key.name)) continue;
        QStringList same;
        for (const char* column : key.columns) {
            const bool course = QByteArray(column) == "course";
            const QString binary = course ? QStringLiteral(" COLLATE BINARY") : QString();
            same << QStringLiteral("newer.%1 = %2.%1%3")
                        .arg(quoted(column), quoted(key.table), binary);
        }
        db.executeScript(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM %1 AS newer "
                                        "WHERE %2 AND newer.rowid > %1.rowid)")
                             .arg(quoted(key.table), same.join(QStringLiteral(" AND "))));
        db.executeScript(uniqueIndexStatement(key));
    }
    tx.commit();
}
