/*
 * Reads, adds, changes and deletes a swimmer's rows in the personaldata table, each call running
 * one SQL statement whose ? parameters are bound in order. Both list functions return the rows
 * newest logdate first, with ties on a date broken by the higher pdataid. The full list fills
 * every field, while the measures list leaves pdataid and fullname unset.
 */
#include "store/PersonalData.h"

#include "store/Database.h"

QString personal_data_list_sql() {
    return QStringLiteral(
        "SELECT pdataid, fullname, logdate, weight, height, pulse FROM personaldata "
        "WHERE fullname = ? ORDER BY logdate DESC, pdataid DESC");
}

QVector<PersonalDataEntry> list_personal_data(Database& db, const QString& fullname) {
    Statement query = db.prepare(personal_data_list_sql());
    query.bindAll(fullname);
    QVector<PersonalDataEntry> entries;
    // The rows of one swimmer spell the name alike as a rule: they share one
    // string.
    QByteArray lastName;
    QString lastText;
    while (query.next()) {
        PersonalDataEntry entry;
        entry.pdataid = query.integer(0);
        // The first row is always decoded, so lastName's initial empty value is never compared.
        // After that, the name is decoded again only when its raw UTF-8 bytes differ from the
        // previous row's.
        if (entries.isEmpty() || query.utf8(1) != lastName) {
            lastName = query.utf8(1).toByteArray();
            lastText = query.text(1);
        }
        entry.fullname = lastText;
        entry.logdate = query.date(2);
        entry.weight = query.real(3);
        entry.height = query.real(4);
        entry.pulse = query.real(5);
        entries << entry;
    }
    return entries;
}

QString personal_measures_sql() {
    return QStringLiteral(
        "SELECT logdate, weight, height, pulse FROM personaldata "
        "WHERE fullname = ? ORDER BY logdate DESC, pdataid DESC");
}

QVector<PersonalDataEntry> list_personal_measures(Database& db, const QString& fullname) {
    Statement query = db.prepare(personal_measures_sql());
    query.bindAll(fullname);
    QVector<PersonalDataEntry> entries;
    while (query.next()) {
        // Appends a default entry and fills it in place, so pdataid and fullname keep their
        // default values.
        PersonalDataEntry& entry = entries.emplace_back();
        entry.logdate = query.date(0);
        entry.weight = query.real(1);
        entry.height = query.real(2);
        entry.pulse = query.real(3);
    }
    return entries;
}

qint64 add_personal_data(Database& db, const PersonalDataEntry& entry) {
    db.execute(QStringLiteral("INSERT INTO personaldata (fullname, logdate, weight, height, pulse) "
                              "VALUES (?, ?, ?, ?, ?)"),
               entry.fullname, entry.logdate, entry.weight, entry.height, entry.pulse);
    // Read straight after the insert on the same connection, so it reports the new row's id.
    return db.lastInsertId();
}

// Overwrites all five columns of the row pdataid, even those unchanged, and passes on execute's
// result.
int amend_personal_data(Database& db, qint64 pdataid, const PersonalDataEntry& entry) {
    return db.execute(QStringLiteral("UPDATE personaldata SET fullname = ?, logdate = ?, "
                                     "weight = ?, height = ?, pulse = ? WHERE pdataid = ?"),
                      entry.fullname, entry.logdate, entry.weight, entry.height, entry.pulse,
                      pdataid);
}

// Passes on execute's result for the deleted row.
int delete_personal_data(Database& db, qint64 pdataid) {
    return db.execute(QStringLiteral("DELETE FROM personaldata WHERE pdataid = ?"), pdataid);
}
