#pragma once

#include <QString>

// Long-distance swims and bike and run sessions keep their distance in metres,
// kilometres and miles at once. One mile is 1.6093 km, or 1609.3 m.
inline constexpr double kKilometresPerMile = 1.6093;
inline constexpr double kMetresPerMile = 1609.3;

enum class DistanceUnit { Metres, Kilometres, Miles };

// One distance in the three units.
struct Distance3 {
    double metres = 0;
    double kilometres = 0;
    double miles = 0;

    // The distance in one of the three units.
    double in(DistanceUnit unit) const;
};

// The distance given in one unit, converted to the other two. The value given
// is kept as it is in its own unit.
Distance3 distance_from(DistanceUnit unit, double value);

// The distance of `lengths` lengths of a pool of the pool-length list (an
// unknown or empty pool counts 0 metres per length): whole metres, and the
// kilometres and miles worked out from them.
Distance3 distance_from_lengths(const QString& pool, qint64 lengths);

// A number as the distance boxes show it: at most 15 significant digits, a point
// before the decimals, no trailing zeros, never an exponent (1000 m are "1" km
// and "0.621388181196794" miles; 100 m are "0.0621388181196794" miles).
QString decimal_text(double value);
// The same number as a list or label shows it: in the locale's decimal
// separator (shown_number of common/Formats.h). The boxes a user types
// into, the stored values and the files keep decimal_text's point.
QString shown_decimal_text(double value);

// The texts of the three distance boxes.
struct DistanceTexts {
    QString metres;
    QString kilometres;
    QString miles;
};

// The boxes after a number of lengths of a pool: whole metres, and kilometres
// and miles as computed from them.
DistanceTexts distance_texts_from_lengths(const QString& pool, qint64 lengths);

// The boxes after the box of `unit` was left holding `text` (read by its leading
// number): that box keeps its text as typed, the other two get the conversions.
DistanceTexts cross_fill_texts(DistanceUnit unit, const QString& text);

// The distance boxes made whole for a save. When a box reads 0 (or is empty)
// while another holds a distance, it gets that distance converted (from the
// metres, else the kilometres, else the miles); boxes that hold a distance keep
// their texts. So no distance is stored as 0 in one unit beside a non-zero one
// in another. Without `withMetres` (bike and run) the metres take no part.
DistanceTexts whole_distance_texts(const DistanceTexts& texts, bool withMetres);
