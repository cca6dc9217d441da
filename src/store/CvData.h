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
