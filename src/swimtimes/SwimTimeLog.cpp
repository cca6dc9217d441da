#include "swimtimes/SwimTimeLog.h"

#include <algorithm>
#include <cmath>

#include "common/Events.h"
#include "common/Formats.h"
#include "common/SwimTime.h"
#include "store/Database.h"

namespace {

const QString kPoolLeg = QStringLiteral("P");

}  // namespace

QStringList pool_names(Database& db) {
    Statement query =
        db.prepare(QStringLiteral("SELECT routename FROM routes WHERE routeleg = ? ORDER BY "
                                  "routename, routeid"));
    query.bindAll(kPoolLeg);
    QStringList names;
    while (query.next()) names << query.text(0);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
    });
    return names;
}

bool seed_pool_library(Database& db, const QString& defaultPool) {
    if (defaultPool.isEmpty()) return false;
    Transaction tx(db);
    Statement query = db.prepare(QStringLiteral("SELECT count(*) FROM routes WHERE routeleg = ?"));
    query.bindAll(kPoolLeg);
    if (query.next() && query.integer(0) > 0) return false;
    add_pool(db, defaultPool);
    tx.commit();
    return true;
}

void add_pool(Database& db, const QString& name) {
    db.execute(QStringLiteral("INSERT INTO routes (routename, routedistkm, routedistmile, "
                              "routeleg) VALUES (?, 0, 0, ?)"),
               name, kPoolLeg);
}

int delete_pool(Database& db, const QString& name) {
    return db.execute(QStringLiteral("DELETE FROM routes WHERE routename = ? AND routeleg = ?"),
                      name, kPoolLeg);
}

std::optional<EntryProblem> check_swim_entry(const QString& swimmer, const QString& stroke,
                                             const QString& distance, const QString& course,
                                             const QDate& date, const QDate& today) {
    if (swimmer.isEmpty() || swimmer == QLatin1String("Swimmer")) {
        return EntryProblem{QStringLiteral("You must select a swimmer."), EntryFocus::Swimmer};
    }
    if (stroke.isEmpty() || stroke == QLatin1String("Stroke")) {
        return EntryProblem{QStringLiteral("You must select a stroke."), EntryFocus::Stroke};
    }
    if (distance.isEmpty() || distance == QLatin1String("Distance")) {
        return EntryProblem{QStringLiteral("You must select a distance."), EntryFocus::Distance};
    }
    if (distance == QLatin1String("25") && course == kLongCourse) {
        return EntryProblem{QStringLiteral("You cannot select a distance of 25 when recording a "
                                           "Long Course time."),
                            EntryFocus::Stays};
    }
    if (stroke == QLatin1String("Individual Medley") && course != kLongCourse &&
        leading_decimal(distance) < 100) {
        return EntryProblem{
            QStringLiteral("You cannot log an IM time on Short Course for a distance under 100."),
            EntryFocus::Stays};
    }
    if (date > today) {
        return EntryProblem{QStringLiteral("The date for the event cannot be in the future."),
                            EntryFocus::Date};
    }
    return std::nullopt;
}

std::optional<EntryProblem> check_swim_total(qint64 total) {
    if (total != 0) return std::nullopt;
    return EntryProblem{QStringLiteral("A swim cannot be recorded with zero time."),
                        EntryFocus::Minutes};
}

std::optional<qint64> previous_best_total(Database& db, const QString& fullname,
                                          const QString& stroke, int distance,
                                          const QString& course, qint64 excludeCounter) {
    Statement query = db.prepare(QStringLiteral(
        "SELECT min(totaltimeinseconds) FROM times WHERE fullname = ? AND stroke = ? "
        "AND distance = ? AND course = ? COLLATE BINARY AND counter <> ?"));
    query.bindAll(fullname, stroke, distance, course, excludeCounter);
    if (!query.next() || query.isNull(0)) return std::nullopt;
    return qint64(std::nearbyint(query.real(0)));
}

qint64 personal_best_gain(const std::optional<qint64>& previousBest, qint64 total) {
    if (!previousBest || total >= *previousBest) return 0;
    return *previousBest - total;
}

QString personal_best_message(qint64 gainHundredths) {
    return QStringLiteral("New Personal Best time recorded for this event - improved by ") +
           single_text(float(gainHundredths) / 100.0f) + QStringLiteral(" seconds.");
}

std::optional<SavedSwim> save_swim_time(Database& db, SwimRow row, qint64 editCounter) {
    row.course = normalize_course(row.course);
    Transaction tx(db);
    const std::optional<qint64> previous =
        previous_best_total(db, row.fullname, row.stroke, row.distance, row.course, editCounter);
    SavedSwim saved;
    saved.gain = personal_best_gain(previous, row.total);
    row.improvement = double(float(saved.gain) / 100.0f);

    if (editCounter == 0) {
        db.execute(QStringLiteral("INSERT INTO times (fullname, stroke, distance, Date, "
                                  "swimtime, totaltimeinseconds, Amendable, pool, event, "
                                  "position, memo, worldrecord, ukrecord, course, improvement) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, 0, 0, ?, ?)"),
                   row.fullname, row.stroke, row.distance, row.date, row.swimtime,
                   double(row.total), row.pool, row.event, row.position, row.memo, row.course,
                   *row.improvement);
        saved.counter = db.lastInsertId();
    } else {
        const int changed = db.execute(
            QStringLiteral("UPDATE times SET fullname = ?, stroke = ?, distance = ?, Date = ?, "
                           "swimtime = ?, totaltimeinseconds = ?, Amendable = 1, pool = ?, "
                           "event = ?, position = ?, memo = ?, worldrecord = 0, ukrecord = 0, "
                           "course = ?, improvement = ? WHERE counter = ?"),
            row.fullname, row.stroke, row.distance, row.date, row.swimtime, double(row.total),
            row.pool, row.event, row.position, row.memo, row.course, *row.improvement, editCounter);
        if (changed == 0) return std::nullopt;
        saved.counter = editCounter;
    }
    tx.commit();
    return saved;
}
