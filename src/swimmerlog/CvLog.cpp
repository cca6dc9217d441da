/*
 * Turns the CV screen's box texts into a stored entry and back: cv_entry trims every text and adds
 * the swimmer and date, while cv_texts copies an entry's texts unchanged for amending.
 */
#include "swimmerlog/CvLog.h"

bool cv_has_event(const CvTexts& texts) {
    return !texts.event.trimmed().isEmpty();
}

CvEntry cv_entry(const CvTexts& texts, const QString& swimmer, const QDate& date) {
    CvEntry entry;
    entry.fullname = swimmer;
    entry.cvdate = date;
    entry.event = texts.event.trimmed();
    entry.location = texts.location.trimmed();
    entry.details = texts.details.trimmed();
    entry.distance = texts.distance.trimmed();
    entry.stroke = texts.stroke.trimmed();
    entry.cvtime = texts.time.trimmed();
    entry.cvnote = texts.note.trimmed();
    return entry;
}

CvTexts cv_texts(const CvEntry& entry) {
    // The braces fill CvTexts in member order, so cvtime lands in time and cvnote in note.
    return {entry.event,  entry.location, entry.details, entry.distance,
            entry.stroke, entry.cvtime,   entry.cvnote};
}
