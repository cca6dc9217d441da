#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

enum class SwimmerFilter { All, Amendable };
enum class SwimmerOrder { Stored, ByName };

// The full names of the swimmers: every one, or only the user's own
// (amendable) swimmers; in the order they were stored, or sorted by name.
QStringList swimmer_names(Database& db, SwimmerFilter filter, SwimmerOrder order);

// One `swimmers` row: a swimmer's particulars.
struct SwimmerRow {
    QString surname;
    QString christianname;
    QString fullname;
    QDate dateofbirth;  // null when the row holds no date
    QString gender;     // "M" or "F"
    bool amendable = false;
    QString club;
    QString grade;
    QString image;  // full path of the picture, or "None"
};

// The swimmer of that full name (compared as the column compares, without
// regard to case), or nothing when there is none.
std::optional<SwimmerRow> find_swimmer(Database& db, const QString& fullname);
