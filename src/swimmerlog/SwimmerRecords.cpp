#include "swimmerlog/SwimmerRecords.h"

#include "common/Dates.h"
#include "common/Names.h"
#include "store/Database.h"

QList<SwimmerRecord> all_swimmers(Database& db) {
    Statement query = db.prepare(QStringLiteral("SELECT * FROM swimmers ORDER BY rowid"));
    QList<SwimmerRecord> swimmers;
    while (query.next()) {
        SwimmerRecord row;
        row.fullname = query.text("fullname");
        row.christianname = query.text("christianname");
        row.surname = query.text("surname");
        row.Dateofbirth = query.date("Dateofbirth");
        row.gender = query.text("gender");
        row.Grade = query.text("Grade");
        row.Club = query.text("Club");
        row.image = query.text("image");
        row.Amendable = query.boolean("Amendable");
        swimmers << row;
    }
    return swimmers;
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

bool swimmer_name_taken(Database& db, const QString& fullname) {
    // Compared here rather than by the database, whose own comparison folds
    // the case of plain ASCII letters only.
    Statement query = db.prepare(QStringLiteral("SELECT fullname FROM swimmers"));
    while (query.next()) {
        if (same_name(query.text(0), fullname)) return true;
    }
    return false;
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
    db.execute(QStringLiteral("INSERT INTO swimmers (christianname, surname, fullname, "
                              "Dateofbirth, gender, Amendable, Grade, Club, image) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               swimmer.firstName, swimmer.lastName, swimmer.fullname(), swimmer.birthday,
               swimmer.sex == NewSwimmer::Sex::Male ? QStringLiteral("M") : QStringLiteral("F"),
               true, swimmer.grade, swimmer.club,
               swimmer.picture.isEmpty() ? kNoPicture : swimmer.picture);
}
