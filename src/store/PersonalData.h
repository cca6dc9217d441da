#pragma once

#include <QDate>
#include <QString>
#include <QVector>

class Database;

// Owns: personaldata.

// One measurement of a swimmer: weight in kilograms, height in metres and
// resting pulse in beats a minute, each 0 when it was not entered.
struct PersonalDataEntry {
    qint64 pdataid = 0;  // given by the database
    QString fullname;
    QDate logdate;
    double weight = 0;
    double height = 0;
    double pulse = 0;
};
Q_DECLARE_TYPEINFO(PersonalDataEntry, Q_RELOCATABLE_TYPE);

// A swimmer's measurements, newest date first (entries of one date newest
// entry first), read in that order from the swimmer's run of an index.
// Throws DbError.
QVector<PersonalDataEntry> list_personal_data(Database& db, const QString& fullname);
// Its statement, for its query-plan test.
QString personal_data_list_sql();

// The same entries with their dates and measures alone (no key, no name), for
// the graph of a swimmer's measures. Throws DbError.
QVector<PersonalDataEntry> list_personal_measures(Database& db, const QString& fullname);
QString personal_measures_sql();

// Adds the entry and returns its key. Throws DbError.
qint64 add_personal_data(Database& db, const PersonalDataEntry& entry);

// Rewrites the entry of that key; returns how many rows changed (0 when there
// is no such entry). Throws DbError.
int amend_personal_data(Database& db, qint64 pdataid, const PersonalDataEntry& entry);

// Deletes the entry of that key; returns how many rows went (0 or 1). Throws
// DbError.
int delete_personal_data(Database& db, qint64 pdataid);
