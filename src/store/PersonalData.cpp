#include "store/PersonalData.h"

#include "store/Database.h"

QVector<PersonalDataEntry> list_personal_data(Database& db, const QString& fullname) {
    Statement query = db.prepare(
        QStringLiteral("SELECT pdataid, fullname, logdate, weight, height, pulse FROM personaldata "
                       "WHERE fullname = ? ORDER BY logdate DESC, pdataid DESC"));
    query.bindAll(fullname);
    QVector<PersonalDataEntry> entries;
    while (query.next()) {
        PersonalDataEntry entry;
        entry.pdataid = query.integer("pdataid");
        entry.fullname = query.text("fullname");
        entry.logdate = query.date("logdate");
        entry.weight = query.real("weight");
        entry.height = query.real("height");
        entry.pulse = query.real("pulse");
        entries << entry;
    }
    return entries;
}

qint64 add_personal_data(Database& db, const PersonalDataEntry& entry) {
    db.execute(QStringLiteral("INSERT INTO personaldata (fullname, logdate, weight, height, pulse) "
                              "VALUES (?, ?, ?, ?, ?)"),
               entry.fullname, entry.logdate, entry.weight, entry.height, entry.pulse);
    return db.lastInsertId();
}

int amend_personal_data(Database& db, qint64 pdataid, const PersonalDataEntry& entry) {
    return db.execute(QStringLiteral("UPDATE personaldata SET fullname = ?, logdate = ?, "
                                     "weight = ?, height = ?, pulse = ? WHERE pdataid = ?"),
                      entry.fullname, entry.logdate, entry.weight, entry.height, entry.pulse,
                      pdataid);
}

int delete_personal_data(Database& db, qint64 pdataid) {
    return db.execute(QStringLiteral("DELETE FROM personaldata WHERE pdataid = ?"), pdataid);
}
