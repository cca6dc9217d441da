#include "targetsplits/TargetLists.h"

#include <cmath>

#include "store/Database.h"

QStringList stroke_names(Database& db) {
    QStringList names;
    Statement query = db.prepare(QStringLiteral("SELECT stroke FROM strokes ORDER BY rowid"));
    while (query.next()) names << query.text(0);
    return names;
}

QStringList distance_texts(Database& db, int over) {
    QStringList texts;
    Statement query = db.prepare(
        QStringLiteral("SELECT distance FROM distances WHERE distance > ? ORDER BY rowid"));
    query.bind(1, over);
    while (query.next()) texts << QString::number(qint64(std::nearbyint(query.real(0))));
    return texts;
}
