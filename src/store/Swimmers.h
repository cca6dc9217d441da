#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// Owns: swimmers.

enum class SwimmerFilter { All, Amendable };
enum class SwimmerOrder { Stored, ByName };

// The full names of the swimmers: every one, or only the user's own
// (amendable) swimmers; in the order they were stored, or sorted by name.
QStringList swimmer_names(Database& db, SwimmerFilter filter, SwimmerOrder order);

// One row of `swimmers` as the swimmer screens show it.
struct SwimmerRecord {
    QString fullname;
    QString christianname;
    QString surname;
    QDate Dateofbirth;  // null when the row holds no date
    QString gender;
    QString Grade;
    QString Club;
    QString image;  // full path of the picture, or "None"
    bool Amendable = false;
};

// Every swimmer, amendable or not, in the order they were stored.
QList<SwimmerRecord> all_swimmers(Database& db);

// The swimmer of that full name (compared as the column compares, plain ASCII
// letters without regard to case), or nothing when there is none.
std::optional<SwimmerRecord> find_swimmer(Database& db, const QString& fullname);

// Whether a swimmer of this full name exists, amendable or not, compared
// without regard to case.
bool swimmer_name_taken(Database& db, const QString& fullname);

// Adds the row as given. Throws DbError.
void add_swimmer(Database& db, const SwimmerRecord& swimmer);

// What the swimmer header needs of `swimmers`, read in one query: the stored
// picture path of the swimmer of that full name (the first stored, should two
// share it; nothing when no swimmer has that name), and whether any swimmer is
// stored at all.
struct HeaderPicture {
    std::optional<QString> image;
    bool anySwimmer = false;
};
HeaderPicture header_picture(Database& db, const QString& fullname);
