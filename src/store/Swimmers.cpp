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

std::vector<SquadSwimmer> squad_best_times(Database& db, const QString& stroke, int distance,
                                           const QString& course) {
    // Each swimmer's best row is found as lookup_best_time finds it, then read
    // by its key.
    Statement query = db.prepare(
        QStringLiteral("SELECT s.fullname, s.Dateofbirth, s.gender, s.Grade, best.counter, "
                       "best.totaltimeinseconds, best.swimtime, best.pool, best.event "
                       "FROM swimmers AS s LEFT JOIN times AS best ON best.counter = ") +
        best_time_key_subquery(QStringLiteral("s.fullname"), QStringLiteral("?1"),
                               QStringLiteral("?2"), QStringLiteral("?3")) +
        QStringLiteral(" WHERE s.Amendable <> 0 ORDER BY s.rowid"));
    query.bindAll(stroke, distance, course);
    std::vector<SquadSwimmer> squad;
    while (query.next()) {
        SquadSwimmer swimmer;
        swimmer.fullname = query.text(0);
        swimmer.birthday = QDate::fromString(query.text(1).left(10), Qt::ISODate);
        swimmer.gender = query.text(2);
        swimmer.grade = query.text(3);
        const float total = float(query.real(5));
        if (!query.isNull(4) && total < kNoBestTotal) {
            BestTime best;
            best.total = total;
            best.time_text = query.text(6);
            best.pool = query.text(7);
            best.event = query.text(8);
            swimmer.best = std::move(best);
        }
        squad.push_back(std::move(swimmer));
    }
    return squad;
}
