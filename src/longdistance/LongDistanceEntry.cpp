/*
 * The distance bounds for each unit are static rules built once, so every call returns a reference
 * that stays valid.
 */
#include "longdistance/LongDistanceEntry.h"

const BoxRule& swim_distance_rule(DistanceUnit unit) {
    static const BoxRule metres{0, 100000,
                                QStringLiteral("Please enter a distance less than 100 KM")};
    static const BoxRule kilometres{0, 100,
                                    QStringLiteral("Please enter a distance less than 100 KM's")};
    static const BoxRule miles{0, 60, QStringLiteral("Please enter a milage less than 60.00")};
    switch (unit) {
        case DistanceUnit::Metres:
            return metres;
        case DistanceUnit::Kilometres:
            return kilometres;
        case DistanceUnit::Miles:
            break;
    }
    // Miles is reached for any value the switch does not return on, so a rule is always returned.
    return miles;
}
