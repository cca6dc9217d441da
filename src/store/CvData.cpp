/*
 * Reads one swimmer's rows from cvdata into CvEntry values, newest cvdate first and, within a
 * date, by ascending cvid.
 */
#include "store/CvData.h"

#include "store/Database.h"

std::vector<CvEntry> cv_entries(Database& db, const QString& fullname) {
    Statement query = db.prepare(
        QStringLiteral("SELECT * FROM cvdata WHERE fullname = ? ORDER BY cvdate DESC, cvid"));
    query.bindAll(fullname);
    std::vector<CvEntry> entries;
    // next() throws DbError on an engine failure, so a partial list is never returned.
    while (query.next()) {
        CvEntry entry;
        entry.cvid = query.integer("cvid");
        entry.fullname = query.text("fullname");
        entry.cvdate = query.date("cvdate");
        entry.event = query.text("event");
        entry.location = query.text("location");
        entry.details = query.text("details");
        // Column lookups lower-case both names, so "Distance" still matches whatever case the
        // schema uses.
        entry.distance = query.text("Distance");
        entry.stroke = query.text("stroke");
        entry.cvtime = query.text("cvtime");
        entry.cvnote = query.text("cvnote");
        entries.push_back(entry);
    }
    return entries;
}
