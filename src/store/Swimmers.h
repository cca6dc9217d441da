#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Database;

// Owns: swimmers.
//
// delete_swimmer() below also deletes the swimmer's rows of the eight other
// tables that name a swimmer: it is the one writer of those rows outside their
// own owners, so that a swimmer goes whole or not at all.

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

// Whether a swimmer whose full name looks like this one exists, amendable or
// not (see look_alike_swimmer).
bool swimmer_name_taken(Database& db, const QString& fullname);

// The swimmer whose full name looks like this one, as `look_alike_name` folds
// both: without regard to the case of any letter, its blanks or compatibility
// forms (the first stored, should two match); nothing when there is none.
std::optional<SwimmerRecord> look_alike_swimmer(Database& db, const QString& fullname);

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

// What the amend screen reads and changes of a swimmer: the birthday, club,
// grade and picture. Names, sex and the amendable mark never change.
struct SwimmerDetails {
    QDate Dateofbirth;  // null when the row holds no date
    QString Club;
    QString Grade;
    QString image;  // full path of the picture, "None", or empty when none is stored
};

// The details of the swimmer of that full name, or nothing when there is no
// such swimmer. Throws DbError.
std::optional<SwimmerDetails> read_swimmer_details(Database& db, const QString& fullname);

// Writes the details of the swimmer of that full name; returns how many rows
// changed (0 when there is no such swimmer). Throws DbError.
int amend_swimmer_details(Database& db, const QString& fullname, const SwimmerDetails& details);

// What deleting a swimmer did.
struct SwimmerDeletion {
    // The `swimmers` rows deleted: 0 when no swimmer has the name.
    int swimmers = 0;
    // Every row deleted, of the nine tables: 0 when nothing named the swimmer.
    int rows = 0;
    // The swimmer who stands in for the deleted one: the main swimmer of the
    // settings when that is still one of the user's own swimmers, else the
    // first of them by name; empty when none is left.
    QString replacement;
    // Whether the settings named the deleted swimmer as the main swimmer, and
    // now name the replacement (or nobody).
    bool mainSwimmerMoved = false;
};

// Deletes the swimmer of that full name with every row that names them, one
// table after the other (swimmers, times, diary, targets, split_times,
// split_targets, cvdata, tridata, personaldata), and moves the settings' main
// swimmer on when it was this one: all of it in one transaction, or none of
// it; a name without a swimmer row too, so that none of its rows is left
// behind. Throws DbError, having deleted nothing.
SwimmerDeletion delete_swimmer(Database& db, const QString& fullname);
