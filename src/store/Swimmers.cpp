/*
 * Reads and writes the `swimmers` table through prepared statements on the given Database, and
 * returns rows as SwimmerRecord or as the narrower SwimmerDetails and HeaderPicture. Names are
 * matched in two ways. find_swimmer and the SQL WHERE clauses use the database's own equality.
 * look_alike_swimmer scans every row and compares names folded by look_alike_name. delete_swimmer
 * runs the nine statements of kSwimmerDeletions inside one transaction, then picks a replacement
 * among the remaining amendable swimmers and moves the control row's main swimmer to it when the
 * deleted swimmer held that place.
 */
#include "store/Swimmers.h"

#include <iterator>

#include "common/Names.h"
#include "store/ControlRow.h"
#include "store/Database.h"

namespace {

// The deletions of a swimmer's rows, one statement a table, in the order they
// run.
const char* const kSwimmerDeletions[] = {
    "DELETE FROM swimmers WHERE fullname = ?",     "DELETE FROM times WHERE fullname = ?",
    "DELETE FROM diary WHERE fullname = ?",        "DELETE FROM targets WHERE fullname = ?",
    "DELETE FROM split_times WHERE fullname = ?",  "DELETE FROM split_targets WHERE fullname = ?",
    "DELETE FROM cvdata WHERE fullname = ?",       "DELETE FROM tridata WHERE fullname = ?",
    "DELETE FROM personaldata WHERE fullname = ?",
};

}  // namespace

QStringList swimmer_names(Database& db, SwimmerFilter filter, SwimmerOrder order) {
    QString sql = QStringLiteral("SELECT fullname FROM swimmers");
    // Amendable is tested as non-zero, so any stored true value passes, not only 1.
    if (filter == SwimmerFilter::Amendable) sql += QStringLiteral(" WHERE Amendable <> 0");
    // Stored order is rowid order; ByName uses the column's own ordering.
    sql += order == SwimmerOrder::ByName ? QStringLiteral(" ORDER BY fullname")
                                         : QStringLiteral(" ORDER BY rowid");
    Statement query = db.prepare(sql);
    QStringList names;
    while (query.next()) names << query.text(0);
    return names;
}

namespace {

// The row a statement selecting every column of `swimmers` stands on.
SwimmerRecord readSwimmer(const Statement& query) {
    SwimmerRecord row;
    row.fullname = query.text("fullname");
    row.christianname = query.text("christianname");
    row.surname = query.text("surname");
    row.Dateofbirth = query.date("Dateofbirth");
    row.gender = query.text("gender");
    row.Grade = query.text("Grade");
    row.Club = query.text("Club");
    row.image = query.text("image");
    row.Amendable = query.boolean("Amendable");
    return row;
}

}  // namespace

QList<SwimmerRecord> all_swimmers(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM swimmers ORDER BY rowid"));
    QList<SwimmerRecord> swimmers;
    while (query.next()) swimmers << readSwimmer(query);
    return swimmers;
}

std::optional<SwimmerRecord> find_swimmer(Database& db, const QString& fullname) {
    Statement query =
        db.prepare(QStringLiteral("SELECT * FROM swimmers WHERE fullname = ? ORDER BY rowid"));
    // With ORDER BY rowid, when two rows share the name the first one stored is returned.
    query.bindAll(fullname);
    if (!query.next()) return std::nullopt;
    return readSwimmer(query);
}

bool swimmer_name_taken(Database& db, const QString& fullname) {
    return look_alike_swimmer(db, fullname).has_value();
}

std::optional<SwimmerRecord> look_alike_swimmer(Database& db, const QString& fullname) {
    // Compared here rather than by the database, whose own comparison folds
    // the case of plain ASCII letters only.
    const QString key = look_alike_name(fullname);
    // Every row is read and folded, so the work grows with the table; rows arrive in rowid order,
    // so the first stored match wins.
    Statement query = db.prepare(QStringLiteral("SELECT * FROM swimmers ORDER BY rowid"));
    while (query.next()) {
        if (look_alike_name(query.text("fullname")) == key) return readSwimmer(query);
    }
    return std::nullopt;
}

void add_swimmer(Database& db, const SwimmerRecord& swimmer) {
    db.execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                              "Dateofbirth, gender, Amendable, Grade, Club, image) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               swimmer.christianname, swimmer.surname, swimmer.fullname, swimmer.Dateofbirth,
               swimmer.gender, swimmer.Amendable, swimmer.Grade, swimmer.Club, swimmer.image);
}

HeaderPicture header_picture(Database& db, const QString& fullname) {
    // The named swimmer's row comes first when there is one; any row at all
    // says that a swimmer is stored.
    Statement query =
        db.prepare(QStringLiteral("SELECT image, fullname = ?1 AS named FROM swimmers "
                                  "ORDER BY named DESC, rowid LIMIT 1"));
    // The one bound value serves as ?1 in the select list, where it marks the named swimmer's row.
    query.bindAll(fullname);
    HeaderPicture picture;
    if (!query.next()) return picture;
    picture.anySwimmer = true;
    // named is true only when the first row's fullname equals the argument; otherwise that row is
    // just some stored swimmer, so image stays empty while anySwimmer is still true.
    if (query.boolean("named")) picture.image = query.text("image");
    return picture;
}

std::optional<SwimmerDetails> read_swimmer_details(Database& db, const QString& fullname) {
    Statement query = db.prepare(QStringLiteral(
        "SELECT Dateofbirth, Club, Grade, image FROM swimmers WHERE fullname = ? ORDER BY rowid "
        "LIMIT 1"));
    query.bindAll(fullname);
    if (!query.next()) return std::nullopt;
    SwimmerDetails details;
    details.Dateofbirth = query.date("Dateofbirth");
    details.Club = query.text("Club");
    details.Grade = query.text("Grade");
    details.image = query.text("image");
    return details;
}

int amend_swimmer_details(Database& db, const QString& fullname, const SwimmerDetails& details) {
    return db.execute(QStringLiteral("UPDATE swimmers SET image = ?, Dateofbirth = ?, Club = ?, "
                                     "Grade = ? WHERE fullname = ?"),
                      details.image, details.Dateofbirth, details.Club, details.Grade, fullname);
}

SwimmerDeletion delete_swimmer(Database& db, const QString& fullname) {
    SwimmerDeletion deletion;
    // Every deletion and the settings change run while this transaction is open, and nothing is
    // committed before tx.commit() at the end.
    Transaction tx(db);
    // A name without a swimmer row still goes from every table: no row is
    // left behind under a name that no list holds.
    deletion.swimmers = db.execute(QString::fromLatin1(kSwimmerDeletions[0]), fullname);
    // rows starts from the swimmers count and each later table adds its own, e.g. 1 swimmer row +
    // 12 times + 3 diary rows gives 16.
    deletion.rows = deletion.swimmers;
    for (std::size_t i = 1; i < std::size(kSwimmerDeletions); ++i) {
        deletion.rows += db.execute(QString::fromLatin1(kSwimmerDeletions[i]), fullname);
    }

    // Read after the deletions, so the deleted swimmer can no longer be chosen as the replacement.
    const QStringList own = swimmer_names(db, SwimmerFilter::Amendable, SwimmerOrder::ByName);
    const std::optional<ControlRow> control = read_control(db);
    const QString main = control ? control->defaultswimmer : QString();
    // The loop runs to the end, so when several names match by same_name, the last one in name
    // order is kept.
    for (const QString& name : own) {
        if (same_name(name, main)) deletion.replacement = name;
    }
    // Example: the main swimmer "A" is still stored and "B" and "C" are the own swimmers left, so
    // nothing matches and the replacement is "B".
    if (deletion.replacement.isEmpty() && !own.isEmpty()) deletion.replacement = own.first();
    // Without a control row nothing moves. With one, a main swimmer matching the deleted name is
    // replaced, by an empty name when no own swimmer remains.
    if (control && same_name(main, fullname)) {
        set_default_swimmer(db, deletion.replacement);
        deletion.mainSwimmerMoved = true;
    }
    tx.commit();
    return deletion;
}
