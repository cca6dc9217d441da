#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

#include "store/Swimmers.h"

class Database;

// The logic of the swimmer screens over the rows the store keeps of them.

// Whether the settings name this swimmer as the main swimmer (exactly so).
// Throws DbError when the settings cannot be read.
bool is_main_swimmer(Database& db, const QString& fullname);

// Show Next of the browser and the delete screen: the swimmer after
// `current` of `count`, the first again after the last, with the status line
// that says which.
struct NextSwimmer {
    int index = 0;
    QString status;
};
NextSwimmer next_swimmer(int current, int count);

// Moves `current` to `next` as `show` shows that swimmer: should `show` fail
// (the details cannot be read), `current` stays on the swimmer shown before
// and the failure goes on to the caller.
template <typename Show>
void move_to_swimmer(int& current, int next, Show show) {
    const int shown = std::exchange(current, next);
    try {
        show();
    } catch (...) {
        current = shown;
        throw;
    }
}

// How a stored sex is shown: "Male" for "M", "Female" for any other value,
// nothing when the row holds none.
QString gender_text(const QString& gender);

// The stored picture of a swimmer, when there is one to load.
bool has_picture(const QString& image);

inline const QString kNoPicture = QStringLiteral("None");
// The longest picture path the `image` column holds.
constexpr int kMaxPicturePath = 100;

// What the create-swimmer screen has been given.
struct NewSwimmer {
    enum class Sex { None, Male, Female };
    QString firstName;
    QString lastName;
    QDate birthday;  // null when no date was picked
    Sex sex = Sex::None;
    QString club;
    QString grade;
    QString picture;  // full path; empty when none has been chosen

    // First name, one blank, last name, exactly as typed.
    QString fullname() const { return firstName + QLatin1Char(' ') + lastName; }
};

// A swimmer's age in whole years on `today`: the new year of age starts on the
// birthday itself (for 29 February, on 1 March in other years).
int swimmer_age(const QDate& birthday, const QDate& today);

// What is wrong with a birthday given on `today`: no date or today's date, or
// an age under 5 or over 80; nothing when it passes.
std::optional<QString> birthday_problem(const QDate& birthday, const QDate& today);

// A failed check of a new swimmer: the message to show and the control that
// takes the focus: the one at fault, so the user mends it at once.
struct SwimmerCheckFailure {
    enum class Focus { None, FirstName, LastName, Sex, Birthday, Picture };
    QString message;
    Focus focus = Focus::None;
};

// Why a name box's text cannot be a swimmer's name: it holds a control
// character (the tab included) or one that the name rule of common/Names.h
// refuses as invisible, which the message names ("U+200B", "U+034F"), as a
// time file's are named; nothing when it holds none.
// `which` is "first name" or "second name".
std::optional<QString> hidden_character_refusal(const QString& name, const char* which);

// The checks of a new swimmer, in order; the first that fails, or nothing.
// The names are checked for hidden characters once both are given, and
// compared with the stored swimmers as `look_alike_name` folds them, so that
// a name that only looks new ("Ann  Lee", a full-width letter) is refused as
// the one it looks like; they are stored as typed.
// A missing picture is not a failure here: the screen asks the user about it.
std::optional<SwimmerCheckFailure> check_new_swimmer(Database& db, const NewSwimmer& swimmer,
                                                     const QDate& today);

// Adds the swimmer as one of the user's own; the picture "None" when none was
// chosen. Throws DbError.
void insert_swimmer(Database& db, const NewSwimmer& swimmer);
