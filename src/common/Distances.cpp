/*
 * Converts distances between metres, kilometres and miles and keeps the three distance boxes in
 * step. cross_fill_texts fills the two boxes nobody typed into from the one that was typed.
 * whole_distance_texts chooses one non-zero box before a save and fills only the zero boxes from
 * it. decimal_text writes every number for the boxes.
 */
#include "common/Distances.h"

#include <cmath>

#include "common/Formats.h"
#include "common/PoolLengths.h"
#include "common/SwimTime.h"

double Distance3::in(DistanceUnit unit) const {
    switch (unit) {
        case DistanceUnit::Metres:
            return metres;
        case DistanceUnit::Kilometres:
            return kilometres;
        case DistanceUnit::Miles:
            return miles;
    }
    // Reached only for a value outside the three units; such a value reads as 0.
    return 0;
}

Distance3 distance_from(DistanceUnit unit, double value) {
    switch (unit) {
        case DistanceUnit::Metres:
            return {value, value / 1000.0, value / kMetresPerMile};
        case DistanceUnit::Kilometres:
            return {value * 1000.0, value, value / kKilometresPerMile};
        case DistanceUnit::Miles:
            return {value * kMetresPerMile, value * kKilometresPerMile, value};
    }
    return {};
}

Distance3 distance_from_lengths(const QString& pool, qint64 lengths) {
    const double metres = double(metres_from_lengths(pool, lengths));
    return {metres, metres / 1000.0, metres / kMetresPerMile};
}

QString decimal_text(double value) {
    if (!std::isfinite(value) || value == 0.0) return QStringLiteral("0");
    // Fixed notation with as many decimals as 15 significant digits leave, so
    // that small numbers never turn into "6.2e-05".
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    // Keeps 15 significant digits in all. 1000 has magnitude 3 and gets 11 decimals; 0.0000621 has
    // magnitude -5 and gets 19 decimals. Trailing zeros are then stripped, so 1000 reads "1000".
    const int decimals = std::max(0, 14 - magnitude);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

QString shown_decimal_text(double value) {
    return shown_number(decimal_text(value));
}

DistanceTexts distance_texts_from_lengths(const QString& pool, qint64 lengths) {
    const Distance3 distance = distance_from_lengths(pool, lengths);
    return {decimal_text(distance.metres), decimal_text(distance.kilometres),
            decimal_text(distance.miles)};
}

DistanceTexts cross_fill_texts(DistanceUnit unit, const QString& text) {
    // Anything after the leading number is left out of the conversion but stays in the box that
    // was typed.
    const Distance3 distance = distance_from(unit, leading_decimal(text));
    DistanceTexts texts{decimal_text(distance.metres), decimal_text(distance.kilometres),
                        decimal_text(distance.miles)};
    switch (unit) {
        case DistanceUnit::Metres:
            texts.metres = text;
            break;
        case DistanceUnit::Kilometres:
            texts.kilometres = text;
            break;
        case DistanceUnit::Miles:
            texts.miles = text;
            break;
    }
    return texts;
}

DistanceTexts whole_distance_texts(const DistanceTexts& texts, bool withMetres) {
    // Without metres, the metres box counts as 0, so it neither supplies the distance nor gets
    // filled.
    const double metres = withMetres ? leading_decimal(texts.metres) : 0;
    const double kilometres = leading_decimal(texts.kilometres);
    const double miles = leading_decimal(texts.miles);
    DistanceTexts filled;
    // Only one source box is used, metres first. With metres empty, km "2" and miles "0", the
    // kilometres are the source: metres become 2000 and miles 2 ÷ 1.6093.
    if (withMetres && metres != 0) {
        filled = cross_fill_texts(DistanceUnit::Metres, texts.metres);
    } else if (kilometres != 0) {
        filled = cross_fill_texts(DistanceUnit::Kilometres, texts.kilometres);
    } else if (miles != 0) {
        filled = cross_fill_texts(DistanceUnit::Miles, texts.miles);
    } else {
        return texts;  // no distance at all
    }
    DistanceTexts whole = texts;
    // Only the zero boxes are overwritten; two non-zero boxes that disagree both keep their typed
    // text.
    if (withMetres && metres == 0) whole.metres = filled.metres;
    if (kilometres == 0) whole.kilometres = filled.kilometres;
    if (miles == 0) whole.miles = filled.miles;
    return whole;
}
