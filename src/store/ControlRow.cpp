/*
 * Reads and writes the program's control-settings row. read_control gives one row of `control` as
 * a ControlRow, or nothing when the table is empty. save_control replaces the whole table with the
 * given row inside one transaction. save_reminder_date and set_default_swimmer each change one
 * column of the lowest-rowid row alone and leave the others as stored.
 */
#include "store/ControlRow.h"

#include "common/Events.h"
#include "store/Database.h"

// Nothing here means the table has no row; the settings screen then starts its first-use values.
std::optional<ControlRow> read_control(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM control LIMIT 1"));
    if (!query.next()) return std::nullopt;
    ControlRow row;
    row.defaultswimmer = query.text("defaultswimmer");
    row.defaultpool = query.text("defaultpool");
    row.defaultcourse = query.text("defaultcourse");
    row.soundsoff = query.boolean("soundsoff");
    row.LogSplits = query.boolean("LogSplits");
    row.Targetsplits = query.boolean("Targetsplits");
    row.Trainingsessions = query.boolean("Trainingsessions");
    row.showdistances = query.boolean("showdistances");
    row.showtoolbar = query.boolean("showtoolbar");
    row.logdate = query.date("logdate");
    row.website1 = query.text("website1");
    row.website2 = query.text("website2");
    row.galadate = query.date("galadate");
    row.galatext = query.text("galatext");
    row.dupeswimmer = query.text("dupeswimmer");
    row.showgraf = query.text("showgraf");
    row.bikerundefault = query.text("bikerundefault");
    row.kmmile = query.text("kmmile");
    return row;
}

// The delete and the insert share one transaction, so after the commit the table holds exactly
// this one row, however many it held before.
void save_control(Database& db, const ControlRow& row) {
    Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM control"));
    Statement insert = db.prepare(QStringLiteral(
        "INSERT INTO control (defaultswimmer, defaultpool, defaultcourse, bikerundefault, kmmile, "
        "soundsoff, LogSplits, Targetsplits, Trainingsessions, showdistances, showtoolbar, "
        "website1, website2, logdate, galadate, galatext, dupeswimmer, showgraf) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The values follow the column list above one for one; the course alone is stored through
    // normalize_course, not as entered.
    insert.bindAll(row.defaultswimmer, row.defaultpool, normalize_course(row.defaultcourse),
                   row.bikerundefault, row.kmmile, row.soundsoff, row.LogSplits, row.Targetsplits,
                   row.Trainingsessions, row.showdistances, row.showtoolbar, row.website1,
                   row.website2, row.logdate, row.galadate, row.galatext, row.dupeswimmer,
                   row.showgraf);
    insert.run();
    tx.commit();
}

namespace {

// The one settings row every reader uses: the first.
const QString kFirstRow =
    QStringLiteral("rowid = (SELECT rowid FROM control ORDER BY rowid LIMIT 1)");

}  // namespace

// True only when a settings row was changed; with an empty table no row matches and the answer is
// false.
bool save_reminder_date(Database& db, const QDate& date) {
    return db.execute(QStringLiteral("UPDATE control SET logdate = ? WHERE ") + kFirstRow, date) >
           0;
}

// Same rule as the reminder date: false when there is no settings row to change.
bool set_default_swimmer(Database& db, const QString& fullname) {
    return db.execute(QStringLiteral("UPDATE control SET defaultswimmer = ? WHERE ") + kFirstRow,
                      fullname) > 0;
}
