#include "store/Swimmers.h"

#include "common/Names.h"
#include "store/Database.h"

QStringList swimmer_names(Database& db, SwimmerFilter filter, SwimmerOrder order) {
    QString sql = QStringLiteral("SELECT fullname FROM swimmers");
    if (filter == SwimmerFilter::Amendable) sql += QStringLiteral(" WHERE Amendable <> 0");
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
    query.bindAll(fullname);
    if (!query.next()) return std::nullopt;
    return readSwimmer(query);
}

bool swimmer_name_taken(Database& db, const QString& fullname) {
    // Compared here rather than by the database, whose own comparison folds
    // the case of plain ASCII letters only.
    Statement query = db.prepare(QStringLiteral("SELECT fullname FROM swimmers"));
    while (query.next()) {
        if (same_name(query.text(0), fullname)) return true;
    }
    return false;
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
    query.bindAll(fullname);
    HeaderPicture picture;
    if (!query.next()) return picture;
    picture.anySwimmer = true;
    if (query.boolean("named")) picture.image = query.text("image");
    return picture;
}
