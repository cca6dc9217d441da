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
