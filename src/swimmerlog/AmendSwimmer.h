#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "store/Swimmers.h"

// The logic of the amend-swimmer screen.

inline const QString kPicturePathTooLong = QStringLiteral(
    "The directory total length of the picture directory and picture name is too long (>100 "
    "characters). Please move the picture to a more local directory.");

// Whether a picture path fits the `image` column (at most 100 characters).
bool picture_path_fits(const QString& path);

// What Save finds, in the order it tells it: a picture path too long to
// store (told first; the Save goes on to the birthday and then fails), and a
// birthday of today, of no date or of an unlikely age (told next; it ends the
// Save).
struct AmendCheck {
    bool pathTooLong = false;
    std::optional<QString> birthdayProblem;
};
AmendCheck check_amendment(const QString& picture, const QDate& birthday, const QDate& today);

// The details Save stores: the picture path (the stored one unless a new one
// was accepted), the birthday, and the club and grade without the blanks
// around them.
SwimmerDetails amended_details(const QString& picture, const QDate& birthday, const QString& club,
                               const QString& grade);
