#pragma once

#include <QDate>
#include <QString>
#include <vector>

class Database;

// Owns: cvdata.

// One entry of a swimmer's swimming CV: an event the swimmer took part in.
struct CvEntry {
    qint64 cvid = 0;  // the row's key
    QString fullname;
    QDate cvdate;
    QString event;
    QString location;
    QString details;   // the key note (a position, say)
    QString distance;  // free text, as the CV screen takes it
    QString stroke;
    QString cvtime;
    QString cvnote;
};

// A swimmer's CV entries, newest first; entries of one date in the order they
// were added.
std::vector<CvEntry> cv_entries(Database& db, const QString& fullname);

// Adds the entry and returns its key. Throws DbError.
qint64 add_cv_entry(Database& db, const CvEntry& entry);

// Rewrites the entry of that key; returns how many rows changed (0 when there
// is no such entry). Throws DbError.
int amend_cv_entry(Database& db, qint64 cvid, const CvEntry& entry);

// Deletes the entry of that key; returns how many rows went (0 or 1). Throws
// DbError.
int delete_cv_entry(Database& db, qint64 cvid);
