/*
 * Decides which stroke and distance pairs are events, and compares and labels course codes.
 */
#include "common/Events.h"

bool is_standard_event(const QString& stroke, int distance) {
    // Index 4 is Individual Medley and index 3 is Freestyle; case is ignored.
    const bool medley = stroke.compare(kStandardStrokes[4], Qt::CaseInsensitive) == 0;
    const bool freestyle = stroke.compare(kStandardStrokes[3], Qt::CaseInsensitive) == 0;
    if (distance == 1500 && !freestyle) return false;
    if (medley && (distance == 25 || distance == 50)) return false;
    return true;
}

QString normalize_course(const QString& course) {
    return course.trimmed().toUpper();
}

QString distance_suffix(const QString& course) {
    // Because the code is normalized first, "sy" with blanks around it also counts as yards.
    return normalize_course(course) == kShortCourseYards ? QStringLiteral(" yds")
                                                         : QStringLiteral(" m");
}
