#include "store/CvData.h"

#include "store/Database.h"

std::vector<CvEntry> cv_entries(Database& db, const QString& fullname) {
    Statement query = db.prepare(
        QStringLiteral("SELECT * FROM cvdata WHERE fullname = ? ORDER BY cvdate DESC, cvid"));
    query.bindAll(fullname);
    std::vector<CvEntry> entries;
    while (query.next()) {
        CvEntry entry;
        entry.cvid = query.integer("cvid");
        entry.fullname = query.text("fullname");
        entry.cvdate = query.date("cvdate");
        entry.event = query.text("event");
        entry.location = query.text("location");
        entry.details = query.text("details");
        entry.distance = query.text("Distance");
        entry.stroke = query.text("stroke");
        entry.cvtime = query.text("cvtime");
        entry.cvnote = query.text("cvnote");
        entries.push_back(entry);
    }
    return entries;
}

qint64 add_cv_entry(Database& db, const CvEntry& entry) {
    db.execute(
        QStringLiteral("INSERT INTO cvdata (fullname, cvdate, event, location, details, "
                       "Distance, stroke, cvtime, cvnote) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        entry.fullname, entry.cvdate, entry.event, entry.location, entry.details, entry.distance,
        entry.stroke, entry.cvtime, entry.cvnote);
    return db.lastInsertId();
}

int amend_cv_entry(Database& db, qint64 cvid, const CvEntry& entry) {
    return db.execute(QStringLiteral("UPDATE cvdata SET fullname = ?, cvdate = ?, event = ?, "
                                     "location = ?, details = ?, Distance = ?, stroke = ?, "
                                     "cvtime = ?, cvnote = ? WHERE cvid = ?"),
                      entry.fullname, entry.cvdate, entry.event, entry.location, entry.details,
                      entry.distance, entry.stroke, entry.cvtime, entry.cvnote, cvid);
}

int delete_cv_entry(Database& db, qint64 cvid) {
    return db.execute(QStringLiteral("DELETE FROM cvdata WHERE cvid = ?"), cvid);
}
