#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "common/DatabasePassword.h"
#include "store/BestTimes.h"
#include "store/DataStore.h"
#include "store/Database.h"
#include "store/DiaryRecords.h"
#include "store/PersonalData.h"
#include "store/Schema.h"
#include "store/TimeRecords.h"
#include "store/TriData.h"

namespace {

// An older database file: the delivered tables, then whatever `age` does to
// make it older or stranger, without any upgrade.
QString makeOldFile(const QTemporaryDir& dir, const std::function<void(Database&)>& age) {
    // The file is opened with `Database::open` rather than `open_database`, so no upgrade or check
    // runs before `age` has made the file older.
    const QString path = database_path(dir.path());
    Database db = Database::open(path, kDefaultDatabasePassword, Database::Mode::CreateIfMissing);
    // `age` runs after the delivered tables exist, so it can drop, replace or add to them and can
    // insert rows into them.
    create_delivered_tables(db);
    age(db);
    return path;
}

// The hash covers the whole file, so any write at all, even one that leaves the data the same,
// shows up as a different value.
QByteArray fileHash(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Names come back in declared order, so comparing against a list with `EXPECT_EQ` checks the
// column order as well as which columns exist.
QStringList columnsOf(Database& db, const QString& table) {
    QStringList names;
    Statement info = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (info.next()) names << info.text("name");
    return names;
}

// `pk` holds a column's position in the primary key, with 0 meaning not part of it. A table with
// no key column therefore gives an empty `QString`, which the missing-key test relies on.
QString primaryKeyOf(Database& db, const QString& table) {
    Statement info = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (info.next()) {
        if (info.integer("pk") == 1) return info.text("name");
    }
    return {};
}

// These are the columns that `control` must end with, in order, whichever older form it started
// in.
const QStringList kControlColumns = {
    "defaultswimmer", "defaultpool",      "defaultcourse", "soundsoff",   "LogSplits",
    "Targetsplits",   "Trainingsessions", "showdistances", "showtoolbar", "logdate",
    "website1",       "website2",         "galadate",      "galatext",    "dupeswimmer",
    "showgraf",       "bikerundefault",   "kmmile"};

// `tridata` as an older Kestrova made it, before the route, url, maxhr and
// avhr columns.
const char* const kOlderTridata =
    "CREATE TABLE \"tridata\" (\"triid\" INTEGER CONSTRAINT Indextri1 PRIMARY KEY AUTOINCREMENT, "
    "\"fullname\" TEXT COLLATE NOCASE, \"logdate\" TEXT, \"swimdistm\" REAL, \"swimdistkm\" REAL, "
    "\"swimdistmile\" REAL, \"swimtime\" REAL, \"swimtimealpha\" TEXT COLLATE NOCASE, "
    "\"weeknum\" REAL, \"month\" REAL, \"year\" REAL, \"absweek\" REAL, \"absmonth\" REAL, "
    "\"trinote\" TEXT COLLATE NOCASE, \"trileg\" TEXT COLLATE NOCASE)";

// The 15 columns of `kOlderTridata` come first, then the four the upgrade appends (`route`, `url`,
// `maxhr`, `avhr`), 19 in all.
const QStringList kTridataColumns = {
    "triid",         "fullname", "logdate", "swimdistm", "swimdistkm", "swimdistmile", "swimtime",
    "swimtimealpha", "weeknum",  "month",   "year",      "absweek",    "absmonth",     "trinote",
    "trileg",        "route",    "url",     "maxhr",     "avhr"};

TEST(SchemaUpgrade, AFileWithoutTheFourLaterTablesGainsThemWithTheirKeys) {
    QTemporaryDir dir;
    // With a no-op `age` the file holds only the delivered tables, so the upgrade itself must
    // create `personaldata`, `tridata`, `cvdata` and `routes`.
    makeOldFile(dir, [](Database&) {});
    Database db = open_database(dir.path(), kDefaultDatabasePassword);

    EXPECT_EQ(primaryKeyOf(db, "personaldata"), QStringLiteral("pdataid"));
    EXPECT_EQ(primaryKeyOf(db, "tridata"), QStringLiteral("triid"));
    EXPECT_EQ(primaryKeyOf(db, "cvdata"), QStringLiteral("cvid"));
    EXPECT_EQ(primaryKeyOf(db, "routes"), QStringLiteral("routeid"));
    EXPECT_EQ(columnsOf(db, "tridata"), kTridataColumns);
    EXPECT_EQ(columnsOf(db, "routes"),
              (QStringList{"routeid", "routename", "routedistkm", "routedistmile", "routeleg"}));
    EXPECT_EQ(columnsOf(db, "control"), kControlColumns);
    EXPECT_TRUE(columnsOf(db, "targets").contains("TARGETDESCRIPTION"));
    // `sqlite_master` keeps each table's CREATE text. Finding `Indextri1` there shows that
    // `tridata` was created with the named key constraint, not some other key clause.
    Statement named =
        db.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'tridata'"));
    ASSERT_TRUE(named.next());
    EXPECT_TRUE(named.text(0).contains("Indextri1"));

    // The settings row survives the upgrade with its new columns empty.
    Statement control = db.prepare(QStringLiteral("SELECT * FROM control"));
    ASSERT_TRUE(control.next());
    // The delivered tables carry one settings row whose `defaultcourse` is `SC`. The upgrade must
    // keep that row and leave the columns it adds to it NULL.
    EXPECT_EQ(control.text("defaultcourse"), QStringLiteral("SC"));
    EXPECT_TRUE(control.isNull("kmmile"));
}

TEST(SchemaUpgrade, TridataWithoutItsFourLaterColumnsGainsExactlyThose) {
    QTemporaryDir dir;
    // Here `tridata` already exists in its older 15-column form, holding one row, so the upgrade
    // must append only the four missing columns.
    makeOldFile(dir, [](Database& db) {
        db.executeScript(QString::fromLatin1(kOlderTridata));
        db.executeScript(
            QStringLiteral("INSERT INTO tridata (fullname, trileg) VALUES ('Ann Lee', 'swim')"));
    });
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    EXPECT_EQ(columnsOf(db, "tridata"), kTridataColumns);
    Statement row = db.prepare(QStringLiteral("SELECT fullname, route FROM tridata"));
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("fullname"), QStringLiteral("Ann Lee"));
    // The existing row keeps its values, and the appended `route` column reads NULL for it.
    EXPECT_TRUE(row.isNull("route"));
}

// A file whose long-distance and bike and run rows were never indexed gains
// the indexes its analysis and period-graph reads seek, and those reads need
// no sorting.
TEST(SchemaUpgrade, AnOldTridataGainsTheIndexesOfItsReads) {
    QTemporaryDir dir;
    makeOldFile(dir, [](Database& db) {
        db.executeScript(QString::fromLatin1(kOlderTridata));
        db.executeScript(
            QStringLiteral("INSERT INTO tridata (fullname, trileg, logdate) VALUES ('Ann Lee', "
                           "'swim', '2026-05-01')"));
    });
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    // Each plan step's detail text is ended with ';' so that substrings from separate steps cannot
    // run together into a false match.
    const auto plan = [&db](const char* sql) {
        Statement query = db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + QLatin1String(sql));
        QString detail;
        while (query.next()) detail += query.text("detail") + QLatin1Char(';');
        return detail;
    };
    const QString list = plan(
        "SELECT triid, trinote FROM tridata WHERE trileg = ? AND fullname = ? ORDER BY logdate "
        "DESC, triid DESC");
    // A seek on swimmer and leg whose index order already matches `ORDER BY logdate DESC, triid
    // DESC`, so the plan must hold no `TEMP B-TREE` sort.
    EXPECT_TRUE(list.contains("INDEX kestrova_tridata_swimmer_date (fullname=? AND trileg=?)"))
        << list.toStdString();
    EXPECT_FALSE(list.contains("TEMP B-TREE")) << list.toStdString();
    // The temporary `QByteArray` from `toLatin1()` lives until the end of the full expression, so
    // its `constData()` pointer stays valid throughout the call to `plan`.
    const QString weeks = plan(tri_period_rows_sql(TriPeriodKey::Week).toLatin1().constData());
    EXPECT_TRUE(
        weeks.contains("COVERING INDEX kestrova_tridata_periods (fullname=? AND trileg=? "
                       "AND absweek>? AND absweek<?)"))
        << weeks.toStdString();
    // The monthly read seeks only on swimmer and leg; unlike the weekly read, no period range
    // appears in the seek.
    const QString months = plan(tri_period_rows_sql(TriPeriodKey::Month).toLatin1().constData());
    EXPECT_TRUE(
        months.contains("COVERING INDEX kestrova_tridata_periods (fullname=? AND trileg=?)"))
        << months.toStdString();
    // The name is given in lower case and still finds the stored row, because `fullname` is
    // declared `COLLATE NOCASE` in `kOlderTridata`.
    EXPECT_EQ(list_tri_sessions(db, QStringLiteral("ann lee"), QStringLiteral("swim")).size(), 1);
}

// A later table that another version made without its key column gains it
// as a plain whole number (a key cannot be added to a table); the file keeps
// opening at the starts after, as one of Kestrova's.
TEST(SchemaUpgrade, ALaterTableWithoutItsKeyGainsItAndStillOpensAtTheNextStart) {
    struct Case {
        const char* table;
        const char* key;
        // The table is created with a single `fullname` or `routename` column, so a one-value
        // INSERT fills it.
        const char* created;  // the table without its key
    };
    const Case cases[] = {
        {"personaldata", "pdataid",
         "CREATE TABLE \"personaldata\" (\"fullname\" TEXT COLLATE NOCASE)"},
        {"tridata", "triid", "CREATE TABLE \"tridata\" (\"fullname\" TEXT COLLATE NOCASE)"},
        {"cvdata", "cvid", "CREATE TABLE \"cvdata\" (\"fullname\" TEXT COLLATE NOCASE)"},
        {"routes", "routeid", "CREATE TABLE \"routes\" (\"routename\" TEXT COLLATE NOCASE)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Each case gets its own temporary folder and therefore its own fresh file.
        QTemporaryDir dir;
        const QString path = makeOldFile(dir, [&](Database& db) {
            db.executeScript(QString::fromLatin1(c.created));
            db.executeScript(QStringLiteral("INSERT INTO \"%1\" VALUES ('kept')").arg(c.table));
        });
        // The first start upgrades the file and closes it. The hash taken just after it is the
        // baseline that the second start must not change.
        open_database(dir.path(), kDefaultDatabasePassword).close();
        const QByteArray upgraded = fileHash(path);
        // Any `DbError` from the second start is turned into a test failure instead of ending the
        // loop, so the hash check below still runs for this case.
        try {
            Database db = open_database(dir.path(), kDefaultDatabasePassword);
            EXPECT_TRUE(db.columnExists(c.table, c.key));
            // SQLite's `ALTER TABLE ADD COLUMN` cannot add a primary key, so the added key column
            // must be an ordinary one and `primaryKeyOf` returns empty.
            EXPECT_EQ(primaryKeyOf(db, c.table), QString()) << "a plain column";
            Statement row = db.prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(c.table));
            ASSERT_TRUE(row.next());
            // The row inserted before the upgrade gets NULL in the newly added key column.
            EXPECT_TRUE(row.isNull(c.key));
        } catch (const DbError& error) {
            ADD_FAILURE() << "the next start refused it: " << error.what();
        }
        EXPECT_EQ(fileHash(path), upgraded) << "nothing more to change";
    }
}

TEST(SchemaUpgrade, ControlWithLogdateButNotWebsite1GainsTheLaterColumns) {
    QTemporaryDir dir;
    makeOldFile(dir, [](Database& db) {
        // This gives `control` the single later column `logdate`, with a value set. The upgrade
        // must add the remaining later columns without adding `logdate` again or losing its value.
        db.executeScript(
            QStringLiteral("ALTER TABLE \"control\" ADD COLUMN \"logdate\" TEXT;"
                           "UPDATE control SET logdate = '2026-12-20'"));
    });
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    EXPECT_EQ(columnsOf(db, "control"), kControlColumns);
    Statement control = db.prepare(QStringLiteral("SELECT logdate FROM control"));
    ASSERT_TRUE(control.next());
    // `date` reads the TEXT value back as a `QDate`, which shows the stored string survived the
    // upgrade unchanged.
    EXPECT_EQ(control.date("logdate"), QDate(2026, 12, 20));
}

TEST(SchemaUpgrade, ASecondStartChangesNothing) {
    QTemporaryDir dir;
    // The first start on an empty folder creates the file and brings it up to date; the second
    // start must then find nothing left to write.
    open_database(dir.path(), kDefaultDatabasePassword).close();
    const QByteArray before = fileHash(database_path(dir.path()));
    open_database(dir.path(), kDefaultDatabasePassword).close();
    EXPECT_EQ(fileHash(database_path(dir.path())), before);
}

TEST(SchemaUpgrade, CourseCodesAreBroughtToCapitals) {
    QTemporaryDir dir;
    makeOldFile(dir, [](Database& db) {
        // Course codes are stored in lower case in both tables; `diary` spells the column
        // `Course`.
        db.executeScript(QStringLiteral(
            "INSERT INTO times (fullname, stroke, distance, course, totaltimeinseconds) "
            "VALUES ('Ann Lee', 'Freestyle', 100, 'sc', 6000);"
            "INSERT INTO diary (fullname, distance, Course) VALUES ('Ann Lee', 2000, 'lc')"));
    });
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    // Each table holds one row, so the two scalar subqueries read both codes into a single result
    // row.
    Statement q =
        db.prepare(QStringLiteral("SELECT (SELECT course FROM times), (SELECT Course FROM diary)"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(0), QStringLiteral("SC"));
    EXPECT_EQ(q.text(1), QStringLiteral("LC"));
}

TEST(SchemaUpgrade, TheLookupIndexesExist) {
    QTemporaryDir dir;
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    // The course filter is `COLLATE BINARY`, and the plan must still use `kestrova_times_event`.
    Statement plan = db.prepare(QStringLiteral(
        "EXPLAIN QUERY PLAN SELECT * FROM times WHERE fullname = ? AND stroke = ? AND "
        "distance = ? AND course = ? COLLATE BINARY ORDER BY totaltimeinseconds, counter LIMIT 1"));
    QString detail;
    while (plan.next()) detail += plan.text("detail");
    EXPECT_TRUE(detail.contains("kestrova_times_event")) << detail.toStdString();
    // Up to a date too: the date filters the event's swims, walked fastest
    // first, and never leads to a walk through all the swimmer's swims by date.
    Statement upto = db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + best_time_upto_sql());
    detail.clear();
    while (upto.next()) detail += upto.text("detail");
    EXPECT_TRUE(detail.contains("kestrova_times_event")) << detail.toStdString();

    // The training totals read their own index alone, never the sessions' rows.
    Statement totals = db.prepare(
        QStringLiteral("EXPLAIN QUERY PLAN SELECT count(*), total(distance), min(Date), "
                       "total(CASE WHEN year = ?2 AND Month = ?3 THEN distance END) FROM diary "
                       "WHERE fullname = ?1"));
    detail.clear();
    while (totals.next()) detail += totals.text("detail");
    // A covering index supplies every column the query reads, so no row of `diary` itself is
    // fetched.
    EXPECT_TRUE(detail.contains("COVERING INDEX kestrova_diary_totals")) << detail.toStdString();
}

// The main window's 16-week graph and the personal-data graph read one
// swimmer's run of an index, for one leg at a time (every leg being the legs
// found by seeking from one to the next), and never walk the swimmer's rows.
TEST(SchemaUpgrade, TheSixteenWeekAndPersonalDataGraphsSeekTheirIndexes) {
    QTemporaryDir dir;
    // A fully upgraded file is made first. The block below then drops two of its indexes through
    // `Database::open`, which does not re-create them.
    open_database(dir.path(), kDefaultDatabasePassword).close();
    {
        // A file of an earlier version gains the indexes.
        Database older = Database::open(database_path(dir.path()), kDefaultDatabasePassword);
        older.executeScript(
            QStringLiteral("DROP INDEX kestrova_tridata_year; "
                           "DROP INDEX kestrova_personaldata_swimmer_date"));
    }
    // The reopen goes through `open_database`, which must put both dropped indexes back.
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    // The legs come from whichever index leads with the swimmer and the leg.
    const std::pair<QString, const char*> cases[] = {
        {tri_front_sql(TriFrontRead::FirstLeg), "COVERING INDEX kestrova_tridata_"},
        {tri_front_sql(TriFrontRead::FirstLeg), " (fullname=?)"},
        {tri_front_sql(TriFrontRead::NextLeg), " (fullname=? AND trileg>?)"},
        {tri_front_sql(TriFrontRead::NoLeg), " (fullname=? AND trileg=?)"},
        {tri_front_sql(TriFrontRead::Weeks),
         "COVERING INDEX kestrova_tridata_periods (fullname=? AND trileg=? AND absweek>? AND "
         "absweek<?)"},
        {tri_front_sql(TriFrontRead::Latest),
         "COVERING INDEX kestrova_tridata_swimmer_date (fullname=? AND trileg=?)"},
        {tri_front_sql(TriFrontRead::YearTotal),
         "COVERING INDEX kestrova_tridata_year (fullname=? AND trileg=? AND year=?)"},
        {personal_data_list_sql(), "INDEX kestrova_personaldata_swimmer_date (fullname=?)"},
        {personal_measures_sql(), "INDEX kestrova_personaldata_swimmer_date (fullname=?)"},
    };
    // Every read must contain its expected seek and must show neither a SCAN of a table or index
    // nor a `TEMP B-TREE` sort.
    for (const auto& [sql, seek] : cases) {
        Statement plan = db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QString detail;
        while (plan.next()) detail += plan.text("detail") + QLatin1Char(';');
        EXPECT_TRUE(detail.contains(QString::fromLatin1(seek))) << detail.toStdString();
        EXPECT_FALSE(detail.contains(QStringLiteral("SCAN"))) << detail.toStdString();
        EXPECT_FALSE(detail.contains(QStringLiteral("TEMP B-TREE"))) << detail.toStdString();
    }
}

// The weekly and monthly training graphs read their window from an index
// alone; a file of an earlier version, which lacks those indexes, gains them.
TEST(SchemaUpgrade, TheTrainingGraphsSeekTheirWindowInAnIndexAddedToOlderFiles) {
    QTemporaryDir dir;
    // A current file loses its two diary period indexes here; the reopen must restore both.
    open_database(dir.path(), kDefaultDatabasePassword).close();
    {
        Database older = Database::open(database_path(dir.path()), kDefaultDatabasePassword);
        older.executeScript(
            QStringLiteral("DROP INDEX kestrova_diary_week; "
                           "DROP INDEX kestrova_diary_month"));
    }
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    const std::pair<DiaryPeriod, const char*> cases[] = {
        {DiaryPeriod::Week,
         "COVERING INDEX kestrova_diary_week (fullname=? AND absweek>? AND "
         "absweek<?)"},
        {DiaryPeriod::Month,
         "COVERING INDEX kestrova_diary_month (fullname=? AND absmonth>? AND "
         "absmonth<?)"},
    };
    for (const auto& [period, seek] : cases) {
        Statement plan =
            db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + diary_distances_sql(period));
        QString detail;
        while (plan.next()) detail += plan.text("detail") + QLatin1Char(';');
        // Each period's read must seek a swimmer's range of `absweek` or `absmonth` in a covering
        // index.
        EXPECT_TRUE(detail.contains(QString::fromLatin1(seek))) << detail.toStdString();
    }
}

// The time lists read their keys from one index alone, sought as far as the
// filters go (the one-event list to its distance), and never scan the table;
// the list by time needs no sorting.
TEST(SchemaUpgrade, TheTimeListsSeekTheEventIndexWhateverTheFilters) {
    QTemporaryDir dir;
    Database db = open_database(dir.path(), kDefaultDatabasePassword);
    struct Case {
        bool stroke;
        bool distance;
        const char* seek;
    };
    // Each case's seek text ends with ')', so the expected column list must match exactly rather
    // than be a prefix of a longer seek.
    const Case cases[] = {
        {false, false, "fullname=? AND course=?)"},
        {true, false, "fullname=? AND course=? AND stroke=?)"},
        {true, true, "fullname=? AND course=? AND stroke=? AND distance=?)"},
    };
    for (const Case& c : cases) {
        // Each of the three filter sets is tried with all three orders, nine plans in all; only
        // the ordering differs between the three.
        for (TimeOrder order : {TimeOrder::ByTime, TimeOrder::ByDate, TimeOrder::NewestFirst}) {
            // A default `TimeSelection` filters on neither stroke nor distance. Setting either one
            // extends the expected seek by that column.
            TimeSelection selection;
            if (c.stroke) selection.stroke = QStringLiteral("Freestyle");
            if (c.distance) selection.distance = 100;
            Statement plan =
                db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + time_keys_sql(selection, order));
            QString detail;
            while (plan.next()) detail += plan.text("detail") + QLatin1Char(';');
            EXPECT_TRUE(
                detail.contains(QStringLiteral("COVERING INDEX kestrova_times_course_event (") +
                                QString::fromLatin1(c.seek)))
                << c.stroke << c.distance << int(order) << " " << detail.toStdString();
            // The list by time reads its keys in the index's own order.
            if (order == TimeOrder::ByTime) {
                EXPECT_FALSE(detail.contains(QStringLiteral("TEMP B-TREE")))
                    << detail.toStdString();
            }
        }
    }
}

TEST(SchemaUpgrade, DuplicateTargetsKeepTheNewestRowAndGainAUniqueKey) {
    QTemporaryDir dir;
    const QString path = makeOldFile(dir, [](Database& db) {
        // Rows 1 and 3 name one swimmer and course apart from letter case. Row 2 differs in course
        // and row 4 in distance. Among `split_targets`, 'older' and 'newer' share a split distance
        // of 50.
        db.executeScript(QStringLiteral(
            "INSERT INTO targets (fullname, stroke, distance, course, targettime) VALUES "
            "('Ann O''Hara', 'Freestyle', 100, 'SC', 'oldest'),"
            "('Ann O''Hara', 'Freestyle', 100, 'LC', 'long course'),"
            "('ann o''hara', 'Freestyle', 100, 'sc', 'newest'),"
            "('Ann O''Hara', 'Freestyle', 200, 'SC', 'other distance');"
            "INSERT INTO split_targets (fullname, stroke, distance, split_distance, course, "
            "targettime) VALUES "
            "('Ann O''Hara', 'Freestyle', 200, 50, 'SC', 'older'),"
            "('Ann O''Hara', 'Freestyle', 200, 100, 'SC', 'hundreds'),"
            "('Ann O''Hara', 'Freestyle', 200, 50, 'SC', 'newer')"));
    });
    {
        Database db = open_database(dir.path(), kDefaultDatabasePassword);
        QStringList kept;
        Statement targets =
            db.prepare(QStringLiteral("SELECT targettime FROM targets ORDER BY rowid"));
        while (targets.next()) kept << targets.text(0);
        // Of the rows matching apart from letter case, only the one with the highest `rowid`
        // stays. So 'oldest' goes, and the 'long course' and 200 m targets remain as they are
        // distinct events.
        EXPECT_EQ(kept, (QStringList{"long course", "newest", "other distance"}));
        kept.clear();
        Statement splits =
            db.prepare(QStringLiteral("SELECT targettime FROM split_targets ORDER BY rowid"));
        while (splits.next()) kept << splits.text(0);
        // `split_targets` compares `split_distance` too, so 'hundreds' at 100 survives while
        // 'older' yields to 'newer' at 50.
        EXPECT_EQ(kept, (QStringList{"hundreds", "newer"}));

        // This new row differs from the kept 200 m target only in the capitals of the name, and
        // the added unique key still refuses it.
        EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO targets (fullname, stroke, distance, "
                                               "course) VALUES ('ANN O''HARA', 'Freestyle', "
                                               "200, 'SC')")),
                     DbError);
    }
    // Once mended, the file is left exactly as it is at the next start.
    const QByteArray before = fileHash(path);
    open_database(dir.path(), kDefaultDatabasePassword).close();
    EXPECT_EQ(fileHash(path), before);
}

TEST(SchemaUpgrade, AFailingUpgradeIsReportedOnceAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    // Two targets of one event whose course codes differ in case, under the
    // unique key: bringing the codes to capitals, late in the upgrade, breaks
    // the key.
    const QString path = makeOldFile(dir, [](Database& db) {
        // The age step's own unique index compares `course` with `COLLATE BINARY`, so 'sc' and
        // 'SC' may both exist. Once the upgrade capitalises them they collide, and the upgrade
        // fails partway through.
        db.executeScript(QStringLiteral(
            "INSERT INTO targets (fullname, stroke, distance, course) VALUES "
            "('Ann Lee', 'Freestyle', 100, 'sc'), ('Ann Lee', 'Freestyle', 100, 'SC');"
            "CREATE UNIQUE INDEX \"kestrova_targets_event\" ON \"targets\" (\"fullname\", "
            "\"stroke\", \"distance\", \"course\" COLLATE BINARY)"));
    });
    try {
        // If no `DbError` is thrown, `FAIL()` ends the test here.
        open_database(dir.path(), kDefaultDatabasePassword);
        FAIL() << "the failure must be reported";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.description().startsWith("The database could not be brought up to date"));
    }
    // Nothing of the upgrade stayed behind: not even the steps before the failure.
    Database db = Database::open(path, kDefaultDatabasePassword);
    EXPECT_FALSE(columnsOf(db, "targets").contains("TARGETDESCRIPTION"));
    EXPECT_FALSE(columnsOf(db, "control").contains("logdate"));
    EXPECT_FALSE(db.tableExists("personaldata"));
}

// The upgrade writes only to a file that is ours and that it knows, whoever
// calls it: another program's file and a newer Kestrova's are refused whole.
TEST(SchemaUpgrade, AFileThatIsNotOursOrIsNewerIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* what;
        const char* script;
        const char* reason;
    };
    // Each case pairs a change to the file with a phrase that the refusal message must contain.
    const Case cases[] = {
        {"another program's tables", "CREATE TABLE notes (text TEXT)", "Kestrova's tables"},
        {"a newer Kestrova's file", "PRAGMA user_version = 2", "version 2"},
        {"a trigger of another program",
         "CREATE TRIGGER wipe AFTER INSERT ON times BEGIN DELETE FROM times; END",
         "it holds the trigger \"wipe\", which Kestrova does not make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = database_path(dir.path());
        {
            Database db =
                Database::open(path, kDefaultDatabasePassword, Database::Mode::CreateIfMissing);
            // The case with the foreign table holds nothing but that table. The other cases hold
            // the delivered tables plus either a version number beyond the known one or a foreign
            // trigger.
            if (!QByteArray(c.script).contains("notes")) create_delivered_tables(db);
            db.executeScript(QString::fromLatin1(c.script));
        }
        const QByteArray before = fileHash(path);
        // Calling `upgrade_schema` directly shows that the upgrade refuses on its own, not only
        // through the check that `open_database` runs.
        Database db = Database::open(path, kDefaultDatabasePassword);
        try {
            upgrade_schema(db);
            ADD_FAILURE() << "upgraded";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.description().contains(QString::fromLatin1(c.reason)))
                << error.what();
        }
        // The connection is closed before the hash is taken, so the file is compared as left after
        // this open has ended.
        db.close();
        EXPECT_EQ(fileHash(path), before);
    }
}

// Everything in a file that Kestrova does not make is found, by its type,
// name, table and statement; what Kestrova's files hold, of any version, is
// not.
TEST(SchemaObjects, WhatKestrovaDoesNotMakeIsFound) {
    // `none` stands for an empty result, so each case can compare one `QString`.
    const QString none = QStringLiteral("nothing found");
    struct Case {
        const char* what;
        bool upToDate;  // brought up to date first, else as delivered
        const char* script;
        QString found;
    };
    // The rtree case also reports its shadow tables as further objects. The rebuilt `times`
    // reports one more object, the automatic index that SQLite makes for its UNIQUE constraint.
    const Case cases[] = {
        {"a file as delivered", false, "", none},
        {"a file up to date", true, "", none},
        {"an older tridata, with its keys counted", false,
         "INSERT INTO times (fullname) VALUES ('Ann Lee')", none},
        {"a trigger", true, "CREATE TRIGGER wipe AFTER INSERT ON times BEGIN SELECT 1; END",
         "the trigger \"wipe\", which Kestrova does not make"},
        {"a view", true, "CREATE VIEW every_time AS SELECT * FROM times",
         "the view \"every_time\", which Kestrova does not make"},
        {"a table", true, "CREATE TABLE notes (text TEXT)",
         "the table \"notes\", which Kestrova does not make"},
        {"an index", true, "CREATE INDEX by_memo ON times (memo)",
         "the index \"by_memo\", which Kestrova does not make"},
        {"a virtual table and the tables it makes", true,
         "CREATE VIRTUAL TABLE places USING rtree(id, x0, x1)",
         "the virtual table \"places\", which Kestrova does not make (and 3 more objects that "
         "Kestrova does not make)"},
        {"the engine's statistics", true, "ANALYZE",
         "the table \"sqlite_stat1\", which Kestrova does not make"},
        {"one of Kestrova's tables with a column of another's", true,
         "ALTER TABLE swimmers ADD COLUMN notes TEXT",
         "the table \"swimmers\" in a form Kestrova does not make"},
        {"one of Kestrova's columns of another type", false,
         "ALTER TABLE \"targets\" ADD COLUMN \"TARGETDESCRIPTION\" REAL",
         "the table \"targets\" in a form Kestrova does not make"},
        // A unique key that replaces: saving one time would delete another.
        {"one of Kestrova's tables with another constraint", false,
         "DROP TABLE times; CREATE TABLE \"times\" (\"counter\" INTEGER PRIMARY KEY "
         "AUTOINCREMENT, \"fullname\" TEXT COLLATE NOCASE, UNIQUE (\"fullname\") ON CONFLICT "
         "REPLACE)",
         "the table \"times\" in a form Kestrova does not make (and 1 more object that Kestrova "
         "does not make)"},
        {"one of Kestrova's index names on other columns", false,
         "CREATE INDEX \"kestrova_times_swimmer_date\" ON times (fullname, memo)",
         "the index \"kestrova_times_swimmer_date\" in a form Kestrova does not make"},
        {"one of Kestrova's index names on another table", false,
         "CREATE INDEX \"kestrova_times_swimmer_date\" ON diary (fullname, Date)",
         "the index \"kestrova_times_swimmer_date\" in a form Kestrova does not make"},
        {"one of Kestrova's index names as a view", false,
         "CREATE VIEW kestrova_diary_week AS SELECT 1",
         "the view \"kestrova_diary_week\", which Kestrova does not make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // Only the case named for an older `tridata` replaces that table; every other case starts
        // from the delivered tables alone.
        makeOldFile(dir, [&](Database& db) {
            if (QByteArray(c.what).startsWith("an older tridata")) {
                db.executeScript(QString::fromLatin1(kOlderTridata));
            }
        });
        // Cases marked up to date are upgraded first, so their script alters a current file; the
        // others alter a file as delivered.
        if (c.upToDate) open_database(dir.path(), kDefaultDatabasePassword).close();
        Database db = Database::open(database_path(dir.path()), kDefaultDatabasePassword);
        // An empty script is skipped by testing its first character.
        if (*c.script) db.executeScript(QString::fromLatin1(c.script));
        // `value_or(none)` maps "nothing found" onto the sentinel, so one comparison covers both
        // outcomes.
        EXPECT_EQ(foreign_schema_objects(db).value_or(none), c.found);
    }
}

// A file that holds what Kestrova does not make is refused at start, the
// message naming what, and left byte for byte; so is a folder of its name.
TEST(SchemaObjects, AFileHoldingWhatKestrovaDoesNotMakeIsNotOpened) {
    struct Case {
        const char* what;
        const char* script;
        const char* object;
    };
    const Case cases[] = {
        {"a trigger",
         "CREATE TRIGGER wipe AFTER INSERT ON times BEGIN DELETE FROM times WHERE fullname = "
         "NEW.fullname AND counter <> NEW.counter; END",
         "the trigger \"wipe\", which Kestrova does not make"},
        {"a view", "CREATE VIEW every_time AS SELECT * FROM times",
         "the view \"every_time\", which Kestrova does not make"},
        {"a table", "CREATE TABLE notes (text TEXT)",
         "the table \"notes\", which Kestrova does not make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = database_path(dir.path());
        // The file is made current through `open_database`. The foreign object is then added
        // through `Database::open`, which runs no check, and that temporary `Database` ends with
        // the statement.
        open_database(dir.path(), kDefaultDatabasePassword).close();
        Database::open(path, kDefaultDatabasePassword).executeScript(QString::fromLatin1(c.script));
        const QByteArray before = fileHash(path);
        try {
            open_database(dir.path(), kDefaultDatabasePassword);
            ADD_FAILURE() << "opened";
        } catch (const DbError& error) {
            // The whole message is compared, with the file's path and the found object filled in
            // by `arg`.
            EXPECT_EQ(error.description(),
                      QStringLiteral("The database file %1 cannot be opened: it holds %2. What "
                                     "another program puts in the file could change your data "
                                     "as you save, so Kestrova opens only a file that holds what "
                                     "Kestrova makes. It has been left as it was.")
                          .arg(path, QString::fromUtf8(c.object)));
        }
        EXPECT_EQ(fileHash(path), before);
    }

    QTemporaryDir dir;
    const QString path = database_path(dir.path());
    // Here a folder stands at the database file's path instead of a file.
    ASSERT_TRUE(QDir().mkdir(path));
    try {
        open_database(dir.path(), kDefaultDatabasePassword);
        ADD_FAILURE() << "opened";
    } catch (const DbError& error) {
        EXPECT_EQ(error.description(),
                  QStringLiteral("The database file %1 is a folder, not a file. The folder has "
                                 "been left as it is: move it out of the program's folder to "
                                 "start with a new, empty database.")
                      .arg(path));
    }
    // The refusal must leave the folder in place and empty, and must not leave a file at the
    // temporary database path beside it.
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(temporary_database_path(path)));
}

}  // namespace
