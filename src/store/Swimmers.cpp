#include "store/Swimmers.h"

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

std::optional<SwimmerRow> find_swimmer(Database& db, const QString& fullname) {
    Statement query =
        db.prepare(QStringLiteral("SELECT * FROM swimmers WHERE fullname = ? ORDER BY rowid"));
    query.bindAll(fullname);
    if (!query.next()) return std::nullopt;
    SwimmerRow row;
    row.surname = query.text("surname");
    row.christianname = query.text("christianname");
    row.fullname = query.text("fullname");
    row.dateofbirth = query.date("Dateofbirth");
    row.gender = query.text("gender");
    row.amendable = query.boolean("Amendable");
    row.club = query.text("Club");
    row.grade = query.text("Grade");
    row.image = query.text("image");
    return row;
}
