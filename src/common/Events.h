#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The standard events of competitive swimming, in the order of the best-time
// matrix.
inline const std::array<QString, 5> kStandardStrokes = {
    QStringLiteral("Backstroke"), QStringLiteral("Breaststroke"), QStringLiteral("Butterfly"),
    QStringLiteral("Freestyle"), QStringLiteral("Individual Medley")};
inline const std::array<int, 7> kStandardDistances = {25, 50, 100, 200, 400, 800, 1500};

// 1500 is swum freestyle only, and there is no 25 or 50 individual medley.
bool is_standard_event(const QString& stroke, int distance);
inline const QString kNoEvent = QStringLiteral("--no event--");
inline const QString kNoTime = QStringLiteral("no time");
inline const QString kTargetNotSet = QStringLiteral("not set");

// Course codes: short course 25 m, long course 50 m, short course 25 yards.
inline const QString kShortCourse = QStringLiteral("SC");
inline const QString kLongCourse = QStringLiteral("LC");
inline const QString kShortCourseYards = QStringLiteral("SY");

// Course codes are stored in capitals on every write.
QString normalize_course(const QString& course);

// The unit suffix of race distances on a course: " yds" for yards, else " m".
QString distance_suffix(const QString& course);
