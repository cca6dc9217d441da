#include "swimmerlog/SwimmerRecords.h"

QString gender_text(const QString& gender) {
    if (gender.isEmpty()) return {};
    return gender == QLatin1String("M") ? QStringLiteral("Male") : QStringLiteral("Female");
}

bool has_picture(const QString& image) {
    return !image.isEmpty() && image != kNoPicture;
}

int swimmer_age(const QDate& birthday, const QDate& today) {
    int age = today.year() - birthday.year();
    const bool birthdayToCome = birthday.month() > today.month() ||
                                (birthday.month() == today.month() && birthday.day() > today.day());
    if (birthdayToCome) --age;
    return age;
}

std::optional<SwimmerCheckFailure> check_new_swimmer(Database& db, const NewSwimmer& swimmer,
                                                     const QDate& today) {
    using Focus = SwimmerCheckFailure::Focus;
    if (swimmer.firstName.isEmpty()) {
        return SwimmerCheckFailure{QStringLiteral("Your swimmer must have a first name."),
                                   Focus::FirstName};
    }
    if (swimmer.lastName.isEmpty()) {
        return SwimmerCheckFailure{QStringLiteral("Your swimmer must have a second name."),
                                   Focus::LastName};
    }
    if (swimmer.sex == NewSwimmer::Sex::None) {
        return SwimmerCheckFailure{QStringLiteral("Your swimmer must be male or female."),
                                   Focus::None};
    }
    if (!swimmer.birthday.isValid() || swimmer.birthday == today) {
        return SwimmerCheckFailure{
            QStringLiteral("Your swimmer has todays date as a birthday, please enter the correct "
                           "birthday."),
            Focus::None};
    }
    const int age = swimmer_age(swimmer.birthday, today);
    if (age < 5 || age > 80) {
        return SwimmerCheckFailure{QStringLiteral("The age of your swimmer may be wrong - ") +
                                       QString::number(age) +
                                       QStringLiteral(" years. Please check."),
                                   Focus::None};
    }
    if (swimmer_name_taken(db, swimmer.fullname())) {
        return SwimmerCheckFailure{
            QStringLiteral("A swimmer with this name already exists - please amend the name."),
            Focus::None};
    }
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
    row.gender = swimmer.sex == NewSwimmer::Sex::Male ? QStringLiteral("M") : QStringLiteral("F");
    row.Amendable = true;
    row.Grade = swimmer.grade;
    row.Club = swimmer.club;
    row.image = swimmer.picture.isEmpty() ? kNoPicture : swimmer.picture;
    add_swimmer(db, row);
}
