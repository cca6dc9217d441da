/*
 * Checks an amend-swimmer Save and builds the details it stores: the picture path is measured
 * against kMaxPicturePath, the birthday is judged by birthday_problem against today, and club and
 * grade lose their surrounding blanks.
 */
#include "swimmerlog/AmendSwimmer.h"

#include "swimmerlog/SwimmerRecords.h"

bool picture_path_fits(const QString& path) {
    // QString::size counts UTF-16 code units, and a path of exactly kMaxPicturePath units still
    // fits.
    return path.size() <= kMaxPicturePath;
}

AmendCheck check_amendment(const QString& picture, const QDate& birthday, const QDate& today) {
    AmendCheck check;
    check.pathTooLong = !picture_path_fits(picture);
    check.birthdayProblem = birthday_problem(birthday, today);
    return check;
}

SwimmerDetails amended_details(const QString& picture, const QDate& birthday, const QString& club,
                               const QString& grade) {
    SwimmerDetails details;
    details.image = picture;
    details.Dateofbirth = birthday;
    details.Club = club.trimmed();
    details.Grade = grade.trimmed();
    return details;
}
