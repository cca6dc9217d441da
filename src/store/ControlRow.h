#pragma once

#include <QDate>
#include <QString>
#include <optional>

class Database;

// Owns: control.

// The one row of program-wide settings. Yes/No columns read false when they
// hold nothing; text columns read empty.
struct ControlRow {
    QString defaultswimmer;
    QString defaultpool;
    QString defaultcourse;
    bool soundsoff = false;
    bool LogSplits = false;
    bool Targetsplits = false;
    bool Trainingsessions = false;
    bool showdistances = false;
    bool showtoolbar = false;
    QDate logdate;
    QString website1;
    QString website2;
    QDate galadate;
    QString galatext;
    QString dupeswimmer;
    QString showgraf;
    QString bikerundefault;
    QString kmmile;
};

// The first row of `control`, or nothing when the table has none.
std::optional<ControlRow> read_control(Database& db);

// Replaces the settings: every row goes and the one given is added, as one
// transaction, so a failure keeps the old row. Throws DbError.
void save_control(Database& db, const ControlRow& row);
