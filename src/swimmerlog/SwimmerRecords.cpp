/*
 * Checks and stores swimmers for the swimmer screens. check_new_swimmer runs its checks in a fixed
 * order, stops at the first failure and names the control to focus; insert_swimmer then writes the
 * row. Smaller helpers read the main swimmer from the control row, step Show Next round the list,
 * word the stored sex and tell whether a picture is stored.
 */
#include "swimmerlog/SwimmerRecords.h"

#include "common/Dates.h"
#include "common/Names.h"
#include "store/ControlRow.h"
#include "store/Database.h"

bool is_main_swimmer(Database& db, const QString& fullname) {
    const auto control = read_control(db);
    // With no control row there is no main swimmer. The comparison is exact, case included.
    return control && control->defaultswimmer == fullname;
}

NextSwimmer next_swimmer(int current, int count) {
    // Wraps round. With count 3, current 2 gives index 0 and the first-swimmer line, and current 0
    // gives 1. A count of 0 also gives index 0.
    if (current + 1 >= count) return {0, QStringLiteral("First swimmer on file.")};
    return {current + 1, QStringLiteral("Use Show Next button to scroll.")};
}

QString gender_text(const QString& gender) {
    if (gender.isEmpty()) return {};
    return gender == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female");
}

bool has_picture(const QString& image) {
    return !image.isEmpty() && image != kNoPicture;
}

int swimmer_age(const QDate& birthday, const QDate& today) {
    return age_on(birthday, today);
}

std::optional<QString> birthday_problem(const QDate& birthday, const QDate& today) {
    // A missing (invalid) date gets the same message as today's date.
    if (!birthday.isValid() || birthday == today) {
        return QStringLiteral(
            "Your swimmer has todays date as a birthday, please enter the correct birthday.");
    }
    const int age = swimmer_age(birthday, today);
    // 5 and 80 themselves pass. The computed age goes into the message, so a swimmer born three
    // years ago reads "may be wrong - 3 years".
    if (age < 5 || age > 80) {
        return QStringLiteral("The age of your swimmer may be wrong - ") + QString::number(age) +
               QStringLiteral(" years. Please check.");
    }
    return std::nullopt;
}

std::optional<QString> hidden_character_refusal(const QString& name, const char* which) {
    // The tab too, which shows as a blank and which no field of a time file
    // may hold: the first of them all is named.
    const qsizetype tab = name.indexOf(QLatin1Char('\t'));
    // Only the text before the first tab is searched. For "Ann<tab>Lee" only "Ann" is scanned, and
    // when nothing is found there the tab itself becomes the character named.
    std::optional<char32_t> c =
        unwanted_name_character(tab < 0 ? QStringView(name) : QStringView(name).first(tab));
    if (!c && tab >= 0) c = U'\t';
    if (!c) return std::nullopt;
    return QStringLiteral("Your swimmer's %1 holds %2 - please amend the name.")
        .arg(QLatin1String(which), unwanted_character_text(*c));
}

std::optional<SwimmerCheckFailure> check_new_swimmer(Database& db, const NewSwimmer& swimmer,
                                                     const QDate& today) {
    using Focus = SwimmerCheckFailure::Focus;
    // The order decides which message the user sees: missing names, hidden characters, sex,
    // birthday, a taken name, and last the picture path. The stored names are searched only once
    // both names have passed their checks.
    if (swimmer.firstName.isEmpty()) {
        return SwimmerCheckFailure{QStringLiteral("Your swimmer must have a first name."),
                                   Focus::FirstName};
    }
    if (swimmer.lastName.isEmpty()) {
        return SwimmerCheckFailure{QStringLiteral("Your swimmer must have a second name."),
                                   Focus::LastName};
    }
    if (auto refusal = hidden_character_refusal(swimmer.firstName, "first name")) {
        return SwimmerCheckFailure{*refusal, Focus::FirstName};
    }
    if (auto refusal = hidden_character_refusal(swimmer.lastName, "second name")) {
        return SwimmerCheckFailure{*refusal, Focus::LastName};
    }
    if (swimmer.sex == NewSwimmer::Sex::None) {
        return SwimmerCheckFailure{QStringLiteral("Your swimmer must be male or female."),
                                   Focus::Sex};
    }
    if (const auto problem = birthday_problem(swimmer.birthday, today)) {
        return SwimmerCheckFailure{*problem, Focus::Birthday};
    }
    // A taken name sends the focus to the first name box.
    if (swimmer_name_taken(db, swimmer.fullname())) {
        return SwimmerCheckFailure{
            QStringLiteral("A swimmer with this name already exists - please amend the name."),
            Focus::FirstName};
    }
    // The length is counted in QString characters: a 100-character path passes and 101 fails.
    if (swimmer.picture.size() > kMaxPicturePath) {
        return SwimmerCheckFailure{
            QStringLiteral("The directory total length of the picture directory and picture name "
                           "is too long. Please move the picture to a more local directory."),
            Focus::Picture};
    }
    return std::nullopt;
}

void insert_swimmer(Database& db, const NewSwimmer& swimmer) {
    SwimmerRecord row;
    row.christianname = swimmer.firstName;
    row.surname = swimmer.lastName;
    row.fullname = swimmer.fullname();
    row.Dateofbirth = swimmer.birthday;
    // Any sex but Male, None included, is stored as "F"; check_new_swimmer is where None is
    // refused.
    row.gender = swimmer.sex == NewSwimmer::Sex::Male ? QStringLiteral("M") : QStringLiteral("F");
    row.Amendable = true;
    row.Grade = swimmer.grade;
    row.Club = swimmer.club;
    // An empty choice is stored as kNoPicture, which has_picture treats as no picture.
    row.image = swimmer.picture.isEmpty() ? kNoPicture : swimmer.picture;
    add_swimmer(db, row);
}
