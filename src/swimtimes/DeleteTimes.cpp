#include "swimtimes/DeleteTimes.h"

#include "common/Dates.h"
#include "store/Database.h"

std::vector<LoggedSwim> times_to_amend(Database& db, const TimeSelection& selection) {
    // Unchosen filters bind NULL and drop out. Swims of one date come in the
    // order they were logged, newest first.
    Statement query = db.prepare(QStringLiteral(
        "SELECT * FROM times WHERE fullname = ?1 AND (?2 IS NULL OR stroke = ?2) "
        "AND (?3 IS NULL OR distance = ?3) AND course = ?4 ORDER BY Date DESC, counter DESC"));
    query.bind(1, selection.swimmer);
    if (selection.stroke) {
        query.bind(2, *selection.stroke);
    } else {
        query.bind(2, nullptr);
    }
    if (selection.distance) {
        query.bind(3, *selection.distance);
    } else {
        query.bind(3, nullptr);
    }
    query.bind(4, selection.course);
    std::vector<LoggedSwim> swims;
    while (query.next()) swims.push_back(read_logged_swim(query));
    return swims;
}

QStringList amend_list_cells(const LoggedSwim& swim) {
    return {swim.fullname,
            QString::number(swim.distance),
            swim.stroke,
            short_date(swim.date),
            swim.swimtime,
            improvement_text(swim.improvement),
            swim.pool,
            swim.event,
            position_text(swim.position),
            swim.memo,
            QString::number(swim.counter)};
}

QString deletion_question(const QString& time, const QString& date) {
    return QStringLiteral("Are you sure you want to delete this Swim Time of ") + time +
           QLatin1Char('\n') + QStringLiteral("Logged on ") + date + QStringLiteral(" ?");
}

int delete_logged_time(Database& db, qint64 counter) {
    return db.execute(QStringLiteral("DELETE FROM times WHERE counter = ?"), counter);
}
