#include "swimtimes/DeleteTimes.h"

#include "common/Dates.h"
#include "store/Database.h"

std::vector<LoggedSwim> times_to_amend(Database& db, const TimeSelection& selection) {
    return time_rows(db, selection, TimeOrder::NewestFirst);
}

QStringList amend_list_cells(const LoggedSwim& swim) {
    // The time list's cells and the row's key.
    return time_list_cells(swim) << QString::number(swim.counter);
}

QString deletion_question(const QString& time, const QString& date) {
    return QStringLiteral("Are you sure you want to delete this Swim Time of ") + time +
           QLatin1Char('\n') + QStringLiteral("Logged on ") + date + QStringLiteral(" ?");
}

int delete_logged_time(Database& db, qint64 counter) {
    return db.execute(QStringLiteral("DELETE FROM times WHERE counter = ?"), counter);
}
